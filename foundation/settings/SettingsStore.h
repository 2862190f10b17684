#pragma once
#include <QString>

// The one place where the program's settings are kept: an INI file under the user's
// config folder (or a file that a test names). Keys are paths such as "User3/T001";
// every value is either a 32-bit unsigned number or a text, as the program wrote it.
class SettingsStore
{
public:
    struct Value
    {
        enum Type { Missing, DWord, String };
        Type type = Missing;
        quint32 dword = 0;
        QString text;
    };

    static QString filePath();
    // An empty path gives the user's own file back.
    static void setFileForTesting(const QString& path);

    // Whether values can be written (the file's folder can be made and the file written).
    static bool isWritable();

    static Value read(const QString& keyPath, const QString& name);
    static bool writeDWord(const QString& keyPath, const QString& name, quint32 value);
    static bool writeString(const QString& keyPath, const QString& name, const QString& text);
    static void removeValue(const QString& keyPath, const QString& name);
    static void removeKey(const QString& keyPath);
    // Writes what is still pending to the file, before the process is replaced by another.
    static bool sync();

    // Used by SettingsBatch: inside a batch a write stays in memory until the outermost end.
    static void beginBatch();
    static void endBatch();
    // How many times values were written to the file since the start (for tests of batching).
    static int commitCount();

private:
    static void load();
    static bool store(const QString& fullName, const QString& raw);
};
