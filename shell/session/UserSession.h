#pragma once
// What the frame keeps of the logged-on user: the settings row, the rights, the theme colours
// of the user's scheme and the table of users with their sharing.
#include "ThemeColors.h"
#include "UserRights.h"
#include "UserSettingsRow.h"
#include "UserShareTable.h"

#include <optional>

class UserStore;

struct UserSession
{
    UserSettingsRow user; // welcome word and picture filled in with their defaults
    UserRights rights;
    ColorScheme colors;
    UserShareTable shareTable;

    // Nothing when the user has no row.
    static std::optional<UserSession> Load(const UserStore& store, int personNo, const QString& programDir);

    int personNo() const { return user.personNo; }
    bool isCommandAllowed(int command) const { return IsCommandAllowed(rights, user.level, command); }
    QString shareFilter(ShareModule module) const { return shareTable.GetShareFilter(module); }
    COLORREF color(ThemeColors::Index index) const { return colors.colors.color[index]; }
};
