// The daily tips file lies in the program folder, where anyone who can write it can change it.
#include "FuzzSupport.h"
#include "shell/DailyNoteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<DailyTip> tips = DailyNoteFile::Parse(FuzzBytes(data, size));
    (void)tips.size();
    return 0;
}
