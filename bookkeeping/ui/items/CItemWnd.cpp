/*
 * Frames the item list and the optional settings button in a popup and passes their outcome to the
 * owner. Open measures the rows, sizes the window from them, shows it and then lays the list out.
 * A choice or the button hides the popup before emitting, and hideEvent emits closed, so the owner
 * gets closed ahead of chosen or settingsRequested. A popup dismissed by a click elsewhere emits
 * closed alone.
 */
#include "CItemWnd.h"

#include "CItemListWnd.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>

CItemWnd::CItemWnd(ItemChoiceModel* model, bool showButton, QWidget* owner)
    : QWidget(owner, Qt::Popup),
      m_model(model),
      m_list(new CItemListWnd(model, this))
{
    setObjectName(QStringLiteral("ItemWnd"));
    setAttribute(Qt::WA_NoMouseReplay); // a click on the field closes the list, no more
    setFocusProxy(m_list);
    connect(m_list, &CItemListWnd::chosen, this, [this](int index) {
        hide();
        emit chosen(index);
    });
    if (showButton) {
        m_button = new CButtonST(QStringLiteral("设  置"), this);
        m_button->setObjectName(QString::number(SettingsButtonId));
        m_button->setFont(DefaultGuiFont());
        // The button takes no focus, so keys keep going to the list.
        m_button->setFocusPolicy(Qt::NoFocus);
        connect(m_button, &QPushButton::clicked, this, [this] {
            hide();
            emit settingsRequested();
        });
    }
}

void CItemWnd::SetColors(COLORREF back, COLORREF button)
{
    m_back = back;
    if (m_button)
        SetButtonBackColor(m_button, button);
    update();
}

void CItemWnd::Open(const QRect& fieldScreenRect)
{
    m_list->Remeasure();
    bool scrolls = false;
    setGeometry(ItemChoiceModel::PopupRect(fieldScreenRect, m_list->Metrics(), m_button != nullptr, &scrolls));
    show();
    // The list gets its size in resizeEvent, which Qt delivers to a hidden window on show, so its
    // rows are laid out after that.
    m_list->Relayout();
    activateWindow();
    m_list->setFocus(Qt::PopupFocusReason);
}

void CItemWnd::resizeEvent(QResizeEvent*)
{
    const int band = m_button ? ItemChoiceModel::ButtonBand : 0;
    m_list->setGeometry(0, 0, width(), height() - band);
    if (m_button)
        m_button->setGeometry(10, height() - 32, 80, 25);
}

void CItemWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_back));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CItemWnd::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit closed();
}
