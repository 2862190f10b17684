#pragma once
// The task pane's three round-and-edge buttons: collapse at the right edge, scroll up and
// scroll down. Their states follow the mouse; the pane acts on what these report.
#include "shell/PaneLayout.h"

#include <QPoint>
#include <QRect>
#include <array>

struct PaneButton
{
    enum State { Normal = 0, Hover = 1, PressedInside = 2, PressedOutside = 3 };
    int id = 0;
    bool visible = false;
    bool enabled = true;
    int state = Normal;
    QRect rect;
};

class PaneButtons
{
public:
    enum Id { Collapse = 0, ScrollUp = 1, ScrollDown = 2 };

    PaneButtons();

    void Layout(const QRect& client);
    // Shows and enables the scroll buttons as the scroll state says.
    void SetScrollState(const PaneScrollState& state);

    const PaneButton& button(int id) const { return m_buttons[id]; }
    // A button takes part in mouse handling: the collapse button always, a scroll button
    // when it is visible and enabled.
    bool Considered(int id) const;

    // Each returns whether a state changed.
    bool MouseMove(const QPoint& p);
    bool MouseLeave();
    // Buttons under the point become pressed, the others normal. Returns the scroll step
    // (-20, +20 or 0) of a pressed scroll button.
    int Press(const QPoint& p);
    // The button whose action runs (released inside while pressed), or -1. Every pressed
    // button returns to normal.
    int Release();
    bool AnyPressed() const;
    bool ScrollPressedInside() const;

private:
    std::array<PaneButton, 3> m_buttons;
};
