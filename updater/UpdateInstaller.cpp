#include "UpdateInstaller.h"

#include "foundation/FaultPoint.h"
#include "foundation/UpdateJournal.h"
#include "updater/UpdateFileCopy.h"
#include "updater/UpdateFilePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// A second name for the old file keeps it whole after the new one is renamed over it; a copy
// where the Temp folder lies on another file system.
bool backUp(const QString& target, const QString& backup)
{
    if (!QDir().mkpath(QFileInfo(backup).absolutePath()))
        return false;
    QFile::remove(backup);
    FaultPoint::Reach();
    return ::link(QFile::encodeName(target).constData(), QFile::encodeName(backup).constData()) == 0
           || QFile::copy(target, backup);
}

// A folder this program may create files in and rename files into; as for the book, a folder
// whose owner took every write permission away counts as read-only for everybody.
bool isWritableFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    return ::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(name.constData(), W_OK | X_OK) == 0;
}

// Whether the target can be replaced (or made), said before the journal is written: a refusal
// found half-way would leave a journal whose put-back may fail in the very same folder.
bool canReplace(const QString& target, QString* reason)
{
    const QFileInfo info(target);
    const QString shown = QDir::toNativeSeparators(target);
    if (info.isDir()) {
        *reason = QStringLiteral("“%1”是一个文件夹").arg(shown);
        return false;
    }
    if (info.exists() && UpdateFileCopy::IsWriteProtected(target)) {
        *reason = QStringLiteral("文件“%1”是只读的").arg(shown);
        return false;
    }
    QString folder = info.absolutePath();
    while (!QFileInfo::exists(folder) && QFileInfo(folder).absolutePath() != folder)
        folder = QFileInfo(folder).absolutePath();
    if (!isWritableFolder(folder)) {
        *reason = QStringLiteral("文件夹“%1”不能写入，无法更新文件“%2”").arg(QDir::toNativeSeparators(folder), shown);
        return false;
    }
    return true;
}
} // namespace

UpdateInstaller::UpdateInstaller(const QString& downloadFolder, const QString& programDir)
    : m_downloadFolder(downloadFolder), m_programDir(programDir)
{
}

int UpdateInstaller::CopyCount(const QList<UpdateFileEntry>& files) const
{
    return int(files.size());
}

bool UpdateInstaller::Install(const QList<UpdateFileEntry>& files, const Progress& progress, QString* error)
{
    UpdateJournal journal(m_programDir);
    if (!journal.Lock()) {
        setError(error, QStringLiteral("程序文件夹“%1”不能写入").arg(QDir::toNativeSeparators(m_programDir)));
        return false;
    }
    // An install cut off before this one is undone first.
    if (journal.Recover(error) == UpdateJournal::Outcome::Failed)
        return false;

    QList<UpdateJournal::Entry> entries;
    QStringList madeFolders;
    QSet<QString> targets;
    for (const UpdateFileEntry& entry : files) {
        const QString name = UpdateIndex::NormalName(entry.fileName);
        // The family's book and its companions are never replaced, whatever the index says, and
        // nothing is written through a symlinked folder that leads out of the program folder.
        if (!UpdateJournal::IsSafeTarget(m_programDir, entry.fileName) || targets.contains(name)) {
            setError(error, QStringLiteral("升级文件“%1”不能安装").arg(entry.fileName));
            return false;
        }
        targets.insert(name);
        const QString target = UpdateFilePaths::TargetPath(m_programDir, name);
        QString reason;
        if (!canReplace(target, &reason)) {
            setError(error, reason);
            return false;
        }
        for (QString folder = QFileInfo(target).absolutePath(); !QFileInfo::exists(folder);
             folder = QFileInfo(folder).absolutePath()) {
            const QString relative = QDir(m_programDir).relativeFilePath(folder);
            if (!madeFolders.contains(relative))
                madeFolders.append(relative);
        }
        entries.append({name, QFileInfo::exists(target)});
    }
    // The shallow folders first, so that taking them away backwards goes deepest first.
    std::stable_sort(madeFolders.begin(), madeFolders.end(),
              [](const QString& a, const QString& b) { return a.count(QLatin1Char('/')) < b.count(QLatin1Char('/')); });
    if (!journal.Write(entries, madeFolders, error))
        return false;

    // A put-back that fails too is said, not hidden behind the copy's reason: the journal then
    // stays, and the next start tries again.
    const auto undo = [&journal, error](const QString& reason) {
        QString notPutBack;
        if (journal.Recover(&notPutBack) == UpdateJournal::Outcome::Failed)
            setError(error, reason + QStringLiteral("\n") + notPutBack);
        else
            setError(error, reason);
        return false;
    };
    const int count = int(entries.size());
    for (int i = 0; i < count; ++i) {
        const UpdateJournal::Entry& entry = entries.at(i);
        if (progress)
            progress(entry.name, i + 1, count);
        const QString source = UpdateFilePaths::TempPath(m_downloadFolder, entry.name);
        const QString target = UpdateFilePaths::TargetPath(m_programDir, entry.name);
        const QString folder = QFileInfo(target).absolutePath();
        FaultPoint::Reach();
        if (!QDir().mkpath(folder))
            return undo(QStringLiteral("不能建立文件夹“%1”").arg(QDir::toNativeSeparators(folder)));
        if (entry.existed && !backUp(target, journal.BackupPath(entry.name)))
            return undo(QStringLiteral("不能备份文件“%1”").arg(QDir::toNativeSeparators(target)));
        QString reason;
        if (!UpdateFileCopy::CopyOver(source, target, &reason))
            return undo(reason);
    }
    if (!journal.Commit(error))
        return undo(error ? *error : QString());
    // Installed: the downloads are of no more use.
    for (const UpdateJournal::Entry& entry : std::as_const(entries))
        QFile::remove(UpdateFilePaths::TempPath(m_downloadFolder, entry.name));
    return true;
}
