/*
 * Runs the commands that back up the open database to a chosen file and restore it from one. Most
 * tests pass in a chooser that returns a prepared path and records the title, proposed path and
 * filter it was given; the last one leaves the chooser out and scripts the system file dialogs
 * instead. Outcomes are read from the return value and from the message boxes, where a cancelled
 * choice is silent and a failure is told. After a successful backup or restore the database must
 * still be open.
 */
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/DatabaseFileCopy.h"
#include "foundation/db/DatabaseMaintenance.h"
#include "shell/DatabaseFileCommands.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
class DatabaseFileCommandsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The proposed file name contains the date, so the clock is held at 15 March 2012 to make
        // it 20120315.
        Clock::setNowForTesting(QDateTime(QDate(2012, 3, 15), QTime(9, 30)));
    }
    void TearDown() override
    {
        // The clock is set through a static call and would carry the fixed time into later tests
        // if it were left.
        Clock::setNowForTesting(QDateTime());
        DatabaseTest::TearDown();
    }

    // A chooser that answers `path` and records what the dialog would have shown.
    FileChooser answer(const QString& path)
    {
        // The path is copied into the chooser because the chooser runs after answer() has
        // returned. The fixture is captured by pointer to receive the recorded values.
        return [this, path](const QString& title, const QString& proposed, const QString& filter) {
            shownTitle = title;
            shownPath = proposed;
            shownFilter = filter;
            return path;
        };
    }

    QString userDatabase() const { return programFolder.filePath(QStringLiteral("Larkmere.mdb")); }

    QString shownTitle, shownPath, shownFilter;
    MessageBoxScript boxes;
};

TEST_F(DatabaseFileCommandsTest, BackupAsProposesTheDatedNameAndCopies)
{
    const QString proposed = programFolder.filePath(QStringLiteral("Larkmere_20120315.mdb"));
    EXPECT_TRUE(BackupDatabaseAs(nullptr, answer(proposed)));
    EXPECT_EQ(shownTitle, QStringLiteral("备份数据库"));
    EXPECT_EQ(shownPath, proposed);
    EXPECT_EQ(shownFilter, QStringLiteral("数据库文件 (*.mdb)"));
    EXPECT_TRUE(CheckDatabaseFile(proposed));
    EXPECT_TRUE(IsDatabaseOpen());
    EXPECT_TRUE(boxes.shown().isEmpty());

    // An empty path is how a chooser reports cancelling: the result is false as for a failure, but
    // no box appears.
    EXPECT_FALSE(BackupDatabaseAs(nullptr, answer(QString()))); // cancelled
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(DatabaseFileCommandsTest, BackupAsRefusesTheDatabaseInUseAlsoThroughALink)
{
    const QString link = programFolder.filePath(QStringLiteral("other.mdb"));
    // The link has another name but leads to the same file, so comparing the path texts would not
    // be enough to catch it.
    ASSERT_TRUE(QFile::link(userDatabase(), link));
    // The bytes are kept to show at the end that neither refused attempt touched the database.
    const QByteArray before = [&] {
        QFile f(userDatabase());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    for (const QString& path : {userDatabase(), link}) {
        EXPECT_FALSE(BackupDatabaseAs(nullptr, answer(path)));
        EXPECT_EQ(boxes.last().text,
                  QStringLiteral("数据库备份失败，您所选择的文件为系统当前使用的数据库。\n\n请输入其他文件名。"));
        EXPECT_EQ(boxes.last().type, 0x40u);
    }
    EXPECT_EQ(boxes.shown().size(), 2);
    // The link must survive as a link, not be replaced by a copy.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QFile f(userDatabase());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(DatabaseFileCommandsTest, FailedBackupAsIsToldNotPassedAsSuccess)
{
    // The folder "gone" does not exist, so the copy cannot be created.
    EXPECT_FALSE(BackupDatabaseAs(nullptr, answer(programFolder.filePath(QStringLiteral("gone/x.mdb")))));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("数据库备份失败！")));
}

TEST_F(DatabaseFileCommandsTest, RestoreTellsEachOutcome)
{
    const QString saved = programFolder.filePath(QStringLiteral("saved.mdb"));
    // Made without a chooser, so that the successful restore at the end has a real backup to read.
    ASSERT_EQ(BackupDatabaseTo(saved), BackupToDone);
    const QString foreign = programFolder.filePath(QStringLiteral("foreign.mdb"));
    QFile junk(foreign);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("junk");
    // Closed so that the four bytes are in the file before the restore looks at it.
    junk.close();

    // -1 stands for a cancelled choice and comes without a box.
    EXPECT_EQ(RestoreDatabaseFromChosenFile(nullptr, answer(QString())), -1);
    EXPECT_TRUE(boxes.shown().isEmpty());

    EXPECT_EQ(RestoreDatabaseFromChosenFile(nullptr, answer(userDatabase())), RestoreSameFile);
    EXPECT_EQ(shownTitle, QStringLiteral("还原数据库"));
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("数据库还原失败，您所选择的文件为系统当前使用的数据库。\n\n请选择其他备份的数据库。"));

    EXPECT_EQ(RestoreDatabaseFromChosenFile(nullptr, answer(foreign)), RestoreNotDatabase);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("数据库还原失败，您所选择的文件不是本系统可用的数据库")));
    // One box each for the file in use and the foreign file. The count stays at two below, so
    // success is not announced.
    EXPECT_EQ(boxes.shown().size(), 2);

    EXPECT_EQ(RestoreDatabaseFromChosenFile(nullptr, answer(saved)), RestoreDone);
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(IsDatabaseOpen());
}
// Without a chooser of its own the file dialogs are the system's, which the test script answers
// like every other file dialog of the program.
TEST_F(DatabaseFileCommandsTest, TheSystemFileDialogsFollowTheTestScript)
{
    SystemDialogScript dialogs;
    const QString copy = programFolder.filePath(QStringLiteral("copy.mdb"));
    // Only the save dialog gets an answer; the open dialog further down finds none and counts as
    // cancelled.
    dialogs.chooseSaveFile(copy);
    EXPECT_TRUE(BackupDatabaseAs());
    EXPECT_TRUE(CheckDatabaseFile(copy));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().kind, SystemDialogKind::SaveFile);
    // The recorded path is the one proposed to the user, not the answer copy.mdb.
    EXPECT_EQ(dialogs.last().path, programFolder.filePath(QStringLiteral("Larkmere_20120315.mdb")));

    EXPECT_EQ(RestoreDatabaseFromChosenFile(), -1); // no answer left: cancelled
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.last().kind, SystemDialogKind::OpenFile);
    EXPECT_TRUE(IsDatabaseOpen());
}
} // namespace
