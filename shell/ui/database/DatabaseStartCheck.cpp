/*
 * Opens the user database in a fixed order: check that the file exists, finish a restore that was
 * cut off, open, and on damage restore a backup and open once more. OpenUserDatabase drives these
 * steps and turns to OfferSoundBackup only when the first attempt failed because of damage.
 * Whether the program can start is decided by the last OpenDatabase call that ran.
 */
#include "DatabaseStartCheck.h"

#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/db/Database.h"
#include "foundation/db/DatabaseMaintenance.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/text/StringTable.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

bool DatabaseStartCheck::OfferSoundBackup(const QString& intro, QWidget* parent)
{
    const QString backup = NewestSoundBackup();
    if (backup.isEmpty()) {
        // The restore command needs a logon, which this book cannot give: say what can be done
        // outside the program.
        // The box breaks lines only where the text does: short lines, the folder on its own.
        OwnMessageBox(intro + QStringLiteral("\n\n没有找到可以用来还原的完好备份，损坏的数据库文件没有改动。\n\n"
                                             "请把一个完好的 Larkmere.mdb（例如以前保存的备份）\n"
                                             "放回程序文件夹：\n%1\n\n"
                                             "或者把损坏的文件移走，再把演示数据库 CKSample.mdb\n"
                                             "复制为 Larkmere.mdb，从演示数据开始。")
                                  .arg(QDir::toNativeSeparators(GetProgramDir())),
                      LoadStringText(128), MB_OK | MB_ICONSTOP, parent);
        return false;
    }
    const QString when = QLocale(QLocale::Chinese, QLocale::China)
                             .toString(QFileInfo(backup).lastModified(), QStringLiteral("yyyy-MM-dd HH:mm"));
    // The arg call binds to the literal alone, so intro is never searched for placeholders.
    // Filling all three in one call also keeps a "%2" inside the backup's path from being replaced
    // by the time.
    const QString question = intro
                             + QStringLiteral("\n\n最新的完好备份是“%1”（%2）。\n\n"
                                              "要用它还原数据库吗？损坏的文件会保留为“%3”。")
                                   .arg(QDir::toNativeSeparators(backup), when,
                                        QFileInfo(RestoreSafetyCopyPath()).fileName());
    // Anything but IDYES counts as a refusal and leaves the files as they are.
    if (OwnMessageBox(question, LoadStringText(128), MB_YESNO | MB_ICONQUESTION, parent) != IDYES)
        return false;
    QString error;
    // False leaves the database closed after the restore; the second OpenDatabase call in
    // OpenUserDatabase opens it.
    if (RestoreDatabase(backup, false, &error) != RestoreDone) {
        OwnMessageBox(QStringLiteral("数据库还原失败：%1。\n\n损坏的数据库文件没有改动。").arg(error), LoadStringText(128),
                      MB_OK | MB_ICONSTOP, parent);
        return false;
    }
    return true;
}

QString DatabaseStartCheck::MissingDatabaseText(const QString& programFolder)
{
    return QStringLiteral("程序文件夹“%1”中没有用户数据库 Larkmere.mdb。\n\n"
                          "程序文件夹是程序文件所在的文件夹，或环境变量 COTEKEEP_HOME 指定的文件夹；"
                          "其中应有用户数据库 Larkmere.mdb 和演示数据库 CKSample.mdb。"
                          "构建程序（make run）时会在 build/bin 中准备好一个。")
        .arg(QDir::toNativeSeparators(programFolder));
}

bool DatabaseStartCheck::OpenUserDatabase(QWidget* parent)
{
    const QString folder = GetProgramDir();
    if (!QFileInfo::exists(folder + QStringLiteral("/Larkmere.mdb"))) {
        OwnMessageBox(MissingDatabaseText(folder), LoadStringText(128), MB_OK | MB_ICONSTOP, parent);
        return false;
    }
    QString unfinished;
    // A failure here is reported but does not end the start: the open below decides whether the
    // database can be used.
    if (!FinishCutRestore(&unfinished))
        OwnMessageBox(QStringLiteral("上次中断的数据库还原无法完成：%1。").arg(unfinished), LoadStringText(128),
                      MB_OK | MB_ICONSTOP, parent);
    // The order of the conditions matters. LastOpenProblem describes the attempt that has just
    // failed, the backup is offered only for Damaged, and the second open runs only after a
    // completed restore.
    if (OpenDatabase(0) || (LastOpenProblem() == DatabaseProblem::Damaged
                           && OfferSoundBackup(QStringLiteral("数据库文件已损坏。"), parent) && OpenDatabase(0))) {
        // Copies cut off by a crash; none is being made now.
        RemoveStaleTemporaryFiles();
        return true;
    }
    return false;
}
