/*
 * Turns the text of an update index into an UpdateInfo by searching for keywords. ReadFile loads
 * the bytes, ParseBytes decodes them, and Parse chains FindValue calls, each starting at a value
 * found before, so the order of the fields matters. File names pass IsAllowedFileName and are
 * compared in their NormalName form before an entry is accepted. The caller's info is assigned
 * only after the last check, and CompareUpdateVersion then sets its version against the installed
 * one.
 */
#include "UpdateIndex.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <limits>

namespace {
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString valueText(const QString& text, const IndexValue& value)
{
    return text.mid(value.start, value.length);
}
} // namespace

QString UpdateIndex::FileName()
{
    return QStringLiteral("Update.inf");
}

// Works on positions and copies nothing. In "Version=5.16]" the keyword is at 0, the separator at
// 7 and the terminator at 12, so the result is start 8, length 4. An empty value has length 0 and
// is not null.
IndexValue UpdateIndex::FindValue(const QString& text, const QString& keyword, qsizetype from, QChar terminator,
                                  qsizetype limit)
{
    const qsizetype at = text.indexOf(keyword, from);
    // The limit bounds where the keyword starts, not where its value ends.
    if (at < 0 || (limit >= 0 && at >= limit))
        return {};
    const qsizetype separator = at + keyword.size();
    if (separator >= text.size())
        return {};
    const qsizetype end = text.indexOf(terminator, separator + 1);
    if (end < 0)
        return {};
    return {separator + 1, end - separator - 1};
}

namespace {
// Size and digest of one entry, searched between its check number and the next entry.
bool readDigests(const QString& text, const IndexValue& check, UpdateFileEntry* entry, QString* error)
{
    const QChar close = QLatin1Char(']');
    // After the last entry this is -1, which FindValue takes as no limit.
    const qsizetype next = text.indexOf(QStringLiteral("File"), check.start + check.length);
    const IndexValue size = UpdateIndex::FindValue(text, QStringLiteral("Size"), check.start, close, next);
    const IndexValue digest =
        size.isNull() ? IndexValue() : UpdateIndex::FindValue(text, QStringLiteral("Sha256"), size.start, close, next);
    // Eighteen digits at most fit a qint64, so the conversion below cannot overflow. The pattern
    // also refuses a sign and an empty text.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,18}$"));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    const QString sizeText = size.isNull() ? QString() : valueText(text, size).trimmed();
    const QString digestText = digest.isNull() ? QString() : valueText(text, digest).trimmed();
    if (!digits.match(sizeText).hasMatch() || !hex.match(digestText).hasMatch()) {
        setError(error, QStringLiteral("升级信息文件中的文件“%1”缺少大小或 SHA-256 校验值").arg(entry->fileName));
        return false;
    }
    entry->size = sizeText.toLongLong();
    entry->sha256 = QByteArray::fromHex(digestText.toLatin1());
    return true;
}
} // namespace

bool UpdateIndex::Parse(const QString& text, UpdateInfo* info, QString* error, Digests digests)
{
    // The bound is exclusive: 65535 characters pass, 65536 do not.
    if (text.size() >= kMaxCharacters) {
        setError(error, QStringLiteral("升级信息文件过长"));
        return false;
    }
    const QChar close = QLatin1Char(']');
    const IndexValue version = FindValue(text, QStringLiteral("Version"), 0, close);
    const IndexValue date = version.isNull() ? IndexValue() : FindValue(text, QStringLiteral("Date"), version.start, close);
    const IndexValue description =
        date.isNull() ? IndexValue() : FindValue(text, QStringLiteral("Description"), date.start, close);
    // A missing version or date leaves the later values null too, so this one test covers all
    // three.
    if (description.isNull()) {
        setError(error, QStringLiteral("升级信息文件缺少版本、日期或说明"));
        return false;
    }

    // Filled apart from the caller's object, so that a failure at a late entry leaves no half-read
    // list behind.
    UpdateInfo read;
    read.version = ToDouble(valueText(text, version));
    read.date = valueText(text, date);
    read.description = valueText(text, description);
    qsizetype from = description.start;
    QSet<QString> targets;
    // Ends at the first search without a "File" and its comma. Each round moves `from` forward to
    // the check number just read, so the loop cannot stay on one entry.
    for (;;) {
        const IndexValue file = FindValue(text, QStringLiteral("File"), from, QLatin1Char(','));
        if (file.isNull())
            break;
        const IndexValue check = FindValue(text, QStringLiteral("CheckNumber"), file.start, close);
        if (check.isNull()) {
            setError(error, QStringLiteral("升级信息文件中的文件缺少校验码"));
            return false;
        }
        UpdateFileEntry entry;
        entry.fileName = valueText(text, file);
        if (!IsAllowedFileName(entry.fileName)) {
            setError(error, QStringLiteral("升级信息文件中的文件名不可用：%1").arg(entry.fileName));
            return false;
        }
        // A second entry for one file would replace the first one's backup during the copy.
        const QString target = NormalName(entry.fileName);
        if (targets.contains(target)) {
            setError(error, QStringLiteral("升级信息文件中的文件重复列出：%1").arg(entry.fileName));
            return false;
        }
        targets.insert(target);
        entry.checkNumber = ToInt(valueText(text, check));
        if (digests == Digests::Required && !readDigests(text, check, &entry, error))
            return false;
        read.files.append(entry);
        from = check.start;
    }
    if (read.files.isEmpty()) {
        setError(error, QStringLiteral("升级信息文件没有列出文件"));
        return false;
    }
    *info = std::move(read);
    return true;
}

bool UpdateIndex::ParseBytes(const QByteArray& bytes, UpdateInfo* info, QString* error, Digests digests)
{
    // Counts bytes before decoding, while Parse counts characters after it: 65536 bytes of plain
    // ASCII pass here and are refused there.
    if (bytes.size() > kMaxBytes) {
        setError(error, QStringLiteral("升级信息文件过长"));
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    // Without this test, malformed bytes would go on as replacement characters inside names and
    // descriptions.
    if (decoder.hasError()) {
        setError(error, QStringLiteral("升级信息文件不是 UTF-8 文本"));
        return false;
    }
    return Parse(text, info, error, digests);
}

bool UpdateIndex::ReadFile(const QString& path, UpdateInfo* info, QString* error, Digests digests)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return false;
    }
    // One byte more than allowed tells an oversize file without reading all of it.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    file.close();
    if (!ParseBytes(bytes, info, error, digests))
        return false;
    QFile::remove(path);
    return true;
}

// Judges the spelling alone and never looks at the disk; where a symlinked folder leads is for
// UpdateJournal::IsSafeTarget to check.
bool UpdateIndex::IsAllowedFileName(const QString& name)
{
    if (name.isEmpty() || name.contains(QChar(0)))
        return false;
    // Matches "/x", "\x" and "C:x", the last being relative to a drive's current folder.
    static const QRegularExpression rooted(QStringLiteral("^([/\\\\]|[A-Za-z]:)"));
    if (rooted.match(name).hasMatch())
        return false;
    // Splits the raw name, because NormalName would fold "a/../b" into "b" and hide the ".." part.
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    for (const QString& part : parts) {
        if (part.trimmed() == QLatin1String(".."))
            return false;
    }
    // The updater's own working folder is no place for an installed file.
    if (NormalName(name).section(QLatin1Char('/'), 0, 0).compare(QLatin1String("Temp"), Qt::CaseInsensitive) == 0)
        return false;
    // The user's data is never replaced by an update: neither a book nor the log, index or
    // journal SQLite keeps beside one.
    const QString last = parts.last().trimmed();
    // Compares endings, not extensions: "book.mdb-wal" does not end in ".mdb" and is caught by
    // "-wal".
    for (const char* end : {".mdb", "-wal", "-shm", "-journal"}) {
        if (last.endsWith(QLatin1String(end), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

QString UpdateIndex::NormalName(const QString& name)
{
    // Backslashes are replaced first, since outside Windows cleanPath takes them for ordinary
    // characters. "bin\.\a" and "bin//a" both become "bin/a".
    QString path = QDir::cleanPath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
    while (path.startsWith(QLatin1String("./")))
        path.remove(0, 2);
    return path;
}

double UpdateIndex::ToDouble(const QString& text)
{
    // The exponent counts only when it is complete: "5.16 beta" gives 5.16, and "1e" gives 1.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? QLocale::c().toDouble(match.captured(1)) : 0.0;
}

int UpdateIndex::ToInt(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)(\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    const bool negative = match.captured(1) == QLatin1String("-");
    bool ok = false;
    // Fails only for digits beyond the 64-bit range; the sign, captured apart, then picks the end
    // to saturate at.
    const qlonglong value = match.captured(2).toLongLong(&ok);
    // Out of range saturates, as the C library does.
    constexpr qlonglong high = std::numeric_limits<int>::max();
    constexpr qlonglong low = std::numeric_limits<int>::min();
    if (!ok)
        return negative ? int(low) : int(high);
    const qlonglong signedValue = negative ? -value : value;
    // Values that fit 64 bits but not an int are clamped here: "-3000000000" gives -2147483648.
    return int(qBound(low, signedValue, high));
}

int CompareUpdateVersion(const UpdateInfo& info, double installed)
{
    // The tolerance keeps rounding in the subtraction from passing for a new version: 5.17 against
    // 5.16 gives 2, while an equal or older version gives 0.
    return info.version - installed >= 1e-7 ? 2 : 0;
}
