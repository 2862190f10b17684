/*
 * Checks the main menu bar, the finance menu that is put in and taken out with a session, the
 * rights that grey entries, and the accelerator keys. MainMenuBuilder makes the bar, and entries
 * are found by the command number they carry, not by their place. The key table is separate from
 * the menu texts, so the hints written in the menus are compared with what the keys really run.
 * One test shows the menus on screen to measure whether their captions fit.
 */
#include "shell/AcceleratorTable.h"
#include "shell/MainMenuBuilder.h"
#include "controls/bars/MenuEx.h"
#include "controls/bars/MenuItemPainter.h"
#include "support/Screenshot.h"

#include <QFontMetrics>
#include <QTest>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {
// A missing entry is reported as a failure here. The false it returns would otherwise pass as
// "greyed" in the tests that expect a disabled entry.
bool enabled(const QMenuBar* bar, int command)
{
    const QAction* action = MainMenuBuilder::FindCommand(bar, command);
    EXPECT_NE(action, nullptr) << command;
    return action && action->isEnabled();
}

// The titles keep their & marks, so the expected lists fix the mnemonics as well as the order.
QStringList topTitles(const QMenuBar* bar)
{
    QStringList titles;
    for (const QAction* a : bar->actions())
        titles << a->text();
    return titles;
}
} // namespace

TEST(MainMenuTest, FinanceMenuStandsSecondAndIsNeverDoubled)
{
    QMainWindow frame;
    QMenuBar* bar = MainMenuBuilder::BuildMenuBar(&frame);
    EXPECT_EQ(topTitles(bar), (QStringList{"用户(&U)", "常用工具(&T)", "系统管理(&S)", "帮助(&H)"}));

    MainMenuBuilder::InstallFinanceMenu(bar, MainMenuBuilder::BuildFinanceMenu(bar));
    EXPECT_EQ(topTitles(bar), (QStringList{"用户(&U)", "理财(&F)", "常用工具(&T)", "系统管理(&S)", "帮助(&H)"}));
    // A second session start (re-logon) replaces it.
    MainMenuBuilder::InstallFinanceMenu(bar, MainMenuBuilder::BuildFinanceMenu(bar));
    EXPECT_EQ(topTitles(bar).count(QStringLiteral("理财(&F)")), 1);
    // Four fixed menus and one finance menu; a second one would make six.
    EXPECT_EQ(bar->actions().size(), 5);

    EXPECT_TRUE(MainMenuBuilder::RemoveFinanceMenu(bar));
    // The second removal finds nothing and says so with false, so a caller may remove without
    // asking first.
    EXPECT_FALSE(MainMenuBuilder::RemoveFinanceMenu(bar));
    EXPECT_EQ(bar->actions().size(), 4);
    // The entries go with their menu: 32900 can no longer be found anywhere on the bar.
    EXPECT_EQ(MainMenuBuilder::FindCommand(bar, 32900), nullptr);
}

TEST(MainMenuTest, EntriesCarryTheirCommands)
{
    QMainWindow frame;
    QMenuBar* bar = MainMenuBuilder::BuildMenuBar(&frame);
    MainMenuBuilder::InstallFinanceMenu(bar, MainMenuBuilder::BuildFinanceMenu(bar));
    const struct
    {
        int command;
        const char* text;
    } entries[] = {
        {32850, "用户首页(&H)\tCtrl+H"}, {32750, "重新登录(&R)..."}, {57665, "退出(&X)"},
        // The hints show the keys that work: Ctrl+D writes today's diary, Ctrl+B opens the database page.
        {33050, "显示电子日记(&D)"}, {33202, "数据库管理(&D)\tCtrl+B"}, {33250, "显示家庭物品(&G)"},
        {33051, nullptr}, {32762, "设置音乐目录(&F)..."},
        {32907, "初始财产录入(&I)"}, {32962, "家庭财产预算"}, {57664, "关于本软件(&A)..."},
    };
    for (const auto& e : entries) {
        // A row without text is skipped. 33051 is such a row: it is reached by Ctrl+D and has no
        // entry of its own.
        if (!e.text)
            continue;
        const QAction* action = MainMenuBuilder::FindCommand(bar, e.command);
        ASSERT_NE(action, nullptr) << e.command;
        EXPECT_EQ(action->text(), QString::fromUtf8(e.text));
    }
    const QMenu* finance = MainMenuBuilder::FinanceMenu(bar);
    ASSERT_NE(finance, nullptr);
    QStringList popups;
    // Only entries that open a sub-menu are collected; plain commands of the finance menu do not
    // count.
    for (const QAction* a : finance->actions()) {
        if (a->menu())
            popups << a->text();
    }
    EXPECT_EQ(popups, (QStringList{"日常记账(&C)", "明细表(&D)", "余额表(&B)", "图表统计(G)", "预算(&A)"}));
}

// Every hint in the menus names a key that runs that very entry.
TEST(MainMenuTest, EveryShortcutHintRunsItsEntry)
{
    QMainWindow frame;
    QMenuBar* bar = MainMenuBuilder::BuildMenuBar(&frame);
    MainMenuBuilder::InstallFinanceMenu(bar, MainMenuBuilder::BuildFinanceMenu(bar));
    // The list is a queue. A sub-menu adds its entries at the end, so every level is reached
    // without recursion.
    QList<QAction*> pending = bar->actions();
    int hints = 0;
    while (!pending.isEmpty()) {
        QAction* action = pending.takeFirst();
        if (action->menu()) {
            pending += action->menu()->actions();
            continue;
        }
        // The hint is whatever follows the tab; an entry without one promises no key and is passed
        // over.
        const qsizetype tab = action->text().indexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        ++hints;
        const QKeySequence key(action->text().mid(tab + 1), QKeySequence::PortableText);
        EXPECT_EQ(AcceleratorCommand(key), action->data().toInt()) << action->text().toStdString();
    }
    // The count guards against a walk that finds no hints at all, in which case the comparison
    // above would never run.
    EXPECT_EQ(hints, 9) << "every accelerator but Ctrl+D (today's diary, no entry of its own) is hinted";
}

TEST(MainMenuTest, RightsGreyTheirEntries)
{
    QMainWindow frame;
    QMenuBar* bar = MainMenuBuilder::BuildMenuBar(&frame);
    MainMenuBuilder::InstallFinanceMenu(bar, MainMenuBuilder::BuildFinanceMenu(bar));

    // All rights first, so that an entry greyed later is greyed by the missing right and not by
    // how the menu was built.
    MainMenuBuilder::ApplyRights(bar, UserRights::All(), 0);
    for (int command : {32907, 32900, 32935, 32951, 32960, 33200, 33201, 33202, 33050})
        EXPECT_TRUE(enabled(bar, command)) << command;

    UserRights rights = UserRights::All();
    rights.allow[UserRights::Voucher] = 0;
    rights.allow[UserRights::Log] = 0;
    MainMenuBuilder::ApplyRights(bar, rights, 1); // a user with fewer rights logs on again
    // The missing Voucher and Log rights reach entries in several menus, 33200 among them, while
    // its neighbours 33201 and 33202 stay usable.
    for (int command : {32907, 32900, 32908, 33050, 33052, 33053, 33200})
        EXPECT_FALSE(enabled(bar, command)) << command;
    for (int command : {32935, 33201, 33202, 33000, 32850, 32761, 57665})
        EXPECT_TRUE(enabled(bar, command)) << command;

    MainMenuBuilder::ApplyRights(bar, UserRights::None(), 0);
    for (int command : {33200, 33201, 33202, 32960, 33150, 33300, 33100, 33001, 33251})
        EXPECT_FALSE(enabled(bar, command)) << command;
    // These entries depend on no right; even a user without any can still reach the home page and
    // log on again.
    for (int command : {32850, 32750, 32753, 32703, 32749})
        EXPECT_TRUE(enabled(bar, command)) << command;
}

TEST(AcceleratorTableTest, KeysRunTheirCommands)
{
    EXPECT_EQ(AcceleratorCommand(QKeySequence(Qt::CTRL | Qt::Key_D)), 33051); // today's diary, not the database
    EXPECT_EQ(AcceleratorCommand(QKeySequence(Qt::CTRL | Qt::Key_B)), 33202);
    EXPECT_EQ(AcceleratorCommand(QKeySequence(Qt::Key_F1)), 32703);
    EXPECT_EQ(AcceleratorCommand(QKeySequence(Qt::CTRL | Qt::Key_R)), 33000);
    // A key that is not in the table gives 0, so 0 can never stand for a command.
    EXPECT_EQ(AcceleratorCommand(QKeySequence(Qt::CTRL | Qt::Key_G)), 0); // only a menu hint

    QMainWindow frame;
    const QList<QAction*> actions = CreateAcceleratorActions(&frame);
    ASSERT_EQ(actions.size(), 10);
    // The actions must also be attached to the frame, since Qt fires a shortcut only for an action
    // that belongs to a widget.
    EXPECT_EQ(frame.actions().size(), 10);
    for (const QAction* a : actions)
        EXPECT_EQ(a->data().toInt(), AcceleratorCommand(a->shortcut()));
}

// Every caption of the finance menu and its sub-menus fits between the check column and the
// accelerator or arrow, clear of the edge ("初始财产录入(I)" was clipped).
TEST(MainMenuTest, FinanceMenuCaptionsFitTheirItems)
{
    QMainWindow window;
    QMenuBar* bar = MainMenuBuilder::BuildMenuBar(&window);
    window.setMenuBar(bar);
    MainMenuBuilder::InstallFinanceMenu(bar, MainMenuBuilder::BuildFinanceMenu(bar));
    CMenuEx menus;
    // Converted only after the finance menu is installed, so that its sub-menus are included and
    // drawn by the painter measured below.
    menus.ConvertMenu(bar);
    window.show();
    QMenu* finance = MainMenuBuilder::FinanceMenu(bar);
    ASSERT_NE(finance, nullptr);
    const QFontMetrics metrics(menus.itemPainter().font());
    QList<QMenu*> shown{finance};
    for (QAction* action : finance->actions())
        if (action->menu())
            shown << action->menu();
    for (QMenu* menu : shown) {
        menu->popup(window.mapToGlobal(QPoint(10, 10)));
        // The item rectangles are read from a menu that is really on screen, so the test waits for
        // it to appear.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // The kind decides what the caption shares its row with, an arrow or an accelerator,
            // and therefore how wide its box is.
            const MenuItemKind kind = action->menu() ? MenuItemKind::SubMenu : MenuItemKind::Command;
            const QString text = action->text();
            const QRect box = menus.itemPainter().captionBox(menu->actionGeometry(action), text, kind, MenuLevel::PopUp);
            // Only the caption as drawn is measured: split() separates it from the hint, which has
            // its own place in the row.
            const QString caption = MenuItemPainter::shownCaption(MenuItemPainter::split(text).caption);
            EXPECT_LE(metrics.horizontalAdvance(caption), box.width()) << caption.toStdString();
            // The item itself must lie inside the menu too; a caption can fit its box and still be
            // cut off if the row runs past the edge.
            EXPECT_LE(menu->actionGeometry(action).right(), menu->rect().right()) << caption.toStdString();
        }
        saveScreenshot(menu, menu == finance ? QStringLiteral("fit-finance-menu")
                                             : QStringLiteral("fit-finance-menu-%1").arg(shown.indexOf(menu)));
        menu->hide();
    }
}
