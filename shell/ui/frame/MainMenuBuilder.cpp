/*
 * Turns nested MenuEntry lists into Qt menus, and later searches, greys and replaces parts of
 * them. AddEntries stores each command's id in its action's data, and FindCommand and ApplyRights
 * read that id back when they walk the finished menus. The finance pop-up is recognised by the
 * object name BuildFinanceMenu gives it, so no pointer to it is kept here and each session can
 * have a new one.
 */
#include "MainMenuBuilder.h"

#include "AcceleratorTable.h"

#include <QMenu>
#include <QMenuBar>

namespace {
const char* const kFinanceName = "FinanceMenu";

// Searches depth first in menu order and returns the first match. An action that opens a pop-up is
// searched through but not compared itself.
QAction* findIn(const QList<QAction*>& actions, int command)
{
    for (QAction* action : actions) {
        if (QMenu* sub = action->menu()) {
            if (QAction* found = findIn(sub->actions(), command))
                return found;
        } else if (!action->isSeparator() && action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

// Pop-up titles keep their state even when everything inside them is greyed, and so does an action
// without an id in its data.
void applyTo(const QList<QAction*>& actions, const UserRights& rights, int userLevel)
{
    for (QAction* action : actions) {
        if (QMenu* sub = action->menu())
            applyTo(sub->actions(), rights, userLevel);
        else if (!action->isSeparator() && action->data().isValid())
            action->setEnabled(IsCommandAllowed(rights, userLevel, action->data().toInt()));
    }
}
} // namespace

void MainMenuBuilder::AddEntries(QMenu* menu, const QList<MenuEntry>& entries)
{
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Popup:
            AddEntries(menu->addMenu(entry.text), entry.children);
            break;
        case MenuEntry::Command:
            menu->addAction(WithAcceleratorHint(entry.text, entry.command))->setData(entry.command);
            break;
        }
    }
}

QMenuBar* MainMenuBuilder::BuildMenuBar(QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    for (const MenuEntry& top : MainMenuEntries())
        AddEntries(bar->addMenu(top.text), top.children);
    return bar;
}

QMenu* MainMenuBuilder::BuildFinanceMenu(QWidget* parent)
{
    const MenuEntry finance = FinanceMenuEntry();
    auto* menu = new QMenu(finance.text, parent);
    menu->setObjectName(QLatin1String(kFinanceName));
    AddEntries(menu, finance.children);
    return menu;
}

QMenu* MainMenuBuilder::FinanceMenu(const QMenuBar* bar)
{
    for (QAction* action : bar->actions()) {
        if (action->menu() && action->menu()->objectName() == QLatin1String(kFinanceName))
            return action->menu();
    }
    return nullptr;
}

// `finance` must not be the pop-up already on the bar, because that one is deleted first. A new
// one that merely has the bar as its parent is not among the bar's actions, so the removal does
// not find it.
void MainMenuBuilder::InstallFinanceMenu(QMenuBar* bar, QMenu* finance)
{
    RemoveFinanceMenu(bar);
    // Read after the removal, so that index 1 is the second of the remaining menus: with A, B and
    // C the pop-up lands between A and B. With fewer than two menus `before` is null, and the
    // pop-up is appended.
    const QList<QAction*> actions = bar->actions();
    QAction* before = actions.size() > 1 ? actions[1] : nullptr;
    bar->insertMenu(before, finance);
}

bool MainMenuBuilder::RemoveFinanceMenu(QMenuBar* bar)
{
    QMenu* finance = FinanceMenu(bar);
    if (!finance)
        return false;
    bar->removeAction(finance->menuAction());
    // The pop-up's actions go with it, so a pointer FindCommand returned for one of them ends
    // here.
    delete finance;
    return true;
}

void MainMenuBuilder::ApplyRights(QMenuBar* bar, const UserRights& rights, int userLevel)
{
    applyTo(bar->actions(), rights, userLevel);
}

void MainMenuBuilder::ApplyRights(QMenu* menu, const UserRights& rights, int userLevel)
{
    applyTo(menu->actions(), rights, userLevel);
}

QAction* MainMenuBuilder::FindCommand(const QMenuBar* bar, int command)
{
    return findIn(bar->actions(), command);
}
