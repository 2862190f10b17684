#pragma once
// The entries of an open toolbar drop-down list: their boxes, the highlighted entry, the keys
// that move it and the position an entry is picked at.
#include "ToolBarItem.h"

#include <QRect>
#include <QSize>
#include <optional>

class DropDownList
{
public:
    static constexpr int Margin = 4;

    // head's list is shown as it stands (the caller has listed the head's own entry).
    void setItems(const ToolBarItem& head);
    void setItemHeight(int height) { m_itemHeight = height; }
    int itemHeight() const { return m_itemHeight; }

    const ToolBarItem& head() const { return m_head; }
    const QList<ToolBarItem>& items() const { return m_head.items; }
    bool hasIcons() const { return m_hasIcons; }
    int current() const { return m_current; }
    void clearCurrent() { m_current = -1; }

    QSize windowSize() const;
    QRect itemRect(int index) const;
    // The entry whose band holds the point; -1 outside.
    int itemAt(const QPoint& point) const;

    // Each returns true when the highlight changed.
    bool mouseMove(const QPoint& point);
    bool moveUp();
    bool moveDown();

    struct Pick
    {
        unsigned buttonId = 0;
        int position = 0;
        unsigned command = 0;
        bool notify = false; // the head has a notify window to tell
    };
    // The highlighted entry, if any.
    std::optional<Pick> pick() const;

private:
    ToolBarItem m_head;
    bool m_hasIcons = false;
    int m_itemHeight = 24;
    int m_current = -1;
};
