/*
 * Converts numbers, dates, byte strings and file filters to or from text, and cuts or wraps text
 * by characters or columns. The code-page conversions meet in codecName, so both directions agree
 * on the encoding and fall back to UTF-8 alike. WrapText rewrites its argument; the other
 * functions return a new value.
 */
#include "TextFormat.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cmath>

namespace {
QByteArray codecName(unsigned codePage)
{
    switch (codePage) {
    case CP_ACP:
    case CP_GBK:
    case 54936:
        return "GB18030";
    case 950:
        return "Big5";
    case 1252:
        return "windows-1252";
    case 28591:
        return "ISO-8859-1";
    case 1200:
        return "UTF-16LE";
    default:
        return "UTF-8";
    }
}

// The leading decimal number of a text, as the C library's atoi reads it.
int leadingInt(QStringView text)
{
    int i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    int value = 0;
    // The bound keeps int from overflowing: a value of at most 99999 takes one more digit, so
    // "1234567" reads as 123456.
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9') && value < 100000)
        value = value * 10 + (text[i++].unicode() - '0');
    return negative ? -value : value;
}

int columnsOf(QChar c)
{
    return c.unicode() > 0xFF ? 2 : 1;
}
} // namespace

QString FormatDecimal(double value, int decimals, bool percent)
{
    // Done before the multiplication by 100, so the limit applies to the plain value: 0.0000002 as
    // a percentage still becomes 0.00002.
    if (value > -1e-7 && value < 1e-7)
        value = 0.0;
    decimals = qBound(0, decimals, 15);
    if (percent)
        return QStringLiteral("%") + QString::asprintf("%.*f", decimals, value * 100.0);
    return QString::asprintf("%.*f", decimals, value);
}

QString FormatDateText(const CDateTime& value, bool withTime)
{
    return withTime ? value.ToIsoDateTime() : value.ToIsoDate();
}

CDateTime ParseDateText(const QString& text)
{
    if (text.size() != 10)
        return CDateTime();
    const QStringView v(text);
    // leadingInt stops at the first character that is no digit, so "2024-03-15" gives 2024, 3 and
    // 15, and "2024/03/15" reads the same.
    return CDateTime(leadingInt(v.mid(0)), leadingInt(v.mid(5)), leadingInt(v.mid(8)));
}

QString RemoveSpaces(const QString& text)
{
    QString out = text;
    out.remove(QLatin1Char(' '));
    return out;
}

QString StringOrEmpty(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

QString MultiByteToCString(const QByteArray& bytes, unsigned codePage)
{
    QStringDecoder decoder(codecName(codePage).constData());
    // A Qt build without a converter for the name gives an invalid decoder; the bytes are then
    // read as UTF-8.
    if (!decoder.isValid())
        return QString::fromUtf8(bytes);
    return decoder.decode(bytes);
}

QByteArray CStringToMultiByte(const QString& text, unsigned codePage)
{
    QStringEncoder encoder(codecName(codePage).constData());
    if (!encoder.isValid())
        return text.toUtf8();
    return encoder.encode(text);
}

QByteArray CStringToAnsi(const QString& text)
{
    return text.isEmpty() ? QByteArray() : CStringToMultiByte(text, CP_ACP);
}

QString AnsiToCString(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QString() : MultiByteToCString(bytes, CP_ACP);
}

int WrapText(QString& text, int width)
{
    // A wide character needs two columns; below that the text stays as it is and counts as one
    // line, even with line breaks in it.
    if (width < 2 || text.isEmpty())
        return 1;
    static const QString trailingPunct = QStringLiteral(",. ");
    static const QString closingMarks = QStringLiteral("，。”、？");

    const qsizetype n = text.size();
    QString result;
    result.reserve(n + n / qMax(1, width) + 2);
    int lines = 1;
    qsizetype start = 0;
    qsizetype i = 0;
    int count = 0;

    // Ends a line before index end and moves start, i and count to the next one, so the loop must
    // continue at once afterwards. One mark of each set may be drawn back, which lets a line pass
    // the width: "abc,def" at 3 columns gives "abc," and "def".
    auto endLine = [&](qsizetype end) {
        if (end < n && trailingPunct.contains(text.at(end)))
            ++end;
        if (n - end >= 2 && closingMarks.contains(text.at(end)))
            ++end;
        result += QStringView(text).mid(start, end - start);
        // A break right before a line break of the text would leave an empty line.
        if (end < n && text.at(end) != QLatin1Char('\n')) {
            result += QLatin1Char('\n');
            ++lines;
        }
        start = end;
        i = end;
        count = 0;
    };

    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n')) {
            result += QStringView(text).mid(start, i - start + 1);
            ++lines;
            start = ++i;
            count = 0;
            continue;
        }
        const int cw = columnsOf(c);
        // A surrogate pair is one character: a line never ends between its halves.
        const qsizetype units = c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        // A wide character may meet a single free column: "ab中" at width 3 has 2 + 2 > 3 and
        // breaks before 中, which the next pass counts from 0.
        if (count > 0 && count + cw > width) {
            endLine(i);
            continue;
        }
        count += cw;
        if (count >= width) {
            endLine(i + units);
            continue;
        }
        i += units;
    }
    result += QStringView(text).mid(start);
    text = result;
    return lines;
}

QString FileFilterToQt(const QString& filter)
{
    // Pairs of "description|patterns"; the description already names the patterns.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // The "||" at the end of a filter splits into empty parts, which end the list here.
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString wanted = QLatin1Char('(') + patterns.simplified() + QLatin1Char(')');
        out << (parts[i].endsWith(wanted) ? parts[i] : parts[i] + QLatin1Char(' ') + wanted);
    }
    return out.join(QStringLiteral(";;"));
}

QString LeftCharacters(const QString& text, int count)
{
    int units = 0;
    // A count of 0 or less gives an empty text, one past the end the whole text.
    for (int characters = 0; units < text.size() && characters < count; ++characters) {
        const bool pair = text.at(units).isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return text.left(units);
}
