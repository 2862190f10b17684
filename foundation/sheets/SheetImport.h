#pragma once
// The rows an import takes from a sheet: a header of column names and the data rows below it.
#include "SheetCells.h"

#include <QList>
#include <QStringList>

// The header is the first of rows 0 and 1 that holds at least two texts from column 0 up to
// its first empty cell (so a title alone in A1 is passed over); without one the result is
// empty. The header comes first; each data row below it has exactly the header's number of
// texts, and the rows end at the first one whose header columns are all empty.
QList<QStringList> ImportSheetRows(const SheetCells& cells);
