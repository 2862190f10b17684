/*
 * Gives one shared MenuExStyle to a menu and, by recursion, to its submenus. Each converted widget
 * is remembered so that FreeItems can take the style back. The style reads the painter, the
 * colours and the top-level set from this object whenever Qt measures or paints.
 */
#include "MenuEx.h"

#include "MenuExStyle.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/SystemColors.h"

#include <QMenu>
#include <QMenuBar>

CMenuEx::CMenuEx(QObject* parent)
    : QObject(parent)
    , m_painter(DefaultGuiFont())
    , m_style(new MenuExStyle(*this))
{
    const COLORREF menu = CachedSystemColors().menuSecond;
    m_colors = {0x000000, menu, menu};
}

CMenuEx::~CMenuEx()
{
    // The widgets must let go of the style before it is deleted, as QWidget::setStyle does not
    // take ownership.
    FreeItems();
    delete m_style;
}

void CMenuEx::FreeItems()
{
    for (const QPointer<QWidget>& w : m_converted) {
        // A destroyed menu reads as null here, and one that was given another style since keeps
        // it.
        if (w && w->style() == m_style)
            w->setStyle(nullptr);
    }
    m_converted.clear();
    m_topLevel.clear();
}

void CMenuEx::ConvertMenu(QMenuBar* bar)
{
    FreeItems();
    convert(bar, 0);
}

void CMenuEx::ConvertMenu(QMenu* menu)
{
    FreeItems();
    convert(menu, 0);
}

void CMenuEx::ConvertPopupMenu(QMenu* menu)
{
    convert(menu, 1);
}

void CMenuEx::convert(QWidget* menu, int level)
{
    if (!menu)
        return;
    menu->setStyle(m_style);
    menu->setFont(m_painter.font());
    m_converted.append(menu);
    if (level == 0)
        m_topLevel.insert(menu);
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu())
            convert(sub, level + 1);
    }
}

void CMenuEx::SetMenuBackground(QWidget* menu, COLORREF back, COLORREF highlight)
{
    m_colors.back = back;
    m_colors.highlight = highlight;
    if (menu)
        menu->update();
}

bool CMenuEx::isTopLevelMenu(const QWidget* menu) const
{
    return qobject_cast<const QMenuBar*>(menu) || m_topLevel.contains(menu);
}
