/*
 * Places a person's caption and value pairs on a ruled grid. CalcLayout fixes margins and cell
 * widths; WalkCard takes that layout with the same width and avgChar, wraps the texts and stacks
 * the rows, each as tall as its longest text needs. The scroll position is subtracted from the
 * coordinates and added back in contentHeight, which therefore does not change while scrolling.
 */
#include "AddressCardLayout.h"

#include "foundation/text/TextFormat.h"

#include <algorithm>

AddressCardLayout CalcLayout(int width, int avgChar)
{
    AddressCardLayout layout;
    // From 801 pixels the grid stays about 720 wide and is centred: 1000 gives margins of 140, two
    // columns and, with avgChar 8, cells of 118 and 242.
    layout.leftMargin = width >= 801 ? (width - 720) / 2 : 40;
    layout.topMargin = 40;
    const int usable = width - 2 * layout.leftMargin;
    layout.columns = usable < 501 ? 1 : 2;
    layout.labelWidth = 11 * avgChar + 30;
    layout.valueWidth = (layout.columns == 1 ? usable : usable / 2) - layout.labelWidth;
    return layout;
}

namespace {
AddressCardText wrapped(const QString& text, int left, int right, int top, int avgChar, bool label,
                        const TextMeasure& measure)
{
    AddressCardText t{text, left, right, top, 1, label};
    if (measure) {
        const QStringList lines = WrapToWidth(text, right - left, measure);
        t.text = lines.join(QLatin1Char('\n'));
        t.lines = std::max(1, int(lines.size()));
    } else {
        // An avgChar of 0 gives width 0, for which WrapText leaves the text unwrapped.
        t.lines = WrapText(t.text, avgChar > 0 ? (right - left) / avgChar : 0);
    }
    return t;
}
} // namespace

AddressCardPage WalkCard(const AddressCardLayout& layout, const QList<QPair<QString, QString>>& pairs, int width,
                         int avgChar, int textHeight, int scrollX, int scrollY, const TextMeasure& measure)
{
    AddressCardPage page;
    const int left = layout.leftMargin - scrollX;
    const int right = width - layout.leftMargin - scrollX;
    auto across = [&](int y) { page.lines.append({left, y, right, y}); };

    int y = layout.topMargin - scrollY;
    int column = 0;
    int rowLines = 0;
    for (const auto& [caption, value] : pairs) {
        const int labelLeft = (layout.labelWidth + layout.valueWidth) * column + layout.leftMargin + 15 - scrollX;
        const AddressCardText label = wrapped(caption + QStringLiteral("："), labelLeft,
                                              labelLeft + layout.labelWidth - 30, y, avgChar, true, measure);
        const int valueLeft = labelLeft + layout.labelWidth;
        const AddressCardText shown = wrapped(value, valueLeft, valueLeft + layout.valueWidth - 30, y, avgChar, false, measure);
        page.texts.append(label);
        page.texts.append(shown);
        rowLines = std::max({rowLines, label.lines, shown.lines});
        column = layout.columns == 2 ? 1 - column : 0;
        if (column == 0) {
            // One text height stays free below the text and one above the next row: with y 40, two
            // lines and a height of 16, the rule is at 88 and the next text at 104.
            const int next = y + (rowLines + 2) * textHeight;
            across(next - textHeight);
            rowLines = 0;
            y = next;
        }
    }
    int bottom = y - textHeight;
    // An odd number of pairs leaves the last row open, so its bottom rule is drawn here.
    if (layout.columns == 2 && column == 1) {
        bottom = y + (rowLines + 1) * textHeight;
        across(bottom);
    }
    const int top = layout.topMargin - textHeight - scrollY;
    across(top);

    const int x0 = left;
    const int xs[] = {x0, x0 + layout.labelWidth, x0 + layout.labelWidth + layout.valueWidth,
                      x0 + 2 * layout.labelWidth + layout.valueWidth, right};
    for (int x : xs)
        page.lines.append({x, top, x, bottom});

    // Down to the bottom line and a top margin below it; a half-filled last row counts too.
    page.contentHeight = bottom + scrollY + layout.topMargin - textHeight;
    return page;
}
