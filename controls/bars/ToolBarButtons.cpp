/*
 * Keeps toolbar records sorted by id and gathers later records with the same id as entries of the
 * first. A new button, a set notify object or a removal marks the widths as stale. layout has to
 * run before left and hitTest, because both add up the stored widths from FirstLeft. The scratch
 * list is built by the same addToList but leaves the layout alone.
 */
#include "ToolBarButtons.h"

#include "foundation/text/StringTable.h"

QString ToolBarItem::caption() const
{
    return textId != 0 ? LoadStringText(int(textId)) : text;
}

namespace {
ToolBarItem makeRecord(unsigned id, int kind, unsigned textId, unsigned tooltipId, unsigned iconId,
                       unsigned command, const QString& text)
{
    ToolBarItem r;
    r.id = id;
    r.kind = kind;
    // A separator keeps just its id and kind; the other arguments are dropped.
    if (kind == ToolBarSeparatorKind)
        return r;
    r.textId = textId;
    r.text = text;
    r.tooltipId = tooltipId;
    r.iconId = iconId;
    r.command = command;
    return r;
}

// Inserts a new record in id order, or appends it as an entry of the record with its id.
// Returns true when a new record was inserted.
bool addToList(QList<ToolBarItem>& list, ToolBarItem record)
{
    for (ToolBarItem& existing : list) {
        if (existing.id == record.id) {
            record.kind = ToolBarButtonKind; // entries are always plain items
            existing.items.append(record);
            return false;
        }
    }
    // The list is sorted and lacks this id, so the record goes before the first larger one: 3
    // added to 1, 2, 5 lands at index 2.
    int at = 0;
    while (at < list.size() && list[at].id < record.id)
        ++at;
    list.insert(at, record);
    return true;
}
} // namespace

bool ToolBarButtons::AddButton(unsigned id, int kind, unsigned textId, unsigned tooltipId, unsigned iconId,
                               unsigned command, const QString& text)
{
    const bool inserted = addToList(m_buttons, makeRecord(id, kind, textId, tooltipId, iconId, command, text));
    if (inserted)
        m_dirty = true;
    return inserted;
}

void ToolBarButtons::AddDropDownItem(unsigned id, int kind, const QString& text, unsigned iconId, unsigned command)
{
    addToList(m_scratch, makeRecord(id, kind, 0, 0, iconId, command, text));
}

ToolBarItem* ToolBarButtons::button(unsigned id)
{
    // The result points into m_buttons, so it must not be kept across a call that adds or removes
    // buttons.
    for (ToolBarItem& b : m_buttons) {
        if (b.id == id)
            return &b;
    }
    return nullptr;
}

const ToolBarItem* ToolBarButtons::button(unsigned id) const
{
    // The other overload only searches, so casting const away changes nothing here.
    return const_cast<ToolBarButtons*>(this)->button(id);
}

void ToolBarButtons::SetButtonNotify(unsigned id, QObject* notify)
{
    if (ToolBarItem* b = button(id)) {
        b->notify = notify;
        m_dirty = true; // an arrow may come or go
    }
}

void ToolBarButtons::EnableButton(unsigned id, bool enabled)
{
    // The widths do not depend on this flag, so the layout stays valid.
    if (ToolBarItem* b = button(id))
        b->enabled = enabled;
}

void ToolBarButtons::RemoveAllButtons()
{
    m_buttons.clear();
    m_scratch.clear();
    m_dirty = true;
}

int ToolBarButtons::CalcItemWidth(const ToolBarItem& item, const TextWidth& textWidth, int iconSize)
{
    auto one = [&](const ToolBarItem& r) {
        const QString caption = r.caption();
        // A caption of 30 with an icon of 16 gives 30 + 4 + 16 = 50; a record with neither is
        // still 4 wide.
        return (caption.isEmpty() ? 0 : textWidth(caption)) + 4 + (r.iconId != 0 ? iconSize : 0);
    };
    int width = one(item);
    if (item.listWidth) {
        for (const ToolBarItem& entry : item.items)
            width = qMax(width, one(entry));
    }
    return width;
}

void ToolBarButtons::layout(const TextWidth& textWidth, int iconSize)
{
    for (ToolBarItem& b : m_buttons) {
        if (b.isSeparator()) {
            b.width = SeparatorWidth;
            continue;
        }
        // The arrow is added once, after the widest record is found: 50 becomes 62. The entries
        // then take the button's full width.
        b.width = CalcItemWidth(b, textWidth, iconSize) + (b.hasArrow() ? ArrowWidth : 0);
        for (ToolBarItem& entry : b.items)
            entry.width = b.width;
    }
    m_dirty = false;
}

int ToolBarButtons::left(unsigned id) const
{
    int x = FirstLeft;
    for (const ToolBarItem& b : m_buttons) {
        if (b.id == id)
            return x;
        x += b.width;
    }
    // No button can start here, as positions begin at FirstLeft.
    return -1;
}

std::optional<ToolBarButtons::Hit> ToolBarButtons::hitTest(int x, int y, int height) const
{
    // In a bar of height 30 the rows 3 to 28 count.
    if (y < 3 || y > height - 2)
        return std::nullopt;
    int left = FirstLeft;
    for (const ToolBarItem& b : m_buttons) {
        // Both edges are left out, so a point right on a border hits nothing. A button 62 wide at
        // 10 takes x from 11 to 71, and its arrow begins above 10 + 62 - 15 = 57.
        if (left < x && x < left + b.width) {
            if (b.isSeparator())
                return std::nullopt;
            return Hit{b.id, b.hasArrow() && x > left + b.width - ArrowHitZone, left};
        }
        left += b.width;
    }
    return std::nullopt;
}

bool ListOwnEntry(ToolBarItem& head)
{
    if (head.ownEntryListed)
        return false;
    // A list filled on demand always starts with the head's own entry, whatever commands the
    // later entries carry; a fixed list may lead with the head's command already.
    const bool fixedListLeadsWithIt =
        !head.listWidth && !head.items.isEmpty() && head.items.first().command == head.command;
    // Set even when nothing is added, so that a later call stops at the first test.
    head.ownEntryListed = true;
    if (fixedListLeadsWithIt)
        return false;
    ToolBarItem own = head;
    // The copy must lose the list and the notify object, or the entry would itself count as having
    // an arrow.
    own.items.clear();
    own.notify = nullptr;
    own.ownEntryListed = false;
    head.items.prepend(own);
    return true;
}
