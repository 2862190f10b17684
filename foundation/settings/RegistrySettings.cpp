/*
 * Gives the settings store the behaviour of a registry with typed values and size limits. A key is
 * only a normalised path with a null flag; each call passes that path and a value name to
 * SettingsStore, so closing a key merely resets the object. Reads convert between numbers and
 * texts as raw bytes would.
 */
#include "RegistrySettings.h"

#include "SettingsStore.h"

namespace {
// Counts the ending zero: 127 characters take (127 + 1) × 2 = 256 bytes and are returned, 128 take
// 258 and read as empty.
constexpr int kMaxStringBytes = 256;

// The number of bytes the value takes in the registry: 4 for a DWORD, (length + 1) × 2 for a text.
int storedBytes(const SettingsStore::Value& v)
{
    return v.type == SettingsStore::Value::DWord ? 4 : int((v.text.size() + 1) * 2);
}

bool usable(const AppRegKey& key, const QString& name)
{
    return !key.isNull() && !name.isEmpty();
}
} // namespace

AppRegKey OpenAppRegKey(const QString& subPath)
{
    AppRegKey key;
    // Without a writable store the key stays null, so reads through it give 0 or an empty text as
    // well.
    if (!SettingsStore::isWritable())
        return key;
    QString path = subPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Splitting and joining drops empty levels: "\User3\\T001\" becomes "User3/T001".
    key.m_path = path.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
    key.m_null = false;
    return key;
}

void CloseAppRegKey(AppRegKey& key)
{
    key = AppRegKey();
}

bool RegSetDWord(const AppRegKey& key, const QString& name, quint32 value)
{
    return usable(key, name) && SettingsStore::writeDWord(key.path(), name, value);
}

quint32 RegGetDWord(const AppRegKey& key, const QString& name)
{
    if (!usable(key, name))
        return 0;
    const auto v = SettingsStore::read(key.path(), name);
    switch (v.type) {
    case SettingsStore::Value::DWord:
        return v.dword;
    case SettingsStore::Value::String:
        // A text of at most one character fits in 4 bytes; its UTF-16 units are the number.
        if (storedBytes(v) <= 4)
            return v.text.isEmpty() ? 0u : quint32(v.text.at(0).unicode());
        return 0;
    case SettingsStore::Value::Missing:
        break;
    }
    return 0;
}

bool RegSetString(const AppRegKey& key, const QString& name, const QString& text)
{
    return usable(key, name) && SettingsStore::writeString(key.path(), name, text);
}

QString RegGetString(const AppRegKey& key, const QString& name)
{
    if (!usable(key, name))
        return {};
    const auto v = SettingsStore::read(key.path(), name);
    switch (v.type) {
    case SettingsStore::Value::String:
        return storedBytes(v) <= kMaxStringBytes ? v.text : QString();
    case SettingsStore::Value::DWord: {
        // The 4 bytes read as two UTF-16 units, ended at the first zero.
        QString text;
        // The low half comes first: 0x00420041 reads as "AB". A zero low half ends the text at
        // once, whatever the high half holds.
        const char16_t low = char16_t(v.dword & 0xFFFF);
        const char16_t high = char16_t(v.dword >> 16);
        if (low) {
            text += QChar(low);
            if (high)
                text += QChar(high);
        }
        return text;
    }
    case SettingsStore::Value::Missing:
        break;
    }
    return {};
}

bool RegValueExists(const AppRegKey& key, const QString& name)
{
    if (!usable(key, name))
        return false;
    const auto v = SettingsStore::read(key.path(), name);
    // A text of two characters takes 6 bytes and so counts as absent here, although RegGetString
    // returns it.
    return v.type != SettingsStore::Value::Missing && storedBytes(v) <= 4;
}

void RegDeleteSubKey(const AppRegKey& key, const QString& subKey)
{
    // An empty name is refused, so a key cannot be deleted through itself.
    if (key.isNull() || subKey.isEmpty())
        return;
    QString sub = subKey;
    sub.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Below the root no slash is put in front, because the root's path is empty.
    SettingsStore::removeKey(key.path().isEmpty() ? sub : key.path() + QLatin1Char('/') + sub);
}
