/*
 * Answers chart-of-accounts lookups from one shared chart. The free lookup functions go through
 * instance() and chart(), so the reload check runs before each answer is read. InvalidateItemCache
 * leaves the old chart in place until the next lookup replaces it, while ClearItemCache drops it
 * at once; both treat the card cache the same way.
 */
#include "bookkeeping/ItemCache.h"

#include "bookkeeping/CreditCardRecord.h"
#include "bookkeeping/DatabaseItemSource.h"
#include "foundation/db/OutsideChanges.h"

ItemCache& ItemCache::instance()
{
    static ItemCache cache;
    return cache;
}

ItemCache::ItemCache()
    : m_source(std::make_unique<DatabaseItemSource>())
{
}

// The reference stays bound to the member, but a later call may reload that member, so pointers to
// entries taken from it must not be kept across calls.
const ItemChart& ItemCache::chart()
{
    loadIfNeeded();
    return m_chart;
}

void ItemCache::clear()
{
    // An empty chart is enough to make loadIfNeeded read again, so m_stale need not be set here.
    m_chart = ItemChart();
}

void ItemCache::setSource(std::unique_ptr<ItemSource> source)
{
    // Falling back to the database keeps m_source non-null, which loadIfNeeded relies on when it
    // calls LoadItems.
    m_source = source ? std::move(source) : std::make_unique<DatabaseItemSource>();
    clear();
}

void ItemCache::loadIfNeeded()
{
    // A source that gives no items is asked again on each lookup, because an empty chart counts as
    // not loaded.
    if (!m_chart.isEmpty() && !m_stale && m_generation == OutsideChanges::Generation())
        return;
    // The new chart is complete before it replaces the old one, so no reader sees half of it.
    m_chart = ItemChart(m_source->LoadItems());
    m_stale = false;
    m_generation = OutsideChanges::Generation();
}

// The card list names card items: it goes stale and empty with the chart.
void InvalidateItemCache()
{
    ItemCache::instance().invalidate();
    InvalidateCreditCardCache();
}

void ClearItemCache()
{
    ItemCache::instance().clear();
    ClearCreditCardCache();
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

QString NextFreeItemCode(const QString& parentCode)
{
    return ItemCache::instance().chart().NextFreeItemCode(parentCode);
}
