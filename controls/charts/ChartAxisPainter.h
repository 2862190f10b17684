#pragma once
// The parts the line and bar charts share: title, value axis with its grid, x title and frame.
#include "ChartScale.h"

#include <QFont>
#include <QString>

class QPainter;

namespace ChartAxisPainter {

// Chart and pie titles: 14 pixels, bold, the program's Song face.
QFont TitleFont();

// Blue, bold, centred in the 30 pixels above the plot.
void PaintTitle(QPainter& painter, const ChartPlot& plot, const QString& title);
// Grid lines across the plot, the value labels and the y title, in black in the given font.
void PaintValueAxis(QPainter& painter, const ChartPlot& plot, const QFont& font, const QString& yTitle);
// Right-aligned under the right end of the axis.
void PaintXTitle(QPainter& painter, const ChartPlot& plot, const QFont& font, const QString& xTitle);
// A two-pixel black frame and the black zero line.
void PaintFrame(QPainter& painter, const ChartPlot& plot);

} // namespace ChartAxisPainter
