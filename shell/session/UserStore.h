#pragma once
// The user data in the open database: users and their settings, rights, sharing, home-page
// prompts, fonts and backgrounds, and the password checks of logon and password change.
// Failed statements are reported by the data layer; a failed read then acts as a missing row,
// except for the rights, where a failure grants nothing.
#include "HomePromptSettings.h"
#include "ThemeColors.h"
#include "UserRights.h"
#include "UserSettingsRow.h"
#include "UserShareTable.h"

#include <QList>
#include <QString>
#include <optional>

struct LogonUser
{
    int personNo = 0;
    QString name;
};

enum class LogonResult { Accepted, WrongPassword, Frozen, NoSuchUser };
enum class PasswordChangeResult { Changed, WrongOldPassword, Mismatch, NotSaved };

class UserStore
{
public:
    // The users offered at logon, in number order.
    QList<LogonUser> LogonUsers() const;
    std::optional<UserSettingsRow> LoadUserRow(int personNo) const;

    // A user without a rights row has every right; hasRow tells which case it was.
    UserRights LoadUserRights(int personNo, bool* hasRow = nullptr) const;
    // The other users with their share flags, for the current user's filters.
    UserShareTable LoadUserTable(int currentUser, const QString& currentName) const;
    // The four flags in the order of the share dialog: address book, notebook, events, diary.
    bool SaveShareFlags(int personNo, int addressShare, int noteBookShare, int eventShare, int logShare) const;
    // The interface settings of the row: welcome words, music folder, picture, colour scheme,
    // font size and the user's own colours.
    bool SaveInterfaceSettings(const UserSettingsRow& row) const;

    HomePromptSettings LoadHomePromptSettings(int personNo) const;
    bool SaveHomePromptSettings(int personNo, const HomePromptSettings& settings) const;

    FontSetting LoadFontSetting(int personNo, int place) const;
    bool SaveFontSetting(int personNo, int place, const FontSetting& font) const;
    // The colour shown is always the user's Main colour, whatever is stored.
    BackgroundSetting LoadBackgroundSetting(int personNo, int place, COLORREF mainColor,
                                            const QString& programDir) const;
    bool SaveBackgroundSetting(int personNo, int place, const BackgroundSetting& background) const;

    // Whether the open database holds any vouchers, addresses, diary pages or events.
    bool HasAnyUserData() const;

    LogonResult CheckLogon(int personNo, const QString& typedPassword) const;
    PasswordChangeResult ChangePassword(int personNo, const QString& oldPassword, const QString& newPassword,
                                        const QString& confirmation) const;
    // Stores the form of the password (the empty form for an empty one).
    bool StorePassword(int personNo, const QString& password) const;
};
