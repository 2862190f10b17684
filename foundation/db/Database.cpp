#include "Database.h"
#include "OutsideChanges.h"

#include "foundation/settings/ProgramFolder.h"
#include "foundation/settings/SettingKeys.h"
#include "PlainMessage.h"
#include "DatabaseFileCopy.h"
#include "DatabasePassword.h"
#include "OpenMarker.h"
#include "SqlTexts.h"
#include "SqliteApi.h"

#include <QDir>
#include <QFileInfo>

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct DataLayer
{
    sqlite3* db = nullptr;
    int current = -1;
    QString fileName;
    QByteArray vfs;
    QString openPath; // the file of `db`, whose open marker goes at the close
    DatabaseProblem problem = DatabaseProblem::None;
    bool damageMet = false; // a statement met a damaged page: the next open reads every page
    PageCheckRunner pageCheckRunner;
};

DataLayer& layer()
{
    static DataLayer state;
    return state;
}

const QString kConnectFailed = QStringLiteral("连接数据库失败！\n\n错误信息:%1。");
const QString kStatementFailed = QStringLiteral("数据库操作失败！\n\n错误信息:%1。");

bool isBlank(const char* p, const char* end)
{
    for (; p < end; ++p) {
        if (!QChar::fromLatin1(*p).isSpace() && *p != ';')
            return false;
    }
    return true;
}

// SQLite stores text as UTF-8: a lone surrogate has no UTF-8 form and would be stored as
// something else, so such text is refused.
bool isValidUnicode(const QString& text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= size || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

const QString kInvalidText = QStringLiteral("文本中有无效的字符（不成对的 Unicode 代理项），没有保存");

// Writable for this program: the system lets it write, and the owner has not taken every
// write permission away (which stops even an administrator's program here).
bool isWritable(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return false;
    return ::access(name.constData(), W_OK) == 0;
}

// Readable for this program, by the same rule as writable: the owner has not taken every
// read permission away.
bool isReadable(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return false;
    if ((info.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) == 0)
        return false;
    return ::access(name.constData(), R_OK) == 0;
}

// The companions SQLite made during an open that was then refused: an empty log left beside
// the book would only puzzle the next look at the folder.
void removeCompanionsMadeBy(const QString& path, bool walBefore, bool shmBefore)
{
    const QFileInfo wal(path + QStringLiteral("-wal"));
    if (!walBefore && wal.exists() && wal.size() == 0)
        QFile::remove(wal.filePath());
    if (!shmBefore)
        QFile::remove(path + QStringLiteral("-shm"));
}

struct OpenRefusal
{
    DatabaseProblem problem = DatabaseProblem::None;
    QString reason;
};

// What keeps the file at `path` from being opened for work, before SQLite touches it.
OpenRefusal checkBeforeOpen(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {DatabaseProblem::Missing, QStringLiteral("找不到数据库文件“%1”").arg(QDir::toNativeSeparators(path))};
    if (!info.isFile() || info.size() == 0)
        return {DatabaseProblem::NotDatabase,
                QStringLiteral("“%1”不是本系统的数据库").arg(QDir::toNativeSeparators(path))};
    // A file nobody may read is no read-only book: it cannot be opened at all.
    if (!isReadable(path))
        return {DatabaseProblem::Unreadable,
                QStringLiteral("无法读取数据库文件“%1”，请检查它的权限").arg(QDir::toNativeSeparators(path))};
    // SQLite would open a read-only file silently and fail at every save; its folder must take
    // the journal.
    if (!isWritable(path) || !isWritable(info.absolutePath()))
        return {DatabaseProblem::ReadOnly,
                QStringLiteral("数据库文件“%1”或它所在的文件夹是只读的，无法保存任何更改")
                    .arg(QDir::toNativeSeparators(path))};
    // SQLite falls back to reading a log it may not write and then fails at the first read as
    // if the book could not be read at all.
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")}) {
        const QString log = path + suffix;
        if (QFileInfo::exists(log) && !isWritable(log))
            return {DatabaseProblem::Unreadable, QStringLiteral("%1：“%2”").arg(DatabaseContentText(DatabaseContent::LogNotWritable),
                                                                            QDir::toNativeSeparators(log))};
    }
    return {};
}

// Set only after the file checked sound: these write to it.
bool applyConnectionSettings(sqlite3* db)
{
    // The page cache holds decrypted pages; SQLite's 2 MB would decrypt a large book again at
    // every query. Memory is taken only as pages are read.
    const quint32 cacheMb = ReadSetting(SettingKeys::DatabaseCacheMB);
    const QByteArray cache = "PRAGMA cache_size=-" + QByteArray::number(qMax<quint32>(2, cacheMb) * 1024);
    // A write-ahead log synced at every commit: one sync per saved entry instead of the
    // journal's three, and a committed entry survives a crash and a power cut.
    const char* const settings[] = {cache.constData(), "PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"};
    for (const char* sql : settings) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
    }
    return true;
}
} // namespace

void ReleaseCacheMemory()
{
    sqlite3* db = layer().db;
    if (!db)
        return;
    sqlite3_db_release_memory(db);
    // The freed pages lie all over the heap; the C library hands them back only when asked.
    malloc_trim(0);
}

QString SqliteErrorText(sqlite3* db)
{
    if (!db)
        return QStringLiteral("数据库没有打开");
    const QString text = QString::fromUtf8(sqlite3_errmsg(db));
    DataLayer& s = layer();
    const int code = sqlite3_errcode(db) & 0xff;
    if (db != s.db || (code != SQLITE_CORRUPT && code != SQLITE_NOTADB))
        return text;
    // The open reads the schema only; damage behind it shows in the statement that reads it.
    // It is said as such, and the next start checks every page and offers a sound backup.
    s.damageMet = true;
    return QStringLiteral("数据库文件“%1”已损坏（%2）。请退出程序，下次启动时程序会检查整个文件并提供最新的完好备份")
        .arg(QDir::toNativeSeparators(s.openPath), text);
}

sqlite3_stmt* PrepareSqlStatement(sqlite3* db, const SqlStatement& statement, QString* error)
{
    if (!statement.isValid()) {
        *error = statement.error();
        return nullptr;
    }
    if (!db) {
        *error = QStringLiteral("数据库没有打开");
        return nullptr;
    }
    const QString& text = statement.text();
    if (text.trimmed().isEmpty()) {
        *error = QStringLiteral("语句为空");
        return nullptr;
    }
    if (!isValidUnicode(text)) {
        *error = kInvalidText;
        return nullptr;
    }
    const QList<QVariant>& values = statement.bindings();
    for (const QVariant& v : values) {
        if (!v.isNull() && !isValidUnicode(v.toString())) {
            *error = kInvalidText;
            return nullptr;
        }
    }
    // UTF-8 throughout, as the file stores it: UTF-16 handed to SQLite loses a leading U+FEFF
    // and byte-swaps text that starts with U+FFFE.
    const QByteArray sql = text.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &stmt, &tail) != SQLITE_OK || !stmt) {
        *error = stmt ? SqliteErrorText(db) : (sqlite3_errcode(db) == SQLITE_OK ? QStringLiteral("语句为空") : SqliteErrorText(db));
        sqlite3_finalize(stmt);
        return nullptr;
    }
    // One statement at a time: whatever follows the first one is refused, not ignored.
    if (tail && !isBlank(tail, sql.constData() + sql.size())) {
        *error = QStringLiteral("一次只能执行一条语句");
        sqlite3_finalize(stmt);
        return nullptr;
    }
    if (values.size() != sqlite3_bind_parameter_count(stmt)) {
        *error = QStringLiteral("语句的参数个数不符");
        sqlite3_finalize(stmt);
        return nullptr;
    }
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        int rc;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else {
            const QByteArray utf8 = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, i + 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            *error = SqliteErrorText(db);
            sqlite3_finalize(stmt);
            return nullptr;
        }
    }
    return stmt;
}

void ReportDatabaseError(const QString& description, SqlErrors errors)
{
    if (errors == SqlErrors::Report)
        ShowPlainMessage(kStatementFailed.arg(description));
}

bool OpenDatabase(int which)
{
    DataLayer& s = layer();
    if (s.db && which == s.current)
        return true;
    CloseDatabase();
    if (which == 0 || which == 1)
        s.current = which;
    else if (which != -1)
        return false;
    if (s.current == 0)
        s.fileName = QStringLiteral("Larkmere.mdb");
    else if (s.current == 1)
        s.fileName = QStringLiteral("CKSample.mdb");
    else
        return false;

    s.problem = DatabaseProblem::None;
    const QString filePath = GetDatabaseFilePath();
    const OpenRefusal refusal = checkBeforeOpen(filePath);
    if (refusal.problem != DatabaseProblem::None) {
        s.problem = refusal.problem;
        ShowPlainMessage(kConnectFailed.arg(refusal.reason));
        return false;
    }

    const QByteArray path = QFile::encodeName(filePath);
    const bool walBefore = QFileInfo::exists(filePath + QStringLiteral("-wal"));
    const bool shmBefore = QFileInfo::exists(filePath + QStringLiteral("-shm"));
    // Read here once: the full check may open a connection of its own on another thread.
    const QByteArray key = DatabaseKey().toUtf8();
    const QByteArray vfs = s.vfs;
    const auto openKeyed = [&path, &key, &vfs](int flags, sqlite3** out) {
        int rc = sqlite3_open_v2(path.constData(), out, flags, vfs.isEmpty() ? nullptr : vfs.constData());
        if (rc == SQLITE_OK) {
            rc = sqlite3_key(*out, key.constData(), static_cast<int>(key.size()));
        }
        return rc;
    };
    // The last close of a writing connection copies a log that a crash left beside the book
    // into it, also when that connection refuses the book as damaged. Such a book is checked
    // through a read-only connection, which never copies the log, before one that writes opens.
    const bool logLeft = QFileInfo(filePath + QStringLiteral("-wal")).size() > 0;
    sqlite3* db = nullptr;
    int rc = openKeyed(logLeft ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, &db);
    const QStringList unfinished = OpenMarker::LeftBehind(filePath);
    QString reason;
    if (rc != SQLITE_OK) {
        s.problem = DatabaseProblem::Unreadable;
        reason = db ? SqliteErrorText(db) : QString::fromUtf8(sqlite3_errstr(rc));
    } else {
        sqlite3_busy_timeout(db, 2000);
        // Nothing is written before the file checked sound: a damaged one stays as it was
        // for the restore of a backup. Every page is read only after an exit that did not
        // finish or a run that met a damaged page; otherwise the header, the key and the schema, and a page damaged later is
        // reported by the statement that reads it.
        const PageCheck pages = unfinished.isEmpty() ? PageCheck::Schema : PageCheck::Quick;
        DatabaseContent content = DatabaseContent::Unreadable;
        if (pages == PageCheck::Quick && s.pageCheckRunner) {
            // The runner's thread reads every page through a connection of its own, as every
            // worker thread does; this one then reads the schema.
            const int flags = logLeft ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
            s.pageCheckRunner(filePath, [&content, &openKeyed, flags] {
                sqlite3* checking = nullptr;
                if (openKeyed(flags, &checking) == SQLITE_OK)
                    content = CheckDatabaseContent(checking, PageCheck::Quick);
                sqlite3_close(checking);
            });
            if (content == DatabaseContent::Sound)
                content = CheckDatabaseContent(db, PageCheck::Schema);
        } else {
            content = CheckDatabaseContent(db, pages);
        }
        if (content == DatabaseContent::NotDatabase) {
            s.problem = DatabaseProblem::NotDatabase;
            reason = QStringLiteral("“%1”不是本系统的数据库").arg(QDir::toNativeSeparators(filePath));
        } else if (content == DatabaseContent::Damaged) {
            s.problem = DatabaseProblem::Damaged;
            reason = QStringLiteral("数据库文件“%1”已损坏").arg(QDir::toNativeSeparators(filePath));
        } else if (content != DatabaseContent::Sound) {
            s.problem = DatabaseProblem::Unreadable;
            reason = QStringLiteral("%1：“%2”").arg(DatabaseContentText(content), QDir::toNativeSeparators(filePath));
        } else if (logLeft) {
            sqlite3_close(db);
            db = nullptr;
            rc = openKeyed(SQLITE_OPEN_READWRITE, &db);
            if (rc != SQLITE_OK) {
                s.problem = DatabaseProblem::Unreadable;
                reason = db ? SqliteErrorText(db) : QString::fromUtf8(sqlite3_errstr(rc));
            } else {
                sqlite3_busy_timeout(db, 2000);
            }
        }
        if (s.problem == DatabaseProblem::None && !applyConnectionSettings(db)) {
            s.problem = DatabaseProblem::Unreadable;
            reason = SqliteErrorText(db);
        }
    }
    if (s.problem != DatabaseProblem::None) {
        sqlite3_close(db);
        removeCompanionsMadeBy(filePath, walBefore, shmBefore);
        ShowPlainMessage(kConnectFailed.arg(reason));
        return false;
    }
    s.db = db;
    s.openPath = filePath;
    s.damageMet = false;
    // The exits the check covered are forgotten before this process's marker is placed, which
    // may bear the same name.
    OpenMarker::Forget(unfinished);
    OpenMarker::Place(filePath);
    return true;
}

void SetPageCheckRunner(PageCheckRunner runner)
{
    layer().pageCheckRunner = std::move(runner);
}

DatabaseProblem LastOpenProblem()
{
    return layer().problem;
}

void CloseDatabase()
{
    DataLayer& s = layer();
    if (!s.db)
        return;
    // Statements still open belong to recordsets that outlive the connection; v2 lets the
    // handle go once they are finalised.
    sqlite3_close_v2(s.db);
    s.db = nullptr;
    OutsideChanges::Forget();
    if (s.damageMet)
        OpenMarker::LeaveForCheck(s.openPath);
    else
        OpenMarker::Remove(s.openPath);
}

bool IsDatabaseOpen()
{
    return layer().db != nullptr;
}

int GetCurrentDatabase()
{
    return layer().current;
}

QString GetDatabaseFileName()
{
    return layer().fileName;
}

QString GetDatabaseFilePath()
{
    const QString name = layer().fileName;
    return name.isEmpty() ? QString() : GetProgramDir() + QLatin1Char('/') + name;
}

bool ExecuteSql(const SqlStatement& statement, SqlErrors errors)
{
    sqlite3* db = layer().db;
    QString error;
    sqlite3_stmt* stmt = PrepareSqlStatement(db, statement, &error);
    if (!stmt) {
        ReportDatabaseError(error, errors);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        error = SqliteErrorText(db);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        ReportDatabaseError(error, errors);
        return false;
    }
    return true;
}

bool ExecuteSql(const QString& textTemplate, std::initializer_list<SqlArg> args, SqlErrors errors)
{
    return ExecuteSql(SqlStatement(textTemplate, args), errors);
}

qint64 LastInsertRowId()
{
    return layer().db ? sqlite3_last_insert_rowid(layer().db) : 0;
}

int ChangedRowCount()
{
    return layer().db ? sqlite3_changes(layer().db) : 0;
}

bool SetAllowZeroLength(const QString& table, const QString& column)
{
    sqlite3* db = layer().db;
    if (!db)
        return false;
    const QByteArray t = table.toUtf8();
    const QByteArray c = column.toUtf8();
    return sqlite3_table_column_metadata(db, nullptr, t.constData(), c.constData(), nullptr, nullptr, nullptr,
                                         nullptr, nullptr)
           == SQLITE_OK;
}

QString BuildDatabasePassword()
{
    const QByteArray text = LoadSqlResource(357);
    return QString::fromUtf8(BuildPasswordFromText(std::string_view(text.constData(), text.size())));
}

QString DatabaseKey()
{
    const QString stored = ReadSettingText(SettingKeys::DatabaseKey);
    return stored.isEmpty() ? BuildDatabasePassword() : stored;
}

sqlite3* GetDatabaseHandle()
{
    return layer().db;
}

void SetDatabaseVfsForTesting(const QByteArray& vfsName)
{
    layer().vfs = vfsName;
}

void ResetDataLayerForTesting()
{
    CloseDatabase();
    layer() = DataLayer();
}
