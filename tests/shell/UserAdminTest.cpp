// The administrator's user operations on a fixture database: new users' rights on the new
// number, rights rows written or added, the refusals of deleting, and one transaction per
// change; and the users list's rights text.
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "shell/UserAdmin.h"
#include "shell/UserStore.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
// Beside the administrator (1): Tom (2) with a rights row, and 妈妈 (3) with a voucher.
class UserAdminTest : public DatabaseTest
{
protected:
    // Numbers 2 and 3 are given outright so the tests can name them. 妈妈 gets no Person_Right row,
    // which makes her the case of a user without stored rights. A failed insert stops SetUp, and
    // the framework then skips the test body.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Person (Person_No, Person_Name, Person_Level) VALUES (2, 'Tom', 1), (3, '妈妈', 1)")));
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Person_Right (Person_No, Voucher, Budget) VALUES (2, 0, 0)")));
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Voucher (Voucher_No, Input_Time, Input_Type, Person_No) VALUES (201203001, '2012-03-01', 1, 3)")));
    }
    // Reads the number back by column name, so the query has to call its result N.
    static int count(const QString& sql)
    {
        CDBPack rs;
        rs.Open(sql);
        return int(rs.GetLong("N"));
    }
    // Starts from a default UserRights, which has to grant nothing, and switches on a single
    // entry. Tests compare the whole allow array with the result, so a right granted in excess
    // fails as surely as a missing one.
    static UserRights only(UserRights::Right right)
    {
        UserRights rights;
        rights.allow[right] = 1;
        return rights;
    }
    UserAdmin admin;
    UserStore store;
};
} // namespace

TEST_F(UserAdminTest, ANewUsersRightsLandOnTheNewNumberBesideANameDifferingInCase)
{
    int tom = 0;
    // The new name differs from Tom's in case alone. Rights filed under a number looked up again
    // by a caseless name match could overwrite user 2's row, so the later reads use the number
    // handed back in tom.
    ASSERT_EQ(admin.AddUser(QStringLiteral("tom"), QStringLiteral("pw"), 1, only(UserRights::Log), &tom),
              UserAdminResult::Done);
    EXPECT_GT(tom, 3);
    const std::optional<UserSettingsRow> row = store.LoadUserRow(tom);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name, QStringLiteral("tom"));
    EXPECT_EQ(row->level, 1);
    EXPECT_TRUE(row->isFrozen());
    EXPECT_NE(row->passwordForm, QStringLiteral("pw"));
    EXPECT_EQ(store.CheckLogon(tom, QStringLiteral("pw")), LogonResult::Frozen); // the password is right
    EXPECT_TRUE(row->welcomeWord.startsWith(QStringLiteral("欢迎您使用Bramblecote")));

    bool hasRow = false;
    EXPECT_EQ(store.LoadUserRights(tom, &hasRow).allow, only(UserRights::Log).allow);
    EXPECT_TRUE(hasRow);
    // Tom keeps his own rights.
    const UserRights toms = store.LoadUserRights(2);
    // The fixture's row sets Voucher to 0 and does not name Log, which reads as granted.
    EXPECT_FALSE(toms.has(UserRights::Voucher));
    EXPECT_TRUE(toms.has(UserRights::Log));
}

TEST_F(UserAdminTest, AnExactNameTakenIsRefusedAndNothingIsWritten)
{
    EXPECT_EQ(admin.AddUser(QStringLiteral("Tom"), QString(), 0, UserRights::All()), UserAdminResult::NameTaken);
    EXPECT_EQ(admin.AddUser(QString(), QString(), 0, UserRights::All()), UserAdminResult::EmptyName);
    // Renaming is held to the same clash rule as adding: user 3 may not become Tom. After the
    // three refusals there are still three persons, and 妈妈 keeps her name.
    EXPECT_EQ(admin.UpdateUser(3, QStringLiteral("Tom"), 0, UserRights::All()), UserAdminResult::NameTaken);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Person")), 3);
    EXPECT_EQ(store.LoadUserRow(3)->name, QStringLiteral("妈妈"));
    // Keeping one's own name is no clash.
    EXPECT_EQ(admin.UpdateUser(2, QStringLiteral("Tom"), 1, UserRights::All()), UserAdminResult::Done);
    EXPECT_TRUE(admin.IsNameTaken(QStringLiteral("Tom")));
    // The second argument names a user to leave out of the search; with 2 left out, nobody else is
    // called Tom. The comparison is exact, so TOM stays free.
    EXPECT_FALSE(admin.IsNameTaken(QStringLiteral("Tom"), 2));
    EXPECT_FALSE(admin.IsNameTaken(QStringLiteral("TOM")));
}

TEST_F(UserAdminTest, EditingUpdatesTheRightsRowOrAddsOne)
{
    ASSERT_EQ(admin.UpdateUser(2, QStringLiteral("Tommy"), 1, only(UserRights::Goods)), UserAdminResult::Done);
    EXPECT_EQ(store.LoadUserRow(2)->name, QStringLiteral("Tommy"));
    EXPECT_TRUE(store.LoadUserRow(2)->isFrozen());
    EXPECT_EQ(store.LoadUserRights(2).allow, only(UserRights::Goods).allow);

    // Starts as true so that a load that never writes the flag fails the assertion.
    bool hasRow = true;
    store.LoadUserRights(3, &hasRow);
    ASSERT_FALSE(hasRow);
    ASSERT_EQ(admin.UpdateUser(3, QStringLiteral("妈妈"), 0, only(UserRights::Calendar)), UserAdminResult::Done);
    EXPECT_EQ(store.LoadUserRights(3, &hasRow).allow, only(UserRights::Calendar).allow);
    EXPECT_TRUE(hasRow);
    // User 2's row was changed in place and user 3's was added, which makes two; a second row for
    // user 2 would make three.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Person_Right")), 2);

    EXPECT_EQ(admin.UpdateUser(99, QStringLiteral("x"), 0, UserRights::All()), UserAdminResult::NoSuchUser);
    // An unknown number must not leave a rights row without a person.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Person_Right WHERE Person_No = 99")), 0);
}

// Each right alone goes through the writing statements' order and comes back as itself.
TEST_F(UserAdminTest, EveryRightKeepsItsPlaceThroughTheStatements)
{
    // Setting one right at a time shows which column a value lands in; two swapped columns would
    // pass unnoticed if all rights were equal. The name carries r because a repeated name would be
    // refused.
    for (int r = 0; r < UserRights::Count; ++r) {
        const UserRights one = only(UserRights::Right(r));
        int personNo = 0;
        ASSERT_EQ(admin.AddUser(QStringLiteral("用户%1").arg(r), QString(), 0, one, &personNo), UserAdminResult::Done);
        EXPECT_EQ(store.LoadUserRights(personNo).allow, one.allow) << "added with right " << r;
        // The complement is written next. For r = 0, entry 0 goes from 1 to 0 and the others from
        // 0 to 1, so the update has to write the whole set and not just the right added before.
        UserRights allBut = UserRights::All();
        allBut.allow[size_t(r)] = 0;
        ASSERT_EQ(admin.UpdateUser(personNo, QStringLiteral("用户%1").arg(r), 0, allBut), UserAdminResult::Done);
        EXPECT_EQ(store.LoadUserRights(personNo).allow, allBut.allow) << "changed without right " << r;
    }
}

TEST_F(UserAdminTest, DeletingRefusesTheAdministratorAndUsersWithVouchers)
{
    EXPECT_EQ(admin.DeleteUser(1), UserAdminResult::Administrator);
    EXPECT_EQ(admin.DeleteUser(3), UserAdminResult::HasVouchers);
    EXPECT_EQ(admin.DeleteUser(99), UserAdminResult::NoSuchUser);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Person")), 3);

    EXPECT_EQ(admin.DeleteUser(2), UserAdminResult::Done);
    EXPECT_FALSE(store.LoadUserRow(2));
    // Tom's was the sole rights row in the fixture, so zero means it went with him.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Person_Right")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Person")), 2);
}

TEST_F(UserAdminTest, AFailureInTheSecondStatementOfADeletionKeepsBothRows)
{
    // The trigger lets the Person_Right deletion through and aborts the one on Person. ABORT in
    // SQLite undoes just the failing statement, so the rights row comes back only if DeleteUser
    // rolls the transaction back.
    ASSERT_TRUE(ExecuteSql(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE DELETE ON Person BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    PlainMessageRecorder messages;
    EXPECT_EQ(admin.DeleteUser(2), UserAdminResult::Failed);
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(store.LoadUserRow(2));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Person_Right WHERE Person_No = 2")), 1);
}

TEST_F(UserAdminTest, AFailedRightsRowTakesTheNewUserBack)
{
    // Here the person goes in first and the rights row is refused. The name being free afterwards
    // shows that the person was rolled back too.
    ASSERT_TRUE(ExecuteSql(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON Person_Right BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    PlainMessageRecorder messages;
    EXPECT_EQ(admin.AddUser(QStringLiteral("新人"), QString(), 0, UserRights::All()), UserAdminResult::Failed);
    EXPECT_FALSE(admin.IsNameTaken(QStringLiteral("新人")));
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST_F(UserAdminTest, ListShowsEveryUserWithRights)
{
    const QList<UserListRow> users = admin.ListUsers();
    ASSERT_EQ(users.size(), 3);
    EXPECT_EQ(users[0].level, 0);
    EXPECT_EQ(users[1].name, QStringLiteral("Tom"));
    EXPECT_TRUE(users[1].hasRightsRow);
    EXPECT_FALSE(users[1].rights.has(UserRights::Budget));
    // 妈妈 has no rights row, and that counts as having all rights.
    EXPECT_EQ(users[2].rights.allow, UserRights::All().allow);
}

namespace {
// The name becomes the test's suffix, so it must be made of letters and digits; the text is read
// as UTF-8.
struct RightsTextCase
{
    const char* name;
    QList<UserRights::Right> set;
    const char* text;
};

void PrintTo(const RightsTextCase& c, std::ostream* out)
{
    *out << c.name;
}

class RightsTextTest : public ::testing::TestWithParam<RightsTextCase>
{
};

UserRights rightsOf(const QList<UserRights::Right>& set)
{
    UserRights rights;
    for (UserRights::Right r : set)
        rights.allow[r] = 1;
    return rights;
}
} // namespace

TEST_P(RightsTextTest, NamesTheSetRightsInTheListsOrder)
{
    EXPECT_EQ(UserRightsText(rightsOf(GetParam().set)), QString::fromUtf8(GetParam().text));
}

// A full set collapses into one phrase, while leaving out just SystemSet spells out the ten
// remaining names.
INSTANTIATE_TEST_SUITE_P(
    UserList, RightsTextTest,
    ::testing::Values(
        RightsTextCase{"None", {}, "无"},
        RightsTextCase{"All",
                       {UserRights::Voucher, UserRights::VoucherQuery, UserRights::VoucherGraph, UserRights::Budget,
                        UserRights::SystemSet, UserRights::Goods, UserRights::Address, UserRights::NoteBook,
                        UserRights::Event, UserRights::Log, UserRights::Calendar},
                       "全部权限"},
        RightsTextCase{"OneRight", {UserRights::Calendar}, "万年历"},
        // The notebook comes before the address book, the system right last.
        RightsTextCase{"ListOrder",
                       {UserRights::SystemSet, UserRights::Address, UserRights::NoteBook, UserRights::Voucher},
                       "日常记账、备忘录、通讯录、系统管理"},
        RightsTextCase{"AllButOne",
                       {UserRights::Voucher, UserRights::VoucherQuery, UserRights::VoucherGraph, UserRights::Budget,
                        UserRights::Goods, UserRights::Address, UserRights::NoteBook, UserRights::Event,
                        UserRights::Log, UserRights::Calendar},
                       "日常记账、账薄查询、图表统计、收支预算、家庭物品、备忘录、通讯录、事件提醒、电子日记、万年历"}),
    [](const ::testing::TestParamInfo<RightsTextCase>& info) { return std::string(info.param.name); });

TEST(UserListTexts, LevelAndState)
{
    EXPECT_EQ(UserLevelText(0), QStringLiteral("管理员"));
    EXPECT_EQ(UserLevelText(1), QStringLiteral("普通用户"));
    EXPECT_EQ(UserStateText(0), QStringLiteral("正常"));
    EXPECT_EQ(UserStateText(1), QStringLiteral("冻结"));
}
