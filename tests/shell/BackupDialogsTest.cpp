/*
 * Drives the automatic backup settings dialog and the backup reminder as a person would, through
 * their fields and buttons, against a test database. Message boxes, the folder dialog and the file
 * chooser are scripted, so an answer has to be in place before the click that asks for it. Stored
 * settings are read back from the table by a separate query, not taken from the dialog.
 */
#include "controls/buttons/ButtonST.h"
#include "controls/fields/CComboEx.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/DatabaseFileCopy.h"
#include "foundation/db/PlainMessage.h"
#include "shell/CDBBackup.h"
#include "shell/CManualBackupDB.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
class BackupDialogsTest : public DatabaseTest
{
protected:
    // A member, so the script is in force for the whole of each test and its list of shown boxes
    // covers all the dialogs the test opens.
    MessageBoxScript boxes;

    struct Row
    {
        int count = 0;
        int retain = -1;
        QString dir;
    };
    // Aggregates return one row even for an empty table. The two max() values describe a single
    // stored row only while the count is 1, which is why the tests check the count as well.
    static Row settingsRow()
    {
        Row row;
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT count(*) AS N, max(RetainFile) AS R, max(Dir) AS D FROM Backup_Setting"));
        row.count = int(rs.GetLong("N"));
        row.retain = int(rs.GetLong("R"));
        row.dir = rs.GetString("D");
        return row;
    }
};

// Follows one round trip: the defaults, a folder picked by the browse button, a save, and a second
// dialog that reads the saved row.
TEST_F(BackupDialogsTest, BackupSettingsStartFromTheProgramsBackupFolderAndFiveCopies)
{
    CDBBackup dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("数据库自动备份"));
    EXPECT_EQ(dialog.folderField()->text(), QDir::toNativeSeparators(programFolder.filePath(QStringLiteral("Backup"))));
    EXPECT_EQ(dialog.numberField()->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog.browseButton()->toolTip(), QStringLiteral("查找"));
    saveScreenshot(&dialog, QStringLiteral("backup_settings"));

    // The browse button opens on the Backup folder, creating it.
    SystemDialogScript folders;
    // This folder does not exist yet, so the check after OK shows that saving creates it.
    const QString chosen = programFolder.filePath(QStringLiteral("elsewhere"));
    folders.chooseFolder(chosen);
    dialog.browseButton()->click();
    EXPECT_TRUE(QFileInfo(programFolder.filePath(QStringLiteral("Backup"))).isDir());
    EXPECT_EQ(folders.last().title, QStringLiteral("请选择数据库的备份文件夹"));
    EXPECT_EQ(dialog.folderField()->text(), chosen);

    // Zero is the lowest number allowed and must be stored as 0, not taken for a missing value and
    // turned into the default of 5.
    dialog.numberField()->setText(QStringLiteral("0"));
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.shown().isEmpty());
    const Row row = settingsRow();
    EXPECT_EQ(row.count, 1);
    EXPECT_EQ(row.retain, 0);
    EXPECT_EQ(row.dir, chosen);
    EXPECT_TRUE(QFileInfo(chosen).isDir()); // made when it was missing

    // The stored row is what the dialog shows next time.
    CDBBackup again;
    // A new object shares nothing with the first dialog, so what it shows can only come from
    // storage.
    again.show();
    EXPECT_EQ(again.numberField()->text(), QStringLiteral("0"));
    EXPECT_EQ(again.folderField()->text(), chosen);
}

TEST_F(BackupDialogsTest, InvalidInputKeepsTheDialogOpenAndTheSettingsAsTheyWere)
{
    // A known row to compare with: a wrong save would change its folder or the row count.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Backup_Setting (Dir, RetainFile) VALUES ('/kept', 3)")));
    // A plain file serves two cases: it is no folder itself, and no folder can be made beneath it.
    programFolder.touch(QStringLiteral("file"), "x");
    const struct
    {
        const char* name;
        QString number;
        QString folder;
        // Compared as a beginning only, so the folder cases can stop at the opening quote, before
        // the part that names the folder.
        const char* message;
    } cases[] = {
        {"Sixteen", QStringLiteral("16"), programFolder.path(), "请输入一个 0 到 15 之间的整数。"},
        {"MinusOne", QStringLiteral("-1"), programFolder.path(), "请输入一个 0 到 15 之间的整数。"},
        {"NotANumber", QStringLiteral("五"), programFolder.path(), "请输入一个 0 到 15 之间的整数。"},
        {"FolderUnderAFile", QStringLiteral("3"), programFolder.filePath(QStringLiteral("file/sub")), "备份文件夹“"},
        {"FolderIsAFile", QStringLiteral("3"), programFolder.filePath(QStringLiteral("file")), "备份文件夹“"},
        {"EmptyFolder", QStringLiteral("3"), QString(), "备份文件夹“"},
    };
    // Each case gets its own dialog, so nothing typed for one carries over to the next.
    for (const auto& c : cases) {
        CDBBackup dialog;
        dialog.show();
        dialog.numberField()->setText(c.number);
        dialog.folderField()->setText(c.folder);
        // Queued first, because the box opens and is answered inside click().
        boxes.answer(IDOK);
        dialog.okButton()->click();
        EXPECT_TRUE(dialog.isVisible()) << c.name;
        ASSERT_FALSE(boxes.shown().isEmpty()) << c.name;
        EXPECT_TRUE(boxes.last().text.startsWith(QString::fromUtf8(c.message))) << c.name;
        const Row row = settingsRow();
        EXPECT_EQ(row.count, 1) << c.name;
        EXPECT_EQ(row.dir, QStringLiteral("/kept")) << c.name;
    }
}

// Saves a difficult folder name first, then makes the next save fail and checks that the first one
// is still there whole.
TEST_F(BackupDialogsTest, SettingsAreStoredInOneTransactionAndTheFolderAsPlainText)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Backup_Setting (Dir, RetainFile) VALUES ('/kept', 3)")));
    // Pasted into a statement, the first quote would end the text and the rest would run as SQL.
    // Reading the same name back shows that it was passed as a value.
    const QString hostile = programFolder.filePath(QStringLiteral("it's'); DELETE FROM Person; --"));
    {
        CDBBackup dialog;
        dialog.show();
        dialog.folderField()->setText(hostile);
        // Spaces around the number are accepted, and 15 is the highest number allowed.
        dialog.numberField()->setText(QStringLiteral(" 15 "));
        dialog.okButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    Row row = settingsRow();
    // Still one row: saving replaced the seeded settings and did not add a second set.
    EXPECT_EQ(row.count, 1);
    EXPECT_EQ(row.retain, 15);
    EXPECT_EQ(row.dir, hostile);

    // A write that fails half way leaves the earlier row, and the dialog open.
    ASSERT_TRUE(ExecuteSql(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON Backup_Setting BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // The trigger stops only the INSERT. Had the old row been removed just before it outside a
    // transaction, the count would now be 0; a count of 1 with 15 copies, not 2, shows that the
    // whole save was undone.
    PlainMessageRecorder plain;
    boxes.answer(IDOK);
    CDBBackup dialog;
    dialog.show();
    dialog.numberField()->setText(QStringLiteral("2"));
    dialog.okButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxes.last().text, QStringLiteral("备份设置没有保存。"));
    row = settingsRow();
    EXPECT_EQ(row.count, 1);
    EXPECT_EQ(row.retain, 15);
}

// Takes one dialog through three clicks, cancelled, refused and successful, and only the last may
// close it.
TEST_F(BackupDialogsTest, ReminderOffersTheIntervalsAndStaysOpenUntilACopyIsMade)
{
    // An interval of 7 days and 12 days since the last backup; the 12 appears in the greeting, the
    // 7 decides the selected entry.
    CManualBackupDB dialog(7, 12);
    QStringList asked;
    QString answer;
    // Stands in for the file dialog. The answer is captured by reference, so assigning to it
    // between clicks changes what the next click receives; while it is still empty, the choice
    // counts as cancelled.
    dialog.SetFileChooser([&](const QString& title, const QString& proposed, const QString&) {
        asked << title + QLatin1Char('|') + QFileInfo(proposed).fileName();
        return answer;
    });
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("数据库备份"));
    EXPECT_EQ(dialog.daysLine()->text(), QStringLiteral("    您好，您有12天没有备份数据库文件了。"));
    CComboEx* interval = dialog.intervalField();
    ASSERT_EQ(interval->GetCount(), 6);
    QStringList choices;
    for (int i = 0; i < interval->GetCount(); ++i) {
        QString text;
        interval->GetLBText(i, text);
        choices << text;
    }
    EXPECT_EQ(choices, (QStringList{QStringLiteral("1天"), QStringLiteral("3天"), QStringLiteral("5天"),
                                    QStringLiteral("10天"), QStringLiteral("15天"), QStringLiteral("30天")}));
    // The entries hold 1, 3, 5, 10, 15 and 30, so 7 lands on the next longer interval, at index 3.
    EXPECT_EQ(interval->GetCurSel(), 3); // 7 is no choice: "10天"
    saveScreenshot(&dialog, QStringLiteral("manual_backup_reminder"));

    // Cancelled file dialog: still open.
    interval->SetCurSel(1);
    dialog.backupButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(asked.size(), 1);
    // The title and the start of the proposed name are checked; the rest of the name is left open.
    EXPECT_TRUE(asked.first().startsWith(QStringLiteral("备份数据库|Larkmere_")));

    // The database in use is refused with a message: still open.
    answer = programFolder.filePath(QStringLiteral("Larkmere.mdb"));
    boxes.answer(IDOK);
    dialog.backupButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    // The answer is the test database's own file, which must not be overwritten by its backup.
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("数据库备份失败，您所选择的文件为系统当前使用的数据库。")));

    answer = programFolder.filePath(QStringLiteral("copy.mdb"));
    dialog.backupButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(CheckDatabaseFile(answer));
    // Entry 1, selected before the first click, stands for 3 days; the result is the number of
    // days, not the index, and the two failed attempts did not disturb it.
    EXPECT_EQ(dialog.m_nFrequency, 3u);
}
} // namespace
