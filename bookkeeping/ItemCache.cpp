/*
 * Holds one item chart for the whole process and answers the free lookup functions from it. A
 * lookup goes through instance() to chart(), which loads the chart from the current source if it
 * is empty or stale, so callers need no load step of their own.
 */
#include "bookkeeping/ItemCache.h"

ItemCache& ItemCache::instance()
{
    static ItemCache cache;
    return cache;
}

ItemCache::ItemCache() = default;

// The reference names the cached member itself: a later clear() or reload changes what it shows,
// so copy what must outlast that.
const ItemChart& ItemCache::chart()
{
    loadIfNeeded();
    return m_chart;
}

void ItemCache::clear()
{
    m_chart = ItemChart();
}

void ItemCache::setSource(std::unique_ptr<ItemSource> source)
{
    m_source = std::move(source);
    // Entries of the previous source must not answer for the new one; the next lookup loads again.
    clear();
}

void ItemCache::loadIfNeeded()
{
    // An empty chart counts as not loaded, so while the source yields no items every lookup asks
    // it again.
    if (!m_chart.isEmpty() && !m_stale)
        return;
    // The new chart is complete before it replaces the old one, so no reader sees half of it.
    m_chart = m_source ? ItemChart(m_source->LoadItems()) : ItemChart();
    m_stale = false;
}

void InvalidateItemCache()
{
    ItemCache::instance().invalidate();
}

void ClearItemCache()
{
    ItemCache::instance().clear();
}

void GetItemList(QList<ItemEntry>& out)
{
    out = ItemCache::instance().chart().entries();
}

int GetItemType(const QString& itemNo)
{
    return ItemCache::instance().chart().GetItemType(itemNo);
}

QString GetItemName(const QString& itemNo)
{
    return ItemCache::instance().chart().GetItemName(itemNo);
}

bool IsLeafItem(const QString& itemNo)
{
    return ItemCache::instance().chart().IsLeafItem(itemNo);
}

QString GetItemFullPath(const QString& itemNo)
{
    return ItemCache::instance().chart().GetItemFullPath(itemNo);
}

bool AllLeafItemsHaveType()
{
    return ItemCache::instance().chart().AllLeafItemsHaveType();
}

int CountItemsOfType(int itemType, bool leafOnly)
{
    return ItemCache::instance().chart().CountItemsOfType(itemType, leafOnly);
}

QString GetItemOfTypeAt(int itemType, int index, bool leafOnly)
{
    return ItemCache::instance().chart().GetItemOfTypeAt(itemType, index, leafOnly);
}

quint32 GetItemPosition(const QString& itemNo, bool leafOnly)
{
    return ItemCache::instance().chart().GetItemPosition(itemNo, leafOnly);
}

int GetItemIndexOfType(const QString& itemNo, bool leafOnly)
{
    return ItemCache::instance().chart().GetItemIndexOfType(itemNo, leafOnly);
}
