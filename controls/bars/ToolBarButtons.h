#pragma once
// The buttons of a toolbar: kept in id order, with their drop-down entries, widths and hit
// test. The scratch list holds the entries that a notify window supplies when a list opens.
#include "ToolBarItem.h"

#include <functional>
#include <optional>

class ToolBarButtons
{
public:
    static constexpr int FirstLeft = 10;
    static constexpr int SeparatorWidth = 4;
    static constexpr int ArrowWidth = 12;  // added to a button with a drop-down arrow
    static constexpr int ArrowHitZone = 15; // x beyond left + width - 15 is on the arrow
    using TextWidth = std::function<int(const QString&)>;

    // A new id joins the buttons in id order; an existing id gets an entry in its list.
    // Returns true when the buttons themselves changed.
    bool AddButton(unsigned id, int kind, unsigned textId, unsigned tooltipId, unsigned iconId, unsigned command,
                   const QString& text = QString());
    // The same on the scratch list: the first call with an id makes the list's head.
    void AddDropDownItem(unsigned id, int kind, const QString& text, unsigned iconId, unsigned command);
    void SetButtonNotify(unsigned id, QObject* notify);
    void EnableButton(unsigned id, bool enabled);
    void RemoveAllButtons();
    void clearScratch() { m_scratch.clear(); }

    const QList<ToolBarItem>& buttons() const { return m_buttons; }
    ToolBarItem* button(unsigned id);
    const ToolBarItem* button(unsigned id) const;
    // The head of the list the notify window filled; null when it added nothing.
    ToolBarItem* scratchHead() { return m_scratch.isEmpty() ? nullptr : &m_scratch.first(); }

    bool layoutDirty() const { return m_dirty; }
    // Widths of every button and entry.
    void layout(const TextWidth& textWidth, int iconSize);
    // Width of one record: its caption + 4, plus the icon; with the list-width flag the widest
    // of the record and its entries.
    static int CalcItemWidth(const ToolBarItem& item, const TextWidth& textWidth, int iconSize);
    int left(unsigned id) const;

    struct Hit
    {
        unsigned id = 0;
        bool onArrow = false;
        int left = 0;
    };
    std::optional<Hit> hitTest(int x, int y, int height) const;

private:
    QList<ToolBarItem> m_buttons;
    QList<ToolBarItem> m_scratch;
    bool m_dirty = true;
};

// Puts the head's own entry first in its list, once, unless a fixed list already starts with
// the head's command. Returns true when it did.
bool ListOwnEntry(ToolBarItem& head);
