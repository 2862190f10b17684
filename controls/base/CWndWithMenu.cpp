/*
 * Gives a window a context menu that opens on a right-button release, and can pass wheel turns to
 * a neighbour. SetMenu loads the menu and connects its actions; a chosen command goes first to the
 * command router and then out as menuCommand. The router and the menu colours are static, shared
 * by all windows, while the menu and the relay switch belong to each window.
 */
#include "CWndWithMenu.h"

#include "controls/bars/MenuEx.h"
#include "MenuResource.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/paint/SystemColors.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

struct MenuColors
{
    COLORREF back;
    COLORREF other;
    // While false, the colour getters fall back to the system menu colours.
    bool set = false;
};

MenuColors& menuColors()
{
    static MenuColors colors{0, 0, false};
    return colors;
}

std::function<void(unsigned)>& commandRouter()
{
    static std::function<void(unsigned)> router;
    return router;
}

} // namespace

CWndWithMenu::CWndWithMenu(QWidget* parent) : QWidget(parent), m_menuEx(new CMenuEx(this)) {}

CWndWithMenu::~CWndWithMenu()
{
    m_menuEx->FreeItems();
    delete m_menu;
}

void CWndWithMenu::SetMenu(unsigned menuId)
{
    if (menuId == m_menuId)
        return;
    // The converted items are freed while the menu they were made from still exists; the
    // destructor keeps the same order.
    m_menuEx->FreeItems();
    delete m_menu;
    m_menu = nullptr;
    // The number is kept even if loading fails, so a second call with it returns early without
    // another try.
    m_menuId = menuId;
    if (menuId == 0)
        return;
    m_menu = LoadMenuResource(menuId, this);
    if (!m_menu)
        return;
    m_menu->setObjectName(QString::number(menuId));
    connect(m_menu, &QMenu::triggered, this, [this](QAction* action) {
        bool ok = false;
        // Actions without a numeric id, such as submenu titles, give ok = false and send no
        // command.
        const unsigned id = action->data().toUInt(&ok);
        if (!ok)
            return;
        if (commandRouter())
            commandRouter()(id);
        emit menuCommand(id);
    });
}

void CWndWithMenu::EnableMenuItem(unsigned commandId, bool enable)
{
    if (!m_menu)
        return;
    // The search is recursive and so reaches submenus. Missing data converts to 0, hence the
    // separator test when commandId is 0.
    for (QAction* action : m_menu->findChildren<QAction*>())
        if (action->data().toUInt() == commandId && !action->isSeparator())
            action->setEnabled(enable);
}

void CWndWithMenu::SetMenuColors(COLORREF back, COLORREF other)
{
    menuColors() = {back, other, true};
}

COLORREF CWndWithMenu::GetMenuBackColor()
{
    return menuColors().set ? menuColors().back : CachedSystemColors().menuBack;
}

COLORREF CWndWithMenu::GetMenuOtherColor()
{
    return menuColors().set ? menuColors().other : CachedSystemColors().menuSecond;
}

void CWndWithMenu::SetCommandRouter(std::function<void(unsigned)> router)
{
    commandRouter() = std::move(router);
}

void CWndWithMenu::showContextMenu(const QPoint& globalPos)
{
    if (!m_menu)
        return;
    // Owner-drawn items in the program-wide menu colours, converted afresh for each showing.
    m_menuEx->FreeItems();
    m_menuEx->ConvertPopupMenu(m_menu);
    m_menuEx->SetMenuBackground(m_menu, GetMenuBackColor(), GetMenuOtherColor());
    // popup() returns at once; the choice arrives later through the triggered connection.
    m_menu->popup(globalPos);
}

void CWndWithMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && m_menu)
        showContextMenu(event->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(event);
}

QWidget* CWndWithMenu::relayTarget(const QWheelEvent* event) const
{
    if (!m_wheelRelay || !parentWidget())
        return nullptr;
    QWidget* under = QApplication::widgetAt(event->globalPosition().toPoint());
    // Over this window or one of its children the turn is its own and needs no relay.
    if (!under || under == this || isAncestorOf(under))
        return nullptr;
    return parentWidget()->isAncestorOf(under) ? under : nullptr;
}

bool CWndWithMenu::wheelBelongsElsewhere(const QWheelEvent* event) const
{
    // Wider than relayTarget: it is also true over a window outside the parent, where the turn is
    // neither relayed nor used here.
    if (!m_wheelRelay)
        return false;
    QWidget* under = QApplication::widgetAt(event->globalPosition().toPoint());
    return under && under != this && !isAncestorOf(under);
}

bool CWndWithMenu::relayWheel(QWheelEvent* event)
{
    QWidget* target = relayTarget(event);
    if (!target)
        return false;
    const QPointF global = event->globalPosition();
    // The local position is mapped to the target, but the global one stays, so a target of this
    // class finds itself under the cursor and does not relay again.
    QWheelEvent copy(target->mapFromGlobal(global), global, event->pixelDelta(), event->angleDelta(),
                     event->buttons(), event->modifiers(), event->phase(), event->inverted());
    QApplication::sendEvent(target, &copy);
    return true;
}

void CWndWithMenu::wheelEvent(QWheelEvent* event)
{
    if (relayWheel(event))
        event->accept();
    else
        QWidget::wheelEvent(event);
}
