#include "SettingKeys.h"

#include "RegistrySettings.h"

QString SettingKeyPath(SettingScope scope, int user, int table)
{
    switch (scope) {
    case SettingScope::Root:
        return {};
    case SettingScope::Window:
        return QStringLiteral("Wnd");
    case SettingScope::User:
        return QStringLiteral("User%1").arg(user);
    case SettingScope::UserTable:
        return QStringLiteral("User%1\\T%2").arg(user).arg(table % 1000, 3, 10, QLatin1Char('0'));
    }
    return {};
}

quint32 ReadSetting(const SettingKey& key, int user, int table)
{
    AppRegKey k = OpenAppRegKey(SettingKeyPath(key.scope, user, table));
    const QString name = QString::fromLatin1(key.name);
    return RegValueExists(k, name) ? RegGetDWord(k, name) : key.defaultValue;
}

void WriteSetting(const SettingKey& key, quint32 value, int user, int table)
{
    AppRegKey k = OpenAppRegKey(SettingKeyPath(key.scope, user, table));
    RegSetDWord(k, QString::fromLatin1(key.name), value);
}

QString ReadSettingText(const SettingKey& key, int user, int table)
{
    AppRegKey k = OpenAppRegKey(SettingKeyPath(key.scope, user, table));
    return RegGetString(k, QString::fromLatin1(key.name));
}

void WriteSettingText(const SettingKey& key, const QString& text, int user, int table)
{
    AppRegKey k = OpenAppRegKey(SettingKeyPath(key.scope, user, table));
    RegSetString(k, QString::fromLatin1(key.name), text);
}
