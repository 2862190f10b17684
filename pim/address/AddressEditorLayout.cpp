#include "AddressEditorLayout.h"

namespace {
// Walks the fields as the editor does: a date opens a row of its own, the next field after
// it opens another; other fields fill the two columns of a row.
template <typename Visit>
int walk(const QList<bool>& isDate, Visit visit)
{
    int row = -1;
    int column = 1; // "before row 0": the first field opens row 0
    for (qsizetype i = 0; i < isDate.size(); ++i) {
        if (isDate[i]) {
            ++row;
            column = 1; // the choice fills the second column
            visit(i, row, 0, true);
        } else {
            if (column == 1) {
                ++row;
                column = 0;
            } else {
                column = 1;
            }
            visit(i, row, column, false);
        }
    }
    return row + 1;
}
} // namespace

int AddressEditorLayout::RowCount(const QList<bool>& isDate)
{
    return walk(isDate, [](qsizetype, int, int, bool) {});
}

QList<EditorCell> AddressEditorLayout::Place(const QList<bool>& isDate, int clientWidth)
{
    const int half = (clientWidth - 8) / 2;
    const int cellWidth = half - 10;
    auto cellAt = [&](int row, int column) { return QRect(4 + column * half, RowHeight * row + 5, cellWidth, RowHeight); };
    QList<EditorCell> cells(isDate.size());
    walk(isDate, [&](qsizetype i, int row, int column, bool date) {
        EditorCell& c = cells[i];
        c.row = row;
        c.column = column;
        c.cell = cellAt(row, column);
        if (date)
            c.calendarCell = cellAt(row, 1);
    });
    return cells;
}

QRect AddressEditorLayout::LabelRect(const QRect& cell)
{
    return QRect(cell.left(), cell.top() + 6, cell.width() / 3, cell.height() - 12);
}

QRect AddressEditorLayout::ControlRect(const QRect& cell)
{
    const QRect label = LabelRect(cell);
    return QRect(QPoint(label.right() + 1 + 2, label.top()), QPoint(cell.right(), label.bottom()));
}
