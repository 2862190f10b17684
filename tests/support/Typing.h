#pragma once
// Typing and clicking as a person does, for tests that must catch what setText would hide.
#include <QPoint>
#include <QString>

class QWidget;

// One key press and release per character, each carrying the whole character as its text, as
// a keyboard or an input method delivers it (QTest::keyClicks would split an emoji in two).
void TypeCharacters(QWidget* widget, const QString& text);
// A click or a double-click at a point of the widget, delivered through its window to whatever
// lies under the pointer at each press, as the window system does.
void ClickThroughWindow(QWidget* widget, QPoint point);
void DoubleClickThroughWindow(QWidget* widget, QPoint point);
