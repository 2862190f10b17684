/*
 * Turns a setting's scope, user and table into a key path and reads or writes its value through
 * the registry-style functions. Each access opens its key anew, so a change of the current
 * database takes effect at the next call.
 */
#include "SettingKeys.h"

#include "RegistrySettings.h"

namespace {
// Shared by the whole process. Only the value 1 changes the path, so the initial -1 files like the
// user database.
int g_settingsDatabase = -1;

QString personKey(int user)
{
    const QString key = QStringLiteral("User%1").arg(user);
    return g_settingsDatabase == 1 ? QStringLiteral("Sample\\") + key : key;
}
} // namespace

void SetSettingsDatabase(int which)
{
    g_settingsDatabase = which;
}

int SettingsDatabase()
{
    return g_settingsDatabase;
}

QString SettingKeyPath(SettingScope scope, int user, int table)
{
    switch (scope) {
    case SettingScope::Root:
        return {};
    case SettingScope::Window:
        return QStringLiteral("Wnd");
    case SettingScope::User:
        return personKey(user);
    case SettingScope::UserTable:
        // Table 12 gives "T012"; 1001 gives "T001" and shares its values with table 1.
        return personKey(user) + QStringLiteral("\\T%1").arg(table % 1000, 3, 10, QLatin1Char('0'));
    }
    return {};
}

quint32 ReadSetting(const SettingKey& key, int user, int table)
{
    AppRegKey k = OpenAppRegKey(SettingKeyPath(key.scope, user, table));
    const QString name = QString::fromLatin1(key.name);
    // Existence is asked first because RegGetDWord returns 0 for a missing value too, which would
    // hide a default such as 50.
    return RegValueExists(k, name) ? RegGetDWord(k, name) : key.defaultValue;
}

bool WriteSetting(const SettingKey& key, quint32 value, int user, int table)
{
    AppRegKey k = OpenAppRegKey(SettingKeyPath(key.scope, user, table));
    return RegSetDWord(k, QString::fromLatin1(key.name), value);
}

QString ReadSettingText(const SettingKey& key, int user, int table)
{
    AppRegKey k = OpenAppRegKey(SettingKeyPath(key.scope, user, table));
    return RegGetString(k, QString::fromLatin1(key.name));
}

bool WriteSettingText(const SettingKey& key, const QString& text, int user, int table)
{
    AppRegKey k = OpenAppRegKey(SettingKeyPath(key.scope, user, table));
    return RegSetString(k, QString::fromLatin1(key.name), text);
}
