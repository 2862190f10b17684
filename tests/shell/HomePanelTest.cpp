// The home panel in the real main frame on the sample database: its navigation, the page
// after logon, the prompt settings and background commands, and command 1199.
#include "FakePersonalDates.h"
#include "TestFrame.h"
#include "TestPanel.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "foundation/settings/ProgramFolder.h"
#include "shell/CCtrlWndMain.h"
#include "shell/CFontImage.h"
#include "shell/CHomeWnd.h"
#include "shell/HistoryEntry.h"
#include "shell/HomeReminderSection.h"
#include "shell/HomeSection.h"
#include "support/Eventually.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Changes every value it gets, Event too, and answers as told.
struct FlippingPromptDialog : HomePromptDialog
{
    // False plays the user cancelling: the values are still changed, but `store` is not called.
    bool confirm = true;
    int runs = 0;
    // Turns 0 into 7 and anything else into 0, so no value stays as it was. The caller's copy is
    // altered even on cancel, which shows whether the frame saves anything without `store`.
    bool Run(HomePromptSettings& settings, const Store& store) override
    {
        ++runs;
        for (int& value : settings.value)
            value = value == 0 ? 7 : 0;
        return confirm && store(settings);
    }
};

struct CountingSection : HomeSection
{
    // The counter lives outside the section, so a test can still read it after the page and its
    // sections are gone.
    int* loads;
    explicit CountingSection(int* counter) : loads(counter) {}
    bool loaded = false;
    bool IsShown(const HomePromptSettings&) const override { return true; }
    bool HasFigures() const override { return loaded; }
    void LoadFigures() override
    {
        ++*loads;
        loaded = true;
    }
    void DropFigures() override { loaded = false; }
    // Takes no space and adds nothing, so the page looks the same with or without it.
    int Layout(HomePageLayout&, int top, const HomePromptSettings&) override { return top; }
};

class HomePanelTest : public DatabaseTest
{
protected:
    TestFrame frame;
    FlippingPromptDialog* prompts = nullptr;

    // The database, the welcome picture and its path must be in place before a test starts the
    // session, since the home page is built from them at logon.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Clock::setNowForTesting(QDateTime(QDate(2012, 3, 12), QTime(9, 0)));
        ASSERT_TRUE(CreateTestDatabase(1));
        ASSERT_TRUE(OpenDatabase(1));
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor(90, 150, 200));
        // The temporary painter ends with this statement, so the picture is free to be saved on
        // the next line.
        QPainter(&picture).fillRect(40, 30, 80, 60, QColor(250, 220, 100));
        ASSERT_TRUE(picture.save(GetProgramDir() + QStringLiteral("/welcome.png")));
        // Without a WHERE clause each person in the sample gets the picture, whichever user a test
        // logs on.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Person SET Welcome_Picture = '%1'")
                                   .arg(GetProgramDir() + QStringLiteral("/welcome.png"))));
        // A stub panel fills the diary's place, so the frame needs no real diary here.
        frame.Modules().RegisterPanel(PanelKind::Diary,
                                      [] { return std::make_unique<TestPanel>(QStringLiteral("日记")); });
        frame.resize(1000, 700);
        frame.show();
    }
    void TearDown() override
    {
        Clock::setNowForTesting(QDateTime());
        DatabaseTest::TearDown();
    }

    // Call this before start(), as the tests do: the home page gets its personal dates while the
    // session starts. `prompts` is a borrowed pointer to the dialog that the frame now owns.
    void registerCalendarModule()
    {
        auto dialog = std::make_unique<FlippingPromptDialog>();
        prompts = dialog.get();
        frame.Modules().SetHomePromptDialog(std::move(dialog));
        frame.Modules().SetPersonalDatesFactory([](CMainFrameBase*) {
            return std::make_unique<FakePersonalDates>(QList<FakePersonalDates::Rule>{
                {0, true, 0, 3, 12, "植树节"}, {-1, true, 1980, 3, 14, "李雷的生日"}});
        });
    }
    // The user must be set first, because the session is started for the requested one.
    void start(int user = 1)
    {
        frame.SetRequestedUser(user);
        frame.StartUserSession();
    }
    // Null while another panel is current. Panels are replaced on a switch, so ask again each time
    // rather than keep the pointer.
    CCtrlWndMain* home() const { return dynamic_cast<CCtrlWndMain*>(frame.CurrentPanel()); }
    CHomeWnd* page() const { return home() ? home()->Page() : nullptr; }
    // page() is looked up anew on each poll and tested for null first, so the wait also holds
    // while no home panel exists yet.
    void waitComplete() const
    {
        ASSERT_EVENTUALLY(page() && page()->stages().stage() == 0x11 && page()->stages().IsComplete()
                          && !page()->isStagePending());
    }
    // The separator keeps neighbouring runs apart, so a search text can match only inside a single
    // run.
    QString pageText() const
    {
        QStringList out;
        for (const HomeDisplayItem& item : page()->pageLayout().itemsOf(HomeDisplayItem::TextRun))
            out << item.text;
        return out.join(QLatin1Char('|'));
    }
};

TEST_F(HomePanelTest, AfterLogonTheHomePageShowsPictureTodayAndWelcomeWords)
{
    start();
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(frame.GetCurrentPanelID(), 32850);
    waitComplete();
    EXPECT_EQ(page()->pageLayout().itemsOf(HomeDisplayItem::Picture).size(), 1);
    EXPECT_TRUE(pageText().contains(QStringLiteral("2012年3月12日")));
    ASSERT_FALSE(frame.UserSettings().welcomeWord.isEmpty());
    EXPECT_TRUE(pageText().contains(frame.UserSettings().welcomeWord));
    // Both reminder headings contain this word, so one search covers the two sections.
    EXPECT_FALSE(pageText().contains(QStringLiteral("提醒"))) << "no festival list without the calendar module";
    // The page is a child of the frame's client area and not of the navigation panel.
    EXPECT_EQ(page()->parentWidget(), frame.ClientArea());
    EXPECT_GT(page()->width(), 600);
    saveScreenshot(&frame, QStringLiteral("home-panel-sample"));
}

TEST_F(HomePanelTest, WithTheCalendarModuleTheRemindersShow)
{
    registerCalendarModule();
    start();
    waitComplete();
    // The rule for 12 March falls on the fixed day itself. The second list, checked next, numbers
    // from 1 again: 14 March is 2 days off, and 2012 - 1980 gives 32.
    EXPECT_TRUE(pageText().contains(QStringLiteral("    1、今天是植树节。")));
    EXPECT_TRUE(pageText().contains(QStringLiteral("    1、过2天是李雷的生日(32岁)。")));
    saveScreenshot(&frame, QStringLiteral("home-panel-reminders"));
}

TEST_F(HomePanelTest, NavigationTreeOpensTheModulesByRights)
{
    // The row gives user 2 a mix of granted and refused rights, so enabled and disabled items can
    // be compared in one tree. It has to exist before that user logs on.
    ASSERT_TRUE(ExecuteSql(QStringLiteral(
        "INSERT INTO Person_Right (Person_No, Voucher, VoucherQuery, SystemSet, Log) VALUES (2, 0, 1, 1, 0)")));
    start(2); // level 1
    ASSERT_NE(home(), nullptr);
    // A null parent searches the top level; passing an item searches among its children.
    PaneItem* finance = home()->FindItem(nullptr, 1);
    PaneItem* system = home()->FindItem(nullptr, 3);
    ASSERT_TRUE(finance && system);
    EXPECT_EQ(finance->text, QStringLiteral("理财"));
    PaneItem* entries = home()->FindItem(finance, 1);
    EXPECT_EQ(entries->command, 32900u);
    EXPECT_EQ(entries->iconId, 624);
    EXPECT_EQ(entries->tooltipId, 718u);
    // An item without its right stays in the tree, only disabled.
    EXPECT_FALSE(entries->enabled);
    EXPECT_TRUE(home()->FindItem(finance, 2)->enabled);
    // SystemSet is 1 in the row above, yet that alone does not open this item, while the next one
    // under the same parent is enabled.
    EXPECT_FALSE(home()->FindItem(system, 1)->enabled) << "user management needs an administrator";
    EXPECT_TRUE(home()->FindItem(system, 2)->enabled);
    EXPECT_FALSE(home()->FindItem(home()->FindItem(nullptr, 2), 5)->enabled) << "the diary needs its right";
}

TEST_F(HomePanelTest, RefreshCommandReloadsFiguresOnlyWhileTheHomePanelIsCurrent)
{
    start();
    int loads = 0;
    // Added right after logon, before the page has gone through its stages, so the first figure
    // load already includes it.
    page()->AddSection(std::make_unique<CountingSection>(&loads));
    waitComplete();
    EXPECT_EQ(loads, 1);

    frame.ExecuteCommand(1199);
    // Checked before any event runs: the command itself puts the page back to stage 0.
    EXPECT_EQ(page()->stages().stage(), 0u);
    waitComplete();
    EXPECT_EQ(loads, 2);

    // Switching panels destroys the home page together with the counting section.
    frame.ExecuteCommand(33051);
    ASSERT_EQ(frame.GetCurrentPanelID(), 33051);
    frame.ExecuteCommand(1199); // nobody takes it: no home page exists now
    EXPECT_EQ(frame.GetCurrentPanelID(), 33051);
    EXPECT_EQ(home(), nullptr);
    // Lets any stage slot still queued run now. The count must stay at 2, so nothing is loaded for
    // a page that is gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(loads, 2);

    // This builds a new home page without the counting section; the test only needs it to
    // complete.
    frame.ExecuteCommand(32850);
    ASSERT_NE(home(), nullptr);
    waitComplete();
}

TEST_F(HomePanelTest, PromptSettingsKeepEventAndReloadEverySection)
{
    registerCalendarModule();
    start();
    HomePromptSettings stored = frame.LoadHomePromptSettings();
    // With Event at 1 the dialog flips it to 0, so a frame that took the dialog's value would be
    // caught below.
    stored.value[HomePromptSettings::Event] = 1;
    ASSERT_TRUE(frame.SaveHomePromptSettings(stored));
    waitComplete();
    ASSERT_TRUE(page()->reminders(0)->IsReady());

    // The dialog still changes its copy of the values, so equal stored settings prove that the
    // frame drops that copy.
    prompts->confirm = false;
    frame.ExecuteCommand(730);
    EXPECT_EQ(prompts->runs, 1);
    EXPECT_EQ(frame.LoadHomePromptSettings(), stored) << "cancelled: nothing changes";
    EXPECT_TRUE(page()->reminders(0)->IsReady()) << "cancelled: the page keeps its sections";

    prompts->confirm = true;
    frame.ExecuteCommand(730);
    const HomePromptSettings saved = frame.LoadHomePromptSettings();
    EXPECT_EQ(saved.value[HomePromptSettings::Event], 1) << "Event is not in the dialog";
    // The dialog turns only nonzero values into 0, so this one was on before and the change was
    // saved.
    EXPECT_EQ(saved.value[HomePromptSettings::Welcome], 0);
    EXPECT_EQ(saved.value[HomePromptSettings::FestaAheadof], 0);
    // Checked right after the command, before the next stage has had a chance to compose the
    // reminders again.
    EXPECT_FALSE(page()->reminders(0)->IsReady()) << "confirmed: every section is read again";
    waitComplete();
    // The values that showed the reminders were flipped to 0, so no heading is left.
    EXPECT_FALSE(pageText().contains(QStringLiteral("提醒")));
}

TEST_F(HomePanelTest, PromptSettingsStayDisabledUntilAModuleRegistersTheDialog)
{
    start();
    EXPECT_FALSE(frame.QueryCommandState(730).enabled);
    QMenu* menu = page()->contextMenu();
    ASSERT_NE(menu, nullptr);
    QList<int> commands;
    // Separators are listed as 0, so their places in the menu are compared too. Only the first six
    // entries are checked; more may follow.
    for (QAction* action : menu->actions())
        commands << (action->isSeparator() ? 0 : action->data().toInt());
    EXPECT_EQ(commands.mid(0, 6), (QList<int>{730, 743, 0, 32751, 32753, 0}));
    EXPECT_FALSE(menu->actions().first()->isEnabled());
    frame.ExecuteCommand(730); // nothing to show, nothing happens
    // The settings still equal a default object, so the command stored nothing.
    EXPECT_EQ(frame.LoadHomePromptSettings(), HomePromptSettings());

    QTest::mouseRelease(page(), Qt::RightButton, {}, QPoint(200, 200));
    // The menu may open a little after the button is released, and the picture below needs it on
    // screen.
    ASSERT_EVENTUALLY(menu->isVisible());
    saveScreenshot(menu, QStringLiteral("home-menu-733"));
    menu->close();
}

TEST_F(HomePanelTest, BackgroundCommandSavesAndShowsThePicture)
{
    start();
    waitComplete();
    QImage back(300, 200, QImage::Format_RGB32);
    back.fill(QColor(200, 120, 60));
    const QString path = GetProgramDir() + QStringLiteral("/back.png");
    ASSERT_TRUE(back.save(path));

    DialogScript script;
    // The step has to be queued before the command runs, because the command opens the dialog and
    // waits for it to close. The step fills in the fields and then presses a button to end it.
    script.next([&](COwnDialog& dialog) {
        auto& fontImage = static_cast<CFontImage&>(dialog);
        fontImage.m_bPicture = true;
        fontImage.m_strPicture = path;
        fontImage.m_nDisplay = 1;
        fontImage.m_nTransparent = 40;
        // The button is found by its object name. Clicking it confirms the dialog, and the saved
        // values below depend on that.
        fontImage.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    frame.ExecuteCommand(743);
    // Confirms that the one dialog shown was a CFontImage, the type the cast in the step relies
    // on.
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CFontImage")});
    const BackgroundSetting saved = frame.LoadBackgroundSetting(1);
    EXPECT_EQ(saved.type, 1);
    EXPECT_EQ(saved.picturePath, path);
    EXPECT_EQ(saved.transparency, 40);
    // The type changes at once, while the pixels have to wait for the stages to be drawn again.
    EXPECT_EQ(page()->BackgroundType(), 1);
    waitComplete();
    EXPECT_NE(page()->body().pixel(3, 3), qRgb(255, 255, 255));
    saveScreenshot(&frame, QStringLiteral("home-panel-background"));

    // A new home panel takes the stored picture.
    frame.ExecuteCommand(33051);
    frame.ExecuteCommand(32850);
    // page() now gives a different window from the one above, so its picture can only come from
    // the stored setting.
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->BackgroundType(), 1);
}

TEST_F(HomePanelTest, HistoryStepKeepsThePageScrollAndTitle)
{
    start();
    HistoryEntry entry;
    // A value that SaveState has to overwrite; the -2 below shows that it did.
    entry.selection = 5;
    home()->SaveState(&entry);
    EXPECT_EQ(entry.command, 32850);
    EXPECT_EQ(entry.title, QStringLiteral("用户首页"));
    EXPECT_EQ(entry.selection, -2);
    // The page has not been scrolled, so the saved offset is 0.
    EXPECT_EQ(entry.y, 0);
    CaptionInfo caption;
    home()->GetCaption(&caption);
    EXPECT_EQ(caption.title, QStringLiteral("用户首页"));
}

} // namespace
