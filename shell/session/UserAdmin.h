#pragma once
// The administrator's work on the user table: the users with their rights, adding, changing
// and deleting users. Each change writes the user's row and rights row in one transaction,
// and picks its rows by the user's number, never by the name.
#include "shell/UserRights.h"

#include <QList>
#include <QString>
#include <optional>

struct UserListRow
{
    int personNo = 0;
    QString name;
    int level = 1; // 0 administrator
    int state = 0; // 0 normal, 1 frozen
    UserRights rights;
    bool hasRightsRow = false;
};

enum class UserAdminResult {
    Done,
    EmptyName,
    NameTaken,     // another user has exactly this name
    Administrator, // the administrator is never deleted
    HasVouchers,   // a user with bookkeeping data stays (freeze him instead)
    NoSuchUser,
    Failed,        // the data layer has told why; nothing was changed
};

class UserAdmin
{
public:
    // Every user in number order; empty when the query failed.
    QList<UserListRow> ListUsers() const;
    std::optional<UserListRow> LoadUser(int personNo) const;
    // Whether a user other than exceptNo has exactly this name (compared as the unique rule
    // of the table compares it).
    bool IsNameTaken(const QString& name, int exceptNo = 0) const;

    // newNo receives the new user's number.
    UserAdminResult AddUser(const QString& name, const QString& password, int state, const UserRights& rights,
                            int* newNo = nullptr) const;
    // The name, the state and the rights; the rights row is written or added.
    UserAdminResult UpdateUser(int personNo, const QString& name, int state, const UserRights& rights) const;
    // The user's rights row and user row.
    UserAdminResult DeleteUser(int personNo) const;
};

// The users list's texts.
QString UserLevelText(int level);
QString UserStateText(int state);
// "全部权限", "无", or the names of the set rights joined with "、".
QString UserRightsText(const UserRights& rights);
