#include "PimModule.h"

#include "pim/ui/CCtrlWndPerson.h"

#include "controls/MenuResource.h"
#include "shell/ModuleRegistry.h"

#include <QMenu>

namespace {
void registerMenus()
{
    // 742: the address table; 745: the person categories.
    RegisterMenuResource(742, [](QMenu& menu) {
        menu.setTitle(QStringLiteral("通讯录"));
        AddMenuCommand(menu, 701, QStringLiteral("新增..."));
        AddMenuCommand(menu, 32887, QStringLiteral("更改..."));
        AddMenuCommand(menu, 32888, QStringLiteral("删除"));
        menu.addSeparator();
        AddMenuCommand(menu, 744, QStringLiteral("排序..."));
    });
    RegisterMenuResource(745, [](QMenu& menu) {
        menu.setTitle(QStringLiteral("类别"));
        AddMenuCommand(menu, 701, QStringLiteral("新增..."));
        AddMenuCommand(menu, 32887, QStringLiteral("更改..."));
        AddMenuCommand(menu, 32888, QStringLiteral("删除"));
        menu.addSeparator();
        AddMenuCommand(menu, 744, QStringLiteral("排序..."));
    });
}
} // namespace

void RegisterPimModule(ModuleRegistry& registry)
{
    registerMenus();
    registry.RegisterPanel(PanelKind::Person, [] { return std::make_unique<CCtrlWndPerson>(); });
}
