// An old-format workbook chosen by the user for an import: any file reads or is refused with a reason.
#include "FuzzSupport.h"
#include "foundation/sheets/SheetCells.h"
#include "foundation/sheets/XlsSheetReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SheetCells cells;
    QString error;
    if (!ReadXlsFirstSheet(FuzzFile(data, size, QStringLiteral(".xls")), &cells, &error) && error.isEmpty())
        abort();
    return 0;
}
