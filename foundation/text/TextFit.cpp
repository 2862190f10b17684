#include "TextFit.h"

namespace {

const QString OpeningMarks = QStringLiteral("([{（【「『《〈“‘");
const QString ClosingMarks = QStringLiteral(")]}）】」』》〉”’，。、；：？！,.;:?!%…");

// Letters and digits of the Latin and similar scripts hold together; a Chinese character does not.
bool isWordChar(QChar c)
{
    return c.unicode() < 0x2E80 && (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-'));
}

const QString ClosingBrackets = QStringLiteral(")]}）】」』》〉”’");

const QString PhraseEnds = QStringLiteral("、，；：,;: ");

enum Break { NoBreak, WeakBreak, StrongBreak };

// How a line may break before the character at each index: strongly between phrases (after a
// space or a comma, before an opening bracket), weakly between two Chinese characters.
QList<Break> breakOpportunities(const QString& text)
{
    QList<Break> breaks(text.size() + 1, NoBreak);
    breaks[text.size()] = StrongBreak;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (i > 0) {
            const QChar before = text.at(i - 1);
            const bool glued = (isWordChar(before) && isWordChar(c)) || ClosingMarks.contains(c)
                               || OpeningMarks.contains(before) || c.isLowSurrogate() || c == QLatin1Char(' ');
            if (!glued && (depth == 0 || OpeningMarks.contains(c)))
                breaks[i] = PhraseEnds.contains(before) || (OpeningMarks.contains(c) && depth == 0) ? StrongBreak
                                                                                                     : WeakBreak;
        }
        if (OpeningMarks.contains(c))
            ++depth;
        else if (ClosingBrackets.contains(c) && depth > 0)
            --depth;
    }
    return breaks;
}

QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Greedy lines of one paragraph: the last phrase end that fits when it fills at least half the
// line, else the last break between characters that fits, else as much as fits.
void wrapParagraph(const QString& text, int width, const TextMeasure& measure, QStringList& lines)
{
    const QList<Break> breaks = breakOpportunities(text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype strong = -1;
        qsizetype weak = -1;
        qsizetype lastChar = start;
        for (qsizetype end = start + 1; end <= text.size(); ++end) {
            if (end < text.size() && text.at(end).isLowSurrogate())
                continue;
            if (measure(withoutTrailingSpaces(text.mid(start, end - start))) > width)
                break;
            lastChar = end;
            if (breaks[end] == StrongBreak)
                strong = end;
            if (breaks[end] != NoBreak)
                weak = end;
        }
        qsizetype cut = lastChar;
        if (lastChar < text.size()) {
            if (strong > start && 2 * measure(withoutTrailingSpaces(text.mid(start, strong - start))) >= width)
                cut = strong;
            else if (weak > start)
                cut = weak;
        }
        if (cut <= start) // not even one character fits: one a line
            cut = start + (text.at(start).isHighSurrogate() && start + 1 < text.size() ? 2 : 1);
        lines.append(withoutTrailingSpaces(text.mid(start, cut - start)));
        start = cut;
        while (start < text.size() && text.at(start) == QLatin1Char(' '))
            ++start;
    }
}

} // namespace

bool TextFits(const QString& text, int width, const TextMeasure& measure)
{
    return measure(text) <= width;
}

QString ElideToWidth(const QString& text, int width, const TextMeasure& measure)
{
    if (TextFits(text, width, measure))
        return text;
    qsizetype n = text.size();
    while (n > 0) {
        --n;
        if (n > 0 && text.at(n).isLowSurrogate())
            --n;
        const QString candidate = text.left(n).trimmed() + Ellipsis;
        if (measure(candidate) <= width)
            return candidate;
    }
    return TextFits(Ellipsis, width, measure) ? Ellipsis : QString();
}

QStringList WrapToWidth(const QString& text, int width, const TextMeasure& measure)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty())
            lines.append(QString());
        else
            wrapParagraph(paragraph, width, measure, lines);
    }
    return lines;
}

QStringList FitToLines(const QString& text, int width, int maxLines, const TextMeasure& measure)
{
    QStringList lines = WrapToWidth(text, width, measure);
    if (maxLines <= 0)
        return {};
    if (lines.size() <= maxLines)
        return lines;
    lines.resize(maxLines);
    // The last line shown carries the mark even when it would fit whole.
    QString& last = lines.last();
    last = ElideToWidth(last + Ellipsis, width, measure);
    return lines;
}
