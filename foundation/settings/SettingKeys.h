#pragma once
// The table of values the program keeps in its settings, with their defaults.
#include <QString>

enum class SettingScope {
    Root,      // machine-wide values
    Window,    // "Wnd": the main window's placement
    User,      // "User%d"
    UserTable, // "User%d\T%03d": one list layout of one user
};

struct SettingKey
{
    SettingScope scope;
    const char* name;
    quint32 defaultValue; // what a missing value reads as
};

namespace SettingKeys {
inline constexpr SettingKey BackupTime{SettingScope::Root, "BackupTime", 0};
inline constexpr SettingKey CompressTime{SettingScope::Root, "CompressTime", 0};
inline constexpr SettingKey ManualBackupTime{SettingScope::Root, "ManualBackupTime", 0};
inline constexpr SettingKey ManualBackupFreq{SettingScope::Root, "ManualBackupFreq", 10};
inline constexpr SettingKey AutoUpdate{SettingScope::Root, "AutoUpdate", 0};
// A text: scheme and host of the update server; missing or empty means the maker's own.
inline constexpr SettingKey UpdateServer{SettingScope::Root, "UpdateServer", 0};
// A text: the folder of the last backup the user saved under a name of his choice; the start-up
// sweep removes what a cut copy left there.
inline constexpr SettingKey BackupToFolder{SettingScope::Root, "BackupToFolder", 0};
inline constexpr SettingKey TypeUser{SettingScope::Root, "TypeUser", 0};
inline constexpr SettingKey InitRichItem{SettingScope::Root, "InitRichItem", 0}; // a text
// A text: the database key; missing or empty means the key the program builds.
inline constexpr SettingKey DatabaseKey{SettingScope::Root, "DatabaseKey", 0};
// Texts: the maker's home and support pages; missing or empty means the program's own addresses.
inline constexpr SettingKey HomePage{SettingScope::Root, "HomePage", 0};
inline constexpr SettingKey SupportPage{SettingScope::Root, "SupportPage", 0};
// The page cache of the connection in MB: the 200 000-voucher book of twenty years fits.
inline constexpr SettingKey DatabaseCacheMB{SettingScope::Root, "DatabaseCacheMB", 128};
inline constexpr SettingKey Width{SettingScope::Window, "Width", 0};
inline constexpr SettingKey Height{SettingScope::Window, "Height", 0};
inline constexpr SettingKey Maximum{SettingScope::Window, "Maximum", 0};
inline constexpr SettingKey HideNavigationWnd{SettingScope::User, "HideNavigationWnd", 0};
inline constexpr SettingKey DataWndVertAlign{SettingScope::User, "DataWndVertAlign", 0};
inline constexpr SettingKey DataWndAlignPercent{SettingScope::User, "DataWndAlignPercent", 50};
inline constexpr SettingKey HideDailyNote{SettingScope::User, "HideDailyNote", 0};
inline constexpr SettingKey PlayMusic{SettingScope::User, "PlayMusic", 0};
inline constexpr SettingKey MusicPlaySequence{SettingScope::User, "MusicPlaySequence", 0};
inline constexpr SettingKey SortCol{SettingScope::UserTable, "SortCol", 0};
inline constexpr SettingKey Ascending{SettingScope::UserTable, "Ascending", 0};
inline constexpr SettingKey HideColumn{SettingScope::UserTable, "HideColumn", 0};
} // namespace SettingKeys

// Per-person values are filed by database as well: the sample database's persons have the same
// numbers as the user database's. The session names its database (1 the sample, anything else
// the user database); the user database keeps the keys it always had.
void SetSettingsDatabase(int which);
int SettingsDatabase();
// Files under another database for the lifetime of the object (a panel deleted after its
// session ended keeps writing where its session did).
class SettingsDatabaseScope
{
public:
    explicit SettingsDatabaseScope(int which) : m_previous(SettingsDatabase()) { SetSettingsDatabase(which); }
    ~SettingsDatabaseScope() { SetSettingsDatabase(m_previous); }
    SettingsDatabaseScope(const SettingsDatabaseScope&) = delete;
    SettingsDatabaseScope& operator=(const SettingsDatabaseScope&) = delete;

private:
    int m_previous;
};

// "", "Wnd", "User3" or "User3\T001" (the table id taken mod 1000); in a session on the sample
// database "Sample\User3" and "Sample\User3\T001".
QString SettingKeyPath(SettingScope scope, int user = 0, int table = 0);
// The stored number, or the key's default when the value is missing.
quint32 ReadSetting(const SettingKey& key, int user = 0, int table = 0);
// False when the settings file refused the value.
bool WriteSetting(const SettingKey& key, quint32 value, int user = 0, int table = 0);
QString ReadSettingText(const SettingKey& key, int user = 0, int table = 0);
bool WriteSettingText(const SettingKey& key, const QString& text, int user = 0, int table = 0);
