#pragma once
// The rows of the forecast item list: the cells of an item and where its row stands (by type,
// start date and end date).
#include "bookkeeping/HomeBudgetItem.h"

#include <QStringList>

class CBudgetHome;

namespace HomeBudgetColumn {
enum : int { Content = 0, Type, Frequency, Start, End, Amount, IncreaseFrequency, Increase, Count };
}

QStringList HomeBudgetCells(const HomeBudgetItem& item, const CBudgetHome& types);

// What a row's place depends on, read back from its cells.
struct HomeBudgetRowKey
{
    int typeId = 0;
    CDateTime start = CDateTime::Invalid(); // invalid: open
    CDateTime end = CDateTime::Invalid();
};
HomeBudgetRowKey HomeBudgetRowKeyOf(const QStringList& cells, const CBudgetHome& types);

// The first row that sorts after an item of that type and dates; the row count when none.
int FindHomeBudgetRow(const QList<HomeBudgetRowKey>& rows, int typeId, const CDateTime& start, const CDateTime& end);
