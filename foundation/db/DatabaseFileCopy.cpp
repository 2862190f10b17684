#include "DatabaseFileCopy.h"

#include "Database.h"
#include "SqliteApi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {
// Temporary copies are ".<target name>.cktmp-XXXXXX"; a crash can leave one behind.
const char* const kTemporaryTag = ".cktmp-";

std::filesystem::path toFsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A connection on one file with the program's key; closed when it goes.
class KeyedConnection
{
public:
    KeyedConnection(const QString& path, int flags)
    {
        const QByteArray name = QFile::encodeName(path);
        m_rc = sqlite3_open_v2(name.constData(), &m_db, flags, nullptr);
        if (m_rc == SQLITE_OK) {
            const QByteArray key = DatabaseKey().toUtf8();
            m_rc = sqlite3_key(m_db, key.constData(), static_cast<int>(key.size()));
        }
        if (m_rc == SQLITE_OK)
            sqlite3_busy_timeout(m_db, 2000);
    }
    ~KeyedConnection() { sqlite3_close_v2(m_db); }
    KeyedConnection(const KeyedConnection&) = delete;
    KeyedConnection& operator=(const KeyedConnection&) = delete;

    bool ok() const { return m_rc == SQLITE_OK; }
    sqlite3* handle() const { return m_db; }
    QString errorText() const
    {
        return m_db ? SqliteErrorText(m_db) : QString::fromUtf8(sqlite3_errstr(m_rc));
    }

private:
    sqlite3* m_db = nullptr;
    int m_rc = SQLITE_OK;
};

// The first column of the first row, or a null text when the query fails.
QString queryText(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = nullptr;
    QString result;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        result = text ? QString::fromUtf8(text) : QStringLiteral("");
    }
    sqlite3_finalize(stmt);
    return result;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}
} // namespace

bool IsSameFile(const QString& first, const QString& second)
{
    std::error_code ec;
    const bool same = std::filesystem::equivalent(toFsPath(first), toFsPath(second), ec);
    return !ec && same;
}

bool HaveSameBytes(const QString& first, const QString& second)
{
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    constexpr qint64 kChunk = 1 << 20;
    while (!a.atEnd()) {
        if (a.read(kChunk) != b.read(kChunk))
            return false;
    }
    return true;
}

QString DatabaseContentText(DatabaseContent content)
{
    switch (content) {
    case DatabaseContent::Sound:
        return QString();
    case DatabaseContent::NotDatabase:
        return QStringLiteral("文件不是本系统的数据库");
    case DatabaseContent::Damaged:
        return QStringLiteral("数据库文件已损坏");
    case DatabaseContent::DiskFull:
        return QStringLiteral("磁盘已满，无法打开数据库文件");
    case DatabaseContent::LogNotWritable:
        return QStringLiteral("无法写入数据库的日志文件（-wal、-shm），请检查程序文件夹的权限");
    case DatabaseContent::Unreadable:
        return QStringLiteral("无法读取数据库文件");
    }
    return QString();
}

namespace {
// Only SQLite's own verdict makes a file "no database"; a read that failed says nothing
// about the file.
DatabaseContent failedRead(sqlite3* db)
{
    const int code = sqlite3_extended_errcode(db);
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        return DatabaseContent::NotDatabase;
    case SQLITE_CORRUPT:
        return DatabaseContent::Damaged;
    case SQLITE_FULL:
        return DatabaseContent::DiskFull;
    default:
        break;
    }
    if (code == SQLITE_IOERR_SHMSIZE)
        return DatabaseContent::DiskFull;
    switch (code) {
    case SQLITE_IOERR_SHMOPEN:
    case SQLITE_IOERR_SHMMAP:
    case SQLITE_IOERR_SHMLOCK:
    case SQLITE_READONLY_RECOVERY:
    case SQLITE_READONLY_CANTLOCK:
        return DatabaseContent::LogNotWritable;
    default:
        return DatabaseContent::Unreadable;
    }
}
} // namespace

DatabaseContent CheckDatabaseContent(sqlite3* db, PageCheck pages)
{
    // A wrong key or a file that is no database shows at the first read.
    const QString tables = queryText(
        db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name IN ('DB_Version','Person')");
    if (tables.isNull()) {
        // The first page is readable by its key or it is no database of ours at all.
        return failedRead(db);
    }
    // Every page is read (and its check sum verified by the cipher) either way; the quick form
    // skips only the cross-checks of indexes against their tables.
    if (pages == PageCheck::Schema)
        return tables == QLatin1String("2") ? DatabaseContent::Sound : DatabaseContent::NotDatabase;
    const QString check = queryText(db, pages == PageCheck::Quick ? "PRAGMA quick_check(1)" : "PRAGMA integrity_check(1)");
    if (check.isNull() && failedRead(db) != DatabaseContent::Damaged && failedRead(db) != DatabaseContent::NotDatabase)
        return failedRead(db);
    if (check != QLatin1String("ok"))
        return DatabaseContent::Damaged;
    if (tables != QLatin1String("2"))
        return DatabaseContent::NotDatabase;
    return DatabaseContent::Sound;
}

bool CheckDatabaseFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        setError(error, QStringLiteral("文件不存在"));
        return false;
    }
    if (info.size() == 0) {
        setError(error, DatabaseContentText(DatabaseContent::NotDatabase));
        return false;
    }
    KeyedConnection db(path, SQLITE_OPEN_READONLY);
    if (!db.ok()) {
        setError(error, db.errorText());
        return false;
    }
    const DatabaseContent content = CheckDatabaseContent(db.handle(), PageCheck::Full);
    setError(error, DatabaseContentText(content));
    return content == DatabaseContent::Sound;
}

bool CopyDatabaseFile(const QString& source, const QString& target, QString* error, bool* sourceDamaged)
{
    if (sourceDamaged)
        *sourceDamaged = false;
    // Every page of the source is read: a damaged one is the source's fault, not the target's.
    const auto damaged = [&] {
        if (sourceDamaged)
            *sourceDamaged = true;
        setError(error, QStringLiteral("数据库文件“%1”已损坏").arg(QDir::toNativeSeparators(source)));
        return false;
    };
    if (IsSameFile(source, target)) {
        setError(error, QStringLiteral("不能复制到数据库文件自身"));
        return false;
    }
    const QFileInfo targetInfo(target);
    QTemporaryFile temp(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName()
                        + QLatin1String(kTemporaryTag) + QStringLiteral("XXXXXX"));
    if (!temp.open()) {
        setError(error, temp.errorString());
        return false;
    }
    temp.close();
    {
        KeyedConnection from(source, SQLITE_OPEN_READONLY);
        KeyedConnection to(temp.fileName(), SQLITE_OPEN_READWRITE);
        if (!from.ok() || !to.ok()) {
            setError(error, from.ok() ? to.errorText() : from.errorText());
            return false;
        }
        sqlite3_backup* backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
        if (!backup) {
            setError(error, to.errorText());
            return false;
        }
        int rc = sqlite3_backup_step(backup, -1);
        // Busy or locked: another writer holds the file for a moment; try again briefly.
        for (int tries = 0; (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && tries < 20; ++tries) {
            sqlite3_sleep(100);
            rc = sqlite3_backup_step(backup, -1);
        }
        const int finished = sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE || finished != SQLITE_OK) {
            // The backup reports a page the source could not give under the target's name.
            const DatabaseContent content = CheckDatabaseContent(from.handle(), PageCheck::Quick);
            if (content == DatabaseContent::Damaged || content == DatabaseContent::NotDatabase)
                return damaged();
            setError(error, to.errorText());
            return false;
        }
        // A copy is one file of its own: the source's write-ahead log mode is not carried over.
        if (sqlite3_exec(to.handle(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            setError(error, to.errorText());
            return false;
        }
    }
    QString copyError;
    if (!CheckDatabaseFile(temp.fileName(), &copyError)) {
        // The copy holds the source's pages as they were read.
        if (copyError == DatabaseContentText(DatabaseContent::Damaged))
            return damaged();
        setError(error, copyError);
        return false;
    }
    if (!MoveFileOver(temp.fileName(), target, error))
        return false;
    temp.setAutoRemove(false);
    return true;
}

bool MoveFileOver(const QString& from, const QString& to, QString* error)
{
    std::error_code ec;
    std::filesystem::rename(toFsPath(from), toFsPath(to), ec);
    if (ec) {
        setError(error, QString::fromLocal8Bit(ec.message().c_str()));
        return false;
    }
    // Until the folder is synced a power cut may leave neither name.
    SyncFolderOf(to);
    if (QFileInfo(from).absolutePath() != QFileInfo(to).absolutePath())
        SyncFolderOf(from);
    return true;
}

bool SyncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool IsProgramTemporaryFile(const QString& name)
{
    // SQLite's companions of a cut copy go with it.
    QString fileName = name;
    for (const QLatin1String end : {QLatin1String("-journal"), QLatin1String("-wal"), QLatin1String("-shm")}) {
        if (fileName.endsWith(end)) {
            fileName.chop(end.size());
            break;
        }
    }
    const qsizetype tag = fileName.lastIndexOf(QLatin1String(kTemporaryTag));
    return fileName.startsWith(QLatin1Char('.')) && tag > 1
           && fileName.size() - tag - static_cast<qsizetype>(qstrlen(kTemporaryTag)) == 6;
}
