/*
 * Splits a client area into equal whole-pixel cells that painting and hit tests share.
 */
#include "PickerGrid.h"

PickerGrid PickerGrid::FromClient(const QRect& client, int columns, int rows)
{
    const QRect area = client.adjusted(5, 5, -5, -5);
    PickerGrid grid;
    grid.columns = columns;
    grid.rows = rows;
    grid.cellWidth = area.width() / columns;
    grid.cellHeight = area.height() / rows;
    // For 220 pixels and 4 columns, 210 / 4 gives cells of 52 and 2 left over, so left is 5 + 1 =
    // 6.
    grid.left = area.left() + (area.width() % columns) / 2;
    grid.top = area.top() + (area.height() % rows) / 2;
    return grid;
}

QRect PickerGrid::Cell(int column, int row) const
{
    return QRect(left + column * cellWidth, top + row * cellHeight, cellWidth, cellHeight);
}

QRect PickerGrid::Row(int row) const
{
    return QRect(left, top + row * cellHeight, columns * cellWidth, cellHeight);
}
