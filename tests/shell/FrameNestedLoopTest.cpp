// What reaches the frame while a nested event loop runs (a dialog, a box, a file dialog, the data
// layer's error box): a panel switch or a window close waits until the loop has returned, the
// updater's close request is refused, and a left panel is never deleted inside the loop.
#include "shell/CMainFrameBase.h"

#include "TestPanel.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnDialog.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "controls/dialogs/SystemDialogs.h"
#include "foundation/db/PlainMessage.h"
#include "support/TestFolders.h"

#include <QApplication>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

namespace {
class PlainDialog : public COwnDialog
{
public:
    using COwnDialog::COwnDialog;

protected:
    bool Store() override { return NoStore(); }
};

// Runs a nested loop whose caller is `owner` (a panel), and `inside` while it runs.
using LoopRunner = std::function<void(QWidget* owner, const std::function<void()>& inside)>;

struct LoopKind
{
    const char* name;
    LoopRunner run;
};

void PrintTo(const LoopKind& kind, std::ostream* out)
{
    *out << kind.name;
}

void drainEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

const LoopKind kLoops[] = {
    {"OwnDialog",
     [](QWidget* owner, const std::function<void()>& inside) {
         DialogScript script;
         script.next([&](COwnDialog&) { inside(); });
         PlainDialog dialog(owner); // on the caller's stack, as the panels keep theirs
         dialog.DoModal();
     }},
    {"MessageBox",
     [](QWidget* owner, const std::function<void()>& inside) {
         MessageBoxScript boxes;
         boxes.setLook([&](const ShownMessageBox&) { inside(); });
         OwnMessageBox(QStringLiteral("要删除吗？"), QString(), MB_YESNO, owner);
     }},
    {"FileDialog",
     [](QWidget* owner, const std::function<void()>& inside) {
         SystemDialogScript files;
         files.setLook([&](QDialog&) { inside(); });
         files.cancel();
         ChooseFileToOpen(owner, QStringLiteral("导入"), QString(), QStringLiteral("Excel电子表格 (*.xls)|*.xls||"));
     }},
    {"DataLayerBox",
     [](QWidget*, const std::function<void()>& inside) {
         // The box the data layer shows in the middle of a failed write.
         SetPlainMessageSink([&](const QString&) { inside(); });
         ShowPlainMessage(QStringLiteral("数据库操作失败！"));
         SetPlainMessageSink({});
     }},
};

class FrameNestedLoopTest : public ProgramTest, public ::testing::WithParamInterface<LoopKind>
{
protected:
    CMainFrameBase frame;
    TestPanel* home = nullptr;
    TestPanel* system = nullptr;

    FrameNestedLoopTest()
    {
        frame.Modules().RegisterPanel(PanelKind::Home, [this] {
            auto p = std::make_unique<TestPanel>(QStringLiteral("首页"));
            home = p.get();
            return p;
        });
        frame.Modules().RegisterPanel(PanelKind::System, [this] {
            auto p = std::make_unique<TestPanel>(QStringLiteral("系统"));
            system = p.get();
            return p;
        });
        frame.resize(900, 600);
        frame.show();
        frame.ResetHistory();
        frame.ExecuteCommand(PanelCommands::Home);
    }
    ~FrameNestedLoopTest() override
    {
        frame.close();
        drainEvents();
    }
    TestPanel* current() const { return static_cast<TestPanel*>(frame.CurrentPanel()); }
};

// Without the hold, the switch would delete the panel, and with it the dialog on its stack.
TEST_P(FrameNestedLoopTest, AViewAskedForInsideTheLoopOpensOnceItHasReturned)
{
    ASSERT_NE(home, nullptr);
    QPointer<TestPanel> homePanel = home;
    bool ran = false;
    GetParam().run(home, [&] {
        ran = true;
        frame.ExecuteCommand(33200);
        drainEvents();
        EXPECT_EQ(current(), homePanel.data());
        EXPECT_EQ(frame.GetCurrentPanelID(), PanelCommands::Home);
        EXPECT_FALSE(homePanel.isNull());
    });
    ASSERT_TRUE(ran);
    EXPECT_FALSE(homePanel.isNull()) << "gone before its caller returned";
    EXPECT_EQ(frame.GetCurrentPanelID(), PanelCommands::Home);
    drainEvents();
    EXPECT_EQ(frame.GetCurrentPanelID(), 33200);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(current(), system);
    EXPECT_TRUE(homePanel.isNull());
}

TEST_P(FrameNestedLoopTest, TheUpdatersCloseIsRefusedInsideTheLoopAndTakenOutsideIt)
{
    GetParam().run(home, [&] {
        EXPECT_FALSE(frame.RequestClose());
        drainEvents();
        EXPECT_TRUE(frame.isVisible());
    });
    drainEvents();
    EXPECT_TRUE(frame.isVisible()) << "a refused request is not run later";
    EXPECT_FALSE(home->asked.contains(PanelCommands::Exit));

    // Outside any loop: the exit command, with the panel's consent.
    home->refuse = true;
    EXPECT_TRUE(frame.RequestClose());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(home->asked.contains(PanelCommands::Exit));
    home->refuse = false;
    EXPECT_TRUE(frame.RequestClose());
    EXPECT_FALSE(frame.isVisible());
}

// An exit at once, or another window's close: the frame asks its panel once the loop is over.
TEST_P(FrameNestedLoopTest, AWindowCloseInsideTheLoopWaitsForIt)
{
    QPointer<TestPanel> homePanel = home;
    GetParam().run(home, [&] {
        EXPECT_FALSE(frame.close());
        drainEvents();
        EXPECT_TRUE(frame.isVisible());
        EXPECT_FALSE(home->asked.contains(PanelCommands::Exit));
    });
    EXPECT_TRUE(frame.isVisible());
    drainEvents();
    EXPECT_FALSE(frame.isVisible());
    ASSERT_FALSE(homePanel.isNull());
    EXPECT_TRUE(home->asked.contains(PanelCommands::Exit));
}

// A panel left before the loop began gets its deferred delete inside it (a loop run by hand, as
// a modal progress bar does): it waits until the loop has returned.
TEST_P(FrameNestedLoopTest, ALeftPanelIsNotDeletedInsideTheLoop)
{
    QPointer<TestPanel> homePanel = home;
    frame.ExecuteCommand(33200);
    ASSERT_EQ(current(), system);
    ASSERT_FALSE(homePanel.isNull());
    GetParam().run(system, [&] {
        drainEvents();
        EXPECT_FALSE(homePanel.isNull());
    });
    drainEvents();
    EXPECT_TRUE(homePanel.isNull());
}

INSTANTIATE_TEST_SUITE_P(Loops, FrameNestedLoopTest, ::testing::ValuesIn(kLoops),
                         [](const ::testing::TestParamInfo<LoopKind>& info) { return std::string(info.param.name); });

// A panel left just before its frame goes (the end of a test, the program's exit) goes with the
// frame, and so does what waited for its deferred delete.
class FrameLeftPanelTest : public ProgramTest
{
};

TEST_F(FrameLeftPanelTest, APanelLeftJustBeforeTheFrameGoesLeavesNothingBehind)
{
    const int before = TestPanel::alive;
    auto frame = std::make_unique<CMainFrameBase>();
    for (PanelKind kind : {PanelKind::Home, PanelKind::System})
        frame->Modules().RegisterPanel(kind, [] { return std::make_unique<TestPanel>(QStringLiteral("面板")); });
    frame->ResetHistory();
    frame->ExecuteCommand(PanelCommands::Home);
    frame->ExecuteCommand(33200);
    EXPECT_EQ(TestPanel::alive, before + 2);
    frame.reset();
    EXPECT_EQ(TestPanel::alive, before);
}
} // namespace
