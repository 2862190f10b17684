#pragma once
// Builds the main window's menu bar and finance pop-up from their entries, and greys what the
// user's rights do not allow. Every command action carries its id in QAction::data(); the
// frame connects QMenuBar::triggered to its command routing.
//
// At session start:   bar = BuildMenuBar(frame); finance = BuildFinanceMenu(bar);
//                      InstallFinanceMenu(bar, finance); ApplyRights(bar, rights, level);
// At session end:      RemoveFinanceMenu(bar);
#include "MainMenuLayout.h"
#include "UserRights.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MainMenuBuilder
{
public:
    static QMenuBar* BuildMenuBar(QWidget* parent);
    static QMenu* BuildFinanceMenu(QWidget* parent);
    static void AddEntries(QMenu* menu, const QList<MenuEntry>& entries);

    // Puts the finance pop-up second on the bar; one that is there already is removed and
    // deleted first, so a new session never shows two.
    static void InstallFinanceMenu(QMenuBar* bar, QMenu* finance);
    // Removes and deletes the finance pop-up; false when there was none.
    static bool RemoveFinanceMenu(QMenuBar* bar);
    static QMenu* FinanceMenu(const QMenuBar* bar);

    // Enables each command of the bar (its pop-ups included) that the user may run and greys
    // the others.
    static void ApplyRights(QMenuBar* bar, const UserRights& rights, int userLevel);
    static void ApplyRights(QMenu* menu, const UserRights& rights, int userLevel);

    // The command action with that id, searched through every pop-up; null when none.
    static QAction* FindCommand(const QMenuBar* bar, int command);
};
