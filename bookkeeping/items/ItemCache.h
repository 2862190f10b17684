#pragma once
// The process's one copy of the chart of accounts. It loads itself on the first lookup and
// again on the first lookup after it was marked stale or cleared, or after another copy of the
// program changed the book (OutsideChanges). Used on the GUI thread only, like the database
// it reads.
#include "bookkeeping/ItemChart.h"
#include "bookkeeping/ItemSource.h"

#include <memory>

class ItemCache
{
public:
    static ItemCache& instance();

    // The chart after loading it when needed.
    const ItemChart& chart();
    void invalidate() { m_stale = true; }
    void clear();

    // Reads from another source (tests); nullptr goes back to the database.
    void setSource(std::unique_ptr<ItemSource> source);

private:
    ItemCache();
    void loadIfNeeded();

    std::unique_ptr<ItemSource> m_source;
    ItemChart m_chart;
    bool m_stale = false;
    quint64 m_generation = 0; // of OutsideChanges, when loaded
};

// Marks the cache stale after items or their data changed.
void InvalidateItemCache();
// Empties the cache (end of a session, another database).
void ClearItemCache();
void GetItemList(QList<ItemEntry>& out);
int GetItemType(const QString& itemNo);
QString GetItemName(const QString& itemNo);
bool IsLeafItem(const QString& itemNo);
QString GetItemFullPath(const QString& itemNo);
bool AllLeafItemsHaveType();
QString NextFreeItemCode(const QString& parentCode);
int CountItemsOfType(int itemType, bool leafOnly);
QString GetItemOfTypeAt(int itemType, int index, bool leafOnly);
quint32 GetItemPosition(const QString& itemNo, bool leafOnly);
int GetItemIndexOfType(const QString& itemNo, bool leafOnly);
