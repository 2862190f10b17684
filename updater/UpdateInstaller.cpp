#include "UpdateInstaller.h"

#include "foundation/db/DatabaseFileCopy.h"
#include "updater/UpdateFileCopy.h"
#include "updater/UpdateFilePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

UpdateInstaller::UpdateInstaller(const QString& tempFolder, const QString& programDir, const QString& ownFileName)
    : m_tempFolder(tempFolder), m_programDir(programDir), m_ownFileName(ownFileName)
{
}

int UpdateInstaller::CopyCount(const QList<UpdateFileEntry>& files) const
{
    int count = 0;
    for (const UpdateFileEntry& entry : files) {
        if (entry.fileName != m_ownFileName)
            ++count;
    }
    return count;
}

bool UpdateInstaller::backUp(const QString& target, const QString& name, QString* backup, QString* error)
{
    const QString path = UpdateFilePaths::TempPath(m_tempFolder + QStringLiteral("/Backup"), name);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QStringLiteral("不能建立备份文件夹“%1”").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
        return false;
    }
    QFile::remove(path);
    // A second name for the old file keeps it whole after the new one is renamed over it; a
    // copy where the Temp folder lies on another file system.
    const bool linked = ::link(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
    if (!linked && !QFile::copy(target, path)) {
        if (error)
            *error = QStringLiteral("不能备份文件“%1”").arg(QDir::toNativeSeparators(target));
        return false;
    }
    *backup = path;
    return true;
}

void UpdateInstaller::putBack(const QList<Replaced>& replaced, const QStringList& madeFolders)
{
    for (qsizetype i = replaced.size() - 1; i >= 0; --i) {
        const Replaced& file = replaced.at(i);
        if (file.backup.isEmpty())
            QFile::remove(file.target);
        else if (!MoveFileOver(file.backup, file.target))
            UpdateFileCopy::CopyOver(file.backup, file.target);
    }
    for (qsizetype i = madeFolders.size() - 1; i >= 0; --i)
        QDir().rmdir(madeFolders.at(i));
    QDir(m_tempFolder + QStringLiteral("/Backup")).removeRecursively();
}

bool UpdateInstaller::Install(const QList<UpdateFileEntry>& files, const Progress& progress, QString* error)
{
    // Backups left by an update that was cut off are of no use now.
    QDir(m_tempFolder + QStringLiteral("/Backup")).removeRecursively();
    const int count = CopyCount(files);
    int position = 0;
    QList<Replaced> replaced;
    QStringList madeFolders;
    QStringList copied;
    for (const UpdateFileEntry& entry : files) {
        if (entry.fileName == m_ownFileName)
            continue;
        ++position;
        if (progress)
            progress(entry.fileName, position, count);
        const QString source = UpdateFilePaths::TempPath(m_tempFolder, entry.fileName);
        const QString target = UpdateFilePaths::TargetPath(m_programDir, entry.fileName);
        // Folders made here are taken away again on failure, the deepest first.
        QStringList missing;
        for (QString folder = QFileInfo(target).absolutePath(); !QFileInfo::exists(folder);
             folder = QFileInfo(folder).absolutePath())
            missing.prepend(folder);
        if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
            if (error)
                *error = QStringLiteral("不能建立文件夹“%1”").arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()));
            madeFolders += missing;
            putBack(replaced, madeFolders);
            return false;
        }
        madeFolders += missing;
        Replaced file{target, QString()};
        if (QFileInfo::exists(target) && !backUp(target, entry.fileName, &file.backup, error)) {
            putBack(replaced, madeFolders);
            return false;
        }
        if (!UpdateFileCopy::CopyOver(source, target, error)) {
            if (!file.backup.isEmpty())
                QFile::remove(file.backup);
            putBack(replaced, madeFolders);
            return false;
        }
        replaced.append(file);
        copied.append(source);
    }
    for (const QString& source : copied)
        QFile::remove(source);
    QDir(m_tempFolder + QStringLiteral("/Backup")).removeRecursively();
    return true;
}
