#include "PimModule.h"

#include "pim/ui/CCtrlWndDiary.h"
#include "pim/ui/CCtrlWndPerson.h"

#include "controls/base/MenuResource.h"
#include "shell/ModuleRegistry.h"

#include <QMenu>

namespace {
// A list's menu: add, change, delete and sort.
MenuFiller listMenu(const QString& title)
{
    return [title](QMenu& menu) {
        menu.setTitle(title);
        AddMenuCommand(menu, 701, QStringLiteral("新增..."));
        AddMenuCommand(menu, 32887, QStringLiteral("更改..."));
        AddMenuCommand(menu, 32888, QStringLiteral("删除"));
        menu.addSeparator();
        AddMenuCommand(menu, 744, QStringLiteral("排序..."));
    };
}

void registerMenus()
{
    RegisterMenuResource(742, listMenu(QStringLiteral("通讯录"))); // the address table
    RegisterMenuResource(745, listMenu(QStringLiteral("类别")));   // the person categories
    RegisterMenuResource(CCtrlWndDiary::DiaryListMenu, [](QMenu& menu) {
        menu.setTitle(QStringLiteral("电子日记"));
        AddMenuCommand(menu, 744, QStringLiteral("排序..."));
        AddMenuCommand(menu, 769, QStringLiteral("导出"));
        menu.addSeparator();
        AddMenuCommand(menu, 32887, QStringLiteral("编辑..."));
        AddMenuCommand(menu, 32888, QStringLiteral("删除"));
        AddMenuCommand(menu, 32889, QStringLiteral("更改属性..."));
    });
}
} // namespace

void RegisterPimModule(ModuleRegistry& registry)
{
    registerMenus();
    registry.RegisterPanel(PanelKind::Person, [] { return std::make_unique<CCtrlWndPerson>(); });
    registry.RegisterPanel(PanelKind::Diary, [] { return std::make_unique<CCtrlWndDiary>(); });
}
