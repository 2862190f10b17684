#pragma once
// The order of the grid list's rows when sorted by one column.
#include "ListRow.h"
#include "foundation/text/CellKind.h"
#include "foundation/text/ChineseOrder.h"

#include <QList>

// How the list reads a number from a cell or a key: leading blanks, then the longest prefix that
// reads as a C number; anything else (and "nan") is 0.
double ListTextToNumber(const QString& text);

// The value a date cell sorts by: its day (and time) as a day number; 0 for anything else.
double ListDateToNumber(const QString& text, const CellKind& kind);

// Returns the row indexes in their sorted order by the column's kind: numbers by value, dates
// by date, texts by CompareListTexts; ties by the row keys (numbers by value, texts
// ordinally); descending reverses both. Rows equal in both keep their present order.
QList<int> SortedRowOrder(const QList<ListRow>& rows, const ListColumnTexts& column, const CellKind& kind,
                          bool ascending);
