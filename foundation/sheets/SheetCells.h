#pragma once
// The cells of one spreadsheet sheet as the texts a user sees in them, by 0-based row and
// column, and the "A1" references that name them in the .xlsx format (columns A to XFD).
#include <QHash>
#include <QString>

class SheetCells
{
public:
    static constexpr int MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;
    // The import lays the sheet out as a grid of rows by columns: a cell far out makes a grid
    // no memory holds. This many cells of grid are the most a sheet may span.
    static constexpr qint64 MaxImportArea = 4000000;
    // Whether a grid that reaches to this cell stays within MaxImportArea.
    static bool WithinImportArea(int row, int column)
    {
        return row >= 0 && column >= 0 && (qint64(row) + 1) * (qint64(column) + 1) <= MaxImportArea;
    }
    bool WithinImportArea() const { return isEmpty() || WithinImportArea(rowCount() - 1, columnCount() - 1); }

    // An empty text removes the cell.
    void set(int row, int column, const QString& text);
    // Empty for a cell that holds nothing or lies outside the sheet.
    QString text(int row, int column) const;
    bool isEmpty() const { return m_cells.isEmpty(); }
    // One past the last row (column) that holds a cell; 0 for an empty sheet.
    int rowCount() const;
    int columnCount() const;

    // Calls f(row, column, text) for every cell that holds a text, in no particular order.
    template <class F>
    void forEach(F&& f) const
    {
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
            f(int(it.key() >> 32), int(quint32(it.key())), it.value());
    }

    // "A1" for (0, 0), "XFD1" for column 16 383; empty outside the sheet.
    static QString CellRef(int row, int column);
    // The row and column of an "A1" reference (letters in either case); false when it is none.
    static bool ParseCellRef(QStringView ref, int* row, int* column);

private:
    static quint64 key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }
    QHash<quint64, QString> m_cells;
};
