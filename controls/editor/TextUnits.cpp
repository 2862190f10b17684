/*
 * Steps through UTF-16 text by whole characters and measures it in columns. UnitLength decides
 * what a surrogate pair is, and CodePointAt, NarrowLength and NextPos build on it. Only NextPos,
 * PrevPos and SnapBack treat CR LF as one unit; UnitLength sees two characters there.
 */
#include "TextUnits.h"

namespace TextUnits {

// The count goes by code point: U+00E9 takes one column, U+4E2D two, and a surrogate pair two in
// total, not two for each half.
int CharColumns(char32_t c)
{
    return c > 0xFF ? 2 : 1;
}

int NarrowLength(QStringView text)
{
    int length = 0;
    // CR and LF count one each, so a line break adds 2 to the length.
    for (qsizetype i = 0; i < text.size(); i += UnitLength(text, i))
        length += CharColumns(CodePointAt(text, i));
    return length;
}

qsizetype UnitLength(QStringView text, qsizetype pos)
{
    if (pos < 0 || pos >= text.size())
        return 0;
    // A surrogate without its partner counts as one unit, so walking malformed text still moves
    // forward.
    if (text[pos].isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate())
        return 2;
    return 1;
}

char32_t CodePointAt(QStringView text, qsizetype pos)
{
    if (UnitLength(text, pos) == 2)
        return QChar::surrogateToUcs4(text[pos], text[pos + 1]);
    return pos >= 0 && pos < text.size() ? text[pos].unicode() : 0;
}

// At or past the end the result is the text's size; pos must not be negative.
qsizetype NextPos(QStringView text, qsizetype pos)
{
    if (pos >= text.size())
        return text.size();
    if (text[pos] == CR && pos + 1 < text.size() && text[pos + 1] == LF)
        return pos + 2;
    return pos + UnitLength(text, pos);
}

qsizetype PrevPos(QStringView text, qsizetype pos)
{
    if (pos <= 0)
        return 0;
    pos = qMin(pos, text.size());
    if (pos >= 2) {
        if (text[pos - 1] == LF && text[pos - 2] == CR)
            return pos - 2;
        if (text[pos - 1].isLowSurrogate() && text[pos - 2].isHighSurrogate())
            return pos - 2;
    }
    return pos - 1;
}

qsizetype SnapBack(QStringView text, qsizetype pos)
{
    if (pos <= 0)
        return 0;
    if (pos >= text.size())
        return text.size();
    // The returns above leave 0 < pos < size, so both pos and pos - 1 can be read.
    const bool insidePair = (text[pos] == LF && text[pos - 1] == CR)
                            || (text[pos].isLowSurrogate() && text[pos - 1].isHighSurrogate());
    return insidePair ? pos - 1 : pos;
}

QString NormalizeBreaks(QStringView text)
{
    QString result;
    result.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == CR) {
            result += u"\r\n";
            // The LF of an existing pair is skipped, so text already in CR LF form comes out
            // unchanged. LF followed by CR is two breaks.
            if (i + 1 < text.size() && text[i + 1] == LF)
                ++i;
        } else if (c == LF) {
            result += u"\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace TextUnits
