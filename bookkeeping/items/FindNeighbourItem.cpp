/*
 * Chooses a query by the step and returns the first of its rows whose item type is the one the
 * view shows. Since the type is tested here row by row, the order in which the query delivers rows
 * decides which item counts as the neighbour.
 */
#include "bookkeeping/FindNeighbourItem.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/ItemCache.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

QString FindNeighbourItem(int view, int step, const QString& itemNo)
{
    CDBPack rs;
    switch (step) {
    case NeighbourStep::First:
        rs.Open(LoadSqlText(630));
        break;
    case NeighbourStep::Previous:
        rs.Open(LoadSqlText(631), {SqlArg::Text(itemNo)});
        break;
    case NeighbourStep::Next:
        rs.Open(LoadSqlText(632), {SqlArg::Text(itemNo)});
        break;
    case NeighbourStep::Last:
        rs.Open(LoadSqlText(633));
        break;
    default:
        // An unknown step ends here without running a query.
        return {};
    }
    const int itemType = GetItemTypeOfReport(view);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString code = rs.GetString("Item_No");
        if (GetItemType(code) == itemType)
            return code;
    }
    return {};
}
