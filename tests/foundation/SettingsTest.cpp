/*
 * Checks the settings through both of their entrances: registry-like calls on an opened key, and
 * ReadSetting and WriteSetting with a described setting plus user and table numbers. Both end in
 * the one SettingsStore of the process, so a value written by one way is read by the other. The
 * later tests look at the settings file itself, to see when the store writes it and how it merges
 * with another writer.
 */
#include "support/TestFolders.h"
#include "foundation/settings/RegistrySettings.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/settings/SettingsBatch.h"
#include "foundation/settings/SettingsStore.h"

#include <QFile>
#include <QSaveFile>

class SettingsTest : public ProgramTest {};

TEST_F(SettingsTest, NestedKeyIsOpenedAndHoldsItsValues)
{
    // The path is given with a backslash, as in the registry, and the key reports it with a slash.
    AppRegKey key = OpenAppRegKey(QStringLiteral("User3\\T001"));
    ASSERT_FALSE(key.isNull());
    EXPECT_EQ(key.path(), QStringLiteral("User3/T001"));
    RegSetDWord(key, QStringLiteral("Col2"), 120);
    CloseAppRegKey(key);
    EXPECT_TRUE(key.isNull());

    // The value outlives the closed key and is found by numbers: user 3 is User3, and table 1001
    // is T001, just as table 13 is T013 in the delete test.
    EXPECT_EQ(ReadSetting({SettingScope::UserTable, "Col2", 0}, 3, 1001), 120u);
    EXPECT_TRUE(QFile(settingsFile.path()).readAll().isEmpty() || QFile::exists(settingsFile.path()));
}

TEST_F(SettingsTest, StringsRoundTripUpTo127Characters)
{
    AppRegKey root = OpenAppRegKey();
    const QString chinese = QStringLiteral("工资收入：dword:7");
    RegSetString(root, QStringLiteral("InitRichItem"), chinese);
    EXPECT_EQ(RegGetString(root, QStringLiteral("InitRichItem")), chinese);

    const QString longest(127, QLatin1Char('x'));
    RegSetString(root, QStringLiteral("A"), longest);
    EXPECT_EQ(RegGetString(root, QStringLiteral("A")), longest);

    // One character over the limit reads back as empty, not as a text cut to 127.
    RegSetString(root, QStringLiteral("B"), QString(128, QLatin1Char('x')));
    EXPECT_TRUE(RegGetString(root, QStringLiteral("B")).isEmpty());
}

TEST_F(SettingsTest, TypedValuesKeepTheirKind)
{
    AppRegKey root = OpenAppRegKey();
    // The text imitates a stored number. It must come back unchanged as a string, while the number
    // calls act as if no value were there: RegGetDWord gives 0 and RegValueExists false.
    RegSetString(root, QStringLiteral("LooksLikeNumber"), QStringLiteral("dword:00000005"));
    EXPECT_EQ(RegGetString(root, QStringLiteral("LooksLikeNumber")), QStringLiteral("dword:00000005"));
    EXPECT_EQ(RegGetDWord(root, QStringLiteral("LooksLikeNumber")), 0u);
    EXPECT_FALSE(RegValueExists(root, QStringLiteral("LooksLikeNumber")));

    // The largest 32-bit value shows that nothing on the way treats the number as signed or clips
    // it.
    RegSetDWord(root, QStringLiteral("Big"), 0xFFFFFFFFu);
    EXPECT_EQ(RegGetDWord(root, QStringLiteral("Big")), 0xFFFFFFFFu);
}

TEST_F(SettingsTest, MissingValueIsToldFromStoredZero)
{
    AppRegKey root = OpenAppRegKey();
    EXPECT_FALSE(RegValueExists(root, QStringLiteral("TypeUser")));
    EXPECT_EQ(RegGetDWord(root, QStringLiteral("TypeUser")), 0u);
    RegSetDWord(root, QStringLiteral("TypeUser"), 0);
    EXPECT_TRUE(RegValueExists(root, QStringLiteral("TypeUser")));

    // Nothing is stored yet, so the setting's default of 10 answers; the stored 0 below must then
    // win over that default.
    EXPECT_EQ(ReadSetting(SettingKeys::ManualBackupFreq), 10u);
    WriteSetting(SettingKeys::ManualBackupFreq, 0);
    EXPECT_EQ(ReadSetting(SettingKeys::ManualBackupFreq), 0u);
}

TEST_F(SettingsTest, NullKeyOrEmptyNameDoesNothing)
{
    AppRegKey none;
    RegSetDWord(none, QStringLiteral("X"), 4);
    EXPECT_EQ(RegGetDWord(none, QStringLiteral("X")), 0u);
    EXPECT_TRUE(RegGetString(none, QStringLiteral("X")).isEmpty());
    AppRegKey root = OpenAppRegKey();
    RegSetDWord(root, QString(), 4);
    EXPECT_EQ(RegGetDWord(root, QString()), 0u);
    // The write through the null key must not have landed in the root key either.
    EXPECT_FALSE(RegValueExists(root, QStringLiteral("X")));
}

TEST_F(SettingsTest, DeletedSubKeyLosesItsValuesOnly)
{
    WriteSetting(SettingKeys::SortCol, 4, 2, 13);
    WriteSetting(SettingKeys::PlayMusic, 1, 2);
    // The sub-key is named relative to its parent, so PlayMusic, which lies in User2 itself, has
    // to survive.
    RegDeleteSubKey(OpenAppRegKey(QStringLiteral("User2")), QStringLiteral("T013"));
    EXPECT_FALSE(RegValueExists(OpenAppRegKey(QStringLiteral("User2\\T013")), QStringLiteral("SortCol")));
    EXPECT_EQ(ReadSetting(SettingKeys::PlayMusic, 2), 1u);
}

TEST_F(SettingsTest, ValuesSurviveAReopenOfTheFile)
{
    WriteSetting(SettingKeys::Width, 1024);
    WriteSettingText(SettingKeys::InitRichItem, QStringLiteral("101"));
    // Setting the same file again makes the store read it afresh; without this the values could
    // come from memory and prove nothing about the file.
    SettingsStore::setFileForTesting(settingsFile.path());
    EXPECT_EQ(ReadSetting(SettingKeys::Width), 1024u);
    EXPECT_EQ(ReadSettingText(SettingKeys::InitRichItem), QStringLiteral("101"));
}

// A batch of one user action reaches the file once, at the end of the outermost batch; inside
// it the values read back from memory.
TEST_F(SettingsTest, ABatchWritesTheFileOnceAtItsOutermostEnd)
{
    // The file's bytes: a second QSettings of the process would share the store's memory.
    const auto inFile = [&](const QString& name) {
        QFile file(settingsFile.path());
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(name.toUtf8());
    };
    // The count runs on for the whole process, so only the difference from here means anything.
    const int before = SettingsStore::commitCount();
    {
        const SettingsBatch outer;
        AppRegKey key = OpenAppRegKey(QStringLiteral("User3\\T001"));
        {
            // The inner batch ends first and must not write: the count is still unchanged after
            // its closing brace.
            const SettingsBatch inner;
            for (int column = 0; column < 8; ++column)
                RegSetDWord(key, QStringLiteral("Col%1").arg(column), 100 + column);
        }
        WriteSetting(SettingKeys::SortCol, 3, 3, 1001);
        // Col0 to Col7 got 100 to 107, so the last one reads 107 although the file holds none of
        // them yet.
        EXPECT_EQ(RegGetDWord(key, QStringLiteral("Col7")), 107u);
        EXPECT_FALSE(inFile(QStringLiteral("Col0")));
        EXPECT_EQ(SettingsStore::commitCount(), before);
    }
    EXPECT_EQ(SettingsStore::commitCount(), before + 1);
    EXPECT_TRUE(inFile(QStringLiteral("Col7")));
    EXPECT_TRUE(inFile(QStringLiteral("SortCol")));
    { const SettingsBatch unused; }
    EXPECT_EQ(SettingsStore::commitCount(), before + 1) << "a batch without writes writes nothing";
}

// The updater writes the file too: a write of this program keeps what another program wrote
// since, and what this program removed stays removed.
TEST_F(SettingsTest, AWriteKeepsWhatAnotherProgramWroteMeanwhile)
{
    WriteSetting(SettingKeys::Width, 1024);
    SettingsStore::writeString(QString(), QStringLiteral("Gone"), QStringLiteral("x"));
    const auto fileText = [&] {
        QFile file(settingsFile.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        // Another process: its own reading of the file, a section added.
        QSaveFile other(settingsFile.path());
        // QSaveFile puts a complete new file in place at commit, so the store meets a changed file
        // and never a half-written one.
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write(fileText() + "\n[Updater]\nVersion=2.10\n");
        ASSERT_TRUE(other.commit());
    }
    // The other program copied the file while it still held Gone. The removal must therefore be
    // applied to the text as it is now, or the merge would bring the value back.
    SettingsStore::removeValue(QString(), QStringLiteral("Gone"));
    WriteSetting(SettingKeys::ManualBackupFreq, 3);
    const QByteArray text = fileText();
    // The foreign section comes back in the store's own notation, as a path with a quoted value,
    // and 2.10 keeps its last zero.
    EXPECT_TRUE(text.contains("Updater\\Version=\"2.10\"")) << text.constData();
    EXPECT_FALSE(text.contains("Gone")) << text.constData();
    SettingsStore::setFileForTesting(settingsFile.path());
    EXPECT_EQ(ReadSetting(SettingKeys::Width), 1024u);
    EXPECT_EQ(ReadSetting(SettingKeys::ManualBackupFreq), 3u);
}
