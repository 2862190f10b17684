#pragma once
// The pie chart's picture: the colour legend at the left and one or two pies beside it.
#include "ChartView.h"
#include "PieChartLayout.h"
#include "PieSliceFinder.h"

#include <QString>
#include <array>

class QPainter;

struct PieChartContent
{
    PieLists lists;
    std::array<QString, 2> titles;
    int pieCount = 1; // 1 or 2; any other number draws the legend alone
    bool fitMode = false;
};

class PieChartPainter
{
public:
    static constexpr COLORREF EmptyColour = RGB(200, 200, 200);

    // The content size; keeps the legend's rows per column for the paint.
    QSize Layout(const PieChartContent& content);
    int RowsPerColumn() const { return m_rowsPerColumn; }

    // Paints the visible part and tells the finder where the discs now lie.
    void Paint(QPainter& painter, const PieChartContent& content, const ChartView& view,
               PieSliceFinder& finder) const;

private:
    void PaintPie(QPainter& painter, const QRect& rect, const QString& title, const QList<PieItem>& items,
                  int pie, PieSliceFinder& finder) const;

    int m_rowsPerColumn = 15;
};
