/*
 * Maps menu numbers to fill functions and runs the matching one on a new QMenu at each load.
 */
#include "MenuResource.h"

#include <QAction>
#include <QHash>
#include <QMenu>

namespace {

QHash<unsigned, MenuFiller>& fillers()
{
    // Created on first use, so registrations made during static initialisation already find it.
    static QHash<unsigned, MenuFiller> table;
    return table;
}

} // namespace

void RegisterMenuResource(unsigned menuId, MenuFiller fill)
{
    fillers().insert(menuId, std::move(fill));
}

bool HasMenuResource(unsigned menuId)
{
    return fillers().contains(menuId);
}

QMenu* LoadMenuResource(unsigned menuId, QWidget* parent)
{
    const auto it = fillers().constFind(menuId);
    // An empty function also yields nullptr, since calling it would throw.
    if (it == fillers().constEnd() || !*it)
        return nullptr;
    auto* menu = new QMenu(parent);
    (*it)(*menu);
    return menu;
}

void AddMenuCommand(QMenu& menu, unsigned commandId, const QString& text)
{
    QAction* action = menu.addAction(text);
    action->setData(commandId);
}
