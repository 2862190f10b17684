#pragma once
// The first sheet of an .xlsx workbook, read from its zip container: shared and inline
// strings, numbers (with fixed decimals and dates as their format shows them), booleans and
// the texts of formula results.
#include "SheetCells.h"

#include <QString>

bool ReadXlsxFirstSheet(const QString& path, SheetCells* cells, QString* error = nullptr);
