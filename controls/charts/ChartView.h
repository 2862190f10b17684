#pragma once
// What a chart picture is painted for: the visible body, the content and where it is scrolled to.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>

struct ChartView
{
    QSize body;        // the visible body, the picture's size
    QSize content;     // never smaller than the body
    QPoint origin;     // the scroll origin: content at this point shows at the body's top-left
    QColor background;
    QFont font;        // axis texts and legends
};
