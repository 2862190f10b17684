/*
 * Breaks the text into lines and converts between text positions and points. Setters that change a
 * metric drop the lines, so layout must run again before lines are drawn or hit. A line break is
 * divided: its CR ends one line and its LF opens the next without taking width, so "ab", CR LF,
 * "cd" gives the lines [0,3) and [3,6), and a break at the end of the text yields an empty last
 * line. Drawing, caret placement and hit testing share forEachCell, which keeps their x values
 * equal.
 */
#include "TextLayout.h"

#include "TextUnits.h"

#include <QStringLiteral>
#include <algorithm>

using namespace TextUnits;

namespace {
bool isNarrowForbiddenStart(QChar c)
{
    return QStringView(u",.?!;").contains(c);
}

bool isWideForbiddenStart(QChar c)
{
    return QStringView(u"，。？、！；").contains(c);
}
} // namespace

void TextLayout::setMetrics(const TextCellMetrics& metrics)
{
    m_metrics = metrics;
    // Both sizes are used as divisors, so they are held at 1 or more before updateColumns runs.
    m_metrics.columnWidth = qMax(1, m_metrics.columnWidth);
    m_metrics.lineHeight = qMax(1, m_metrics.lineHeight);
    updateColumns();
    clear();
}

void TextLayout::setWidth(int width)
{
    if (width == m_width)
        return;
    m_width = width;
    updateColumns();
    clear();
}

void TextLayout::setFirstLineIndent(int columns)
{
    if (columns == m_firstLineIndent)
        return;
    m_firstLineIndent = qMax(0, columns);
    clear();
}

void TextLayout::updateColumns()
{
    // However narrow the body, a line holds one column, so every line takes a character.
    m_columnsPerLine = qMax(1, (m_width - 4) / m_metrics.columnWidth);
    // The pixels no column fills are split between both sides: width 203 with 8-pixel columns
    // gives 199 / 8 = 24 columns, 192 pixels, and a left margin of 11 / 2 = 5.
    m_leftMargin = (m_width - m_columnsPerLine * m_metrics.columnWidth) / 2;
}

void TextLayout::layout(QStringView text, qsizetype changedFrom)
{
    if (changedFrom < 0 && !m_lines.empty())
        return;
    qsizetype pos = 0;
    bool paragraphStart = true;
    // The search runs on the lines of the previous text, which works because positions before
    // changedFrom did not move. Start and paragraphStart are read before the resize drops their
    // line.
    if (!m_lines.empty() && changedFrom > 0) {
        // The line before may change too: its last character can be pulled down by punctuation.
        const int first = qMax(0, lineOf(changedFrom) - 1);
        pos = m_lines[std::size_t(first)].start;
        paragraphStart = m_lines[std::size_t(first)].paragraphStart;
        m_lines.resize(std::size_t(first));
    } else {
        m_lines.clear();
    }
    // Each pass takes at least one code unit, because layoutLine wraps only after placing a
    // character; this is what ends the loop.
    while (pos < text.size()) {
        const LineInfo line = layoutLine(text, pos, paragraphStart);
        m_lines.push_back(line);
        pos = line.end;
        paragraphStart = line.hardBreak || line.end >= text.size();
    }
}

// Fills one line from start. It ends hard after a CR, soft when the next character lacks room or
// would be forbidden punctuation, or at the end of the text.
LineInfo TextLayout::layoutLine(QStringView text, qsizetype start, bool paragraphStart) const
{
    LineInfo line;
    line.start = start;
    line.paragraphStart = paragraphStart;
    line.indentColumns = paragraphStart ? m_firstLineIndent : 0;
    int columns = line.indentColumns;
    int chars = 0;
    qsizetype pos = start;
    bool soft = false;
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (c == CR) {
            ++pos;
            line.hardBreak = true;
            break;
        }
        const qsizetype length = UnitLength(text, pos);
        int width = 0;
        if (c != LF) {
            width = CharColumns(CodePointAt(text, pos));
            // A character that does not fit goes to the next line, unless it is the line's first.
            if (columns + width > m_columnsPerLine && chars > 0) {
                soft = true;
                break;
            }
            columns += width;
            ++chars;
        }
        pos += length;
        if (pos >= text.size())
            break;
        const QChar next = text[pos];
        if (next == CR) {
            ++pos;
            line.hardBreak = true;
            break;
        }
        // Forbidden punctuation matters only when it would not fit: a narrow mark needs one free
        // column, a wide one two. With 24 columns and 23 used, a wide comma would start the next
        // line, so the character before it is given up as well.
        const bool forbidden = (columns == m_columnsPerLine && isNarrowForbiddenStart(next))
                               || (columns >= m_columnsPerLine - 1 && isWideForbiddenStart(next));
        // At least two characters are required, so one stays on this line and the layout still
        // advances.
        if (forbidden && c != LF && chars > 1) {
            // The character goes down with the punctuation, which may not start a line alone.
            pos -= length;
            columns -= width;
            --chars;
            soft = true;
            break;
        }
    }
    line.end = pos;
    // Only soft-wrapped lines are spread. With width 203, margin 5 and 23 columns used by 12
    // characters, free is 193 - 184 = 9 and each character gets 0.75 pixels. An indent or a wide
    // character that overfills the line makes free negative, and spacing stays 0.
    if (soft && chars > 0) {
        const double free = m_width - 2 * m_leftMargin - double(m_metrics.columnWidth) * columns;
        line.spacing = std::max(0.0, free / chars);
    }
    return line;
}

// Gives -1 when there are no lines, so callers test for an empty layout first.
int TextLayout::lineOf(qsizetype pos, int preferredLine) const
{
    for (int i = 0; i < lineCount(); ++i) {
        const LineInfo& line = m_lines[std::size_t(i)];
        if (line.end > pos || (line.end == pos && i == preferredLine))
            return i;
    }
    return lineCount() - 1;
}

void TextLayout::forEachCell(QStringView text, int line,
                             const std::function<void(const Cell&)>& visit) const
{
    if (line < 0 || line >= lineCount())
        return;
    const LineInfo& info = m_lines[std::size_t(line)];
    double x = double(info.indentColumns) * m_metrics.columnWidth;
    // The check against text.size() stops the walk if the text is shorter than the one laid out.
    for (qsizetype pos = info.start; pos < info.end && pos < text.size();) {
        const qsizetype length = UnitLength(text, pos);
        const QChar c = text[pos];
        if (c != CR && c != LF) {
            const int columns = CharColumns(CodePointAt(text, pos));
            const double advance = double(columns) * m_metrics.columnWidth + info.spacing;
            visit(Cell{pos, length, x, columns, advance});
            x += advance;
        }
        pos += length;
    }
}

QPoint TextLayout::caretPoint(QStringView text, qsizetype pos, int preferredLine) const
{
    if (m_lines.empty())
        return QPoint(m_metrics.columnWidth * m_firstLineIndent, 0);
    const int line = lineOf(pos, preferredLine);
    const LineInfo& info = m_lines[std::size_t(line)];
    double x = double(info.indentColumns) * m_metrics.columnWidth;
    forEachCell(text, line, [&](const Cell& cell) {
        // The last cell before pos decides x; with none, as at the line's start or just after its
        // LF, the caret stands at the indent.
        if (cell.pos < pos)
            x = cell.x + cell.advance;
    });
    return QPoint(int(x), line * m_metrics.lineHeight);
}

qsizetype TextLayout::positionAt(QStringView text, QPoint point, QPoint* snapped) const
{
    if (m_lines.empty()) {
        if (snapped)
            *snapped = caretPoint(text, 0);
        return 0;
    }
    const int line = std::clamp(point.y() / m_metrics.lineHeight, 0, lineCount() - 1);
    const LineInfo& info = m_lines[std::size_t(line)];
    double x = double(info.indentColumns) * m_metrics.columnWidth;
    qsizetype pos = info.start;
    // The LF belongs to the break that ended the line above; stepping over it keeps the result
    // from splitting the pair.
    if (pos < info.end && text[pos] == LF)
        ++pos;
    bool done = false;
    forEachCell(text, line, [&](const Cell& cell) {
        // The walk cannot be stopped, so done makes the remaining cells pass unused. A cell at x
        // 16 with advance 16 puts the caret before it up to x 24 and after it beyond that. Past
        // the last cell, the position lies after the last character and before any CR.
        if (done || point.x() <= cell.x + cell.advance / 2) {
            done = true;
            return;
        }
        x = cell.x + cell.advance;
        pos = cell.pos + cell.length;
    });
    if (snapped)
        *snapped = QPoint(int(x), line * m_metrics.lineHeight);
    return pos;
}
