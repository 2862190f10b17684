/*
 * Turns sparse cells into rows of equal width for an import. The header is looked for first, and
 * its length then sets how many columns are read from each row below. Reading ends at the first
 * row blank across that width.
 */
#include "SheetImport.h"

namespace {
QStringList LeadingTexts(const SheetCells& cells, int row)
{
    QStringList texts;
    for (int c = 0; c < SheetCells::MaxColumns; ++c) {
        QString text = cells.text(row, c);
        if (text.isEmpty())
            break;
        texts.append(std::move(text));
    }
    return texts;
}
} // namespace

QList<QStringList> ImportSheetRows(const SheetCells& cells)
{
    QList<QStringList> rows;
    int headerRow = -1;
    for (int r = 0; r < 2 && headerRow < 0; ++r) {
        QStringList header = LeadingTexts(cells, r);
        if (header.size() >= 2) {
            headerRow = r;
            rows.append(std::move(header));
        }
    }
    if (headerRow < 0)
        return rows;
    const qsizetype width = rows.constFirst().size();
    for (int r = headerRow + 1; r < SheetCells::MaxRows; ++r) {
        QStringList row;
        bool any = false;
        // Blank cells are kept as empty texts so that later ones stay under their header; texts to
        // the right of the header are neither read nor counted.
        for (int c = 0; c < width; ++c) {
            row.append(cells.text(r, c));
            any = any || !row.constLast().isEmpty();
        }
        if (!any)
            break;
        rows.append(std::move(row));
    }
    return rows;
}
