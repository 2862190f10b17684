#pragma once
// A spreadsheet workbook for export and import: a new workbook collects single cells of its
// first sheet and a merged title row and is written as .xlsx by SaveAs; an opened workbook
// (.xlsx or .xls) gives the texts of its first sheet's cells.
#include "foundation/sheets/SheetCells.h"
#include "foundation/text/CellKind.h"

#include <QList>
#include <QMap>
#include <QString>

class CExcelWrapper
{
public:
    // Horizontal alignment codes as the export passes them.
    static constexpr int AlignLeft = 2;
    static constexpr int AlignCenter = 3;
    static constexpr int AlignRight = 4;

    // A new, empty workbook.
    CExcelWrapper();
    // The workbook in the file, for reading; not ready when it cannot be read.
    explicit CExcelWrapper(const QString& file);
    virtual ~CExcelWrapper();
    CExcelWrapper(const CExcelWrapper&) = delete;
    CExcelWrapper& operator=(const CExcelWrapper&) = delete;

    bool IsReady() const { return m_ready; }
    // Why an opened workbook is not ready.
    QString ErrorText() const { return m_error; }

    // The "A1" reference of a cell (columns A to XFD); empty outside the sheet.
    static QString GetCellRef(int row, int column);
    QString GetCellText(int row, int column) const;
    // The cells of an opened workbook.
    const SheetCells& Cells() const { return m_read; }
    // Cells outside the sheet are skipped. The column width (in characters) is set only when
    // greater than 0; alignments other than 2, 3 and 4 leave the cell's alignment general.
    // A number the kind reads ("-12.50", "12.5%") is written as a number and a date as a date,
    // each in the format that shows it as the text did; other texts ("007") stay texts.
    void SetCellText(int row, int column, const QString& text, int horizontalAlign, int columnWidth,
                     const CellKind& kind = CellKind::Text);
    // The text centred over the range, in the title font, with the row height in points. A
    // range of one cell is written without a merge.
    void SetMergedTitle(int firstRow, int lastRow, int firstColumn, int lastColumn, const QString& text,
                        int rowHeight);
    // Writes the workbook as .xlsx; an existing file of that name is replaced only by a complete
    // new one. False with the reason in the user's words.
    bool SaveAs(const QString& path, QString* error);

    // Whether the text is a plain decimal number that a numeric cell stores as a number:
    // optional minus, no leading zero, at most 15 digits; its decimal places in `decimals`.
    static bool IsPlainNumber(const QString& text, int* decimals = nullptr);

private:
    struct Cell
    {
        QString text;
        int align = 0;
        bool number = false; // a number or a date, written as `value` in `format`
        double value = 0;
        QString format;
        bool title = false;
    };
    struct Merge
    {
        int firstRow, lastRow, firstColumn, lastColumn;
        bool contains(int r, int c) const
        {
            return r >= firstRow && r <= lastRow && c >= firstColumn && c <= lastColumn;
        }
    };
    static quint64 key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }
    bool writeWorkbook(const QString& file, QString* error) const;

    bool m_ready = false;
    bool m_opened = false;
    QString m_error;
    SheetCells m_read;
    QMap<quint64, Cell> m_cells; // in row, then column order
    QMap<int, int> m_columnWidths;
    QMap<int, int> m_rowHeights;
    QList<Merge> m_merges;
};
