#include "bookkeeping/DatabaseItemSource.h"

#include "bookkeeping/ItemTypes.h"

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
        const QString code = rs.GetString("Item_No");
        const int itemType = rs.GetShort("ItemType");
        // Cards live below a group; a top-level card item is that group while it has no card yet
        // (a new book's chart).
        const bool cardGroup = itemType == ItemType::CreditCard && ItemCode::LevelOf(code) == 1;
        entries.append({code, rs.GetString("Item_Name"), itemType, rs.GetLong("NUM") == 1 && !cardGroup});
    }
    return entries;
}
