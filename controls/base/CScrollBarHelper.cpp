/*
 * Converts between a scroll position in content coordinates and a thumb on the bar. The top of
 * m_view is the position, and Scroll and DragTo both change it through ScrollTo, which clamps it.
 * ThumbRect is computed afresh from it, so no thumb position has to be updated after a move.
 */
#include "CScrollBarHelper.h"

#include <algorithm>

void CScrollBarHelper::SetGeometry(const QRect& content, const QRect& view, const QRect& bar, int lineStep)
{
    m_content = content;
    m_view = view;
    m_bar = bar;
    m_lineStep = std::max(1, lineStep);
    // Clamps the new view again, as the content may have become shorter.
    ScrollTo(m_view.top());
}

void CScrollBarHelper::SetBar(const QRect& bar)
{
    m_bar = bar;
}

int CScrollBarHelper::maxPosition() const
{
    // Content shorter than the view gives its own top, which keeps the clamp's upper bound from
    // falling below the lower one.
    return std::max(m_content.top(), m_content.top() + m_content.height() - m_view.height());
}

QRect CScrollBarHelper::ThumbRect() const
{
    if (m_bar.isEmpty() || track() <= 0 || m_content.height() <= 0)
        return {};
    // Content units per track pixel. Content 1000 on a track of 200 gives 5, so a view 300 high
    // and scrolled by 250 has a thumb 60 high, 50 below the arrow field.
    const double ratio = double(m_content.height()) / track();
    const int top = m_bar.top() + m_bar.width() + int((m_view.top() - m_content.top()) / ratio);
    const int height = int(m_view.height() / ratio);
    return QRect(m_bar.left(), top, m_bar.width(), height);
}

CScrollBarHelper::Part CScrollBarHelper::HitTest(const QPoint& point) const
{
    if (!m_bar.contains(point))
        return Part::None;
    const int y = point.y();
    if (y < m_bar.top() + m_bar.width())
        return Part::UpArrow;
    // QRect::bottom() is the last row inside, hence the + 1.
    if (y >= m_bar.bottom() + 1 - m_bar.width())
        return Part::DownArrow;
    const QRect thumb = ThumbRect();
    if (y < thumb.top())
        return Part::PageUp;
    if (y > thumb.bottom())
        return Part::PageDown;
    return Part::Thumb;
}

bool CScrollBarHelper::ScrollTo(int p)
{
    p = std::clamp(p, m_content.top(), maxPosition());
    if (p == m_view.top())
        return false;
    m_view.moveTop(p);
    return true;
}

bool CScrollBarHelper::Scroll(Action action, int position)
{
    const int top = m_view.top();
    switch (action) {
    case Action::LineUp: return ScrollTo(top - m_lineStep);
    case Action::LineDown: return ScrollTo(top + m_lineStep);
    case Action::PageUp: return ScrollTo(top - m_view.height());
    case Action::PageDown: return ScrollTo(top + m_view.height());
    case Action::ThumbTrack:
        // Multiplying first keeps the fraction: 50 * 1000 / 200 = 250.
        return track() > 0 && ScrollTo(m_content.top() + position * m_content.height() / track());
    case Action::Top: return ScrollTo(m_content.top());
    case Action::Bottom: return ScrollTo(maxPosition());
    }
    return false;
}

void CScrollBarHelper::StartDrag(int y)
{
    m_dragging = true;
    m_dragStartY = y;
    // Each move is measured from this start, so rounding does not add up during a drag.
    m_dragStartThumbTop = ThumbRect().top();
}

bool CScrollBarHelper::DragTo(int y)
{
    if (!m_dragging)
        return false;
    const int offset = std::max(0, m_dragStartThumbTop + (y - m_dragStartY) - m_bar.top() - m_bar.width());
    return Scroll(Action::ThumbTrack, offset);
}
