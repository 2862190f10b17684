/*
 * Drives UserStore against a fresh database and checks what its writes look like when read back.
 * Passwords go in through StorePassword or ChangePassword and are tested by CheckLogon. Rights,
 * sharing and colours are read by the store, and UserSession::Load combines them into the state
 * that decides filters, colours and commands. Tables and sessions are snapshots, so the tests load
 * them again after a change. A missing settings row stands for defaults, whereas a failed rights
 * query must grant nothing.
 */
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/text/StringTable.h"
#include "shell/UserSession.h"
#include "shell/UserStore.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
// Two more users beside the administrator (1, no password): 2 shares events and the diary, 3
// is frozen and shares the address book.
const char* const kUsers =
    "INSERT INTO Person (Person_No, Person_Name, Person_Level, Event_Share, Log_Share) VALUES (2, '妈妈', 1, 1, 1);"
    "INSERT INTO Person (Person_No, Person_Name, Person_Level, State, Address_Share) VALUES (3, '小明', 1, 1, 1);";

class UserStoreTest : public DatabaseTest
{
protected:
    // kUsers is cut at the semicolons and run one statement at a time; this works because no value
    // in it contains a semicolon.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(ExecuteSql(QString::fromUtf8(kUsers).section(';', 0, 0)));
        ASSERT_TRUE(ExecuteSql(QString::fromUtf8(kUsers).section(';', 1, 1)));
    }
    UserStore store;
};
} // namespace

TEST_F(UserStoreTest, LogonAcceptsOnlyTheRightPasswordOfAnActiveUser)
{
    EXPECT_EQ(store.CheckLogon(1, QString()), LogonResult::Accepted); // the new database's administrator
    EXPECT_EQ(store.CheckLogon(1, QStringLiteral("x")), LogonResult::WrongPassword);

    ASSERT_TRUE(store.StorePassword(2, QStringLiteral("家里的钥匙")));
    EXPECT_FALSE(store.LoadUserRow(2)->passwordForm.contains(QStringLiteral("钥匙")));
    EXPECT_EQ(store.CheckLogon(2, QStringLiteral("家里的钥匙")), LogonResult::Accepted);
    EXPECT_EQ(store.CheckLogon(2, QStringLiteral("家里的钥")), LogonResult::WrongPassword);
    EXPECT_EQ(store.CheckLogon(2, QString()), LogonResult::WrongPassword);

    // The frozen state is told to someone who gave the right password, here the empty one; the
    // next line shows that a wrong password hides it.
    EXPECT_EQ(store.CheckLogon(3, QString()), LogonResult::Frozen);
    EXPECT_EQ(store.CheckLogon(3, QStringLiteral("x")), LogonResult::WrongPassword); // says nothing more
    EXPECT_EQ(store.CheckLogon(99, QString()), LogonResult::NoSuchUser);

    const QList<LogonUser> users = store.LogonUsers();
    ASSERT_EQ(users.size(), 3);
    EXPECT_EQ(users[0].name, QStringLiteral("管理员"));
    // User 3 is frozen and is listed for the logon all the same.
    EXPECT_EQ(users[2].personNo, 3);
}

TEST_F(UserStoreTest, PasswordChangeFlows)
{
    ASSERT_TRUE(store.StorePassword(2, QStringLiteral("old")));
    // Kept to show that the three refused changes below leave the stored form untouched.
    const QString before = store.LoadUserRow(2)->passwordForm;

    EXPECT_EQ(store.ChangePassword(2, QStringLiteral("wrong"), QStringLiteral("a"), QStringLiteral("a")),
              PasswordChangeResult::WrongOldPassword);
    EXPECT_EQ(store.ChangePassword(2, QStringLiteral("old"), QStringLiteral("a"), QStringLiteral("b")),
              PasswordChangeResult::Mismatch);
    EXPECT_EQ(store.ChangePassword(2, QStringLiteral("old"), QStringLiteral("a"), QStringLiteral("A")),
              PasswordChangeResult::Mismatch); // compared exactly
    EXPECT_EQ(store.LoadUserRow(2)->passwordForm, before);

    EXPECT_EQ(store.ChangePassword(2, QStringLiteral("old"), QStringLiteral("新的"), QStringLiteral("新的")),
              PasswordChangeResult::Changed);
    EXPECT_EQ(store.CheckLogon(2, QStringLiteral("新的")), LogonResult::Accepted);
    EXPECT_EQ(store.CheckLogon(2, QStringLiteral("old")), LogonResult::WrongPassword);

    // An empty password, typed twice, stores the empty form: the user logs on without one.
    EXPECT_EQ(store.ChangePassword(2, QStringLiteral("新的"), QString(), QString()), PasswordChangeResult::Changed);
    EXPECT_TRUE(store.LoadUserRow(2)->passwordForm.isEmpty());
    EXPECT_EQ(store.CheckLogon(2, QString()), LogonResult::Accepted);
    // ... and an empty old password matches it.
    EXPECT_EQ(store.ChangePassword(2, QString(), QStringLiteral("x"), QStringLiteral("x")),
              PasswordChangeResult::Changed);

    // An empty old password does not help where there is no row: an unknown user gets the same
    // answer as a wrong old password.
    EXPECT_EQ(store.ChangePassword(99, QString(), QString(), QString()), PasswordChangeResult::WrongOldPassword);
    EXPECT_FALSE(store.StorePassword(99, QStringLiteral("x")));
}

TEST_F(UserStoreTest, RightsDefaultToAllAndAFailedQueryGrantsNothing)
{
    bool hasRow = true;
    EXPECT_EQ(store.LoadUserRights(1, &hasRow).allow, UserRights::All().allow);
    EXPECT_FALSE(hasRow);

    // Columns left out of the row count as granted, as Calendar shows. The 5 in Log is read as 1,
    // so whole allow arrays can be compared entry by entry.
    ASSERT_TRUE(ExecuteSql(QStringLiteral(
        "INSERT INTO Person_Right (Person_No, Voucher, SystemSet, Log) VALUES (2, 0, 0, 5)")));
    const UserRights rights = store.LoadUserRights(2, &hasRow);
    EXPECT_TRUE(hasRow);
    EXPECT_FALSE(rights.has(UserRights::Voucher));
    EXPECT_FALSE(rights.has(UserRights::SystemSet));
    EXPECT_EQ(rights.allow[UserRights::Log], 1);
    EXPECT_TRUE(rights.has(UserRights::Calendar));

    PlainMessageRecorder messages;
    // No row means all rights, but a query that fails must not be taken for that: with the table
    // gone, even the administrator gets none.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE Person_Right")));
    EXPECT_EQ(store.LoadUserRights(1, &hasRow).allow, UserRights::None().allow);
    EXPECT_FALSE(hasRow);
    EXPECT_EQ(messages.texts().size(), 1); // the data layer said why
}

TEST_F(UserStoreTest, ShareFilterFromTheDatabase)
{
    const UserShareTable table = store.LoadUserTable(1, QStringLiteral("管理员"));
    EXPECT_EQ(table.GetShareFilter(ShareModule::Event), QStringLiteral("(Person_No=1 OR Person_No=2)"));
    EXPECT_EQ(table.GetShareFilter(ShareModule::Address), QStringLiteral("(Person_No=1 OR Person_No=3)"));
    EXPECT_EQ(table.GetShareFilter(ShareModule::NoteBook), QStringLiteral("(Person_No=1)"));
    EXPECT_EQ(table.GetUserName(2), QStringLiteral("妈妈"));

    // The share dialog's order: address book, notebook, events, diary.
    ASSERT_TRUE(store.SaveShareFlags(3, 0, 1, 1, 0));
    // The first table was taken before SaveShareFlags, so the new flags need a fresh load. User 3
    // now shares the notebook and events but no longer the address book.
    const UserShareTable again = store.LoadUserTable(1, QStringLiteral("管理员"));
    EXPECT_EQ(again.GetShareFilter(ShareModule::Address), QStringLiteral("(Person_No=1)"));
    EXPECT_EQ(again.GetShareFilter(ShareModule::NoteBook), QStringLiteral("(Person_No=1 OR Person_No=3)"));
    EXPECT_EQ(again.GetShareFilter(ShareModule::Event), QStringLiteral("(Person_No=1 OR Person_No=2 OR Person_No=3)"));
    EXPECT_EQ(again.GetShareFlag(3, ShareModule::Diary), 0);

    // Seen from user 2, the administrator shares nothing and 2 itself is not listed twice.
    const UserShareTable fromTwo = store.LoadUserTable(2, QStringLiteral("妈妈"));
    EXPECT_EQ(fromTwo.GetShareFilter(ShareModule::Diary), QStringLiteral("(Person_No=2)"));
}

TEST_F(UserStoreTest, ShareSettingsKeepAllThreeValues)
{
    // 0 不共享, 1 只读, 2 可写, in the share dialog's order: address book, notebook, events, diary.
    ASSERT_TRUE(store.SaveShareFlags(2, 2, 1, 0, 2));

    // The user's own row, as the next logon reads it.
    const std::optional<UserSession> session = UserSession::Load(store, 2, QString());
    ASSERT_TRUE(session);
    EXPECT_EQ(session->user.addressShare, 2);
    EXPECT_EQ(session->user.noteBookShare, 1);
    EXPECT_EQ(session->user.eventShare, 0);
    EXPECT_EQ(session->user.logShare, 2);

    // What the other users' sessions see of it: write access, not read access.
    const UserShareTable table = store.LoadUserTable(1, QStringLiteral("管理员"));
    // Zero keeps a user out of the filter, while 1 and 2 both let her in; the flag itself tells
    // reading from writing.
    EXPECT_EQ(table.GetShareFlag(2, ShareModule::Address), 2);
    EXPECT_EQ(table.GetShareFlag(2, ShareModule::NoteBook), 1);
    EXPECT_EQ(table.GetShareFlag(2, ShareModule::Event), 0);
    EXPECT_EQ(table.GetShareFlag(2, ShareModule::Diary), 2);
    EXPECT_EQ(table.GetShareFilter(ShareModule::Event), QStringLiteral("(Person_No=1)"));
    // User 3 is here through the fixture's Address_Share of 1.
    EXPECT_EQ(table.GetShareFilter(ShareModule::Address), QStringLiteral("(Person_No=1 OR Person_No=2 OR Person_No=3)"));
}

TEST_F(UserStoreTest, SessionTakesColoursByScheme)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Person SET Color_Type = 0, BK_Color = 1193046, Frame_Color = 255 "
                                          "WHERE Person_No = 2")));
    std::optional<UserSession> session = UserSession::Load(store, 2, QStringLiteral("/opt/ck"));
    ASSERT_TRUE(session);
    // 1193046 is 0x123456, and 255 is 0x0000FF, which as a COLORREF is pure red.
    EXPECT_EQ(session->color(ThemeColors::BK), 0x123456u);
    EXPECT_EQ(session->color(ThemeColors::Frame), 0x0000FFu);
    EXPECT_EQ(session->color(ThemeColors::Btn), ThemeColors::Defaults().color[ThemeColors::Btn]); // 0 = unset
    EXPECT_EQ(session->user.welcomeWord, LoadStringText(551));
    // The folder passed to Load is the base for the default picture; the row names none.
    EXPECT_EQ(session->user.welcomePicture, QStringLiteral("/opt/ck/Default.gif"));
    EXPECT_EQ(session->shareFilter(ShareModule::Diary), QStringLiteral("(Person_No=2)"));

    // The row's own BK_Color stays 0x123456 throughout. Type 7 falls back to it, and for Scroll to
    // the default, since that colour was never set. 0x103 has the low byte 3 and so gives the same
    // colours as type 3.
    const struct
    {
        int colorType;
        COLORREF bk;
        COLORREF scroll;
    } cases[] = {
        {1, 0xFAE6E6, 0xF5B9A5}, {3, 0xE6FFE1, 0x8CDC78}, {4, 0xFAEBFA, 0xF596EB},
        {7, 0x123456, 0xFCD5C5}, // no such scheme: the user's own colours
        {0x103, 0xE6FFE1, 0x8CDC78}, // only the low byte counts
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Person SET Color_Type = %d WHERE Person_No = 2"),
                               {SqlArg::Int(c.colorType)}));
        // A session keeps the colours it was loaded with, so each scheme needs a new one.
        session = UserSession::Load(store, 2, QString());
        ASSERT_TRUE(session);
        EXPECT_EQ(session->color(ThemeColors::BK), c.bk) << c.colorType;
        EXPECT_EQ(session->color(ThemeColors::Scroll), c.scroll) << c.colorType;
    }

    // The administrator's row keeps its own welcome words; no row, no session.
    EXPECT_EQ(UserSession::Load(store, 1, QString())->user.welcomeWord, QStringLiteral("欢迎使用家庭理财管理！"));
    EXPECT_TRUE(UserSession::Load(store, 1, QString())->user.isAdministrator());
    EXPECT_FALSE(UserSession::Load(store, 42, QString()));
}

TEST_F(UserStoreTest, SessionRightsDecideCommands)
{
    // The row takes away the diary right alone, so 33202 stays open to her. 33200 is refused on
    // the level instead: the administrator, who has no rights row here, may run it.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Person_Right (Person_No, Log) VALUES (2, 0)")));
    const std::optional<UserSession> mother = UserSession::Load(store, 2, QString());
    ASSERT_TRUE(mother);
    EXPECT_FALSE(mother->isCommandAllowed(33051)); // Ctrl+D: today's diary
    EXPECT_TRUE(mother->isCommandAllowed(33202));
    EXPECT_FALSE(mother->isCommandAllowed(33200)); // not an administrator
    EXPECT_TRUE(UserSession::Load(store, 1, QString())->isCommandAllowed(33200));
}

TEST_F(UserStoreTest, HomePromptSettingsAreAddedThenUpdated)
{
    EXPECT_EQ(store.LoadHomePromptSettings(2), HomePromptSettings()); // 1,1,1,1,1,10,1,10
    HomePromptSettings s;
    s.value = {0, 1, 0, 1, 0, 3, 1, 30};
    // User 2 has no stored settings yet, so this save adds them; the next one has to find that row
    // and update it.
    ASSERT_TRUE(store.SaveHomePromptSettings(2, s));
    EXPECT_EQ(store.LoadHomePromptSettings(2), s);
    s.value[HomePromptSettings::FestaAheadof] = 5;
    ASSERT_TRUE(store.SaveHomePromptSettings(2, s));
    EXPECT_EQ(store.LoadHomePromptSettings(2), s);
    // User 1 still reads the defaults, so the saves were filed under user 2 alone.
    EXPECT_EQ(store.LoadHomePromptSettings(1), HomePromptSettings());
}

TEST_F(UserStoreTest, FontAndBackgroundSettingsRoundTrip)
{
    // Nothing is stored for place 62 yet, so the built-in face and height come back.
    EXPECT_EQ(store.LoadFontSetting(2, 62).faceName, QStringLiteral("华文行楷"));
    EXPECT_EQ(store.LoadFontSetting(2, 62).height, 20);
    FontSetting font;
    // The quote and the semicolons must be stored as part of the name. Joined into the statement
    // unescaped, the quote would end the literal early.
    font.faceName = QStringLiteral("楷体'; DROP TABLE Person; --");
    font.color = 0x00FF00;
    font.height = 16;
    font.italic = true;
    ASSERT_TRUE(store.SaveFontSetting(2, 62, font));
    font.bold = true;
    font.height = 18;
    // The second save changes bold and height in the existing row; italic, set before the first
    // one, has to survive.
    ASSERT_TRUE(store.SaveFontSetting(2, 62, font));
    const FontSetting read = store.LoadFontSetting(2, 62);
    EXPECT_EQ(read.faceName, font.faceName);
    EXPECT_EQ(read.color, 0x00FF00u);
    EXPECT_EQ(read.height, 18);
    EXPECT_TRUE(read.bold);
    EXPECT_TRUE(read.italic);
    EXPECT_FALSE(read.underline);
    EXPECT_EQ(store.LoadFontSetting(1, 62).height, 20); // another user's place is untouched

    // Nothing is stored for place 61 either: the picture path is built from the folder passed in,
    // and the colour is the one given as argument.
    const BackgroundSetting fresh = store.LoadBackgroundSetting(2, 61, 0xABCDEF, QStringLiteral("/p"));
    EXPECT_EQ(fresh.type, 1);
    EXPECT_EQ(fresh.picturePath, QStringLiteral("/p/Image/Flower2.jpg"));
    EXPECT_EQ(fresh.color, 0xABCDEFu);
    // 0x111111 differs from the 0xABCDEF passed to the loads, so the last check can tell which of
    // the two comes back.
    BackgroundSetting background{1, 0x111111, QStringLiteral("/home/u/山.jpg"), 12, 40};
    ASSERT_TRUE(store.SaveBackgroundSetting(2, 61, background));
    background.display = 2;
    // Again an insert followed by an update, this time with a changed display value.
    ASSERT_TRUE(store.SaveBackgroundSetting(2, 61, background));
    const BackgroundSetting stored = store.LoadBackgroundSetting(2, 61, 0xABCDEF, QStringLiteral("/p"));
    EXPECT_EQ(stored.picturePath, background.picturePath);
    EXPECT_EQ(stored.display, 2);
    EXPECT_EQ(stored.transparency, 40);
    EXPECT_EQ(stored.color, 0xABCDEFu); // always the user's Main colour
}
