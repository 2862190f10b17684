#pragma once
// Reads the first sheet of a spreadsheet file into texts: .xlsx (Office Open XML) and the
// older .xls (BIFF), told apart by their content rather than by the file name.
#include "SheetCells.h"

#include <QString>

// The first sheet's cells; false with the reason in the user's words when the file cannot
// be read.
bool ReadFirstSheet(const QString& path, SheetCells* cells, QString* error = nullptr);

// A cell's number as a user would have typed it: integers in full without exponent, other
// numbers with up to 15 significant digits, or with exactly `decimals` places when the cell's
// format fixes them (decimals >= 0).
QString SheetNumberText(double value, int decimals = -1);
