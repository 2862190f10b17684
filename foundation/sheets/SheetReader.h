#pragma once
// Reads the first sheet of a spreadsheet file into texts: .xlsx (Office Open XML) and the
// older .xls (BIFF), told apart by their content rather than by the file name.
#include "SheetCells.h"
#include "SheetReadControl.h"

#include <QString>

// The first sheet's cells; false with the reason in the user's words when the file cannot
// be read. With a control the read may run on another thread: it tells its progress and ends
// early, false with an empty reason, once cancelled.
bool ReadFirstSheet(const QString& path, SheetCells* cells, QString* error = nullptr,
                    const SheetReadControl* control = nullptr);

// The reason given for a sheet with more cells, or spread wider, than an import can hold.
QString SheetTooLargeText();

// A cell's number as a user would have typed it: integers in full without exponent, other
// numbers with up to 15 significant digits, or with exactly `decimals` places when the cell's
// format fixes them (decimals >= 0).
QString SheetNumberText(double value, int decimals = -1);
