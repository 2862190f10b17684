#pragma once
// The first sheet of an .xls workbook (the older BIFF format), read with FreeXL in this
// process. The program reads .xls files through the helper program (XlsReaderProcess), which
// runs this; a file that FreeXL cannot read safely ends only the helper.
#include "SheetCells.h"

#include <QString>

enum class XlsReadResult { Read, Damaged, Protected };

XlsReadResult ReadXlsFirstSheet(const QString& path, SheetCells* cells);
// The reason in the user's words for a result other than Read.
QString XlsReadResultText(XlsReadResult result);
