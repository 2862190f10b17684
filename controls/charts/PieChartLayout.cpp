/*
 * Works out the geometry of the pie chart without painting. CalcPieContentSize picks the rows per
 * legend column and the content size; LayoutPieChart takes both back and splits the content into
 * legend entries and one area per pie. LayoutPie then fits a disc and title into one area, and
 * PieSlices turns a list's values into angles. The legend numbers the items of both lists in one
 * run, so the two pies share its columns.
 */
#include "PieChartLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LegendColumnWidth = 120;
constexpr int RowHeight = 30;
constexpr int LegendTop = 30;
constexpr int LegendIndent = 10;
constexpr int SwatchWidth = 30;
constexpr int SwatchHeight = 15;
constexpr int LegendGap = 5;
constexpr int TitleHeight = 40;
constexpr int TitleGap = 10;
constexpr int PieInset = 10;
constexpr double EmptySum = 1e-7;

} // namespace

PieContentSize CalcPieContentSize(int itemCount, int pieCount, bool fitMode)
{
    PieContentSize result;
    // Fewer than six items still take the height of six, which keeps the pies from shrinking with
    // a short legend.
    const int shown = std::max(itemCount, 6);
    if (itemCount >= 45)
        result.rowsPerColumn = 25;
    else if (fitMode || shown >= 15)
        result.rowsPerColumn = 15;
    else
        result.rowsPerColumn = 6;
    const int columns = (shown + result.rowsPerColumn - 1) / result.rowsPerColumn;
    const int height = (std::min(shown, result.rowsPerColumn) + 2) * RowHeight;
    int side = 0;
    // Each pie gets a square as high as the content, or half as high for two pies in fit mode.
    // With 20 items and two pies there are 2 columns and a height of 510: the width is 240 + 1020
    // = 1260, or 240 + 255 = 495 in fit mode. Other pie counts leave room for the legend only.
    if (pieCount == 1 || pieCount == 2)
        side = fitMode ? height / pieCount : height * pieCount;
    result.size = QSize(columns * LegendColumnWidth + side, height);
    return result;
}

PieChartLayout LayoutPieChart(const PieLists& lists, int pieCount, bool fitMode, int rowsPerColumn,
                              QSize content, QPoint scrollOrigin)
{
    PieChartLayout layout;
    // At least one row, as the remainder below divides by it.
    const int rows = std::max(rowsPerColumn, 1);
    int left = LegendIndent;
    int right = lists[0].isEmpty() && lists[1].isEmpty() ? 0 : LegendColumnWidth;
    int index = 0;
    for (const QList<PieItem>& list : lists) {
        for (const PieItem& item : list) {
            // With 15 rows, item 16 counted from 0 lands in the second column's second row, at x
            // 130 and y 60 before scrolling.
            if (index > 0 && index % rows == 0) {
                left += LegendColumnWidth;
                right += LegendColumnWidth;
            }
            PieLegendEntry entry;
            entry.swatch = QRect(left, LegendTop + (index % rows) * RowHeight, SwatchWidth, SwatchHeight)
                               .translated(-scrollOrigin);
            const int nameLeft = entry.swatch.x() + SwatchWidth + LegendGap * 2;
            // The swatch is already scrolled but the column's right edge is not, so the origin is
            // taken off here.
            entry.nameBox = QRect(nameLeft, entry.swatch.y(), right - scrollOrigin.x() - nameLeft,
                                  SwatchHeight);
            entry.name = item.name;
            entry.colour = item.colour;
            layout.legend.append(entry);
            ++index;
        }
    }

    const int legendRight = right + LegendGap;
    // This QRect constructor counts the bottom-right point as inside, hence the - 1.
    const QRect area(QPoint(legendRight, 0), QPoint(content.width() - 1, content.height() - 1));
    if (pieCount == 1) {
        layout.pies.append(area);
    } else if (pieCount == 2) {
        if (fitMode) {
            const int middle = area.y() + area.height() / 2;
            layout.pies.append(QRect(area.x(), area.y(), area.width(), middle - area.y()));
            layout.pies.append(QRect(area.x(), middle, area.width(), area.y() + area.height() - middle));
        } else {
            // For a content width of 1260 and a legend ending at 245 the middle is 752, giving
            // widths of 507 and 508; the odd pixel goes to the second pie.
            const int middle = (content.width() + legendRight) / 2;
            layout.pies.append(QRect(area.x(), area.y(), middle - area.x(), area.height()));
            layout.pies.append(QRect(middle, area.y(), area.x() + area.width() - middle, area.height()));
        }
    }
    for (QRect& pie : layout.pies)
        pie.translate(-scrollOrigin);
    return layout;
}

PieGeometry LayoutPie(const QRect& rect, bool hasTitle)
{
    PieGeometry pie;
    int left = rect.x();
    int top = rect.y();
    int right = rect.x() + rect.width();
    int bottom = rect.y() + rect.height();
    if (hasTitle) {
        pie.titleBox = QRect(left, bottom - TitleHeight, right - left, TitleHeight - TitleGap);
        bottom -= TitleHeight;
    }
    const int w = right - left;
    const int h = bottom - top;
    // The longer side gives up the surplus, which makes the rest about square. An area of 507 by
    // 510 with a title leaves 470 in height, so the insets are 28 and 10, the square is 451 by 450
    // and the radius 225.
    const int insetX = w > h ? (w - h) / 2 + PieInset : PieInset;
    const int insetY = w > h ? PieInset : (h - w) / 2 + PieInset;
    left += insetX;
    right -= insetX;
    if (hasTitle) {
        // With a title both vertical insets go above the disc, so it sits directly on the title's
        // strip.
        top += 2 * insetY;
    } else {
        top += insetY;
        bottom -= insetY;
    }
    if (right - left <= 0 || bottom - top <= 0)
        return pie; // no room for a disc: nothing to draw or hit
    pie.square = QRect(left, top, right - left, bottom - top);
    pie.centre = QPoint((left + right) / 2, (top + bottom) / 2);
    pie.radius = (right - left) / 2;
    return pie;
}

double PieValueSum(const QList<PieItem>& items)
{
    double sum = 0;
    for (const PieItem& item : items)
        sum += item.value;
    return sum;
}

bool PieIsEmpty(const QList<PieItem>& items)
{
    const double sum = PieValueSum(items);
    // A single NaN or infinite value makes the sum non-finite and so empties the whole pie. Values
    // that cancel out, such as 5 and -5, count as empty too, which keeps PieSlices from dividing
    // by zero.
    return !std::isfinite(sum) || (sum > -EmptySum && sum < EmptySum);
}

QList<PieSlice> PieSlices(const QList<PieItem>& items)
{
    QList<PieSlice> slices;
    if (PieIsEmpty(items))
        return slices;
    const double sum = PieValueSum(items);
    double before = 0;
    for (const PieItem& item : items) {
        // Start and span are in degrees: values 1, 1 and 2 give 0 and 90, 90 and 90, 180 and 180.
        // A zero value still gets a slice, so slice and item indexes match.
        slices.append({before * 360 / sum, item.value * 360 / sum});
        before += item.value;
    }
    return slices;
}
