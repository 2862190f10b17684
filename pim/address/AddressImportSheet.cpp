/*
 * Copies the cells into rows of equal width, after refusing a sheet with data under an empty
 * caption. Columns past the last caption are checked too, then left out.
 */
#include "AddressImportSheet.h"

#include "foundation/sheets/SheetCells.h"

QString ImportColumnLetters(int column)
{
    // Row 0 gives a one-digit row number, so dropping the last character leaves the letters: "AB1"
    // becomes "AB".
    const QString ref = SheetCells::CellRef(0, column);
    return ref.left(ref.size() - 1);
}

QString UncaptionedColumnMessage(int column)
{
    return QStringLiteral("第%1列有数据但没有列名，请在第一行为它填上列名。").arg(ImportColumnLetters(column));
}

bool BuildImportSheet(const SheetCells& cells, ImportSheet* sheet, QString* error)
{
    sheet->clear();
    const int rows = cells.rowCount();
    const int columns = cells.columnCount();
    // Captions in columns 0 and 2 give width 3, which keeps the gap at column 1.
    int width = 0;
    for (int c = 0; c < columns; ++c) {
        if (!cells.text(0, c).isEmpty())
            width = c + 1;
    }
    for (int c = 0; c < columns; ++c) {
        if (c < width && !cells.text(0, c).isEmpty())
            continue;
        for (int r = 1; r < rows; ++r) {
            if (!cells.text(r, c).isEmpty()) {
                if (error)
                    *error = UncaptionedColumnMessage(c);
                return false;
            }
        }
    }
    for (int r = 0; r < rows; ++r) {
        std::vector<QString> row(width);
        for (int c = 0; c < width; ++c)
            row[c] = cells.text(r, c);
        sheet->push_back(std::move(row));
    }
    return true;
}
