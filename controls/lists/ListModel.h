#pragma once
// The grid list's columns, rows, tree, check marks, current row and sort, without a window.
#include "ListColumn.h"
#include "ListRow.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

class ListModel
{
public:
    static constexpr int RowNumberWidth = 35;
    static constexpr int CheckBoxWidth = 20;

    // Columns. SetColumnCount works only while there are no columns; false otherwise.
    bool setColumnCount(int count, bool rowNumbers, bool checkBoxes);
    void setColumn(int col, int width, const QString& title, int align, bool visible, const CellKind& kind, bool fixed);
    void setColumnVisible(int col, bool visible);
    void setColumnWidth(int col, int width);
    int columnWidth(int col) const; // 0 for a hidden column or a bad index
    int columnCount() const { return int(m_columns.size()); }
    const ListColumn* column(int col) const;
    const QList<ListColumn>& columns() const { return m_columns; }
    void getColumns(bool visibleOnly, QStringList& titles, QList<int>& indexes) const;
    int rowNumberWidth() const { return m_rowNumberWidth; }
    int checkWidth() const { return m_checkWidth; }
    void removeColumns(); // also the row-number and check-box columns

    // Rows.
    int addRow(COLORREF back, int level, int image, bool expanded);
    int insertRow(int index, COLORREF back, int level, int image, bool expanded);
    bool deleteRow(int row); // keeps the current row on its record
    void deleteAllRows();
    int rowCount() const { return int(m_rows.size()); }
    const ListRow* row(int row) const;
    const QList<ListRow>& rows() const { return m_rows; }
    void reserveRows(int count);
    void setText(int row, int col, const QString& text);
    // Empty for a bad row or column.
    const QString& text(int row, int col) const;
    // The texts of one column, row by row; an empty view for a bad column.
    ListColumnTexts columnTexts(int col) const;
    void setKey(int row, const QVariant& key);
    QString keyText(int row) const;
    int keyInt(int row) const; // -1 for a bad row
    bool setRowColor(int row, COLORREF back);
    void setCheckable(int row, bool checkable);
    int level(int row) const; // -1 for a bad row

    // Check marks.
    QList<int> checkedRows() const;
    void setAllChecked(bool checked);
    void setRowsChecked(const QList<int>& rows, bool checked); // stops at the first bad entry
    // A click in the check-box column: the row alone, or with Shift and an anchor the rows from
    // the one next to the anchor up to the clicked one. The clicked row becomes the anchor.
    void clickCheck(int row, bool shift);
    void toggleCheckAll(); // gives the new state to every checkable row and clears the anchor
    bool checkAll() const { return m_checkAll; }
    int checkAnchor() const { return m_anchor; }

    // Tree: collapsed rows of level >= 1 hide the following rows of greater level.
    bool hasChildren(int row) const;
    void toggleExpanded(int row);
    int visibleCount() const;
    int rowAtVisible(int position) const; // -1 outside
    int visiblePosition(int row) const;   // -1 when hidden or bad
    int nextVisibleRow(int row) const;    // -1 at the end
    int previousVisibleRow(int row) const; // -1 at the start

    // Current row. setCurrentRow accepts -1 <= row < count and reports it even when unchanged.
    int currentRow() const;
    bool setCurrentRow(int row);
    int rightClickRow() const { return m_rightClickRow; }
    void setRightClickRow(int row) { m_rightClickRow = row; }
    // Told of every current-row change: setCurrentRow, and the moves that sort, insert and delete make.
    std::function<void(int)> currentRowChanged;

    // Sort.
    void setSort(bool enable, int col, bool ascending);
    bool sortEnabled() const { return m_sortEnabled; }
    int sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_sortAscending; }
    bool isSorted() const { return m_sorted; }
    void clickSortColumn(int col); // the column ascending, or flips the direction
    bool sortIfDue();              // true when it sorted

private:
    void invalidateVisible() { m_visibleValid = false; }
    void buildVisible() const;
    void moveCurrent(int row);
    bool validRow(int row) const { return row >= 0 && row < m_rows.size(); }

    QList<ListColumn> m_columns;
    QList<ListRow> m_rows;
    // Row-major, columnCount() texts a row: one block for all rows, so a load of many rows
    // makes no allocation of its own per row.
    QList<QString> m_cells;
    int m_rowNumberWidth = 0;
    int m_checkWidth = 0;
    int m_current = -1;
    int m_rightClickRow = -1;
    int m_anchor = -1;
    bool m_checkAll = false;
    bool m_sortEnabled = false;
    int m_sortColumn = 0;
    bool m_sortAscending = true;
    bool m_sorted = false;
    mutable std::vector<int> m_visibleRows;   // visible position -> row
    mutable std::vector<int> m_visibleOfRow;  // row -> visible position or -1
    mutable bool m_visibleValid = false;
};
