#pragma once
// Cells of a picker: the client rectangle shrunk by 5 pixels, split into equal cells, the
// remainder shared out at both sides.
#include <QRect>

struct PickerGrid
{
    int left = 0;
    int top = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int columns = 1;
    int rows = 1;

    static PickerGrid FromClient(const QRect& client, int columns, int rows);
    QRect Cell(int column, int row) const;
    // The whole row, across all columns.
    QRect Row(int row) const;
};
