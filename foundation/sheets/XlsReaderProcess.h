#pragma once
// Reads an .xls workbook's first sheet through the helper program XlsReader next to the
// running program, so that a damaged file that makes FreeXL fail badly ends only the helper.
// A helper that crashes, outlasts the time limit or answers with anything but a complete
// reply (XlsReaderReply) means the file is damaged; nothing of it is kept.
#include "SheetCells.h"
#include "SheetReadControl.h"

#include <QString>

class XlsReaderProcess
{
public:
    static constexpr int DefaultTimeoutMs = 30000;
    // A first sheet of .xls holds at most 65 536 rows of 256 cells; a longer answer is wrong.
    static constexpr qint64 MaxReplyBytes = qint64(512) * 1024 * 1024;

    explicit XlsReaderProcess(QString program = ProgramPath(), int timeoutMs = DefaultTimeoutMs);

    // "XlsReader" in the running program's folder, unless a test put another in its place.
    static QString ProgramPath();

    // False with the reason in the user's words; with an empty one when cancelled.
    bool Read(const QString& path, SheetCells* cells, QString* error,
              const SheetReadControl* control = nullptr) const;

private:
    QString m_program;
    int m_timeoutMs;
};

// Tests: XlsReaderProcess runs this program in the helper's place while the object lives.
class XlsReaderProgramOverride
{
public:
    explicit XlsReaderProgramOverride(const QString& program);
    ~XlsReaderProgramOverride();
    XlsReaderProgramOverride(const XlsReaderProgramOverride&) = delete;
    XlsReaderProgramOverride& operator=(const XlsReaderProgramOverride&) = delete;

private:
    QString m_previous;
};
