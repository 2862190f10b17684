// Every search and table view a panel opens is a view of the frame: it is a step of the history,
// and each way the person has back to the panel's other views works from it: the task pane's
// link, the main toolbar's button, the menu entry and 后退 (and 前进 leads to it again).
#include "ProgramWalk.h"

#include "app/ProgramModules.h"
#include "bookkeeping/ui/CCtrlWndAccountBudget.h"
#include "controls/bars/CDToolBar.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dates/CSelectDate.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/fields/CComboEx.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "pim/ui/CSelectAddress.h"
#include "pim/ui/CSelectGoods.h"
#include "pim/ui/CSelectLog.h"
#include "pim/ui/CSelectNoteBook.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/CMainFrame.h"
#include "shell/MainMenuBuilder.h"
#include "shell/PaneItem.h"
#include "shell/PanelCommands.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"
#include "support/TestFolders.h"

#include <QAction>
#include <algorithm>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

enum class Way { Pane, Toolbar, Menu, Back };

const char* wayName(Way way)
{
    switch (way) {
    case Way::Pane: return "task pane";
    case Way::Toolbar: return "toolbar";
    case Way::Menu: return "menu";
    case Way::Back: return "back";
    }
    return "";
}

void press(COwnDialog& d, const char* id)
{
    d.findChild<CButtonST*>(QString::fromLatin1(id))->click();
}

struct ViewCase
{
    const char* name;
    int list;   // the view the search or table is opened from
    int result; // the frame's view while it shows
    int open;   // the command that opens it
    DialogScript::Step answer; // what the person types into the dialog it asks
    // The command each way leads to; 0 where the program has no such entry.
    int pane;
    int toolbar;
    int menu;
};

const ViewCase kCases[] = {
    {"ForecastTable", CCtrlWndAccountBudget::PropertyView, CCtrlWndAccountBudget::PropertyView,
     CCtrlWndAccountBudget::Forecast,
     [](COwnDialog& d) {
         static_cast<CSelectDate&>(d).DateField()->SetDate(CDateTime(2010, 12, 1));
         press(d, "1");
     },
     CCtrlWndAccountBudget::PropertyView, 0, CCtrlWndAccountBudget::PropertyView},
    {"LedgerSearch", 32900, 32999, 709,
     [](COwnDialog& d) {
         d.findChild<QCheckBox*>(QStringLiteral("1068"))->setChecked(true);
         d.findChild<QLineEdit*>(QStringLiteral("1151"))->setText(QStringLiteral("工资"));
         press(d, "1");
     },
     32900, 32900, 32900},
    {"EventSearch", 33100, 33101, 709,
     [](COwnDialog& d) {
         d.findChild<QLineEdit*>(QStringLiteral("1071"))->setText(QStringLiteral("周"));
         press(d, "1");
     },
     33100, 33100, 33100},
    {"DiarySearch", 33052, 33054, 709,
     [](COwnDialog& d) {
         static_cast<CSelectLog&>(d).textField()->setText(QStringLiteral("公园"));
         press(d, "1");
     },
     0, 33050, 33052}, // the diary's pane holds the page's lines, no view links
    {"GoodsSearch", 33250, 33252, 709,
     [](COwnDialog& d) {
         static_cast<CSelectGoods&>(d).NameField()->setText(QStringLiteral("视"));
         press(d, "1");
     },
     33250, 33250, 33250},
    {"MemoSearch", 33300, 33302, 709,
     [](COwnDialog& d) {
         auto& dialog = static_cast<CSelectNoteBook&>(d);
         dialog.CaptionField()->clear();
         dialog.CaptionBox()->setChecked(false);
         dialog.ImportanceBox()->setChecked(true);
         dialog.ImportanceField()->SetCurSel(1);
         press(d, "1");
     },
     33300, 33300, 33300},
    {"AddressSearch", 33150, 33154, 709,
     [](COwnDialog& d) {
         CComboEx* field = static_cast<CSelectAddress&>(d).fieldCombo();
         for (int i = 0; i < field->GetCount(); ++i) {
             QString text;
             field->GetLBText(i, text);
             if (text == QStringLiteral("工作单位"))
                 field->SetCurSel(i);
         }
         d.findChild<QLineEdit*>(QStringLiteral("1158"))->setText(QStringLiteral("远帆"));
         press(d, "1");
     },
     33150, 33150, 33150},
};

class ViewsThroughFrameTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ResetDataLayerForTesting();
        ASSERT_TRUE(CreateTestDatabase(1));
        ASSERT_TRUE(OpenDatabase(1));
        RegisterProgramModules(frame.Modules());
        frame.resize(1150, 680);
        frame.show();
        frame.SetDemoDatabase(true);
        frame.SetRequestedUser(1);
        frame.StartUserSession();
        ProgramWalk::Settle();
    }
    void TearDown() override
    {
        frame.EndUserSession();
        ResetDataLayerForTesting();
    }

    // The current view shows the case's search result or table.
    bool showsResult(const ViewCase& c) const
    {
        CCkCtrlWnd* panel = frame.CurrentPanel();
        if (!panel || frame.GetCurrentPanelID() != c.result)
            return false;
        if (auto* budget = qobject_cast<CCtrlWndAccountBudget*>(panel))
            return budget->IsForecastShown();
        return panel->CurrentCommand() == c.result;
    }
    void open(const ViewCase& c)
    {
        frame.ExecuteCommand(c.list);
        ProgramWalk::Settle();
        DialogScript dialogs;
        dialogs.next(c.answer);
        frame.ExecuteCommand(c.open);
        ProgramWalk::Settle();
        EXPECT_EQ(dialogs.unanswered(), 0);
    }
    // A click on the main toolbar's button of the command; false when it has none.
    bool clickToolbar(int command)
    {
        CDToolBar* bar = frame.MainToolbar();
        for (const ToolBarItem& button : bar->buttons().buttons()) {
            if (button.isSeparator() || int(button.command) != command)
                continue;
            const QRect face = bar->buttonRect(button.id);
            if (face.isEmpty())
                return false;
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(face.left() + 6, face.center().y()));
            return true;
        }
        return false;
    }
    // The pane's link to the command, clicked; false when the pane has none.
    bool clickPaneLink(int command)
    {
        CCkCtrlWnd* panel = frame.CurrentPanel();
        std::function<PaneItem*(const std::vector<std::unique_ptr<PaneItem>>&)> find =
            [&](const std::vector<std::unique_ptr<PaneItem>>& items) -> PaneItem* {
            for (const auto& item : items) {
                if (item->type == PaneItem::CommandLink && int(item->command & 0xFFFF) == command)
                    return item.get();
                if (PaneItem* inner = find(item->children))
                    return inner;
            }
            return nullptr;
        };
        if (!panel || !find(panel->paneTree().topLevel()))
            return false;
        emit panel->paneCommand(command);
        return true;
    }
    // The way taken; the view it is meant to lead to, 0 when the program offers no such way.
    int take(const ViewCase& c, Way way)
    {
        bool taken = false;
        int target = 0;
        switch (way) {
        case Way::Pane:
            target = c.pane;
            taken = target && clickPaneLink(target);
            break;
        case Way::Toolbar:
            target = c.toolbar;
            taken = target && clickToolbar(target);
            break;
        case Way::Menu:
            target = c.menu;
            if (QAction* action = target ? MainMenuBuilder::FindCommand(frame.menuBar(), target) : nullptr) {
                action->trigger();
                taken = true;
            }
            break;
        case Way::Back:
            target = c.list;
            taken = clickToolbar(PanelCommands::Back);
            break;
        }
        ProgramWalk::Settle();
        return taken ? target : -target;
    }

    FixedClock clock{QDateTime(QDate(2008, 9, 25), QTime(20, 0))};
    MessageBoxScript boxes;
    CMainFrame frame;
};

TEST_F(ViewsThroughFrameTest, EverySearchAndTableViewIsLeftByEveryWayBackToThePanel)
{
    boxes.answerAlways(IDOK);
    for (const ViewCase& c : kCases) {
        for (const Way way : {Way::Pane, Way::Toolbar, Way::Menu, Way::Back}) {
            const QString where = QStringLiteral("%1 by %2").arg(QString::fromLatin1(c.name), QString::fromLatin1(wayName(way)));
            open(c);
            ASSERT_TRUE(showsResult(c)) << where.toStdString();
            ASSERT_TRUE(frame.History().canGoBack()) << where.toStdString();
            if (way == Way::Pane)
                saveScreenshot(&frame, QStringLiteral("views-through-frame/%1").arg(QString::fromLatin1(c.name)));
            const int target = take(c, way);
            if (target == 0)
                continue; // the program has no entry of that kind for the view
            ASSERT_GT(target, 0) << where.toStdString() << ": no entry for " << -target;
            EXPECT_EQ(frame.GetCurrentPanelID(), target) << where.toStdString();
            EXPECT_FALSE(showsResult(c)) << where.toStdString();
            if (way == Way::Back) {
                // The step still holds its search or table.
                ASSERT_TRUE(clickToolbar(PanelCommands::Forward));
                ProgramWalk::Settle();
                EXPECT_TRUE(showsResult(c)) << where.toStdString() << " and forward";
            }
        }
    }
}

// In the event search's result, the menu's 新增 opens the event dialog, and the list it was
// opened from comes back with every event.
TEST_F(ViewsThroughFrameTest, TheEventSearchResultAddsAndComesBackToEveryEvent)
{
    frame.ExecuteCommand(33100);
    ProgramWalk::Settle();
    const int all = frame.CurrentPanel()->ExportedList()->GetItemCount();
    const ViewCase& events = *std::find_if(std::begin(kCases), std::end(kCases), [](const ViewCase& c) {
        return QLatin1String(c.name) == QLatin1String("EventSearch");
    });
    open(events);
    ASSERT_TRUE(showsResult(events));
    EXPECT_LT(frame.CurrentPanel()->ExportedList()->GetItemCount(), all);

    DialogScript dialogs;
    dialogs.next([](COwnDialog& d) { d.reject(); });
    // The result's toolbar has no 新增; the module menu's does it.
    frame.ExecuteCommand(701);
    EXPECT_EQ(dialogs.ran(), QStringList{"CEventInput"});

    ASSERT_TRUE(clickPaneLink(33100));
    ProgramWalk::Settle();
    EXPECT_EQ(frame.GetCurrentPanelID(), 33100);
    EXPECT_EQ(frame.CurrentPanel()->ExportedList()->GetItemCount(), all);
}

} // namespace
