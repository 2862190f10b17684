#pragma once
// The forecast items in the database (Home_Budget).
#include "bookkeeping/HomeBudgetItem.h"

class CDBPack;

class HomeBudgetStore
{
public:
    static constexpr int ContentMax = 50; // characters of the content (说明)

    // The item of the key; false when there is none.
    static bool Load(long budgetId, HomeBudgetItem* item);
    // Every item the list and the forecast use (all but type 3), ordered by type, start and end.
    static QList<HomeBudgetItem> LoadAll();
    // Writes a new item; its generated key, 0 when nothing was written.
    static long Insert(const HomeBudgetItem& item);
    // Writes the fields of the item's BudgetID.
    static bool Update(const HomeBudgetItem& item);
    static bool Delete(long budgetId);

    static HomeBudgetItem Read(const CDBPack& rs);
};
