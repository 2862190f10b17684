#pragma once
// The first sheet of an .xlsx workbook, read from its zip container: shared and inline
// strings, numbers (with fixed decimals and dates as their format shows them), booleans and
// the texts of formula results.
#include "SheetCells.h"
#include "SheetReadControl.h"

#include <QString>

// Bounded against a fixed ceiling and the file's packed sizes: a part that unpacks too large
// or too many times its packed size, too many cells or shared strings, or a cell so far out
// that the sheet's grid would not fit are refused before they cost memory or time.
bool ReadXlsxFirstSheet(const QString& path, SheetCells* cells, QString* error = nullptr,
                        const SheetReadControl* control = nullptr);
