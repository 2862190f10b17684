/*
 * Checks the helpers that find the program folder, take paths apart, choose the next sound file,
 * recognise number text and read version numbers. The fixture's programFolder is a folder on disk
 * that the tests fill with touch before they ask about it. The first test relies on COTEKEEP_HOME
 * naming that folder at its start, then changes the variable for the process.
 */
#include "support/TestFolders.h"
#include "foundation/settings/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

class ProgramFolderTest : public ProgramTest {};

TEST_F(ProgramFolderTest, FolderComesFromTheEnvironmentOrTheProgram)
{
    EXPECT_EQ(GetProgramDir(), QDir::cleanPath(programFolder.path()));
    qputenv("COTEKEEP_HOME", (programFolder.path() + "/").toLocal8Bit());
    EXPECT_EQ(GetProgramDir(), QDir::cleanPath(programFolder.path()));
    qunsetenv("COTEKEEP_HOME");
    EXPECT_EQ(GetProgramDir(), QCoreApplication::applicationDirPath());
}

TEST_F(ProgramFolderTest, FileNamesAndFolders)
{
    EXPECT_EQ(GetFileNameFromPath(QStringLiteral("/a/b.txt")), QStringLiteral("b.txt"));
    // A name without a folder part gives an empty string, not the name itself.
    EXPECT_EQ(GetFileNameFromPath(QStringLiteral("b.txt")), QString());
    const QString root = QDir::cleanPath(programFolder.path());
    programFolder.touch(QStringLiteral("Music/x.wav"));
    EXPECT_EQ(GetExistingFolder(root + "/Music/"), root + "/Music");
    // One missing level falls back to its parent; two missing levels give an empty string.
    EXPECT_EQ(GetExistingFolder(root + "/Missing"), root);
    EXPECT_EQ(GetExistingFolder(root + "/Missing/Deeper"), QString());
}

TEST_F(ProgramFolderTest, SoundFilesInOrderWrapAndSkipOthers)
{
    // The names are traps: from a.wav the next is c.mp3, so the upper-case b.MP3 is passed over,
    // and from c.mp3 it is f.wav, past d.txt and the two-dotted e.x.wav.
    for (const char* name : {"a.wav", "b.MP3", "c.mp3", "d.txt", "e.x.wav", "f.wav"})
        programFolder.touch(QStringLiteral("Music/") + name);
    const QString dir = programFolder.filePath(QStringLiteral("Music"));
    EXPECT_EQ(GetFileNameFromPath(GetNextSoundFile(dir, QString(), false)), QStringLiteral("a.wav"));
    EXPECT_EQ(GetFileNameFromPath(GetNextSoundFile(dir, QStringLiteral("a.wav"), false)), QStringLiteral("c.mp3"));
    EXPECT_EQ(GetFileNameFromPath(GetNextSoundFile(dir, dir + "/c.mp3", false)), QStringLiteral("f.wav"));
    EXPECT_EQ(GetFileNameFromPath(GetNextSoundFile(dir, QStringLiteral("f.wav"), false)), QStringLiteral("a.wav"));
    EXPECT_EQ(GetFileNameFromPath(GetNextSoundFile(dir, QStringLiteral("gone.wav"), false)), QStringLiteral("a.wav"));
    // The random choice can only be checked for membership in the playable files.
    const QString any = GetFileNameFromPath(GetNextSoundFile(dir, QString(), true));
    EXPECT_TRUE(any == "a.wav" || any == "c.mp3" || any == "f.wav") << any.toStdString();
    EXPECT_EQ(GetNextSoundFile(programFolder.filePath(QStringLiteral("Nothing/Here")), QString(), false), QString());
}

TEST(IsNumberTextTest, AcceptsPlainDecimalsOnly)
{
    struct Case { const char* text; bool number; };
    for (const Case& c : {Case{"100", true}, Case{"0", true}, Case{"007", true}, Case{"1.50", true},
                          Case{"-5", true}, Case{".5", true}, Case{"1e5", false}, Case{"5a", false},
                          Case{" 5", false}, Case{"1.1234567", false}, Case{"inf", false}, Case{"", false}}) {
        EXPECT_EQ(IsNumberText(QString::fromLatin1(c.text)), c.number) << c.text;
    }
    double v = -1;
    EXPECT_FALSE(IsNumberText(QString(), &v));
    EXPECT_EQ(v, -1);
    // A refused text can still change v: the empty text left -1, while "12x" stores its leading
    // 12.
    EXPECT_FALSE(IsNumberText(QStringLiteral("12x"), &v));
    EXPECT_EQ(v, 12);
}

TEST_F(ProgramFolderTest, VersionOfThisProgramAndOfFiles)
{
    EXPECT_DOUBLE_EQ(GetFileVersionNumber(), 5.15);
    programFolder.touch(QStringLiteral("plain.bin"), QByteArray("no version here"));
    EXPECT_EQ(GetFileVersionNumber(programFolder.filePath(QStringLiteral("plain.bin"))), 0.0);
    programFolder.touch(QStringLiteral("other.bin"),
                        QByteArray("xxBRAMBLECOTE-PRODUCT-VERSION=\0yyBRAMBLECOTE-PRODUCT-VERSION=5.2.1.0\0", 68));
    EXPECT_DOUBLE_EQ(GetFileVersionNumber(programFolder.filePath(QStringLiteral("other.bin"))), 5.21);
    EXPECT_EQ(GetFileVersionNumber(programFolder.filePath(QStringLiteral("missing.bin"))), 0.0);
}
