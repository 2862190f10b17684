#include "Database.h"

#include "foundation/settings/ProgramFolder.h"
#include "foundation/settings/SettingKeys.h"
#include "PlainMessage.h"
#include "DatabasePassword.h"
#include "SqlTexts.h"
#include "SqliteApi.h"

#include <QDir>
#include <QFileInfo>

namespace {
struct DataLayer
{
    sqlite3* db = nullptr;
    int current = -1;
    QString fileName;
    QByteArray vfs;
};

DataLayer& layer()
{
    static DataLayer state;
    return state;
}

const QString kConnectFailed = QStringLiteral("连接数据库失败！\n\n错误信息:%1。");
const QString kStatementFailed = QStringLiteral("数据库操作失败！\n\n错误信息:%1。");

bool isBlank(const ushort* p, const ushort* end)
{
    for (; p < end; ++p) {
        if (!QChar(*p).isSpace() && *p != u';')
            return false;
    }
    return true;
}
} // namespace

QString SqliteErrorText(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("数据库没有打开");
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
    sqlite3_stmt* stmt = nullptr;
    const void* tail = nullptr;
    const int bytes = static_cast<int>(text.size() * sizeof(char16_t));
    if (sqlite3_prepare16_v2(db, text.utf16(), bytes, &stmt, &tail) != SQLITE_OK || !stmt) {
        *error = stmt ? SqliteErrorText(db) : (sqlite3_errcode(db) == SQLITE_OK ? QStringLiteral("语句为空") : SqliteErrorText(db));
        sqlite3_finalize(stmt);
        return nullptr;
    }
    // One statement at a time: whatever follows the first one is refused, not ignored.
    const ushort* end = reinterpret_cast<const ushort*>(text.utf16()) + text.size();
    if (tail && !isBlank(static_cast<const ushort*>(tail), end)) {
        *error = QStringLiteral("一次只能执行一条语句");
        sqlite3_finalize(stmt);
        return nullptr;
    }
    const QList<QVariant>& values = statement.bindings();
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
            const QString s = v.toString();
            rc = sqlite3_bind_text16(stmt, i + 1, s.utf16(), static_cast<int>(s.size() * sizeof(char16_t)),
                                     SQLITE_TRANSIENT);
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

    const QByteArray path = QFile::encodeName(GetDatabaseFilePath());
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE,
                             s.vfs.isEmpty() ? nullptr : s.vfs.constData());
    if (rc == SQLITE_OK) {
        const QByteArray key = DatabaseKey().toUtf8();
        rc = sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
    }
    // A wrong key or a file that is no database only shows at the first read.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = db ? SqliteErrorText(db) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        ShowPlainMessage(kConnectFailed.arg(reason));
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    s.db = db;
    return true;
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
