// The user dialogs: CUserInput's checks and modes, the colour scheme model with its preview,
// CUserInfo and CUserShare through the frame's commands (stored, and undone by Cancel).
#include "TestFrame.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "controls/fields/CComboEx.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "shell/CUserInfo.h"
#include "shell/CUserInput.h"
#include "shell/CUserShare.h"
#include "shell/UserInfoModel.h"
#include "shell/UserStore.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// User 2 is frozen and has no rights row; the administrator has one with Voucher and Goods
// switched off. The tests thus see rights that were stored as well as rights filled in by default.
// The member boxes records the message boxes shown, whose texts the callbacks read back.
class UserInputTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Person (Person_No, Person_Name, Person_Level, State) VALUES (2, '妈妈', 1, 1)")));
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Person_Right (Person_No, Voucher, Goods) VALUES (1, 0, 0)")));
    }
    // Buttons are found by object name, which is the control number: 1 is IDOK and 2 is IDCANCEL.
    static void clickOk(COwnDialog& d) { d.findChild<CButtonST*>(QStringLiteral("1"))->click(); }
    MessageBoxScript boxes;
};
} // namespace

TEST_F(UserInputTest, AddingRefusesAnEmptyOrTakenNameAndTakesTheRest)
{
    CUserInput dialog(false);
    DialogScript script;
    // DoModal blocks until the dialog closes, so what is done inside it is queued beforehand and
    // runs against the open dialog. Locals captured by reference have to live until DoModal
    // returns.
    script.next([&](COwnDialog& d) {
        auto& input = static_cast<CUserInput&>(d);
        EXPECT_EQ(input.windowTitle(), QStringLiteral("增加用户"));
        EXPECT_TRUE(input.passwordField()->isVisible());
        EXPECT_TRUE(input.stateButton(0)->isChecked());
        EXPECT_TRUE(input.rightBox(UserRights::Calendar)->isChecked());
        saveScreenshot(&input, QStringLiteral("user_input_add"));
        clickOk(d); // no name
        EXPECT_EQ(boxes.last().text, QStringLiteral("用户名必须要输入，请输入。"));
        input.nameField()->setText(QStringLiteral("妈妈"));
        clickOk(d);
        EXPECT_EQ(boxes.last().text, QStringLiteral("此用户名已经存在，请输入其它的用户名！"));
        EXPECT_TRUE(d.isVisible());
        input.nameField()->setText(QStringLiteral("小明"));
        input.passwordField()->setText(QStringLiteral("abc"));
        // The state and one right are moved off their presets, so the values read after DoModal
        // must come from the controls.
        input.stateButton(1)->setChecked(true);
        input.rightBox(UserRights::Budget)->setChecked(false);
        clickOk(d);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The two refusals gave a box each; the accepted OK added none.
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(dialog.m_strName, QStringLiteral("小明"));
    EXPECT_EQ(dialog.m_strPassword, QStringLiteral("abc"));
    EXPECT_EQ(dialog.m_nState, 1);
    EXPECT_FALSE(dialog.m_rights.has(UserRights::Budget));
    EXPECT_TRUE(dialog.m_rights.has(UserRights::Voucher));
}

TEST_F(UserInputTest, EditingKeepsOwnNameAndHidesThePassword)
{
    CUserInput dialog(true);
    // Must be set before DoModal, as the dialog fills its fields from this user's row.
    dialog.m_nPersonNo = 2;
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& input = static_cast<CUserInput&>(d);
        EXPECT_EQ(input.windowTitle(), QStringLiteral("修改用户资料"));
        EXPECT_FALSE(input.passwordField()->isVisible());
        EXPECT_EQ(input.nameField()->text(), QStringLiteral("妈妈"));
        EXPECT_TRUE(input.stateButton(1)->isChecked());
        EXPECT_TRUE(input.rightBox(UserRights::SystemSet)->isEnabled());
        saveScreenshot(&input, QStringLiteral("user_input_edit"));
        clickOk(d);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(boxes.shown().isEmpty());
    // With no rights row the dialog offers all rights; the flag lets the caller tell that from a
    // stored row granting everything.
    EXPECT_FALSE(dialog.m_bRightsFound);
    EXPECT_EQ(dialog.m_rights.allow, UserRights::All().allow);

    // Another user's name is refused when editing too.
    CUserInput again(true);
    again.m_nPersonNo = 2;
    script.next([&](COwnDialog& d) {
        static_cast<CUserInput&>(d).nameField()->setText(QStringLiteral("管理员"));
        clickOk(d);
        EXPECT_EQ(boxes.last().text, QStringLiteral("此用户名已经存在，请输入其它的用户名！"));
    });
    // The callback ends with the refused dialog still open, and the run then ends as a cancel, so
    // the taken name is not handed on as accepted.
    EXPECT_EQ(again.DoModal(), IDCANCEL);
}

TEST_F(UserInputTest, TheAdministratorsStateAndRightsAreShownButLocked)
{
    CUserInput dialog(true);
    dialog.m_nPersonNo = 1;
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& input = static_cast<CUserInput&>(d);
        EXPECT_FALSE(input.stateButton(0)->isEnabled());
        EXPECT_FALSE(input.stateButton(1)->isEnabled());
        for (int r = 0; r < UserRights::Count; ++r)
            EXPECT_FALSE(input.rightBox(UserRights::Right(r))->isEnabled());
        // The fixture's row switches Voucher off, so the box shows the stored value and not a
        // blanket grant for the administrator.
        EXPECT_FALSE(input.rightBox(UserRights::Voucher)->isChecked());
        clickOk(d);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.m_bRightsFound);
    EXPECT_EQ(dialog.m_nLevel, 0);
    // The stored values come back as they were.
    EXPECT_FALSE(dialog.m_rights.has(UserRights::Voucher));
    // Locked boxes still have to deliver what was loaded: Goods stays off although its box could
    // not be touched, and SystemSet, which the row does not name, stays on.
    EXPECT_FALSE(dialog.m_rights.has(UserRights::Goods));
    EXPECT_TRUE(dialog.m_rights.has(UserRights::SystemSet));
}

// ---- The colour scheme model ----

namespace {
// Gives the model the program's scheme lookup with blank own colours. The model holds the real
// ones from Init and must not depend on this function for them.
bool schemes(int number, ColorScheme* out)
{
    ThemeColors none;
    return GetColorScheme(number, none, out);
}

// Each region gets its own grey, 0x010101 for region 0 up to 0x080808 for region 7, so a mix-up of
// regions shows in the value.
UserInfoModel::Colors ownColours()
{
    UserInfoModel::Colors c{};
    for (int r = 0; r < UserInfoModel::RegionCount; ++r)
        c[size_t(r)] = COLORREF(0x010101 * (r + 1));
    return c;
}
} // namespace

TEST(UserInfoModelTest, BuiltInSchemesComeFirstAndTheOwnColoursLast)
{
    UserInfoModel model;
    model.Init(2, ownColours(), schemes);
    EXPECT_EQ(model.SchemeNames(), (QStringList{QStringLiteral("蓝色海洋"), QStringLiteral("金色沙漠"),
                                                QStringLiteral("绿色草原"), QStringLiteral("粉红玫瑰"),
                                                QStringLiteral("自定义")}));
    // Built-in scheme n sits at entry n - 1, so scheme 2 is entry 1. Scheme 0, the own colours,
    // follows the four built-in ones at entry 4.
    EXPECT_EQ(model.SchemeEntry(), 1);
    EXPECT_FALSE(model.CanChangeColors());
    // Region 0 is the navigation pane (Navi), region 6 the dialogs (BK).
    EXPECT_EQ(model.RegionColor(0), 0xDCFAFAu);
    EXPECT_EQ(model.RegionColor(6), 0xDCFAFAu);
    EXPECT_EQ(model.RegionColor(7), 0x28C8FAu);
    // A built-in scheme is read only: the call reports false and the colour stays.
    EXPECT_FALSE(model.SetRegionColor(0, 0x123456));
    EXPECT_EQ(model.RegionColor(0), 0xDCFAFAu);

    UserInfoModel unknown;
    // Number 9 names no scheme, so the model falls back to 0, which is the last entry.
    unknown.Init(9, ownColours(), schemes);
    EXPECT_EQ(unknown.Scheme(), 0);
    EXPECT_EQ(unknown.SchemeEntry(), 4);
}

TEST(UserInfoModelTest, ChoosingSchemesPreviewsEveryRegionAndTheOwnColoursReturn)
{
    UserInfoModel model;
    model.Init(0, ownColours(), schemes);
    QList<QPair<int, COLORREF>> shown;
    // Set after Init, so the list holds just what the later calls announce, in the order they
    // announce it.
    model.SetPreview([&](int region, COLORREF colour) { shown.append({region, colour}); });

    ASSERT_TRUE(model.SetRegionColor(3, 0xABCDEF));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], qMakePair(3, COLORREF(0xABCDEF)));

    shown.clear();
    // A change of scheme announces all eight regions in index order, so shown[5] is region 5.
    model.SelectSchemeEntry(0); // 蓝色海洋
    ASSERT_EQ(shown.size(), 8);
    EXPECT_EQ(model.Scheme(), 1);
    EXPECT_EQ(shown[5], qMakePair(5, COLORREF(0xFAE6E6))); // Frame
    EXPECT_EQ(shown[7], qMakePair(7, COLORREF(0xEB9B4B))); // Btn

    shown.clear();
    model.SelectSchemeEntry(4); // back to the own colours, with the change kept
    EXPECT_EQ(model.Scheme(), 0);
    ASSERT_EQ(shown.size(), 8);
    EXPECT_EQ(shown[3], qMakePair(3, COLORREF(0xABCDEF)));
    EXPECT_EQ(shown[0], qMakePair(0, COLORREF(0x010101)));
    EXPECT_EQ(model.OwnColors()[3], 0xABCDEFu);

    // Round trip between the regions and the theme's order.
    const ThemeColors theme = UserInfoModel::FromRegions(model.OwnColors());
    // Region 3 and MainCap are the same colour in two numberings; converting there and back must
    // lose nothing.
    EXPECT_EQ(theme.color[ThemeColors::MainCap], 0xABCDEFu);
    EXPECT_EQ(UserInfoModel::ToRegions(theme), model.OwnColors());
}

// ---- The frame's commands 32751 and 32752 ----

namespace {
class UserSettingsTest : public DatabaseTest
{
protected:
    // The row is changed before StartUserSession because the session takes its settings from it.
    // Scheme 2 and the share values 1 and 2 are what the tests later find preset in the dialogs.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "UPDATE Person SET Color_Type = 2, FontType = 0, Address_Share = 1, Log_Share = 2 WHERE Person_No = 1")));
        frame.resize(900, 600);
        frame.show();
        frame.SetRequestedUser(1);
        frame.StartUserSession();
    }
    // The session ends first, while its database is still there.
    void TearDown() override
    {
        frame.EndUserSession();
        DatabaseTest::TearDown();
    }
    TestFrame frame;
    MessageBoxScript boxes;
};
} // namespace

TEST_F(UserSettingsTest, CancelUndoesThePreviewOfColoursAndFontSize)
{
    // The preview acts on the live frame and on the background colour the dialogs share, so both
    // are noted before the dialog opens and compared after it has closed.
    const ThemeColors before = frame.Theme();
    const COLORREF dialogBack = ThemeBackColor();
    const int fontSize = frame.FontSizeIndex();
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& info = static_cast<CUserInfo&>(d);
        EXPECT_EQ(info.schemeCombo()->GetCurSel(), 1);
        EXPECT_FALSE(info.colorButton()->isEnabled());
        // Entry 3 is scheme 4; both the frame and the dialog background change before any button
        // is pressed.
        info.schemeCombo()->SetCurSel(3); // 粉红玫瑰, previewed at once
        EXPECT_EQ(frame.Theme().color[ThemeColors::Navi], 0xFAEBFAu);
        EXPECT_EQ(ThemeBackColor(), 0xFAEBFAu);
        d.findChild<QRadioButton*>(QStringLiteral("1113"))->click();
        EXPECT_EQ(frame.FontSizeIndex(), 2);
        saveScreenshot(&info, QStringLiteral("user_info"));
        d.findChild<CButtonST*>(QStringLiteral("2"))->click();
    });
    frame.ExecuteCommand(32751);
    // If the command opened no dialog, nothing would have changed and the checks below would pass
    // anyway.
    EXPECT_EQ(script.ran().size(), 1);
    EXPECT_EQ(frame.Theme().color, before.color);
    EXPECT_EQ(ThemeBackColor(), dialogBack);
    EXPECT_EQ(frame.FontSizeIndex(), fontSize);
    EXPECT_EQ(UserStore().LoadUserRow(1)->colorType, 2);
}

TEST_F(UserSettingsTest, OkStoresTheOwnColoursWelcomeAndFontSize)
{
    SystemDialogScript colours;
    // The colour chooser's answer is laid down beforehand, since the click on the colour button
    // below opens the chooser and needs its result at once.
    colours.chooseColor(0x112233);
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& info = static_cast<CUserInfo&>(d);
        info.schemeCombo()->SetCurSel(4); // the own colours
        EXPECT_TRUE(info.colorButton()->isEnabled());
        info.regionCombo()->SetCurSel(2); // the main window
        info.colorButton()->click();
        EXPECT_EQ(colours.last().kind, SystemDialogKind::Color);
        EXPECT_EQ(frame.Theme().color[ThemeColors::Main], 0x112233u);
        d.findChild<QLineEdit*>(QStringLiteral("1010"))->setText(QStringLiteral("早上好"));
        d.findChild<QRadioButton*>(QStringLiteral("1112"))->click();
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    frame.ExecuteCommand(32751);
    const std::optional<UserSettingsRow> row = UserStore().LoadUserRow(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->colorType, 0);
    EXPECT_EQ(row->customColors.color[ThemeColors::Main], 0x112233u);
    EXPECT_NE(row->customColors.color[ThemeColors::BK], 0u); // the defaults shown were stored
    EXPECT_EQ(row->welcomeWord, QStringLiteral("早上好"));
    EXPECT_EQ(row->fontType, 1);
    // The running session has to take over the new values as well, not just the row.
    EXPECT_EQ(frame.UserSettings().welcomeWord, QStringLiteral("早上好"));
    EXPECT_EQ(frame.Theme().color[ThemeColors::Main], 0x112233u);
}

TEST_F(UserSettingsTest, ThePlayButtonSaysWhenTheFolderHasNoMusic)
{
    const QString folder = programFolder.filePath(QStringLiteral("Quiet"));
    programFolder.touch(QStringLiteral("Quiet/readme.txt"));
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& info = static_cast<CUserInfo&>(d);
        d.findChild<QLineEdit*>(QStringLiteral("1013"))->setText(folder);
        // Enabled by hand so that the click reaches the handler whatever state the typed folder
        // left the button in.
        info.playButton()->setEnabled(true);
        info.playButton()->click();
        EXPECT_EQ(boxes.last().text, QStringLiteral("此目录下没有可以播放的音乐文件。"));
        EXPECT_EQ(info.Player().State(), MusicState::Closed);
        d.findChild<CButtonST*>(QStringLiteral("2"))->click();
    });
    frame.ExecuteCommand(32751);
    EXPECT_EQ(boxes.shown().size(), 1);
}

TEST_F(UserSettingsTest, SharingRoundTrip)
{
    DialogScript script;
    script.next([&](COwnDialog& d) {
        // Preset from the session: address book read only, diary read and write.
        EXPECT_TRUE(d.findChild<QRadioButton*>(QStringLiteral("1116"))->isChecked());
        EXPECT_TRUE(d.findChild<QRadioButton*>(QStringLiteral("1131"))->isChecked());
        EXPECT_TRUE(d.findChild<QRadioButton*>(QStringLiteral("1118"))->isChecked());
        // The choices made here are stored as address book 0, events 2 and notebook 1. The diary
        // is left alone and must come back as its preset 2.
        d.findChild<QRadioButton*>(QStringLiteral("1115"))->setChecked(true);
        d.findChild<QRadioButton*>(QStringLiteral("1120"))->setChecked(true);
        d.findChild<QRadioButton*>(QStringLiteral("1126"))->setChecked(true);
        saveScreenshot(&d, QStringLiteral("user_share"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    frame.ExecuteCommand(32752);
    const std::optional<UserSettingsRow> row = UserStore().LoadUserRow(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->addressShare, 0);
    EXPECT_EQ(row->eventShare, 2);
    EXPECT_EQ(row->logShare, 2);
    EXPECT_EQ(row->noteBookShare, 1);
    EXPECT_EQ(frame.UserSettings().eventShare, 2);

    // Cancel stores nothing.
    script.next([&](COwnDialog& d) {
        d.findChild<QRadioButton*>(QStringLiteral("1117"))->setChecked(true);
        d.findChild<CButtonST*>(QStringLiteral("2"))->click();
    });
    frame.ExecuteCommand(32752);
    // Button 1117 stands for write access, value 2, so a 0 here shows that nothing was written.
    EXPECT_EQ(UserStore().LoadUserRow(1)->addressShare, 0);
}

TEST_F(UserSettingsTest, AWriteThatIsRefusedKeepsTheDialogOpenWithWhatWasChosen)
{
    // Catches the data layer's own messages; the dialog's message box goes to boxes.
    PlainMessageRecorder dataErrors;
    struct Case
    {
        int command;
        const char* field; // changed in the dialog
    };
    for (const Case& c : {Case{32751, "1010"}, Case{32752, "1117"}}) {
        SCOPED_TRACE(c.command);
        // Created in each round because the callback drops it again before its second OK.
        ASSERT_TRUE(ExecuteSql(
            QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Person BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        DialogScript script;
        script.next([&](COwnDialog& d) {
            // Both dialogs share one callback. 1010 is a line edit in the first; in the second no
            // line edit is named 1117, so findChild returns null and the radio button is taken
            // instead.
            if (auto* welcome = d.findChild<QLineEdit*>(QString::fromLatin1(c.field)))
                welcome->setText(QStringLiteral("早上好"));
            else
                d.findChild<QRadioButton*>(QString::fromLatin1(c.field))->setChecked(true);
            // The reply to the coming failure box is set before the click that brings it up.
            boxes.answer(IDOK);
            d.findChild<CButtonST*>(QStringLiteral("1"))->click();
            EXPECT_TRUE(d.isVisible()) << "closed although nothing was stored";
            EXPECT_EQ(boxes.last().text, QStringLiteral("设置没有保存。"));
            // Once nothing refuses the write, OK stores what is still chosen.
            EXPECT_TRUE(ExecuteSql(QStringLiteral("DROP TRIGGER refuse")));
            d.findChild<CButtonST*>(QStringLiteral("1"))->click();
            EXPECT_FALSE(d.isVisible());
        });
        frame.ExecuteCommand(c.command);
        EXPECT_EQ(script.ran().size(), 1);
    }
    const std::optional<UserSettingsRow> row = UserStore().LoadUserRow(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->welcomeWord, QStringLiteral("早上好"));
    // The first round stored the welcome words and the second the address share, each by the OK
    // that followed the dropping of the trigger.
    EXPECT_EQ(row->addressShare, 2);
    EXPECT_EQ(frame.UserSettings().addressShare, 2);
}
