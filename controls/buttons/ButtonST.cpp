/*
 * Keeps the colours, icon ids, tooltip and hover flag of a push button and paints it through
 * ButtonFace instead of the widget style. Mouse, focus, window and visibility events end in
 * setHover, which asks for a repaint when the flag changes. paintEvent then gathers the state with
 * currentLook and draws background, border and content in that order. Derived classes can replace
 * the first two steps.
 */
#include "ButtonST.h"

#include "foundation/paint/IconTable.h"
#include "foundation/text/StringTable.h"
#include "foundation/paint/QtColor.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QToolTip>

namespace {
COLORREF paletteColor(QPalette::ColorRole role)
{
    // Reads the active group, so the colours do not depend on whether the window is active at that
    // moment.
    return FromQColor(QApplication::palette().color(QPalette::Active, role));
}
} // namespace

CButtonST::CButtonST(QWidget* parent)
    : CButtonST(QString(), parent)
{
}

CButtonST::CButtonST(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setFlat(true);
    setAttribute(Qt::WA_Hover, true);
    // Without tracking, moves arrive only while a mouse button is held, and mouseMoveEvent could
    // not light the button.
    setMouseTracking(true);
    SetDefaultColors(false);
}

CButtonST::~CButtonST() = default;

int CButtonST::SetColor(int index, COLORREF colour, bool repaint)
{
    // Negative indexes are refused with 3 as well.
    if (index < 0 || index >= BtnColorCount)
        return 3;
    m_colors[static_cast<size_t>(index)] = colour;
    if (repaint)
        update();
    return 0;
}

COLORREF CButtonST::GetColor(int index) const
{
    // An index out of range gives 0, which is also the value of black.
    return index >= 0 && index < BtnColorCount ? m_colors[static_cast<size_t>(index)] : 0;
}

void CButtonST::SetDefaultColors(bool repaint)
{
    const COLORREF face = paletteColor(QPalette::Button);
    const COLORREF text = paletteColor(QPalette::ButtonText);
    // The order follows ButtonColorIndex, background and caption in turn. The palette is read once
    // here; a later palette change needs another call.
    m_colors = {face, text, face, text, face, text};
    if (repaint)
        update();
}

void CButtonST::SetIcon(int iconId, int iconIdAtRest)
{
    FreeImages();
    m_iconId = iconId;
    m_iconIdAtRest = iconIdAtRest;
    update();
}

void CButtonST::FreeImages()
{
    // Requests no repaint, since paintEvent calls this while painting.
    m_iconId = 0;
    m_iconIdAtRest = 0;
}

void CButtonST::setIconDrawSize(const QSize& size)
{
    if (m_iconDrawSize == size)
        return;
    m_iconDrawSize = size;
    update();
}

void CButtonST::SetTooltipText(const QString& text, bool activate)
{
    // Only a null text is ignored; an empty one that is not null clears the tooltip.
    if (text.isNull())
        return;
    m_tooltip = text;
    m_tooltipActive = activate;
    setToolTip(activate ? text : QString());
}

void CButtonST::SetTooltipTextId(int stringId, bool activate)
{
    // An id that yields no text leaves the present tooltip in place.
    const QString text = LoadStringText(stringId);
    if (!text.isEmpty())
        SetTooltipText(text, activate);
}

void CButtonST::SetCheckBoxMode(bool on)
{
    if (m_checkBox == on)
        return;
    m_checkBox = on;
    // Qt itself toggles a checkable button on each click, so no click handler is needed here.
    setCheckable(on);
    update();
}

void CButtonST::SetCheck(int check, bool repaint)
{
    if (!m_checkBox)
        return;
    {
        // Setting the check is not a click: no toggled signal reaches the dialog.
        const QSignalBlocker blocker(this);
        setChecked(check != 0);
    }
    if (repaint)
        update();
}

int CButtonST::GetCheck() const
{
    return m_checkBox && isChecked() ? 1 : 0;
}

ButtonLook CButtonST::currentLook() const
{
    ButtonLook look;
    look.checkBox = m_checkBox;
    look.hover = m_hover;
    // A checked button counts as pressed even when the mouse is elsewhere, which gives it the
    // sunken border and hover colours.
    look.pressed = isDown() || (m_checkBox && isChecked());
    look.focused = hasFocus();
    look.disabled = !isEnabled();
    return look;
}

void CButtonST::setHover(bool on)
{
    // Mouse moves arrive in quick succession; returning on an unchanged flag avoids a repaint for
    // each.
    if (m_hover == on)
        return;
    m_hover = on;
    update();
}

void CButtonST::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ButtonLook look = currentLook();
    const QRect item = rect();
    OnDrawBackground(painter, item);
    // At rest the border step is skipped, so an override of OnDrawBorder is not called then.
    if (look.pressed || look.hover)
        OnDrawBorder(painter, item);

    QIcon icon;
    QSize iconSize;
    // With icon 5 and rest icon 7, the button shows 7 at rest or focused and 5 while hovered or
    // pressed. A rest icon without a main icon is not drawn.
    if (m_iconId != 0) {
        // The icon at rest serves only when set, and never while hovered or pressed.
        const int id = !look.hover && !look.pressed && m_iconIdAtRest != 0 ? m_iconIdAtRest : m_iconId;
        icon = LoadIconById(id);
        // Both ids are cleared, so later paints skip the lookup.
        if (icon.isNull())
            FreeImages(); // an icon that cannot be loaded is dropped until the next SetIcon
        else
            iconSize = m_iconDrawSize.isEmpty() ? IconDefaultSize(id) : m_iconDrawSize;
    }
    ButtonFace::paintContent(painter, item, look, m_colors, text(), icon, iconSize);
}

void CButtonST::OnDrawBackground(QPainter& painter, const QRect& rect)
{
    // The look is worked out again because overrides receive only the painter and the rectangle.
    ButtonFace::paintBackground(painter, rect, currentLook(), m_colors);
}

void CButtonST::OnDrawBorder(QPainter& painter, const QRect& rect)
{
    ButtonFace::paintBorder(painter, rect, currentLook());
}

void CButtonST::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    // A drag that enters the button does not light it.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        return;
    setHover(true);
}

void CButtonST::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    CancelHover();
}

void CButtonST::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    // While a mouse button is held, Qt keeps sending moves to the pressed widget even outside its
    // area, so the position must be checked. After a press is dragged out and back in, hover
    // returns only with a move after the left button is released.
    const bool inside = rect().contains(event->position().toPoint());
    if (!inside)
        CancelHover();
    else if (!m_hover && !(event->buttons() & Qt::LeftButton))
        setHover(true);
}

void CButtonST::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    // Clears the hover even if the mouse is still over the button; the next move without the left
    // button lights it again.
    CancelHover();
    // The application already names the widget that takes the focus.
    emit focusLost(QApplication::focusWidget());
}

void CButtonST::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // Losing the active window or being disabled need not bring a leave event, so the hover is
    // cleared here.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        CancelHover();
    else if (event->type() == QEvent::EnabledChange && !isEnabled())
        CancelHover();
}

void CButtonST::hideEvent(QHideEvent* event)
{
    QPushButton::hideEvent(event);
    // Otherwise the button could still look hovered when it is shown again.
    CancelHover();
}

bool CButtonST::event(QEvent* event)
{
    // Returning true also keeps the event from passing on to the parent, which might show its own
    // tooltip. The flag starts as false, so a text set through setToolTip alone is not shown.
    if (event->type() == QEvent::ToolTip && !m_tooltipActive)
        return true;
    return QPushButton::event(event);
}
