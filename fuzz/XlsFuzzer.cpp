// An old-format workbook chosen by the user for an import, as the .xls helper program reads
// it: the file's check and FreeXL's reading of what passes it.
#include "FuzzSupport.h"
#include "foundation/sheets/SheetCells.h"
#include "foundation/sheets/XlsSheetReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SheetCells cells;
    ReadXlsFirstSheet(FuzzFile(data, size, QStringLiteral(".xls")), &cells);
    return 0;
}
