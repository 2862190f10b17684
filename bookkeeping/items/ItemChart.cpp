/*
 * Answers lookups on a list of items by walking it from the front. The codes themselves carry the
 * tree, since a child's code is its parent's plus two characters. The constructor settles the
 * branch types once, before any lookup reads them. The descendant scans and the lookups by index
 * rely on ascending code order, which is neither sorted nor checked here.
 */
#include "bookkeeping/ItemChart.h"

namespace ItemCode {

int LevelOf(const QString& code)
{
    if (code.size() < TopLength)
        return 0;
    // "503" gives 0 / 2 + 1 = 1 and "50399" gives 2 / 2 + 1 = 2.
    return (code.size() - TopLength) / LevelLength + 1;
}

QString ParentOf(const QString& code)
{
    if (code.size() <= TopLength)
        return {};
    return code.left(code.size() - LevelLength);
}

} // namespace ItemCode

ItemChart::ItemChart(QList<ItemEntry> entries)
    : m_entries(std::move(entries))
{
    deriveBranchTypes();
}

void ItemChart::deriveBranchTypes()
{
    // A branch shows the type of its first leaf child; failing that, of its first leaf
    // descendant. Types are read from the stored values, so the result does not depend on
    // the order in which branches are visited.
    const QList<ItemEntry> stored = m_entries;
    for (int i = 0; i < stored.size(); ++i) {
        if (stored[i].leaf)
            continue;
        const qsizetype length = stored[i].Item_No.size();
        bool found = false;
        // In ascending order the descendants follow their branch directly, so the first code that
        // is not longer ends the scan: for "501" it passes "50101" and "5010101" and stops at
        // "502".
        for (int j = i + 1; j < stored.size() && stored[j].Item_No.size() > length; ++j) {
            if (stored[j].leaf && stored[j].Item_No.size() == length + ItemCode::LevelLength) {
                m_entries[i].ItemType = stored[j].ItemType;
                found = true;
                break;
            }
        }
        if (found)
            continue;
        // Only its own descendants: a branch without leaves (a new book's card group) keeps its
        // stored type rather than the next branch's.
        for (int j = i + 1; j < stored.size() && stored[j].Item_No.startsWith(stored[i].Item_No); ++j) {
            if (stored[j].leaf) {
                m_entries[i].ItemType = stored[j].ItemType;
                break;
            }
        }
    }
}

const ItemEntry* ItemChart::find(const QString& itemNo) const
{
    for (const ItemEntry& entry : m_entries) {
        if (entry.Item_No == itemNo)
            return &entry;
    }
    return nullptr;
}

int ItemChart::GetItemType(const QString& itemNo) const
{
    const ItemEntry* entry = find(itemNo);
    return entry ? entry->ItemType : 0;
}

QString ItemChart::GetItemName(const QString& itemNo) const
{
    const ItemEntry* entry = find(itemNo);
    return entry ? entry->Item_Name : QString();
}

bool ItemChart::IsLeafItem(const QString& itemNo) const
{
    const ItemEntry* entry = find(itemNo);
    return entry && entry->leaf;
}

QString ItemChart::GetItemFullPath(const QString& itemNo) const
{
    QString path;
    // The length stays below the item's own, so its own name is left out: "5010203" looks up "501"
    // and "50102". A missing ancestor ends the path with the names gathered so far.
    for (qsizetype length = ItemCode::TopLength; length < itemNo.size(); length += ItemCode::LevelLength) {
        const ItemEntry* ancestor = find(itemNo.left(length));
        if (!ancestor)
            break;
        path += ancestor->Item_Name + QLatin1Char('\\');
    }
    return path;
}

QString ItemChart::NextFreeItemCode(const QString& parentCode) const
{
    if (!find(parentCode))
        return {};
    QList<int> taken;
    for (const ItemEntry& entry : m_entries) {
        // Only direct children count, as the length must be exactly one level more. With 01, 02
        // and 04 taken the loop below returns 03, so the number of a deleted child is used again.
        if (entry.Item_No.size() == parentCode.size() + ItemCode::LevelLength && entry.Item_No.startsWith(parentCode))
            taken.append(entry.Item_No.right(ItemCode::LevelLength).toInt());
    }
    for (int number = 1; number <= 99; ++number) {
        if (!taken.contains(number))
            return parentCode + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    }
    return {};
}

bool ItemChart::AllLeafItemsHaveType() const
{
    for (const ItemEntry& entry : m_entries) {
        // Branches are not tested, and an empty chart passes.
        if (entry.leaf && entry.ItemType == 0)
            return false;
    }
    return true;
}

int ItemChart::CountItemsOfType(int itemType, bool leafOnly) const
{
    int count = 0;
    for (const ItemEntry& entry : m_entries) {
        if (entry.ItemType == itemType && (entry.leaf || !leafOnly))
            ++count;
    }
    return count;
}

QString ItemChart::GetItemOfTypeAt(int itemType, int index, bool leafOnly) const
{
    int seen = 0;
    for (const ItemEntry& entry : m_entries) {
        if (entry.ItemType != itemType || (leafOnly && !entry.leaf))
            continue;
        // A negative index never matches, so it ends in the empty result like one that is too
        // large.
        if (seen == index)
            return entry.Item_No;
        ++seen;
    }
    return {};
}

quint32 ItemChart::GetItemPosition(const QString& itemNo, bool leafOnly) const
{
    // An unknown code has type 0, so the counts then run over the entries without a type.
    const int itemType = GetItemType(itemNo);
    quint32 total = 0;
    quint32 upTo = 0;
    for (const ItemEntry& entry : m_entries) {
        if (entry.ItemType != itemType || (leafOnly && !entry.leaf))
            continue;
        ++total;
        // Where the type has entries "101", "102" and "103", the item "102" gives total 3 and upTo
        // 2, packed as 0x00030002.
        if (QString::compare(entry.Item_No, itemNo, Qt::CaseSensitive) <= 0)
            ++upTo;
    }
    return ((total & 0xFFFFu) << 16) | (upTo & 0xFFFFu);
}

// Counts from 1 for an item that is itself counted, whereas GetItemOfTypeAt counts from 0, so
// subtract one before passing the result there.
int ItemChart::GetItemIndexOfType(const QString& itemNo, bool leafOnly) const
{
    return int(GetItemPosition(itemNo, leafOnly) & 0xFFFFu);
}
