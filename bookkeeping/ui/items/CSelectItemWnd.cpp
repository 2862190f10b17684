/*
 * Draws and drives a one-line item chooser whose state lives in m_model. The pop-up is given a
 * pointer to that same model, is created at the first drop-down and reused afterwards, and reports
 * back through its signals. Colours set before it exists are kept in members. settingsRequested is
 * the sole signal, so a new choice is not announced; callers read it back through GetItemCode or
 * Model.
 */
#include "CSelectItemWnd.h"

#include "CItemListWnd.h"
#include "CItemWnd.h"
#include "controls/base/Draw3dRect.h"
#include "controls/base/FieldPainting.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

CSelectItemWnd::CSelectItemWnd(QWidget* parent)
    : QWidget(parent),
      m_buttonBack(CachedSystemColors().controlFace),
      m_listBack(CachedSystemColors().controlWindow),
      m_settingsColour(CachedSystemColors().controlFace)
{
    setObjectName(QStringLiteral("SelectItemWnd"));
    setFocusPolicy(Qt::StrongFocus);
    setFont(DefaultGuiFont());
}

CSelectItemWnd::~CSelectItemWnd() = default;

QSize CSelectItemWnd::sizeHint() const
{
    return QSize(140, fontMetrics().height() + 8);
}

void CSelectItemWnd::AddItem(const QString& code, const QString& name, const QString& typeName, COLORREF colour)
{
    m_model.AddItem(code, name, typeName, colour);
}

void CSelectItemWnd::SetCurSel(int index, bool preferRemembered)
{
    m_model.SetCurSel(index, preferRemembered);
    update();
}

bool CSelectItemWnd::SelectByCode(const QString& code)
{
    const bool found = m_model.SelectByCode(code);
    update();
    return found;
}

void CSelectItemWnd::ResetContent()
{
    m_model.ResetContent();
    // The pop-up's list works on the same model, so it has to measure itself again once the
    // entries are gone.
    if (m_popup)
        m_popup->List()->Remeasure();
    update();
}

void CSelectItemWnd::SetColors(COLORREF back, COLORREF button)
{
    m_buttonBack = back;
    m_listBack = back;
    m_settingsColour = button;
    if (m_popup)
        m_popup->SetColors(back, button);
}

void CSelectItemWnd::ShowSettingsButton(bool show)
{
    m_showButton = show;
}

bool CSelectItemWnd::IsDroppedDown() const
{
    return m_popup && m_popup->isVisible();
}

void CSelectItemWnd::DropDown()
{
    // The settings button choice is read here once; colours set later reach the pop-up through
    // SetColors.
    if (!m_popup) {
        m_popup = new CItemWnd(&m_model, m_showButton, this);
        m_popup->SetColors(m_listBack, m_settingsColour);
        connect(m_popup, &CItemWnd::chosen, this, &CSelectItemWnd::onChosen);
        connect(m_popup, &CItemWnd::settingsRequested, this, [this] { emit settingsRequested(this); });
        // Closing the pop-up also ends the pressed look, whether or not the field sees the mouse
        // release.
        connect(m_popup, &CItemWnd::closed, this, [this] {
            m_pressed = false;
            update();
        });
    }
    syncHighlight();
    m_popup->Open(QRect(mapToGlobal(QPoint(0, 0)), size()));
    update();
}

void CSelectItemWnd::syncHighlight()
{
    // Index -1 asks the model for the chosen entry. With duplicate codes the first match is
    // highlighted; with no match the highlight stays where it was.
    const QString chosen = m_model.GetItemCode(-1);
    for (int i = 0; i < m_model.GetItemCount(); ++i) {
        if (m_model.GetItemCode(i) == chosen) {
            m_model.SetHighlight(i);
            return;
        }
    }
}

void CSelectItemWnd::onChosen(int index)
{
    // A negative index means nothing was chosen, so the highlight returns to the entry still in
    // force.
    if (index >= 0)
        m_model.SetCurSel(index, false);
    else
        syncHighlight();
    setFocus(Qt::PopupFocusReason);
    update();
}

void CSelectItemWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool focused = hasFocus();
    const QRect face = rect();
    painter.fillRect(face, focused ? ToQColor(CachedSystemColors().selection) : ToQColor(CachedSystemColors().controlWindow));
    Draw3dRect(painter, face, RGB(128, 128, 128), RGB(255, 255, 255));
    painter.setPen(focused ? Qt::white : Qt::black);
    painter.setFont(font());
    painter.drawText(face.adjusted(3, 1, -ButtonWidth - 2, -1), Qt::AlignVCenter | Qt::TextSingleLine,
                     m_model.GetItemName(-1));
    // At a width of 140, face.right() is 139, so the 15-pixel button covers columns 124 to 138 and
    // leaves 139 to the frame; the text rectangle ends at 122.
    const QRect button(face.right() - ButtonWidth, face.top() + 1, ButtonWidth, face.height() - 2);
    FieldPainting::DrawDropButton(painter, button, m_buttonBack, m_pressed, isEnabled());
}

void CSelectItemWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (rect().adjusted(1, 1, -1, -1).contains(event->position().toPoint())) {
        m_pressed = true;
        DropDown();
    }
}

void CSelectItemWnd::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    update();
    QWidget::mouseReleaseEvent(event);
}

void CSelectItemWnd::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // Wheel up steps towards the start: from index 4 a delta of 120 asks for 3 and a delta of -120
    // for 5. The bounds are left to the model.
    if (delta != 0)
        SetCurSel(m_model.CurrentIndex() + (delta > 0 ? -1 : 1), false);
    // Accepted even for a zero delta, so that a scrolling parent does not move too.
    event->accept();
}

void CSelectItemWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down) {
        DropDown();
        event->accept();
        return;
    }
    // The base class ignores other keys, so they travel on to the dialog.
    QWidget::keyPressEvent(event);
}

void CSelectItemWnd::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void CSelectItemWnd::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
