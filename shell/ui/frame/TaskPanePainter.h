#pragma once
// Paints the task pane from its last layout: the border and rounded background, the items,
// the margins and the three buttons.
#include "foundation/ColorRef.h"
#include "shell/PaneButtons.h"
#include "shell/PaneLayout.h"

#include <QFont>
#include <QRect>
#include <QStringList>

class QPainter;

struct TaskPaneView
{
    QRect client;
    COLORREF back = 0;
    COLORREF border = 0;
    bool collapsed = false;
    bool buttonsShown = true;
    QFont font;
    const PaneLayoutResult* layout = nullptr; // null or empty when collapsed
    int scroll = 0;
    const PaneItem* hovered = nullptr;
    const PaneItem* pressed = nullptr;
    const PaneButtons* buttons = nullptr;
};

// An item's text in lines of the width, broken between phrases rather than inside a word
// ("纪念日管 / 理").
QStringList TaskPaneLines(const QFont& font, const QString& text, int width);
// Text height, average character width and word-wrapped measuring of the pane's font.
PaneMetrics TaskPaneMetrics(const QFont& font);
void PaintTaskPane(QPainter& painter, const TaskPaneView& view);
