/*
 * Collects display items in page coordinates; the Add methods append to m_items, so list order is
 * call order. Callers carry the vertical position themselves: AddText returns the last line's box
 * and AddTitleBand a bottom edge, from which the next top is worked out. Widths come from the
 * textWidth callback when there is one, otherwise from the average character width.
 */
#include "HomePageLayout.h"

#include "foundation/text/TextFit.h"

#include "foundation/text/TextFormat.h"

#include <QStringList>

int HomePageLayout::LeftMargin(int bodyWidth)
{
    // A body of 1000 gives (1000 - 660) / 2 = 170 on both sides. At 700 the fixed 20 also leaves
    // 660, so the column does not jump at the limit.
    return bodyWidth > NarrowWidth ? (bodyWidth - ContentWidth) / 2 : 20;
}

HomePageLayout::HomePageLayout(int bodyWidth, HomeFontMetrics metrics)
    : m_bodyWidth(bodyWidth), m_left(LeftMargin(bodyWidth)), m_metrics(std::move(metrics))
{
}

int HomePageLayout::textWidth(const QString& text) const
{
    if (m_metrics.textWidth)
        return m_metrics.textWidth(text);
    return int(text.size()) * m_metrics.charWidth;
}

int HomePageLayout::columns(int width) const
{
    // The 0 avoids a division by zero for metrics without a character width.
    return m_metrics.charWidth > 0 ? width / m_metrics.charWidth : 0;
}

QRect HomePageLayout::AddText(const QString& text, int left, int top, int right, COLORREF color)
{
    // Measured lines fill the box; columns of the average width would break Chinese text at
    // half of it, the font's average being as wide as a Chinese character.
    QStringList lines;
    if (m_metrics.textWidth) {
        lines = WrapToWidth(text, right - left, m_metrics.textWidth);
    } else {
        QString wrapped = text;
        WrapText(wrapped, columns(right - left));
        lines = wrapped.split(QLatin1Char('\n'));
    }
    QRect box(left, top, qMax(0, right - left), h());
    QRect last = box;
    for (const QString& line : lines) {
        // A blank line adds no item but still moves the box down, so it counts in the returned
        // position.
        if (!line.isEmpty())
            AddRun(line, box, color);
        last = box;
        box.translate(0, lineHeight());
    }
    return last;
}

void HomePageLayout::AddRun(const QString& text, const QRect& box, COLORREF color, HomeDisplayItem::Align align)
{
    HomeDisplayItem item;
    item.kind = HomeDisplayItem::TextRun;
    item.rect = box;
    item.text = text;
    item.color = color;
    item.align = align;
    m_items.append(item);
}

int HomePageLayout::AddTitleBand(const QString& title, int bottom)
{
    HomeDisplayItem band;
    band.kind = HomeDisplayItem::Band;
    band.rect = QRect(left(), bottom + h(), right() - left(), 2 * h());
    band.color = BandColor;
    m_items.append(band);
    AddRun(title, band.rect, BandTitleColor);
    // With bottom 100 and h 16 the band spans 116 to 148, and 148 is returned.
    return bottom + 3 * h();
}

void HomePageLayout::AddLine(const QPoint& from, const QPoint& to)
{
    HomeDisplayItem line;
    line.kind = HomeDisplayItem::Line;
    // The two-point constructor makes the end point the rectangle's bottomRight(), so a horizontal
    // line has height 1, not 0.
    line.rect = QRect(from, to);
    m_items.append(line);
}

void HomePageLayout::AddPicture(int id, const QRect& rect)
{
    HomeDisplayItem picture;
    picture.kind = HomeDisplayItem::Picture;
    picture.rect = rect;
    picture.pictureId = id;
    m_items.append(picture);
}

void HomePageLayout::AddLink(const QRect& cell, const QString& text, const HomeLink& link)
{
    HomeDisplayItem item;
    item.kind = HomeDisplayItem::Link;
    item.rect = QRect(cell.left(), cell.top() + (cell.height() - LinkHeight) / 2, cell.width(), LinkHeight);
    item.text = text;
    item.link = link;
    m_items.append(item);
}

QRect HomePageLayout::CellTextRect(const QRect& cell)
{
    return cell.adjusted(CellPadding, 0, -CellPadding, 0);
}

QList<HomeDisplayItem> HomePageLayout::itemsOf(HomeDisplayItem::Kind kind) const
{
    QList<HomeDisplayItem> found;
    for (const HomeDisplayItem& item : m_items) {
        if (item.kind == kind)
            found.append(item);
    }
    return found;
}
