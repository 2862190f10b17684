/*
 * Turns a table or a long text into numbered pages by walking a rectangle's top edge down the
 * page. Each helper takes the remaining area, draws if told to, and moves the top by the same
 * amount either way, so undrawn pages break where drawn ones would. PrintTable and PrintText hand
 * RunPages a callback that fills one page and keeps its position between calls; RunPages adds the
 * foot and decides when to stop. Body text uses the font height the surface already has, because
 * Title and FitColumns put back the height they change.
 */
#include "PanelPrintLayout.h"

#include "foundation/text/TextFormat.h"

#include <QStringList>

namespace {
// Any value other than 1 or 2 falls back to left.
Qt::Alignment horizontal(int align)
{
    return align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
}

// The position k in the result, not the column index, is what pairs with the edges: printed column
// k lies between edges k and k + 1.
std::vector<int> printedIndexes(const std::vector<PrintColumn>& columns)
{
    std::vector<int> printed;
    for (int i = 0; i < int(columns.size()); ++i) {
        if (columns[size_t(i)].print)
            printed.push_back(i);
    }
    return printed;
}
} // namespace

// The unit is kept at 2 or more because the wrapping code divides by m_u / 2, which would be zero
// for a unit of 1.
PanelPrintLayout::PanelPrintLayout(PrintSurface& surface, int unit)
    : m_surface(surface),
      m_u(qMax(2, unit))
{
}

// Each edge comes from the running sum, not from adding rounded widths, so rounding doesn't pile
// up and the last edge is exactly left + width. Three equal columns across 100 from 0 give 0, 33,
// 66, 100. Negative widths count as zero, and with no printed column the result is just the left
// edge.
std::vector<int> PanelPrintLayout::ColumnEdges(int left, int width, const std::vector<PrintColumn>& columns)
{
    qint64 total = 0;
    int count = 0;
    for (const PrintColumn& c : columns) {
        if (c.print) {
            total += qMax(0, c.width);
            ++count;
        }
    }
    std::vector<int> edges{left};
    qint64 sum = 0;
    int k = 0;
    for (const PrintColumn& c : columns) {
        if (!c.print)
            continue;
        ++k;
        sum += qMax(0, c.width);
        // Widths that add up to nothing share the page equally.
        edges.push_back(left + int(total > 0 ? qint64(width) * sum / total : qint64(width) * k / count));
    }
    return edges;
}

QString PanelPrintLayout::PrepareText(const QString& text)
{
    static const QString indent = QStringLiteral("    ");
    QString out = indent;
    out.reserve(text.size() + text.size() / 8 + 8);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) {
                out += QLatin1Char('\n') + indent;
                // Skips the LF of the pair, which would otherwise open a second, empty paragraph.
                ++i;
            }
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1Char('\n') + indent;
        } else {
            out += c;
        }
    }
    return out;
}

void PanelPrintLayout::Title(TwipRect* area, const QString& title, bool draw)
{
    if (draw) {
        // The old height has to come back, or the rows below would be drawn at the title's size.
        const int previous = m_surface.FontHeight();
        m_surface.SetFontHeight(4 * m_u / 3);
        m_surface.DrawText({area->left, area->top, area->right, area->top + 2 * m_u}, title,
                           Qt::AlignHCenter | Qt::AlignTop);
        m_surface.SetFontHeight(previous);
    }
    area->top += 2 * m_u;
}

// With u = 240 and an area 9600 wide, lines wrap at 9600 / 120 = 80 columns. An empty text still
// takes one line of 3u/2. The area's bottom is not checked here, so a long block can run past it.
void PanelPrintLayout::TextBlock(TwipRect* area, const QString& text, int align, bool draw)
{
    QString wrapped = text;
    wrapped.remove(QLatin1Char('\r'));
    WrapText(wrapped, area->width() / (m_u / 2));
    const int step = 3 * m_u / 2;
    const QStringList lines = wrapped.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (draw)
            m_surface.DrawText({area->left, area->top, area->right, area->top + step}, line,
                               horizontal(align) | Qt::AlignTop);
        area->top += step;
    }
}

void PanelPrintLayout::TableHeader(TwipRect* area, const std::vector<PrintColumn>& columns, bool draw)
{
    const int bottom = area->top + 2 * m_u;
    if (draw) {
        const std::vector<int> edges = ColumnEdges(area->left, area->width(), columns);
        m_surface.DrawRect({area->left, area->top, area->right, bottom});
        int k = 0;
        for (const PrintColumn& c : columns) {
            if (!c.print)
                continue;
            // Counted up before use, so edges[k] is this column's right side and edges[k - 1] its
            // left; the frame supplies the leftmost line.
            ++k;
            m_surface.DrawLine(edges[size_t(k)], area->top, edges[size_t(k)], bottom);
            m_surface.DrawText({edges[size_t(k) - 1], area->top, edges[size_t(k)], bottom}, c.caption,
                               Qt::AlignCenter);
        }
    }
    area->top = bottom;
}

void PanelPrintLayout::PageFoot(TwipRect* area, int page, int step, bool draw)
{
    // Same test as the loops that place rows and lines, so a full page moves no further and a
    // short one continues on the same grid, putting its number level with a full page's under an
    // equally high head. The step must be positive.
    while (area->bottom - area->top > step)
        area->top += step;
    const TwipRect band{area->left, area->top + m_u / 2, area->right, area->top + m_u / 2 + m_u};
    if (draw) {
        m_surface.SetTextColor(PageNumberColor);
        m_surface.DrawText(band, QStringLiteral("第%1页").arg(page), Qt::AlignRight | Qt::AlignVCenter);
        m_surface.SetTextColor(RGB(0, 0, 0));
    }
    area->top = band.bottom;
}

// `edges` and `printed` must come from the same columns, since both are read by k. A null `cell`
// gives empty text.
void PanelPrintLayout::Row(const TwipRect& area, const std::vector<int>& edges, const std::vector<int>& printed,
                           const std::vector<PrintColumn>& columns, int row, const CellText& cell)
{
    const int inset = m_u / 4;
    for (size_t k = 0; k < printed.size(); ++k) {
        const int column = printed[k];
        const TwipRect box{edges[k] + inset, area.top, edges[k + 1] - inset, area.top + 2 * m_u};
        m_surface.DrawText(box, cell ? cell(row, column) : QString(),
                           horizontal(columns[size_t(column)].align) | Qt::AlignVCenter);
    }
}

PanelPrintLayout::Result PanelPrintLayout::RunPages(int fromPage, int toPage, const TwipRect& page,
                                                    const QString& title, int footStep, const PageFill& fill)
{
    m_pages = 0;
    if (!m_surface.StartDoc(title))
        return Result::DocumentRefused;
    for (int p = 1;; ++p) {
        m_pages = p;
        // Pages before the range still go through `fill`, which advances its position. For pages 3
        // to 4 of 10, pages 1 and 2 are laid out undrawn, 3 and 4 are drawn, and the loop ends.
        const bool draw = p >= fromPage && p <= toPage;
        if (draw && !m_surface.StartPage()) {
            m_surface.AbortDoc();
            return Result::PageRefused;
        }
        // A fresh copy for each page, because the fill and the foot both move its top.
        TwipRect area = page;
        const PageContent content = fill(&area, p, draw);
        // Both conditions matter: an empty list places nothing but has nothing left either, and
        // still gets its page with head and number.
        if (!content.placed && content.more) {
            // The same head would leave the same lack of room on every page that follows.
            if (draw)
                m_surface.EndPage();
            m_surface.AbortDoc();
            return Result::NoRoom;
        }
        PageFoot(&area, p, footStep, draw);
        if (draw)
            m_surface.EndPage();
        // Pages after the range would be laid out only to be thrown away.
        if (!content.more || p >= LastPage || p >= toPage)
            break;
    }
    m_surface.EndDoc();
    return Result::Printed;
}

std::vector<PrintColumn> PanelPrintLayout::FitColumns(const std::vector<PrintColumn>& columns, int width, int rowCount,
                                                      const CellText& cell)
{
    const std::vector<int> printed = printedIndexes(columns);
    const int saved = m_surface.FontHeight();
    // Measuring depends on the current font, so the body height is set first.
    m_surface.SetFontHeight(m_u);
    // What each printed column needs: its caption across the column, its cells inside the insets.
    std::vector<int> needed;
    for (const int column : printed) {
        int widest = m_surface.TextWidth(columns[size_t(column)].caption);
        // Goes through every row of the list, whatever pages will be printed. With u = 240 a cell
        // text 1000 wide needs 1000 + 120 for the insets + 60 spare = 1180.
        for (int row = 0; cell && row < rowCount; ++row)
            widest = std::max(widest, m_surface.TextWidth(cell(row, column)) + 2 * (m_u / 4));
        needed.push_back(widest + m_u / 4);
    }
    m_surface.SetFontHeight(saved);

    const std::vector<int> edges = ColumnEdges(0, width, columns);
    bool fits = true;
    for (size_t k = 0; k < printed.size(); ++k)
        fits = fits && edges[k + 1] - edges[k] >= needed[k];
    if (fits)
        return columns;

    std::vector<PrintColumn> fitted = columns;
    int used = 0;
    // A column that doesn't fit is passed over, but a narrower one after it may still be taken. On
    // a width of 1000, needs of 600, 500 and 300 keep the first and third; ColumnEdges later
    // stretches them to 666 and 334.
    for (size_t k = 0; k < printed.size(); ++k) {
        PrintColumn& column = fitted[size_t(printed[k])];
        // The first column prints even when it alone is wider than the page.
        if (k > 0 && used + needed[k] > width) {
            column.print = false;
            continue;
        }
        column.width = needed[k];
        used += needed[k];
    }
    return fitted;
}

PanelPrintLayout::Result PanelPrintLayout::PrintTable(int fromPage, int toPage, const TwipRect& page,
                                                      const std::vector<PrintColumn>& columns, int rowCount,
                                                      const CellText& cell, const QString& title,
                                                      const PageHead& head)
{
    const std::vector<int> printed = printedIndexes(columns);
    const std::vector<int> edges = ColumnEdges(page.left, page.width(), columns);
    // Without a printed column there is no table to fill: the page shows its head and number.
    const int rows = printed.empty() ? 0 : qMax(0, rowCount);
    const int rowHeight = 2 * m_u;
    // Lives outside the callback so that each page resumes at the row where the previous one
    // stopped, drawn or not.
    int next = 0;
    return RunPages(fromPage, toPage, page, title, rowHeight, [&](TwipRect* area, int p, bool draw) {
        if (head)
            head(area, p, draw);
        const int firstTop = area->top;
        const int firstRow = next;
        // More than a row's height must remain. With rows 480 high, a space of 1000 takes two
        // rows, but exactly 960 takes one.
        while (area->bottom - area->top > rowHeight && next < rows) {
            if (draw) {
                Row(*area, edges, printed, columns, next, cell);
                m_surface.DrawLine(area->left, area->top + rowHeight, area->right, area->top + rowHeight);
            }
            area->top += rowHeight;
            ++next;
        }
        // The vertical rules are drawn last because their length depends on how many rows went
        // onto the page.
        if (draw && next > firstRow) {
            for (int x : edges)
                m_surface.DrawLine(x, firstTop, x, area->top);
        }
        return PageContent{next > firstRow, next < rows};
    });
}

PanelPrintLayout::Result PanelPrintLayout::PrintText(int fromPage, int toPage, const TwipRect& page,
                                                     const QString& title, const QString& text,
                                                     const PageHead& head)
{
    QString prepared = PrepareText(text);
    // Wrapped after the indent is added, so the four spaces count towards the line's columns.
    WrapText(prepared, page.width() / (m_u / 2));
    const QStringList lines = prepared.split(QLatin1Char('\n'));
    const int step = 3 * m_u / 2;
    qsizetype next = 0;
    return RunPages(fromPage, toPage, page, title, step, [&](TwipRect* area, int p, bool draw) {
        // Unlike the table's, this head appears on page 1 alone; the gap of 3u/4 follows even
        // without a head, and is skipped on later pages.
        if (p == 1) {
            if (head)
                head(area, p, draw);
            area->top += 3 * m_u / 4;
        }
        const qsizetype firstLine = next;
        while (area->bottom - area->top > step && next < lines.size()) {
            if (draw)
                m_surface.DrawText({area->left, area->top, area->right, area->top + step}, lines[next],
                                   Qt::AlignLeft | Qt::AlignTop);
            area->top += step;
            ++next;
        }
        return PageContent{next > firstLine, next < lines.size()};
    });
}
