#include "DatabaseFileCopy.h"

#include "Database.h"
#include "SqliteApi.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {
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

    // The first column of the first row, or a null text when the query fails.
    QString queryText(const char* sql) const
    {
        sqlite3_stmt* stmt = nullptr;
        QString result;
        if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            result = text ? QString::fromUtf8(text) : QStringLiteral("");
        }
        sqlite3_finalize(stmt);
        return result;
    }

private:
    sqlite3* m_db = nullptr;
    int m_rc = SQLITE_OK;
};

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

bool CheckDatabaseFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        setError(error, QStringLiteral("文件不存在"));
        return false;
    }
    KeyedConnection db(path, SQLITE_OPEN_READONLY);
    if (!db.ok()) {
        setError(error, db.errorText());
        return false;
    }
    // A wrong key or a file that is no database shows at the first read.
    const QString tables = db.queryText(
        "SELECT count(*) FROM sqlite_master WHERE type='table' AND name IN ('DB_Version','Person')");
    if (tables.isNull()) {
        setError(error, QStringLiteral("文件不是本系统的数据库"));
        return false;
    }
    const QString check = db.queryText("PRAGMA integrity_check");
    if (check != QLatin1String("ok")) {
        setError(error, QStringLiteral("数据库文件已损坏"));
        return false;
    }
    if (tables != QLatin1String("2")) {
        setError(error, QStringLiteral("文件不是本系统的数据库"));
        return false;
    }
    return true;
}

bool CopyDatabaseFile(const QString& source, const QString& target, QString* error)
{
    if (IsSameFile(source, target)) {
        setError(error, QStringLiteral("不能复制到数据库文件自身"));
        return false;
    }
    const QFileInfo targetInfo(target);
    QTemporaryFile temp(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName()
                        + QStringLiteral(".XXXXXX"));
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
            setError(error, to.errorText());
            return false;
        }
    }
    if (!CheckDatabaseFile(temp.fileName(), error))
        return false;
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
    return true;
}
