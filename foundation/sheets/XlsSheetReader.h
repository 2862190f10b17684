#pragma once
// The first sheet of an .xls workbook (the older BIFF format), read with FreeXL.
#include "SheetCells.h"

#include <QString>

bool ReadXlsFirstSheet(const QString& path, SheetCells* cells, QString* error = nullptr);
