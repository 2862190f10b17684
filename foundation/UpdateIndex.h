#pragma once
// The update index "Update.inf" that the maker publishes for each new version, read by the
// main program's update check and by the updater. The served file is UTF-8 text.
//
// The reader does not go by lines: it searches keywords in the whole text. A field is its
// keyword, one separator character (any), the value and a terminator: "Version", "Date" and
// "Description" end at "]", each "File" at ",", its "CheckNumber" at "]". Each search starts
// where the previous value starts, so the fields come in that order, and "File" with its
// "CheckNumber" repeats once per file:
//
//   Version=5.16]
//   Date=2026-12-01]
//   Description=新增 ...]
//   File=Cotekeep,
//   CheckNumber=-1234567]
//   Size=123456]
//   Sha256=9f86d0...]
//
// "Size" and "Sha256" (64 hexadecimal digits) follow each "CheckNumber" before the next "File";
// the updater needs them to verify its downloads, the main program's check ignores them.
//
// The index is outside input: a file name must be a plain relative path inside the program
// folder (no "/" or drive at the start, no ".." part, not in the updater's Temp folder), never a
// database file or one of its companions ("-wal", "-shm", "-journal") and listed only once.
#include <QList>
#include <QString>

struct UpdateFileEntry
{
    QString fileName;  // relative to the program folder
    QString extra;     // left empty by this reader
    int checkNumber = 0;
    qint64 size = -1;  // -1 when the digests were not read
    QByteArray sha256; // the 32 bytes of the digest; empty when not read
};

struct UpdateInfo
{
    double version = 0.0;
    QString date;
    QString description;
    QList<UpdateFileEntry> files;
};

// Where one value lies in the text; null when the keyword or its terminator is missing.
struct IndexValue
{
    qsizetype start = -1;
    qsizetype length = 0;
    bool isNull() const { return start < 0; }
};

class UpdateIndex
{
public:
    // The index's file name, on the server and in the Temp folder.
    static QString FileName();
    // Positions are 16-bit in the format, so an index holds fewer characters than this.
    static constexpr qsizetype kMaxCharacters = 65536;
    // An index body may have at most this many bytes.
    static constexpr qsizetype kMaxBytes = 64 * 1024;

    // The value after `keyword` found from `from`: it starts after the separator character and
    // runs up to the first `terminator` after it. `limit` (-1 the whole text) bounds the search
    // for the keyword, for keywords that belong to one file's part of the text.
    static IndexValue FindValue(const QString& text, const QString& keyword, qsizetype from, QChar terminator,
                                qsizetype limit = -1);

    // Whether each file entry must carry its size and SHA-256 digest.
    enum class Digests { Ignored, Required };

    // Reads the text into `info`; false, with `info` untouched and a reason in `error`, when a
    // field is missing, no file is listed, the text is too long or a file name is not allowed.
    static bool Parse(const QString& text, UpdateInfo* info, QString* error = nullptr,
                      Digests digests = Digests::Ignored);
    // Decodes the UTF-8 bytes (a byte-order mark is skipped) and parses them.
    static bool ParseBytes(const QByteArray& bytes, UpdateInfo* info, QString* error = nullptr,
                           Digests digests = Digests::Ignored);
    // Reads the index file; on success the file is deleted, on failure it stays for a look.
    static bool ReadFile(const QString& path, UpdateInfo* info, QString* error = nullptr,
                         Digests digests = Digests::Ignored);

    // Whether a listed file name may be written below the program folder.
    static bool IsAllowedFileName(const QString& name);
    // The name as a path below the program folder: '/' between parts, "." and doubled
    // separators dropped, so that two spellings of one file compare equal.
    static QString NormalName(const QString& name);

    // The C library's rules, without the locale: leading blanks, a sign, digits (a point and an
    // exponent for the double); what follows is ignored; nothing readable is 0.
    static double ToDouble(const QString& text);
    static int ToInt(const QString& text);
};

// 2 when the index lists a newer version than `installed` (by at least 1e-7), else 0.
int CompareUpdateVersion(const UpdateInfo& info, double installed);
