/*
 * Registers the module's context menus, panels and services with the shell. A menu goes in as a
 * number and a function that fills a QMenu, with listMenu and addressMenu supplying the common
 * parts. Panels go in as factories, while the reminder service is created during registration
 * itself. Menu numbers and command numbers are separate sets that overlap: 744 is both a menu and
 * the sort command, 745 both a menu and the print command.
 */
#include "PimModule.h"

#include "pim/ui/CCtrlWndCalendar.h"
#include "pim/ui/CCtrlWndDiary.h"
#include "pim/ui/CCtrlWndEvent.h"
#include "pim/ui/CCtrlWndGoods.h"
#include "pim/ui/CCtrlWndNoteBook.h"
#include "pim/ui/CCtrlWndPerson.h"
#include "pim/ui/PimHomeServices.h"
#include "pim/ui/PimReminderService.h"

#include "controls/base/MenuResource.h"
#include "shell/ModuleRegistry.h"

#include <QMenu>

namespace {
// A list's menu: add, change, delete and sort.
MenuFiller listMenu(const QString& title)
{
    // The title is captured by value because the filler outlives this call. The filler can be
    // registered as it stands or run at once to start a longer menu.
    return [title](QMenu& menu) {
        menu.setTitle(title);
        AddMenuCommand(menu, 701, QStringLiteral("新增..."));
        AddMenuCommand(menu, 32887, QStringLiteral("更改..."));
        AddMenuCommand(menu, 32888, QStringLiteral("删除"));
        menu.addSeparator();
        AddMenuCommand(menu, 744, QStringLiteral("排序..."));
    };
}

// The address book's card and field list.
void addressMenu(QMenu& menu, const QList<QPair<int, const char*>>& entries)
{
    menu.setTitle(QStringLiteral("通讯录"));
    for (const auto& [id, text] : entries) {
        // An id of 0 marks a separator and its text is ignored, so no command in these lists can
        // be numbered 0.
        if (id == 0)
            menu.addSeparator();
        else
            AddMenuCommand(menu, id, QString::fromUtf8(text));
    }
}

void registerMenus()
{
    RegisterMenuResource(742, [](QMenu& menu) { // the address table
        // Both calls append to the same menu, so the paged view entry follows sort directly, with
        // no separator between them.
        listMenu(QStringLiteral("通讯录"))(menu);
        addressMenu(menu, {{32892, "分页显示"}, {709, "查找..."}, {0, ""}, {745, "打印"}, {769, "导出"},
                           {780, "从Excel导入..."}});
    });
    // The view of one person: 705 to 708 step through the people, and the table view is offered
    // where menu 742 offers the paged one.
    RegisterMenuResource(743, [](QMenu& menu) {
        addressMenu(menu, {{701, "新增..."}, {32887, "更改..."}, {32888, "删除"}, {0, ""}, {33150, "表格显示"},
                           {0, ""}, {705, "第一个人"}, {706, "前一个人"}, {707, "后一个人"}, {708, "最后一个人"},
                           {0, ""}, {709, "查找..."}});
    });
    RegisterMenuResource(744, [](QMenu& menu) {
        addressMenu(menu, {{701, "新增..."}, {32887, "更改..."}, {32888, "删除"}, {0, ""}, {32893, "向上"},
                           {32894, "向下"}, {0, ""}, {745, "打印"}, {769, "导出"}});
    });
    RegisterMenuResource(745, listMenu(QStringLiteral("类别"))); // the categories of every module
    RegisterMenuResource(RecordListMenu, listMenu(QStringLiteral("记录"))); // goods, memos, festivals
    RegisterMenuResource(CCtrlWndEvent::MenuId, [](QMenu& menu) {
        listMenu(QStringLiteral("事件提醒"))(menu);
        AddMenuCommand(menu, 709, QStringLiteral("查找..."));
        AddMenuCommand(menu, 769, QStringLiteral("导出"));
    });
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
    // Each factory makes a new panel per call, so no panel is constructed during registration.
    registry.RegisterPanel(PanelKind::Person, [] { return std::make_unique<CCtrlWndPerson>(); });
    registry.RegisterPanel(PanelKind::Goods, [] { return std::make_unique<CCtrlWndGoods>(); });
    registry.RegisterPanel(PanelKind::NoteBook, [] { return std::make_unique<CCtrlWndNoteBook>(); });
    registry.RegisterPanel(PanelKind::Event, [] { return std::make_unique<CCtrlWndEvent>(); });
    registry.RegisterPanel(PanelKind::Calendar, [] { return std::make_unique<CCtrlWndCalendar>(); });
    registry.RegisterPanel(PanelKind::Diary, [] { return std::make_unique<CCtrlWndDiary>(); });
    registry.SetReminderService(std::make_unique<PimReminderService>());
    RegisterPimHomeServices(registry);
}
