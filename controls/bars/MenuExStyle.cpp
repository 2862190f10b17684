/*
 * Routes Qt's requests for menu sizes and painting to the owner's MenuItemPainter and leaves the
 * rest to QProxyStyle. Measuring and painting derive kind and level in the same way, so an item is
 * painted by the rules it was measured with. Colours are read from the owner at each call, so a
 * change shows at the next repaint.
 */
#include "MenuExStyle.h"

#include "MenuEx.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {
MenuItemKind kindOf(const QStyleOptionMenuItem& item)
{
    switch (item.menuItemType) {
    case QStyleOptionMenuItem::Separator:
        return MenuItemKind::Separator;
    case QStyleOptionMenuItem::SubMenu:
        return MenuItemKind::SubMenu;
    // Whatever is neither separator nor submenu is painted as a command.
    default:
        return MenuItemKind::Command;
    }
}

MenuItemState stateOf(const QStyleOptionMenuItem& item)
{
    MenuItemState s;
    s.selected = item.state & QStyle::State_Selected;
    // An item that cannot be checked gets no tick, whatever its checked flag says.
    s.checked = item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked;
    s.greyed = !(item.state & QStyle::State_Enabled);
    return s;
}
} // namespace

MenuExStyle::MenuExStyle(const CMenuEx& owner)
    : m_owner(owner)
{
}

QSize MenuExStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const
{
    // The cast gives null for an option of another type, which then goes to the base class.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item && (type == CT_MenuItem || type == CT_MenuBarItem)) {
        // A menu bar item is top level by its type alone, an item of a menu only when that menu
        // was converted at level 0.
        const MenuLevel level = type == CT_MenuBarItem || m_owner.isTopLevelMenu(widget) ? MenuLevel::TopLevel
                                                                                         : MenuLevel::PopUp;
        // Of Qt's proposed size only the width is passed on, and only a separator uses it.
        return m_owner.itemPainter().measure(item->text, kindOf(*item), level, size.width());
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void MenuExStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    switch (element) {
    case CE_MenuItem:
    case CE_MenuBarItem:
        if (item) {
            const MenuLevel level = element == CE_MenuBarItem || m_owner.isTopLevelMenu(widget) ? MenuLevel::TopLevel
                                                                                                : MenuLevel::PopUp;
            const MenuItemState state = stateOf(*item);
            m_owner.itemPainter().paint(*painter, item->rect, item->text, kindOf(*item), level, state,
                                        m_owner.colors());
            return;
        }
        break;
    case CE_MenuEmptyArea:
    case CE_MenuBarEmptyArea:
        // Fills the part of the menu that no item covers, so that it matches the items'
        // background.
        painter->fillRect(option->rect, ToQColor(m_owner.colors().back));
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void MenuExStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    switch (element) {
    case PE_PanelMenu:
    case PE_PanelMenuBar:
        painter->fillRect(option->rect, ToQColor(m_owner.colors().back));
        return;
    case PE_FrameMenu:
        painter->save();
        painter->setPen(QColor(0x80, 0x80, 0x80));
        painter->setBrush(Qt::NoBrush);
        // A one pixel pen draws one pixel beyond the rectangle's width and height: a 100 x 50
        // frame needs a 99 x 49 rectangle to stay inside.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

int MenuExStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuPanelWidth:
        // This one pixel is the room for the line drawn for PE_FrameMenu.
        return 1;
    case PM_MenuHMargin:
        return 1;
    case PM_MenuVMargin:
        return 2;
    case PM_MenuBarPanelWidth:
    case PM_MenuBarVMargin:
    case PM_MenuBarHMargin:
        return 0;
    case PM_MenuBarItemSpacing:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}
