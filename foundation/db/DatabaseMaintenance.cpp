#include "DatabaseMaintenance.h"

#include "BackupRotation.h"
#include "foundation/calendar/Clock.h"
#include "DBPack.h"
#include "Database.h"
#include "DatabaseFileCopy.h"
#include "OpenMarker.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/settings/SettingKeys.h"
#include "SqlTexts.h"
#include "SqliteApi.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {
const QString kUserDatabase = QStringLiteral("Larkmere.mdb");

struct BackupSettings
{
    QString folder;
    int retain = 5;
};

BackupSettings readBackupSettings()
{
    BackupSettings settings;
    CDBPack rs;
    if (rs.Open(LoadSqlText(360)) && !rs.IsEOF()) {
        settings.folder = rs.GetString("Dir");
        settings.retain = rs.GetShort("RetainFile");
    }
    // A row without a folder means the usual one.
    if (settings.folder.trimmed().isEmpty())
        settings.folder = GetProgramDir() + QStringLiteral("/Backup");
    return settings;
}

QString userDatabasePath()
{
    return GetProgramDir() + QLatin1Char('/') + kUserDatabase;
}

bool backedUpToday()
{
    const quint32 seconds = ReadSetting(SettingKeys::BackupTime);
    if (seconds == 0)
        return false;
    return QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().date() == Clock::now().date();
}

// The write-ahead log and shared memory beside a database file.
bool dropLogOf(const QString& database, QString* error);

// The user database as it is, for the restore, together with what its write-ahead log holds:
// entries committed since the last checkpoint live only there. A file SQLite cannot read any
// more is still kept byte for byte, its log beside it under the copy's name, so that whoever
// salvages it reads both.
bool keepSafetyCopy(const QString& database, QString* error)
{
    const QString target = RestoreSafetyCopyPath();
    const QString log = database + QStringLiteral("-wal");
    // A restore cut off after its log went keeps the safety copy it made, which holds that log:
    // the book left behind without it must not replace it.
    if (!QFileInfo::exists(log) && QFileInfo::exists(target) && HaveSameBytes(database, target))
        return true;
    // An earlier safety copy's log would be read as this one's.
    if (!dropLogOf(target, error))
        return false;
    if (CopyDatabaseFile(database, target, error))
        return true;
    const QString temp = target + QStringLiteral(".new");
    const QString tempLog = temp + QStringLiteral("-wal");
    QFile::remove(temp);
    QFile::remove(tempLog);
    const bool withLog = QFileInfo(log).size() > 0;
    if (QFile::copy(database, temp) && (!withLog || QFile::copy(log, tempLog)) && (!QFileInfo::exists(target) || QFile::remove(target))
        && (!withLog || MoveFileOver(tempLog, target + QStringLiteral("-wal"), error))
        && MoveFileOver(temp, target, error))
        return true;
    QFile::remove(temp);
    QFile::remove(tempLog);
    return false;
}

// The restored file gets the permissions of the one it replaces (a copy is made private).
bool takeOverMode(const QString& from, const QString& to, QString* error)
{
    struct stat info {};
    if (::stat(QFile::encodeName(from).constData(), &info) != 0)
        return true; // nothing to replace: the copy keeps its own
    if (::chmod(QFile::encodeName(to).constData(), info.st_mode & 07777) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

// The write-ahead log beside the database belongs to the file being replaced (the safety copy
// holds what it carried); left there, it would be played into the restored file.
bool dropLogOf(const QString& database, QString* error)
{
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const QString log = database + QLatin1String(suffix);
        if (QFileInfo::exists(log) && !QFile::remove(log)) {
            if (error)
                *error = QStringLiteral("无法删除“%1”").arg(QDir::toNativeSeparators(log));
            return false;
        }
    }
    return true;
}

void reopenIf(bool reopen)
{
    if (reopen)
        OpenDatabase(-1);
}
} // namespace

QString BackupBaseName()
{
    return QStringLiteral("Larkmere");
}

QString RestoreSafetyCopyPath()
{
    return GetProgramDir() + QLatin1Char('/') + BackupBaseName() + QStringLiteral("_BeforeRestore.mdb");
}

QString ProposedBackupPath()
{
    return GetProgramDir() + QLatin1Char('/') + BackupBaseName() + QLatin1Char('_')
           + Clock::now().date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".mdb");
}

int AutoBackupDatabase(bool reopen, QString* error)
{
    const auto because = [error](const QString& reason) {
        if (error)
            *error = reason;
    };
    if (!IsDatabaseOpen() && !OpenDatabase(-1))
        return AutoBackupNoConnection;
    const BackupSettings settings = readBackupSettings();
    const QString source = GetDatabaseFilePath();
    CloseDatabase();
    if (settings.retain <= 0)
        return AutoBackupSwitchedOff;

    const QFileInfo folder(settings.folder);
    const QString shownFolder = QDir::toNativeSeparators(settings.folder);
    if (folder.exists() && !folder.isDir()) {
        because(QStringLiteral("备份文件夹“%1”是一个文件").arg(shownFolder));
        return AutoBackupFolderIsFile;
    }
    if (!folder.exists() && !QDir().mkdir(settings.folder)) {
        because(QStringLiteral("无法建立备份文件夹“%1”").arg(shownFolder));
        return AutoBackupFolderFailed;
    }

    const BackupRotation rotation(settings.folder, BackupBaseName());
    const QString newest = rotation.copyPath(1);
    // The new copy is made and checked first, so a failed copy loses none of the old ones.
    const QString fresh = newest + QStringLiteral(".new");
    int result = AutoBackupDone;
    QString reason;
    bool damaged = false;
    if (!CopyDatabaseFile(source, fresh, &reason, &damaged)) {
        if (damaged) {
            because(reason);
            result = AutoBackupDatabaseDamaged;
            OpenMarker::LeaveForCheck(source);
        } else {
            because(QStringLiteral("无法把数据库复制为“%1”：%2").arg(QDir::toNativeSeparators(fresh), reason));
            result = AutoBackupCopyFailed;
        }
    } else if (!(QFileInfo::exists(newest) && backedUpToday())) {
        // The rotation places the new copy itself, before the oldest one makes way.
        if (!rotation.rotate(settings.retain, &reason, fresh)) {
            // The rotation undid its steps; the old copies stay as they were, copy 1 included.
            QFile::remove(fresh);
            because(reason);
            result = AutoBackupRotationFailed;
        }
    } else if (!MoveFileOver(fresh, newest, &reason)) {
        QFile::remove(fresh);
        because(QStringLiteral("无法把备份文件改名为“%1”：%2").arg(QDir::toNativeSeparators(newest), reason));
        result = AutoBackupCopyFailed;
    }
    reopenIf(reopen);
    return result;
}

int BackupDatabaseTo(const QString& path, QString* error)
{
    const QString source = GetDatabaseFilePath();
    // With the sample open, a "backup" onto Larkmere.mdb would replace the user's own data.
    if (IsSameFile(path, source) || IsSameFile(path, userDatabasePath()))
        return BackupToSameFile;
    // Known before the copy begins, so that the next start finds what a crash leaves there.
    WriteSettingText(SettingKeys::BackupToFolder, QFileInfo(path).absolutePath());
    return CopyDatabaseFile(source, path, error) ? BackupToDone : BackupToFailed;
}

namespace {
enum class SafetyCopy { Keep, Leave };

QString stagedRestorePath()
{
    return GetProgramDir() + QStringLiteral("/.") + kUserDatabase + QStringLiteral(".restore");
}

// The checked copy that replaces the user database once its safety copy is kept: from this
// name on, a restore cut off is finished at the next start.
QString readyRestorePath()
{
    return stagedRestorePath() + QStringLiteral("-ready");
}

// The last two steps: the old log goes (it belongs to the file being replaced), then the new
// file takes the user database's name.
bool finishRestore(QString* error)
{
    const QString target = userDatabasePath();
    return dropLogOf(target, error) && MoveFileOver(readyRestorePath(), target, error);
}

int replaceUserDatabase(const QString& source, SafetyCopy safety, bool reopen, QString* error)
{
    const QString target = userDatabasePath();
    if (IsSameFile(source, target))
        return RestoreSameFile;
    if (!CheckDatabaseFile(source, error))
        return RestoreNotDatabase;

    CloseDatabase();
    // The source is copied beside the user database first: it may be the safety copy itself,
    // which is written next, and the final step is then one rename.
    const QString staged = stagedRestorePath();
    int result = RestoreFailed;
    if (CopyDatabaseFile(source, staged, error)
        && (safety == SafetyCopy::Leave || !QFileInfo::exists(target) || keepSafetyCopy(target, error))
        && takeOverMode(target, staged, error) && MoveFileOver(staged, readyRestorePath(), error)
        && finishRestore(error))
        result = RestoreDone;
    QFile::remove(staged);
    QFile::remove(readyRestorePath());
    reopenIf(reopen);
    return result;
}
} // namespace

bool FinishCutRestore(QString* error)
{
    if (!QFileInfo::exists(readyRestorePath()))
        return true;
    return finishRestore(error);
}

int RestoreDatabase(const QString& source, bool reopen, QString* error)
{
    return replaceUserDatabase(source, SafetyCopy::Keep, reopen, error);
}

int PutBackSafetyCopy(bool reopen, QString* error)
{
    return replaceUserDatabase(RestoreSafetyCopyPath(), SafetyCopy::Leave, reopen, error);
}

bool CompactDatabase(bool reopen)
{
    QString error;
    bool ok = IsDatabaseOpen() || OpenDatabase(-1);
    if (ok) {
        sqlite3* db = GetDatabaseHandle();
        char* message = nullptr;
        ok = sqlite3_exec(db, "VACUUM", nullptr, nullptr, &message) == SQLITE_OK;
        // The compacted pages go through the log: moved into the file, they shrink it now.
        if (ok)
            sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        if (!ok)
            error = message ? QString::fromUtf8(message) : SqliteErrorText(db);
        sqlite3_free(message);
    } else {
        error = QStringLiteral("数据库没有打开");
    }
    if (!ok) {
        // VACUUM either finishes or leaves the file as it was; the program carries on with it.
        if (!IsDatabaseOpen())
            OpenDatabase(-1);
        ReportDatabaseError(error, SqlErrors::Report);
        return false;
    }
    if (!reopen)
        CloseDatabase();
    return true;
}

int RemoveStaleTemporaryFiles()
{
    QStringList folders{GetProgramDir()};
    if (IsDatabaseOpen())
        folders.append(readBackupSettings().folder);
    else
        folders.append(GetProgramDir() + QStringLiteral("/Backup"));
    const QString chosen = ReadSettingText(SettingKeys::BackupToFolder);
    if (!chosen.isEmpty())
        folders.append(chosen);
    // The restore's and the backup's intermediate files have fixed names.
    const QStringList fixedNames{QStringLiteral(".") + kUserDatabase + QStringLiteral(".restore"),
                                 BackupBaseName() + QStringLiteral("_1.mdb.new"),
                                 BackupBaseName() + QStringLiteral("_BeforeRestore.mdb.new"),
                                 BackupBaseName() + QStringLiteral("_BeforeRestore.mdb.new-wal")};
    int removed = 0;
    folders.removeDuplicates();
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if ((IsProgramTemporaryFile(name) || fixedNames.contains(name)) && QFile::remove(dir.filePath(name)))
                ++removed;
        }
    }
    return removed;
}

QString NewestSoundBackup()
{
    const QString folder = IsDatabaseOpen() ? readBackupSettings().folder : GetProgramDir() + QStringLiteral("/Backup");
    const BackupRotation rotation(folder, BackupBaseName());
    QList<QFileInfo> candidates;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList({BackupBaseName() + QStringLiteral("_*.mdb")}, QDir::Files)) {
        if (rotation.copyNumber(info.fileName()) > 0)
            candidates.append(info);
    }
    const QFileInfo safety(RestoreSafetyCopyPath());
    if (safety.isFile())
        candidates.append(safety);
    std::sort(candidates.begin(), candidates.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    for (const QFileInfo& info : candidates) {
        if (CheckDatabaseFile(info.absoluteFilePath()))
            return info.absoluteFilePath();
    }
    return QString();
}
