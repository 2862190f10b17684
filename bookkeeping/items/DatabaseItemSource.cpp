/*
 * Loads the chart of accounts in two queries: the first only tells how much room to reserve, the
 * second delivers the items, and its failure gives an empty list.
 */
#include "bookkeeping/DatabaseItemSource.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

QList<ItemEntry> DatabaseItemSource::LoadItems()
{
    QList<ItemEntry> entries;
    {
        CDBPack count;
        if (count.Open(LoadSqlText(287)) && !count.IsEOF())
            entries.reserve(qMax(0L, count.GetLong("NUM")));
    }
    CDBPack rs;
    if (!rs.Open(LoadSqlText(290), {SqlArg::Text(QString())}))
        return entries;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // Here NUM belongs to the item's own row; only the value 1 sets the flag.
        entries.append({rs.GetString("Item_No"), rs.GetString("Item_Name"), rs.GetShort("ItemType"),
                        rs.GetLong("NUM") == 1});
    }
    return entries;
}
