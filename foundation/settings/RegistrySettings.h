#pragma once
// The program's settings in the shape of its registry key: the root key, "Wnd",
// "User%d" and "User%d\T%03d". See SettingKeys.h for the values the program keeps.
#include <QString>

// An opened key: the path below the root ("" for the root itself). A null key does nothing.
class AppRegKey
{
public:
    AppRegKey() = default;
    bool isNull() const { return m_null; }
    explicit operator bool() const { return !m_null; }
    const QString& path() const { return m_path; }

private:
    friend AppRegKey OpenAppRegKey(const QString& subPath);
    QString m_path;
    bool m_null = true;
};

// Opens (creating when missing) the key below the root; a null key when the settings
// cannot be written. Levels are separated by "\" (or "/").
AppRegKey OpenAppRegKey(const QString& subPath = QString());
void CloseAppRegKey(AppRegKey& key);

// False when the value could not be written (a null key, an empty name, a file that refuses).
bool RegSetDWord(const AppRegKey& key, const QString& name, quint32 value);
// 0 for a null key, an empty name, a missing value or a value longer than 4 bytes.
quint32 RegGetDWord(const AppRegKey& key, const QString& name);
bool RegSetString(const AppRegKey& key, const QString& name, const QString& text);
// A text of at most 127 characters; an empty text when missing or longer.
QString RegGetString(const AppRegKey& key, const QString& name);
// True when the value exists and fits in 4 bytes (so a stored 0 is told from a missing value).
bool RegValueExists(const AppRegKey& key, const QString& name);
void RegDeleteSubKey(const AppRegKey& key, const QString& subKey);
