#pragma once
// The order of the grid list's rows when sorted by one column.
#include "ListRow.h"

#include <QList>

// How the list reads a number from a cell or a key: leading blanks, then the longest prefix that
// reads as a C number; anything else (and "nan") is 0.
double ListTextToNumber(const QString& text);

// Returns the row indexes in their sorted order: by the column's value (numeric) or its text
// (ordinal), ties by the row keys read the same way; descending reverses both. Rows equal in
// both keep their present order.
QList<int> SortedRowOrder(const QList<ListRow>& rows, const ListColumnTexts& column, bool numeric, bool ascending);
