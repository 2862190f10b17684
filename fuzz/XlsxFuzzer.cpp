// A workbook chosen by the user for an import: any file reads or is refused with a reason.
#include "FuzzSupport.h"
#include "foundation/sheets/SheetCells.h"
#include "foundation/sheets/XlsxSheetReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SheetCells cells;
    QString error;
    if (!ReadXlsxFirstSheet(FuzzFile(data, size, QStringLiteral(".xlsx")), &cells, &error) && error.isEmpty())
        abort();
    return 0;
}
