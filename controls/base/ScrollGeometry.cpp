/*
 * Works out from the client, content and header sizes which scroll bars are needed, where bars,
 * thumbs, header and body lie, and how far the view can scroll. layout does this and has to run
 * before scroll or hitTest has bars to work on. A mouse drag goes from hitTest through dragOffset,
 * whose result is the pos that scroll expects for ThumbTrack. scroll then moves the position and
 * the thumb together. Positions lie between 0 and maxScroll, except after setOrigin, until the
 * next layout or scroll clamps them.
 */
#include "ScrollGeometry.h"

#include <algorithm>

namespace {

// right and bottom lie just outside the rectangle; edges that cross give a size of 0 instead of a
// negative one.
QRect fromEdges(int left, int top, int right, int bottom)
{
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

int startOf(const QRect& r, ScrollBar bar) { return bar == ScrollBar::Horizontal ? r.left() : r.top(); }
int lengthOf(const QRect& r, ScrollBar bar) { return bar == ScrollBar::Horizontal ? r.width() : r.height(); }

} // namespace

void ScrollGeometry::resize(const QRect& client)
{
    m_client = client;
    // The empty layout below clamps the position to 0, so it is saved first and put back
    // afterwards.
    const QPoint kept = origin();
    layout(0, QSize(0, 0));
    setOrigin(kept);
}

bool ScrollGeometry::layout(int headerHeight, QSize total, QSize page, QSize line)
{
    const int cw = m_client.width();
    const int ch = m_client.height();
    if (cw <= 0 || ch <= 0)
        return false;
    const int t = BarThickness;
    const int b = m_border;
    headerHeight = std::clamp(headerHeight, 0, ch / 2);

    // A bar takes 15 pixels from the other direction and can make the second bar necessary. With a
    // 200x100 client, no border or header and 190x150 content, the width fits at first, the height
    // does not, and the remaining 185 pixels then call for the horizontal bar too.
    m_hBar = total.width() > cw - 2 * b;
    m_vBar = total.height() > ch - 2 * b - headerHeight
             || (m_hBar && total.height() > ch - t - 2 * b - headerHeight);
    if (m_vBar && !m_hBar)
        m_hBar = total.width() > cw - t - 2 * b;

    const int left = m_client.left();
    const int top = m_client.top();
    const int right = left + cw;
    const int bottom = top + ch;
    const int vw = m_vBar ? t : 0;
    const int hh = m_hBar ? t : 0;
    m_hBarRect = m_hBar ? fromEdges(left + b, bottom - b - t, right - b - vw, bottom - b) : QRect();
    m_vBarRect = m_vBar ? fromEdges(right - b - t, top + b, right - b, bottom - b - hh) : QRect();
    m_header = fromEdges(b, b, right - b - vw, b + headerHeight);
    m_body = fromEdges(b, b + headerHeight, right - b - vw, bottom - b - hh);

    const bool hasContent = total.width() != 0 || total.height() != 0;
    // The total is at least as large as the body, so content that fits gets a maxScroll of 0.
    m_total = QSize(std::max(total.width(), m_body.width()), std::max(total.height(), m_body.height()));
    // An initial position waits for real content, so the empty layout of resize does not use it
    // up. -1 means none, separately for x and y.
    if (hasContent) {
        if (m_pendingX > -1)
            m_x = m_pendingX;
        if (m_pendingY > -1)
            m_y = m_pendingY;
        m_pendingX = m_pendingY = -1;
    }
    // Clamping needs the new total and header width, and must follow the pending position, which
    // may lie past the end.
    m_x = std::clamp(m_x, 0, maxScroll(ScrollBar::Horizontal));
    m_y = std::clamp(m_y, 0, maxScroll(ScrollBar::Vertical));

    // isNull means both sides are 0, so a step with just one side set is taken as given.
    m_page = !page.isNull() ? page : QSize(cw * 2 / 3, ch * 2 / 3);
    m_line = !line.isNull() ? line : QSize(cw / 10, ch / 10);
    placeThumbs();
    return true;
}

void ScrollGeometry::setInitialScrollPos(int x, int y)
{
    m_pendingX = x;
    m_pendingY = y;
}

void ScrollGeometry::setOrigin(QPoint origin)
{
    m_x = origin.x();
    m_y = origin.y();
}

int ScrollGeometry::viewLength(ScrollBar bar) const
{
    // Header and body are equally wide, so the header's width serves for both.
    return bar == ScrollBar::Horizontal ? m_header.width() : m_body.height();
}

int ScrollGeometry::maxScroll(ScrollBar bar) const
{
    const int total = bar == ScrollBar::Horizontal ? m_total.width() : m_total.height();
    return std::max(0, total - viewLength(bar));
}

int ScrollGeometry::trackLength(ScrollBar bar) const
{
    // An arrow button as long as the bar is thick sits at each end of the track.
    return std::max(0, lengthOf(barRect(bar), bar) - 2 * BarThickness);
}

int ScrollGeometry::freeTrack(ScrollBar bar) const
{
    return trackLength(bar) - lengthOf(thumbRect(bar), bar);
}

void ScrollGeometry::placeThumbs()
{
    for (ScrollBar bar : {ScrollBar::Horizontal, ScrollBar::Vertical}) {
        QRect& th = thumb(bar);
        if (!hasBar(bar)) {
            th = QRect();
            continue;
        }
        const QRect r = barRect(bar);
        const bool horizontal = bar == ScrollBar::Horizontal;
        const int track = trackLength(bar);
        // 64-bit values keep track * pos from overflowing with long content. For a 200 pixel bar,
        // total 1000, view 200 and position 400, the track is 170, the thumb starts at 15 + 68 =
        // 83 and is 34 long.
        const long long total = horizontal ? m_total.width() : m_total.height();
        const long long pos = horizontal ? m_x : m_y;
        const long long view = viewLength(bar);
        if (total <= 0) {
            th = QRect();
            continue;
        }
        int start = startOf(r, bar) + BarThickness + int(track * pos / total);
        int length = int(track * view / total);
        const int barEnd = startOf(r, bar) + lengthOf(r, bar);
        // A thumb lengthened to the minimum could run over the end arrow, so it is pulled back to
        // end right before it. With total 10000 and position 9800 on that bar, the start moves
        // from 181 to 170.
        if (length < MinThumbLength) {
            length = std::min(MinThumbLength, track);
            if (start + BarThickness + length >= barEnd)
                start = barEnd - BarThickness - length;
        }
        th = horizontal ? QRect(start, r.top(), length, r.height()) : QRect(r.left(), start, r.width(), length);
    }
}

bool ScrollGeometry::scroll(ScrollBar bar, ScrollCode code, int pos)
{
    const bool horizontal = bar == ScrollBar::Horizontal;
    const int current = horizontal ? m_x : m_y;
    const int line = horizontal ? m_line.width() : m_line.height();
    const int page = horizontal ? m_page.width() : m_page.height();
    const int maxPos = maxScroll(bar);
    const int free = freeTrack(bar);
    int next = current;
    switch (code) {
    case ScrollCode::LineUp: next = current - line; break;
    case ScrollCode::LineDown: next = current + line; break;
    case ScrollCode::PageUp: next = current - page; break;
    case ScrollCode::PageDown: next = current + page; break;
    // Scales the thumb's free way to the scroll range: with 136 free pixels and a maxPos of 800,
    // pos 68 gives position 400.
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack:
        // A thumb that fills its track (or nothing to scroll) gives no scale to divide by.
        if (free > 0 && maxPos > 0)
            next = int(double(pos) * maxPos / free);
        break;
    case ScrollCode::ToPosition: next = pos; break;
    }
    next = std::clamp(next, 0, maxPos);
    (horizontal ? m_x : m_y) = next;
    if (hasBar(bar)) {
        QRect& th = thumb(bar);
        // The thumb keeps its length and is placed by free track over scroll range, the inverse of
        // the ThumbTrack scale. Adding 0.999 rounds up, so at a scale of 0.17 position 1 already
        // moves the thumb one pixel.
        const double scale = maxPos > 0 ? double(std::max(0, free)) / maxPos : 0.0;
        const int start = startOf(barRect(bar), bar) + BarThickness + int(scale * next + 0.999);
        if (horizontal)
            th.moveLeft(start);
        else
            th.moveTop(start);
    }
    return next != current;
}

ScrollBarPart ScrollGeometry::hitTest(QPoint point, ScrollBar* which) const
{
    for (ScrollBar bar : {ScrollBar::Horizontal, ScrollBar::Vertical}) {
        const QRect r = barRect(bar);
        if (!hasBar(bar) || !r.contains(point))
            continue;
        // Written only when a bar is hit; otherwise the caller's variable keeps its value.
        if (which)
            *which = bar;
        const int along = (bar == ScrollBar::Horizontal ? point.x() : point.y()) - startOf(r, bar);
        // The arrows are tested before the thumb, and the start arrow wins on a bar too short for
        // both.
        if (along < BarThickness)
            return ScrollBarPart::ArrowStart;
        if (along >= lengthOf(r, bar) - BarThickness)
            return ScrollBarPart::ArrowEnd;
        const QRect th = thumbRect(bar);
        const int p = bar == ScrollBar::Horizontal ? point.x() : point.y();
        if (p < startOf(th, bar))
            return ScrollBarPart::TrackStart;
        if (p >= startOf(th, bar) + lengthOf(th, bar))
            return ScrollBarPart::TrackEnd;
        return ScrollBarPart::Thumb;
    }
    return ScrollBarPart::None;
}

int ScrollGeometry::dragOffset(ScrollBar bar, QPoint pressPoint, QRect thumbAtPress, QPoint now) const
{
    // Measuring from the thumb at the press keeps rounding errors from adding up during the drag.
    // A thumb at 83 on a bar starting at 0, dragged by 10, gives 83 + 10 - 15 = 78. The upper end
    // is left to the clamp in scroll.
    const int moved = bar == ScrollBar::Horizontal ? now.x() - pressPoint.x() : now.y() - pressPoint.y();
    return std::max(0, startOf(thumbAtPress, bar) + moved - startOf(barRect(bar), bar) - BarThickness);
}
