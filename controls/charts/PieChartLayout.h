#pragma once
// Layout of the pie chart window: content size, the colour legend at the left and the pies.
#include "PieItem.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

using PieLists = std::array<QList<PieItem>, 2>;

struct PieContentSize
{
    QSize size;
    int rowsPerColumn = 6; // legend rows: 6, 15 or 25
};

// Legend columns of 120 pixels and rows of 30, then the pies' side: the legend's height times the
// number of pies, or divided by it in fit mode (two pies one above the other). A pie count other
// than 1 or 2 shows no pie.
PieContentSize CalcPieContentSize(int itemCount, int pieCount, bool fitMode);

struct PieLegendEntry
{
    QRect swatch; // 30 × 15, filled with a vertical gradient
    QRect nameBox;
    QString name;
    COLORREF colour = 0;
};

struct PieChartLayout
{
    QList<PieLegendEntry> legend; // pie 0's items, then pie 1's
    QList<QRect> pies;            // one rectangle per pie shown
};

// Positions are body-layer positions: content positions less the scroll origin.
PieChartLayout LayoutPieChart(const PieLists& lists, int pieCount, bool fitMode, int rowsPerColumn,
                              QSize content, QPoint scrollOrigin);

struct PieGeometry
{
    QRect titleBox; // empty without a title
    QRect square;   // the disc's bounding square; empty when there is no room
    QPoint centre;
    int radius = 0;
};

// A title takes the lowest 40 pixels; the disc is the largest square inset by 10 pixels.
PieGeometry LayoutPie(const QRect& rect, bool hasTitle);

struct PieSlice
{
    double start = 0; // degrees, clockwise on the screen from 3 o'clock
    double sweep = 0;
};

// The items' values summed; a pie whose sum lies within 1e-7 of zero is drawn as an empty disc.
double PieValueSum(const QList<PieItem>& items);
bool PieIsEmpty(const QList<PieItem>& items);
// One slice per item, in list order; none for an empty pie.
QList<PieSlice> PieSlices(const QList<PieItem>& items);
