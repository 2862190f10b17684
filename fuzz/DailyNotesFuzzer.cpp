// The daily tips file and the festival notes lie in the program folder, where anyone who can
// write it can change them; both are read by the same reader.
#include "FuzzSupport.h"
#include "shell/DailyNoteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const QList<DailyTip> tips = DailyNoteFile::Parse(bytes);
    const QList<DailyTip> notes = DailyNoteFile::ParseNotes(bytes, "f", QStringLiteral("\r\n\r\n"));
    (void)(tips.size() + notes.size());
    return 0;
}
