/*
 * Each command asks for a path, hands it to the maintenance function and turns the result code
 * into a message box. The path comes from the caller's chooser when it holds one, otherwise from
 * the file dialog, and an empty path ends the command before any copying starts. The backup
 * command reduces the result to a bool, while the restore command passes the code on, so its
 * caller can tell a cancel from a refusal.
 */
#include "DatabaseFileCommands.h"

#include "controls/dialogs/OwnMessageBox.h"
#include "controls/dialogs/SystemDialogs.h"
#include "foundation/db/DatabaseMaintenance.h"

#include <QFileInfo>

namespace {
const QString kFilter = QStringLiteral("数据库文件 (*.mdb)");
} // namespace

QString ChooseDatabaseFileToSave(QWidget* parent, const QString& title, const QString& proposedPath,
                                 const QString& filter)
{
    return RunFileDialog(parent, SystemDialogKind::SaveFile, title, proposedPath, filter);
}

QString ChooseDatabaseFileToOpen(QWidget* parent, const QString& title, const QString& proposedPath,
                                 const QString& filter)
{
    return RunFileDialog(parent, SystemDialogKind::OpenFile, title, proposedPath, filter);
}

bool BackupDatabaseAs(QWidget* parent, const FileChooser& choose)
{
    const QString title = QStringLiteral("备份数据库");
    const QString proposed = ProposedBackupPath();
    // An empty std::function tests false; calling it without this check would throw
    // std::bad_function_call.
    const QString path = choose ? choose(title, proposed, kFilter)
                                : ChooseDatabaseFileToSave(parent, title, proposed, kFilter);
    if (path.isEmpty())
        return false;
    QString error;
    switch (BackupDatabaseTo(path, &error)) {
    case BackupToDone:
        return true;
    case BackupToSameFile:
        OwnMessageBox(QStringLiteral("数据库备份失败，您所选择的文件为系统当前使用的数据库。\n\n请输入其他文件名。"),
                      QString(), MB_ICONINFORMATION, parent);
        return false;
    default:
        OwnMessageBox(QStringLiteral("数据库备份失败！\n\n错误信息:%1。").arg(error), QString(), MB_ICONERROR, parent);
        return false;
    }
}

int RestoreDatabaseFromChosenFile(QWidget* parent, const FileChooser& choose)
{
    const QString title = QStringLiteral("还原数据库");
    // Only the folder of the proposed backup is passed on, without a file name, because the user
    // has to pick a file that already exists.
    const QString folder = QFileInfo(ProposedBackupPath()).absolutePath();
    const QString path = choose ? choose(title, folder, kFilter)
                                : ChooseDatabaseFileToOpen(parent, title, folder, kFilter);
    if (path.isEmpty())
        return -1;
    QString error;
    // The true asks for the connection to be opened again afterwards; the check at program start
    // passes false and opens the database itself.
    const int result = RestoreDatabase(path, true, &error);
    switch (result) {
    case RestoreDone:
        break;
    case RestoreSameFile:
        OwnMessageBoxId(620, 0, MB_ICONINFORMATION, parent);
        break;
    case RestoreNotDatabase:
        OwnMessageBox(QStringLiteral("数据库还原失败，您所选择的文件不是本系统可用的数据库（%1）。\n\n您的数据没有改变。")
                          .arg(error),
                      QString(), MB_ICONINFORMATION, parent);
        break;
    default:
        OwnMessageBox(QStringLiteral("数据库还原失败！\n\n错误信息:%1。\n\n您的数据没有改变。").arg(error), QString(),
                      MB_ICONERROR, parent);
        break;
    }
    return result;
}
