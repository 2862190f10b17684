/*
 * Keeps a copy of the item table in memory and answers lookups from it by linear scan. Read comes
 * first; until it has succeeded, lookups find nothing. FirstChainOfType works on the result of
 * OfType and depends on the order in which the query delivered the rows.
 */
#include "StoredItems.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

bool StoredItems::Read()
{
    m_items.clear();
    CDBPack rs;
    if (!rs.Open(LoadSqlText(980)))
        return false;
    for (; !rs.IsEOF(); rs.MoveNext())
        m_items.append({rs.GetString("Item_No"), rs.GetString("Item_Name"), int(rs.GetShort("ItemType"))});
    return true;
}

int StoredItems::TypeOf(const QString& code) const
{
    for (const Item& item : m_items) {
        if (item.code == code)
            return item.type;
    }
    return 0;
}

QList<StoredItems::Item> StoredItems::OfType(int type) const
{
    QList<Item> result;
    for (const Item& item : m_items) {
        if (item.type == type)
            result.append(item);
    }
    return result;
}

QString StoredItems::FirstChainOfType(int type) const
{
    QString taken;
    for (const Item& item : OfType(type)) {
        // With codes 101, 10101 and 102 the result is 10101: 102 does not begin with it and ends
        // the walk.
        if (taken.isEmpty() || item.code.startsWith(taken))
            taken = item.code;
        else
            break;
    }
    return taken;
}
