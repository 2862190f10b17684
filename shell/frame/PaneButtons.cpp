/*
 * Tracks the mouse state of three buttons held in one array indexed by id. Layout places them and
 * SetScrollState shows or enables the scroll pair; MouseMove, MouseLeave, Press and Release then
 * drive each button's state. A press that slides off its button is remembered as PressedOutside,
 * so coming back restores it and letting go outside runs nothing.
 */
#include "PaneButtons.h"

PaneButtons::PaneButtons()
{
    // The id equals the array index, which lets the loops pass b.id to Considered.
    for (int i = 0; i < 3; ++i)
        m_buttons[i].id = i;
    m_buttons[Collapse].visible = true;
}

void PaneButtons::Layout(const QRect& client)
{
    const int top = client.top();
    // Computed from left plus width because QRect::right() is one less than the exclusive edge
    // that the lambda below expects.
    const int right = client.left() + client.width();
    const int bottom = client.top() + client.height();
    const int middle = (top + bottom) / 2;
    auto edges = [](int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); };
    // For a client from 0 to 400 in height, middle is 200 and this button spans 180 to 220.
    m_buttons[Collapse].rect = edges(right - 8, middle - 20, right, middle + 20);
    m_buttons[ScrollUp].rect = edges(right - 32, top + 12, right - 12, top + 32);
    m_buttons[ScrollDown].rect = edges(right - 32, bottom - 32, right - 12, bottom - 12);
}

void PaneButtons::SetScrollState(const PaneScrollState& state)
{
    // The mouse state is left alone, so a button disabled while held stays pressed until Release
    // resets it.
    m_buttons[ScrollUp].visible = m_buttons[ScrollDown].visible = state.shown;
    m_buttons[ScrollUp].enabled = state.upEnabled;
    m_buttons[ScrollDown].enabled = state.downEnabled;
}

bool PaneButtons::Considered(int id) const
{
    if (id == Collapse)
        return true;
    return m_buttons[id].visible && m_buttons[id].enabled;
}

bool PaneButtons::MouseMove(const QPoint& p)
{
    bool changed = false;
    for (PaneButton& b : m_buttons) {
        if (!Considered(b.id))
            continue;
        const bool inside = b.rect.contains(p);
        int next = b.state;
        // A Normal button never becomes pressed by moving; that takes a Press.
        if (b.state == PaneButton::Normal && inside)
            next = PaneButton::Hover;
        else if (b.state == PaneButton::Hover && !inside)
            next = PaneButton::Normal;
        else if (b.state == PaneButton::PressedInside && !inside)
            next = PaneButton::PressedOutside;
        else if (b.state == PaneButton::PressedOutside && inside)
            next = PaneButton::PressedInside;
        changed |= next != b.state;
        b.state = next;
    }
    return changed;
}

bool PaneButtons::MouseLeave()
{
    // Considered is not asked here, so a scroll button that was disabled while hovered also loses
    // its hover.
    bool changed = false;
    for (PaneButton& b : m_buttons) {
        if (b.state == PaneButton::PressedInside) {
            b.state = PaneButton::PressedOutside;
            changed = true;
        } else if (b.state == PaneButton::Hover) {
            b.state = PaneButton::Normal;
            changed = true;
        }
    }
    return changed;
}

int PaneButtons::Press(const QPoint& p)
{
    int step = 0;
    for (PaneButton& b : m_buttons) {
        if (!Considered(b.id))
            continue;
        if (!b.rect.contains(p)) {
            b.state = PaneButton::Normal;
            continue;
        }
        // A scroll button gives its step at once on the press, while collapse adds no step and is
        // reported by Release.
        b.state = PaneButton::PressedInside;
        if (b.id == ScrollUp)
            step -= PaneGeometry::ScrollStep;
        else if (b.id == ScrollDown)
            step += PaneGeometry::ScrollStep;
    }
    return step;
}

int PaneButtons::Release()
{
    int action = -1;
    // A scroll button that became disabled while held is released too, so it never stays pressed.
    for (PaneButton& b : m_buttons) {
        // The action is picked before the state is reset below, and the first match in id order
        // wins.
        if (b.state == PaneButton::PressedInside && Considered(b.id) && action < 0)
            action = b.id;
        if (b.state == PaneButton::PressedInside || b.state == PaneButton::PressedOutside)
            b.state = PaneButton::Normal;
    }
    return action;
}

bool PaneButtons::AnyPressed() const
{
    // Counts a button held with the mouse outside it too, unlike ScrollPressedInside.
    for (const PaneButton& b : m_buttons) {
        if (b.state == PaneButton::PressedInside || b.state == PaneButton::PressedOutside)
            return true;
    }
    return false;
}

bool PaneButtons::ScrollPressedInside() const
{
    return m_buttons[ScrollUp].state == PaneButton::PressedInside
        || m_buttons[ScrollDown].state == PaneButton::PressedInside;
}
