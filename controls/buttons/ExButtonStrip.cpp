/*
 * Keeps the buttons in the order they were added and runs the hover, press and release rules on
 * them. The hovered and pressed buttons are recorded twice, as an index here and as a flag in the
 * button for the painter, and both must change together. Rectangles are stored relative to an
 * origin and shifted by windowRect for hit tests, so setOrigins has to be called before mouse
 * input if the corners are not at zero.
 */
#include "ExButtonStrip.h"

ExButtonStrip::ExButtonStrip(LinkSizing sizing)
    : m_sizing(sizing)
{
}

void ExButtonStrip::setOrigins(const QPoint& plain, const QPoint& placed)
{
    m_plainOrigin = plain;
    m_placedOrigin = placed;
}

int ExButtonStrip::indexOf(unsigned id) const
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].id == id)
            return i;
    }
    return -1;
}

const ExButton* ExButtonStrip::find(unsigned id) const
{
    const int i = indexOf(id);
    return i < 0 ? nullptr : &m_buttons[i];
}

QRect ExButtonStrip::linkRect(const QString& text, int left, int top, int right, int bottom) const
{
    // Without a measure, QSize() has width and height -1, and both sizings then give an empty
    // rectangle.
    const QSize size = m_measure ? m_measure(text) : QSize();
    if (m_sizing == LinkSizing::TextBox)
        return QRect(left, top, size.width(), size.height());
    // With left 10 and right 100, a text 40 wide ends the link at 50, while one 120 wide is cut at
    // 100.
    return RectFromEdges(left, top, qMin(right, left + size.width()), bottom);
}

// Resets flags and indices together. An index left over after the list is emptied would point
// outside it at the next mouse event.
void ExButtonStrip::clearMouseState()
{
    for (ExButton& b : m_buttons)
        b.flags &= ~(ExButton::PressedFlag | ExButton::HoveredFlag);
    m_hovered = -1;
    m_pressed = -1;
}

bool ExButtonStrip::AddButton(unsigned id, const QString& text, int left, int top, int right, int bottom, int kind,
                              bool placed)
{
    // Ids must be unique, because every lookup by id stops at the first match.
    if (indexOf(id) >= 0)
        return false;
    ExButton button;
    button.id = id;
    button.text = text;
    // The kind sits in bits 8 and 9, just below the checked flag 0x400. A placed link, kind 3,
    // gets 0x300 | 0x3 | 0x4 = 0x307; a kind above 3 is cut to its low two bits, so 5 becomes 1.
    button.flags = (unsigned(kind & 3) << 8) | ExButton::CreatedFlags | (placed ? ExButton::PlacedFlag : 0);
    button.rect = button.kind() == ExButtonLink ? linkRect(text, left, top, right, bottom)
                                                : RectFromEdges(left, top, right, bottom);
    // Adding a button also drops a press in progress, so the release that follows yields no
    // command.
    clearMouseState();
    m_buttons.append(button);
    return true;
}

void ExButtonStrip::RemoveAllButtons()
{
    m_buttons.clear();
    clearMouseState();
}

bool ExButtonStrip::SetButtonText(unsigned id, const QString& text)
{
    const int i = indexOf(id);
    if (i < 0)
        return false;
    m_buttons[i].text = text;
    return true;
}

std::optional<QString> ExButtonStrip::GetButtonText(unsigned id) const
{
    const ExButton* b = find(id);
    if (!b)
        return std::nullopt;
    return b->text;
}

bool ExButtonStrip::SetButtonRect(unsigned id, int left, int top, int right, int bottom)
{
    const int i = indexOf(id);
    if (i < 0)
        return false;
    ExButton& b = m_buttons[i];
    if (b.kind() == ExButtonLink) {
        const QSize text = m_measure ? m_measure(b.text) : QSize();
        b.rect = RectFromEdges(left, top, qMin(right, left + text.width()), bottom);
    } else {
        b.rect = RectFromEdges(left, top, right, bottom);
    }
    return true;
}

bool ExButtonStrip::SetCheck(unsigned id, bool checked)
{
    const int i = indexOf(id);
    if (i < 0 || !m_buttons[i].isCheckKind())
        return false;
    if (checked)
        m_buttons[i].flags |= ExButton::CheckedFlag;
    else
        m_buttons[i].flags &= ~ExButton::CheckedFlag;
    return true;
}

int ExButtonStrip::GetCheck(unsigned id) const
{
    const ExButton* b = find(id);
    if (!b || !b->isCheckKind())
        return 0;
    return b->isChecked() ? 1 : 2;
}

QRect ExButtonStrip::windowRect(const ExButton& button) const
{
    return button.rect.translated(button.isPlaced() ? m_placedOrigin : m_plainOrigin);
}

// Overlapping rectangles go to the button added first. The kind is not looked at, so a hidden
// check button can be hit although it is not drawn.
int ExButtonStrip::buttonAt(const QPoint& point) const
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (windowRect(m_buttons[i]).contains(point))
            return i;
    }
    return -1;
}

bool ExButtonStrip::isLinkAt(const QPoint& point) const
{
    const int i = buttonAt(point);
    return i >= 0 && m_buttons[i].kind() == ExButtonLink;
}

bool ExButtonStrip::mouseMove(const QPoint& point)
{
    // While a press is pending the hover stays as it was; the first move after the release brings
    // it up to date.
    if (m_pressed >= 0)
        return false;
    const int hit = buttonAt(point);
    // This also covers moving over empty space, where both are -1, and spares the repaint.
    if (hit == m_hovered)
        return false;
    if (m_hovered >= 0)
        m_buttons[m_hovered].flags &= ~ExButton::HoveredFlag;
    if (hit >= 0)
        m_buttons[hit].flags |= ExButton::HoveredFlag;
    m_hovered = hit;
    return true;
}

bool ExButtonStrip::mousePress(const QPoint& point)
{
    const int hit = buttonAt(point);
    if (hit < 0)
        return false;
    // A second press can arrive before a release. Clearing the old flag first leaves at most one
    // button pressed.
    if (m_pressed >= 0)
        m_buttons[m_pressed].flags &= ~ExButton::PressedFlag;
    m_buttons[hit].flags |= ExButton::PressedFlag;
    m_pressed = hit;
    return true;
}

ExButtonStrip::Release ExButtonStrip::mouseRelease(const QPoint& point)
{
    Release result;
    if (m_pressed < 0)
        return result;
    // Set wherever the mouse was released, since the pressed look has to go even when there is no
    // command.
    result.handled = true;
    ExButton& pressed = m_buttons[m_pressed];
    // Released elsewhere, even over a check box, the press is simply dropped: the owner keeps
    // the check marks and would not learn of a flip made here.
    if (buttonAt(point) == m_pressed)
        result.command = pressed.id & 0xFFFF;
    pressed.flags &= ~ExButton::PressedFlag;
    m_pressed = -1;
    return result;
}
