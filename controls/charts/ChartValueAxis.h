#pragma once
// Labels and grid lines of the value axis of a line or bar chart.
#include "ChartScale.h"

#include <QList>
#include <QRect>
#include <QString>

enum class AxisLineKind { Thin, Thick, Light };

struct AxisLabel
{
    QRect box; // right-aligned, vertically centred
    QString text;
};

struct AxisLine
{
    int y = 0;
    AxisLineKind kind = AxisLineKind::Thin;
};

struct ChartValueAxis
{
    QList<AxisLabel> labels; // upward from zero to the top, then downward from zero
    QList<AxisLine> lines;   // across the plot
    QRect yTitleBox;         // above the top label
};

// Every step from zero up to the top and down to the bottom gets a label; every fifth grid line
// above zero is thick; a light line marks each half step.
ChartValueAxis BuildValueAxis(const ChartPlot& plot);
