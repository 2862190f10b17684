/*
 * Builds and searches the tree of task pane items, in which each parent owns its children and a
 * null parent stands for the top level. AddItem creates or updates an item by position, and the
 * Make functions then turn it into a check, radio or value item with a message. Current and
 * checked marks are set among siblings, so these methods first look up the item's parent by
 * walking down from the top. FillCategoryNav uses the same calls to rebuild a whole group.
 */
#include "PaneItem.h"

#include "foundation/text/ChineseOrder.h"
#include "foundation/text/ConstTexts.h"

#include <algorithm>

QString PaneItem::valueText(int which) const
{
    const int value = which == 1 ? value1 : value2;
    // With kinds 0x00010000, value1 is a plain number and value2 is an index into texts.
    const unsigned kind = which == 1 ? (kinds & 0xFFFF) : (kinds >> 16);
    // An index outside texts gives a null string instead of an out-of-range access.
    if (kind == TextValue)
        return value >= 0 && value < texts.size() ? texts.at(value) : QString();
    return QString::number(value);
}

std::vector<std::unique_ptr<PaneItem>>& PaneTree::childrenOf(PaneItem* parent)
{
    return parent ? parent->children : m_top;
}

const std::vector<std::unique_ptr<PaneItem>>& PaneTree::childrenOf(const PaneItem* parent) const
{
    return parent ? parent->children : m_top;
}

PaneItem* PaneTree::AddItem(PaneItem* parent, int position, const QString& text, unsigned command, int iconId,
                            unsigned tooltipId, bool enabled)
{
    auto& list = childrenOf(parent);
    // The list is kept in ascending position, so this finds either the item itself or the place to
    // insert. With positions 1, 3 and 5, adding 4 stops at 5 and goes in before it.
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c->position >= position; });
    // An existing item is updated in place: its address, type, children and marks stay as they
    // were.
    if (at != list.end() && (*at)->position == position) {
        PaneItem* item = at->get();
        item->text = text;
        item->command = command;
        item->iconId = iconId;
        item->tooltipId = tooltipId;
        item->enabled = enabled;
        return item;
    }
    auto item = std::make_unique<PaneItem>();
    item->position = position;
    item->type = command != 0 ? PaneItem::CommandLink : PaneItem::GroupHeading;
    item->text = text;
    item->command = command;
    item->iconId = iconId;
    item->tooltipId = tooltipId;
    item->enabled = enabled;
    // Inserting shifts the owning pointers and not the items, so pointers to siblings remain
    // valid.
    return list.insert(at, std::move(item))->get();
}

bool PaneTree::MakeCheckItem(PaneItem* item, unsigned message, bool checked)
{
    if (!item)
        return false;
    item->type = PaneItem::CheckItem;
    item->command = message;
    item->checked = checked;
    item->value1 = item->value2 = 0;
    return true;
}

bool PaneTree::MakeRadioItem(PaneItem* item, unsigned message, int value, bool checked)
{
    if (!item)
        return false;
    item->type = PaneItem::RadioItem;
    item->command = message;
    item->value1 = value;
    item->checked = checked;
    return true;
}

bool PaneTree::MakeValueItem(PaneItem* item, unsigned message, int value1, int value2, unsigned kinds,
                             const QString& text1, const QString& text2)
{
    if (!item)
        return false;
    item->type = PaneItem::ValueItem;
    item->command = message;
    // Emptied first so that the stored indices start at 0 again when an item is made a second
    // time.
    item->texts.clear();
    item->kinds = kinds;
    auto store = [&](unsigned kind, int number, const QString& text) {
        if (kind == PaneItem::TextValue) {
            item->texts << text;
            return int(item->texts.size() - 1);
        }
        return number;
    };
    // With kinds 0x00010001 both texts are stored, value1 becoming index 0 and value2 index 1. The
    // order of these two calls fixes those indices.
    item->value1 = store(kinds & 0xFFFF, value1, text1);
    item->value2 = store(kinds >> 16, value2, text2);
    return true;
}

void PaneTree::RemoveItem(PaneItem* parent, int position)
{
    auto& list = childrenOf(parent);
    // Erasing destroys the item with its whole subtree, so pointers into it end here. A position
    // that is not present changes nothing.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c->position == position; }),
               list.end());
}

PaneItem* PaneTree::FindItem(PaneItem* parent, int position) const
{
    for (const auto& c : childrenOf(parent)) {
        if (c->position == position)
            return c.get();
    }
    return nullptr;
}

PaneItem* PaneTree::FindItemByText(PaneItem* parent, const QString& text, bool recursive) const
{
    for (const auto& c : childrenOf(parent)) {
        if (c->text == text)
            return c.get();
        if (recursive) {
            // Depth first: an item's descendants are tried before its next sibling, and the first
            // match wins.
            if (PaneItem* found = FindItemByText(c.get(), text, true))
                return found;
        }
    }
    return nullptr;
}

bool PaneTree::findParent(const std::vector<std::unique_ptr<PaneItem>>& list, const PaneItem* item,
                          const PaneItem* owner, const PaneItem** found) const
{
    for (const auto& c : list) {
        // Compares addresses without reading the item. For a top-level item the owner is null, so
        // the return value is what tells "found at the top" from "not in the tree".
        if (c.get() == item) {
            *found = owner;
            return true;
        }
        if (findParent(c->children, item, c.get(), found))
            return true;
    }
    return false;
}

PaneItem* PaneTree::GetParentItem(const PaneItem* item) const
{
    const PaneItem* parent = nullptr;
    // Null comes back for a top-level item as well as for one that is not in the tree;
    // ContainsItem separates the two.
    if (!item || !findParent(m_top, item, nullptr, &parent))
        return nullptr;
    return const_cast<PaneItem*>(parent);
}

bool PaneTree::ContainsItem(const PaneItem* item) const
{
    const PaneItem* parent = nullptr;
    return item && findParent(m_top, item, nullptr, &parent);
}

void PaneTree::SetCurrentItem(PaneItem* item)
{
    PaneItem* parent = GetParentItem(item);
    // A null, foreign or top-level item leaves the marks unchanged.
    if (!parent)
        return;
    for (auto& c : parent->children)
        c->current = c.get() == item;
}

void PaneTree::SetCurrentItemById(PaneItem* parent, int position)
{
    // A null parent addresses the top level here, and a position that matches none clears the
    // marks of that list.
    for (auto& c : childrenOf(parent))
        c->current = c->position == position;
}

void PaneTree::ClearCurrent(PaneItem* item, bool recursive)
{
    // The lambda receives itself as an argument because it has no name to call for the recursion.
    auto clearAll = [](auto& self, PaneItem* node) -> void {
        node->current = false;
        for (auto& c : node->children)
            self(self, c.get());
    };
    // No item means the whole tree, whatever the recursive argument says.
    if (!item) {
        for (auto& c : m_top)
            clearAll(clearAll, c.get());
        return;
    }
    if (recursive)
        clearAll(clearAll, item);
    else
        item->current = false;
}

void PaneTree::CheckRadio(PaneItem* item)
{
    // Needed because a null parent below means the top level: without this check, a foreign item
    // would uncheck the top-level radio items.
    if (!ContainsItem(item))
        return;
    // The radio items under one parent form a single group; siblings of other types keep their
    // check.
    for (auto& c : childrenOf(GetParentItem(item))) {
        if (c->type == PaneItem::RadioItem)
            c->checked = false;
    }
    item->checked = true;
}

void PaneTree::SetItemExpanded(PaneItem* item, bool expanded)
{
    if (item)
        item->expanded = expanded;
}

void FillCategoryNav(PaneTree& tree, int position, const QList<QPair<QString, int>>& categoriesByName, int iconId,
                     unsigned message)
{
    // Removed first because AddItem would otherwise reuse the group and keep children for
    // categories that are gone.
    tree.RemoveItem(nullptr, position);
    if (categoriesByName.isEmpty())
        return;
    QList<QPair<QString, int>> sorted = categoriesByName;
    // In the order the lists show names: by pinyin.
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return CompareListTexts(a.first, b.first) < 0; });
    PaneItem* group = tree.AddItem(nullptr, position, ConstText::CategoryByClass, 0);
    int k = 0;
    for (const auto& [name, id] : sorted) {
        ++k;
        // Added with command 0, the item starts as a heading; MakeValueItem then sets its type and
        // message, with the category id as a number.
        PaneItem* item = tree.AddItem(group, k, name, 0, iconId);
        PaneTree::MakeValueItem(item, message, id, 0, 0);
    }
    // Categories take positions from 1 upwards, so 255 places this entry behind positions 1 to
    // 254.
    PaneItem* all = tree.AddItem(group, 255, ConstText::CategoryAll, 0, iconId);
    PaneTree::MakeValueItem(all, message, 255, 0, 0);
    all->current = true;
}
