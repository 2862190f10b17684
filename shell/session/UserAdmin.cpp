/*
 * Changes users through numbered SQL statements, with UserStore supplying single rows and rights.
 * Adding, changing and deleting go the same way: open an SqlTransaction, test inside it what could
 * forbid the change, write the user's row and the rights row, and commit as the last step. A
 * return on the way leaves the change uncommitted and tells the reason as a UserAdminResult. The
 * functions at the end put levels, states and rights into words.
 */
#include "UserAdmin.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/PasswordForm.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"
#include "foundation/db/TextLimits.h"
#include "foundation/text/StringTable.h"
#include "shell/UserStore.h"

namespace {
// An entry of the string table; statement 551, which DeleteUser runs, comes from the SQL texts and
// has nothing to do with it.
constexpr int WelcomeWordsId = 551;
constexpr int OwnColours = 0;
// Level 0 is the administrator, so AddUser, which writes this level, never makes one.
constexpr int OrdinaryLevel = 1;
constexpr int NameMax = 20; // characters

// The order of the rights in the rights statements (549, 550).
constexpr UserRights::Right StoredOrder[UserRights::Count] = {
    UserRights::Voucher, UserRights::VoucherQuery, UserRights::VoucherGraph, UserRights::Budget,
    UserRights::Goods,   UserRights::Address,      UserRights::NoteBook,     UserRights::Event,
    UserRights::Log,     UserRights::Calendar,     UserRights::SystemSet};

// The arguments go by position, so they must follow StoredOrder and not the enum: SystemSet is
// fifth in UserRights::Right but goes out last. With only Budget allowed the list is 0, 0, 0, 1
// and then seven zeros.
QList<SqlArg> rightArgs(const UserRights& rights)
{
    QList<SqlArg> args;
    for (UserRights::Right r : StoredOrder)
        args.append(SqlArg::Int(rights.has(r) ? 1 : 0));
    return args;
}

bool insertRights(int personNo, const UserRights& rights)
{
    QList<SqlArg> args{SqlArg::Int(personNo)};
    args.append(rightArgs(rights));
    SqlStatement statement;
    statement.append(LoadSqlText(549), args);
    return ExecuteSql(statement);
}

// The number comes last here but first in insertRights, as each statement wants it. A user without
// a rights row changes no row and gives false, which is why UpdateUser looks for the row first.
bool updateRights(int personNo, const UserRights& rights)
{
    QList<SqlArg> args = rightArgs(rights);
    args.append(SqlArg::Int(personNo));
    SqlStatement statement;
    statement.append(LoadSqlText(550), args);
    return ExecuteSql(statement) && ChangedRowCount() == 1;
}

// Only 1 is frozen; a state such as 2 is stored as 0, normal.
int stateOf(int state)
{
    return state == 1 ? 1 : 0;
}
} // namespace

QList<UserListRow> UserAdmin::ListUsers() const
{
    QList<UserListRow> users;
    CDBPack rs;
    if (!rs.Open(LoadSqlText(356)))
        return users;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        UserListRow row;
        row.personNo = int(rs.GetLong("Person_No"));
        row.name = rs.GetString("Person_Name");
        row.level = rs.GetShort("Person_Level");
        row.state = rs.GetShort("State");
        users.append(row);
    }
    // The list is complete and this query closed before the second pass runs a rights query for
    // each user.
    rs.Close();
    const UserStore store;
    for (UserListRow& row : users)
        row.rights = store.LoadUserRights(row.personNo, &row.hasRightsRow);
    return users;
}

std::optional<UserListRow> UserAdmin::LoadUser(int personNo) const
{
    const std::optional<UserSettingsRow> settings = UserStore().LoadUserRow(personNo);
    if (!settings)
        return std::nullopt;
    UserListRow row;
    row.personNo = settings->personNo;
    row.name = settings->name;
    row.level = settings->level;
    row.state = settings->state;
    // With hasRightsRow false, full rights mean that no row is stored, and no rights mean that the
    // query failed.
    row.rights = UserStore().LoadUserRights(personNo, &row.hasRightsRow);
    return row;
}

bool UserAdmin::IsNameTaken(const QString& name, int exceptNo) const
{
    CDBPack rs;
    if (!rs.Open(LoadSqlText(328)))
        return false;
    // Names are compared here with their case, so "Guest" and "guest" are two names. UpdateUser
    // passes the user's own number, or a name left unchanged would count as taken.
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.GetString("Person_Name") == name && int(rs.GetLong("Person_No")) != exceptNo)
            return true;
    }
    return false;
}

UserAdminResult UserAdmin::AddUser(const QString& name, const QString& password, int state, const UserRights& rights,
                                   int* newNo) const
{
    if (name.isEmpty())
        return UserAdminResult::EmptyName;
    if (!TextsFit({{name, NameMax, QStringLiteral("用户名")}}))
        return UserAdminResult::Failed;
    QString form = password;
    if (!MakePasswordForm(form))
        return UserAdminResult::Failed;
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return UserAdminResult::Failed;
    // Checked inside the transaction, so that the unique rule never has to refuse it.
    if (IsNameTaken(name))
        return UserAdminResult::NameTaken;
    if (!ExecuteSql(LoadSqlText(323), {SqlArg::Text(name), SqlArg::Text(form), SqlArg::Text(LoadStringText(WelcomeWordsId)),
                                       SqlArg::Int(OwnColours), SqlArg::Int(OrdinaryLevel), SqlArg::Int(stateOf(state))}))
        return UserAdminResult::Failed;
    // The row just written, not a look-up by name that another user's name could answer.
    const int personNo = int(LastInsertRowId());
    if (!insertRights(personNo, rights) || !transaction.Commit())
        return UserAdminResult::Failed;
    // Set only after the commit: a failed call leaves the caller's variable as it was.
    if (newNo)
        *newNo = personNo;
    return UserAdminResult::Done;
}

UserAdminResult UserAdmin::UpdateUser(int personNo, const QString& name, int state, const UserRights& rights) const
{
    if (name.isEmpty())
        return UserAdminResult::EmptyName;
    if (!TextsFit({{name, NameMax, QStringLiteral("用户名")}}))
        return UserAdminResult::Failed;
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return UserAdminResult::Failed;
    if (IsNameTaken(name, personNo))
        return UserAdminResult::NameTaken;
    if (!ExecuteSql(LoadSqlText(324), {SqlArg::Text(name), SqlArg::Int(stateOf(state)), SqlArg::Int(personNo)}))
        return UserAdminResult::Failed;
    // Read before the rights statements run, as the count belongs to the latest statement. No
    // changed row means the number is unknown.
    if (ChangedRowCount() != 1)
        return UserAdminResult::NoSuchUser;
    bool hasRow = false;
    UserStore().LoadUserRights(personNo, &hasRow);
    const bool stored = hasRow ? updateRights(personNo, rights) : insertRights(personNo, rights);
    if (!stored || !transaction.Commit())
        return UserAdminResult::Failed;
    return UserAdminResult::Done;
}

UserAdminResult UserAdmin::DeleteUser(int personNo) const
{
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return UserAdminResult::Failed;
    const std::optional<UserSettingsRow> row = UserStore().LoadUserRow(personNo);
    if (!row)
        return UserAdminResult::NoSuchUser;
    if (row->isAdministrator())
        return UserAdminResult::Administrator;
    {
        CDBPack rs;
        // Without a count it is not known whether vouchers exist, so the user stays. The block
        // ends this query before the deletes start.
        if (!rs.Open(LoadSqlText(326), {SqlArg::Int(personNo)}) || rs.IsEOF())
            return UserAdminResult::Failed;
        if (rs.GetLong("Total") > 0)
            return UserAdminResult::HasVouchers;
    }
    // The count is that of the last statement, the user row, and must be exactly one; the rights
    // row goes first and may be missing.
    if (!ExecuteSql(LoadSqlText(551), {SqlArg::Int(personNo)}) || !ExecuteSql(LoadSqlText(355), {SqlArg::Int(personNo)})
        || ChangedRowCount() != 1 || !transaction.Commit())
        return UserAdminResult::Failed;
    return UserAdminResult::Done;
}

QString UserLevelText(int level)
{
    return level == 0 ? QStringLiteral("管理员") : QStringLiteral("普通用户");
}

QString UserStateText(int state)
{
    return state == 1 ? QStringLiteral("冻结") : QStringLiteral("正常");
}

QString UserRightsText(const UserRights& rights)
{
    // The order on screen, with NoteBook before Address, is not StoredOrder. Each right must be
    // listed once, or the names never number UserRights::Count and full rights are not shown as
    // such. Voucher and Event alone give "日常记账、事件提醒".
    static const struct
    {
        UserRights::Right right;
        const char* name;
    } shown[] = {{UserRights::Voucher, "日常记账"}, {UserRights::VoucherQuery, "账薄查询"},
                 {UserRights::VoucherGraph, "图表统计"}, {UserRights::Budget, "收支预算"},
                 {UserRights::Goods, "家庭物品"}, {UserRights::NoteBook, "备忘录"},
                 {UserRights::Address, "通讯录"}, {UserRights::Event, "事件提醒"},
                 {UserRights::Log, "电子日记"}, {UserRights::Calendar, "万年历"},
                 {UserRights::SystemSet, "系统管理"}};
    QStringList names;
    for (const auto& s : shown) {
        if (rights.has(s.right))
            names.append(QString::fromUtf8(s.name));
    }
    if (names.size() == UserRights::Count)
        return QStringLiteral("全部权限");
    if (names.isEmpty())
        return QStringLiteral("无");
    return names.join(QStringLiteral("、"));
}
