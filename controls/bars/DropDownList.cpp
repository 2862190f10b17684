/*
 * Keeps the highlight of an open list and works out where its entries lie. setItems copies the
 * head and clears the highlight, mouse and keys then move m_current, and pick reads it. itemRect
 * and itemAt share one formula, equal bands below a margin, and must change together.
 */
#include "DropDownList.h"

void DropDownList::setItems(const ToolBarItem& head)
{
    m_head = head;
    m_hasIcons = head.iconId != 0;
    for (const ToolBarItem& item : head.items)
        m_hasIcons = m_hasIcons || item.iconId != 0;
    m_current = -1;
}

QSize DropDownList::windowSize() const
{
    return QSize(m_head.width + 2 * Margin, 2 * Margin + int(items().size()) * m_itemHeight);
}

QRect DropDownList::itemRect(int index) const
{
    return QRect(Margin, Margin + index * m_itemHeight, m_head.width, m_itemHeight);
}

int DropDownList::itemAt(const QPoint& point) const
{
    // The height test guards the division below. With Margin 4 and height 24, y = 28 gives 24 / 24
    // = 1, the second entry.
    if (point.x() < 0 || point.x() > m_head.width + 2 * Margin || point.y() < Margin || m_itemHeight <= 0)
        return -1;
    const int index = (point.y() - Margin) / m_itemHeight;
    return index < items().size() ? index : -1;
}

bool DropDownList::mouseMove(const QPoint& point)
{
    const int hit = itemAt(point);
    // Leaving the entries keeps the last highlight.
    if (hit < 0 || hit == m_current)
        return false;
    m_current = hit;
    return true;
}

bool DropDownList::moveUp()
{
    if (m_current <= 0)
        return false;
    --m_current;
    return true;
}

bool DropDownList::moveDown()
{
    if (m_current < 0 || m_current + 1 >= items().size())
        return false;
    ++m_current;
    return true;
}

std::optional<DropDownList::Pick> DropDownList::pick() const
{
    if (m_current < 0 || m_current >= items().size())
        return std::nullopt;
    return Pick{m_head.id, m_current, items()[m_current].command, !m_head.notify.isNull()};
}
