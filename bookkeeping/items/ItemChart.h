#pragma once
// The chart of accounts in code order, with branch types derived and the lookups on it.
#include "bookkeeping/ItemEntry.h"

#include <QList>

class ItemChart
{
public:
    ItemChart() = default;
    // Entries in ascending code order, as read; branch types are derived here.
    explicit ItemChart(QList<ItemEntry> entries);

    const QList<ItemEntry>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // The first entry with exactly this code, or nullptr.
    const ItemEntry* find(const QString& itemNo) const;

    int GetItemType(const QString& itemNo) const;
    QString GetItemName(const QString& itemNo) const;
    bool IsLeafItem(const QString& itemNo) const;
    // The ancestors' names from level 1 down, each followed by "\"; empty below five characters.
    QString GetItemFullPath(const QString& itemNo) const;
    bool AllLeafItemsHaveType() const;
    // The code of a new child: the parent's code and the first free two-digit number from 01;
    // empty when the chart does not hold the parent or it has 99 children.
    QString NextFreeItemCode(const QString& parentCode) const;
    int CountItemsOfType(int itemType, bool leafOnly) const;
    // The code of the index-th (from 0) entry of the type in code order; empty when there is none.
    QString GetItemOfTypeAt(int itemType, int index, bool leafOnly) const;
    // High 16 bits: entries of the item's type; low 16 bits: those with a code up to itemNo.
    quint32 GetItemPosition(const QString& itemNo, bool leafOnly) const;
    int GetItemIndexOfType(const QString& itemNo, bool leafOnly) const;

private:
    void deriveBranchTypes();

    QList<ItemEntry> m_entries;
};
