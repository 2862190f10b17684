#pragma once
// Where the record editor puts its fields: a grid of two columns, 30 pixels a row. A date
// field takes a row of its own, its solar/lunar choice in the second column; other fields
// share rows two by two.
#include <QList>
#include <QRect>
#include <QSize>

struct EditorCell
{
    int row = 0;
    int column = 0;
    QRect cell;         // the field's label and control
    QRect calendarCell; // a date field's solar/lunar choice; empty otherwise
};

class AddressEditorLayout
{
public:
    static constexpr int RowHeight = 30;
    static constexpr int MaxEditorHeight = 350;
    static constexpr int DialogWidth = 560;

    // One cell per field, in order; isDate tells which fields are dates.
    static QList<EditorCell> Place(const QList<bool>& isDate, int clientWidth);
    static int RowCount(const QList<bool>& isDate);
    static int ContentHeight(const QList<bool>& isDate) { return RowHeight * RowCount(isDate) + 10; }
    // The editor shows at most 350 pixels of its content and scrolls the rest.
    static int EditorHeight(int contentHeight) { return contentHeight < MaxEditorHeight ? contentHeight : MaxEditorHeight; }
    static QSize DialogClientSize(int contentHeight) { return {DialogWidth, EditorHeight(contentHeight) + 60}; }
    // Inside a cell: the label the left third (6 pixels in from top and bottom), the control
    // from 2 pixels right of it to the cell's right edge.
    static QRect LabelRect(const QRect& cell);
    static QRect ControlRect(const QRect& cell);
};
