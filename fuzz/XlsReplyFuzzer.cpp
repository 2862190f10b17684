// What the .xls helper program wrote to its standard output, as the program that started it
// takes it: any bytes give a complete reply or none, and the cells of a reply say the same
// when written again.
#include "FuzzSupport.h"
#include "foundation/sheets/SheetCells.h"
#include "foundation/sheets/XlsReaderReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    XlsReadResult result = XlsReadResult::Damaged;
    SheetCells cells;
    if (!XlsReaderReply::Decode(FuzzBytes(data, size), &result, &cells) || result != XlsReadResult::Read)
        return 0;
    XlsReadResult again = XlsReadResult::Damaged;
    SheetCells copy;
    if (!XlsReaderReply::Decode(XlsReaderReply::Encode(cells), &again, &copy) || again != XlsReadResult::Read
        || copy.rowCount() != cells.rowCount() || copy.columnCount() != cells.columnCount())
        abort();
    cells.forEach([&](int row, int column, const QString& text) {
        if (copy.text(row, column) != text)
            abort();
    });
    return 0;
}
