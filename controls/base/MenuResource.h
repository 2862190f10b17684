#pragma once
// Context menus by number: the modules register how each menu is filled, and windows load a
// fresh copy by its number. Each action carries its command id in QAction::data().
#include <QString>
#include <functional>

class QMenu;
class QWidget;

using MenuFiller = std::function<void(QMenu& menu)>;

// Replaces an earlier registration of the same number.
void RegisterMenuResource(unsigned menuId, MenuFiller fill);
bool HasMenuResource(unsigned menuId);
// A new menu owned by parent, or nullptr when the number is not registered.
QMenu* LoadMenuResource(unsigned menuId, QWidget* parent);
// Adds an item that carries its command id.
void AddMenuCommand(QMenu& menu, unsigned commandId, const QString& text);
