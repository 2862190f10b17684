#pragma once
// Draws the grid list's header band and rows into its two layers. A plain painter: the list
// widget and the benchmark give it a QPainter on an image.
#include "ListCellStyle.h"
#include "foundation/ColorRef.h"

#include <QFont>
#include <QRect>
#include <functional>

class ListLayout;
class ListModel;
class QPainter;

struct ListColors
{
    COLORREF headerText = 0x000000;
    COLORREF rowText = 0x000000;
    COLORREF headerBand = 0xFFDCDC;
    COLORREF headerGrid = 0x800000;
    COLORREF bodyGrid = 0x808080;
    COLORREF checkedBack = 0xA80000;
    COLORREF checkedText = 0xFFFFFF;
    COLORREF currentBack = 0xA80000;
    COLORREF currentText = 0xFFFFFF;
    COLORREF listBack = 0xFFFFFF;
};

class ListPainter
{
public:
    using CellStyle = std::function<const ListCellStyle*(int row, int col)>;

    ListPainter(const ListModel& model, const ListLayout& layout) : m_model(model), m_layout(layout) {}

    ListColors colors;
    QFont rowFont;
    QFont headerFont;
    CellStyle cellStyle;   // may be empty
    int borderWidth = 0;
    int dragLineX = -1;    // content x of the column-resize line, -1 none

    // The layer holds the header at the horizontal scroll offset only.
    void paintHeader(QPainter& painter, QSize layer, int scrollX) const;
    void paintBody(QPainter& painter, QSize layer, QPoint scroll) const;
    // The header gradient over the rectangle.
    void drawHeaderBand(QPainter& painter, const QRect& rect) const;

private:
    void drawDragLine(QPainter& painter, int scrollX, int bottom) const;

    const ListModel& m_model;
    const ListLayout& m_layout;
};
