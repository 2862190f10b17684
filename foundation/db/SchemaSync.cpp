/*
 * Brings an open database up to a schema script by adding what it lacks. The constructor runs the
 * script in a throwaway in-memory database and reads back its tables, columns and indexes as the
 * reference. Apply then compares these by name with what CDBPack reads from the open database, and
 * creates missing tables, then missing columns, then missing indexes. It drops and rewrites
 * nothing, so extra columns and differing types stay as they are.
 */
#include "SchemaSync.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqliteApi.h"

namespace {

QString columnText(sqlite3_stmt* stmt, int column)
{
    // SQL NULL comes back as a null pointer and becomes an empty string, which is how a column
    // without a default ends up with an empty defaultValue. The text is copied because SQLite's
    // buffer lasts only until the next step or finalize.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? QString::fromUtf8(text) : QString();
}

// Runs a query on the reference database and hands each row to `row`.
template<typename RowFn>
bool forEachRow(sqlite3* db, const QString& sql, RowFn row)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        row(stmt);
    // Finalized before the result is judged, as an unfinalized statement would keep sqlite3_close
    // from closing the database.
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

QString quotedName(const QString& name)
{
    // Doubles inner quotes, so a"b becomes "a""b". The copy is needed because replace changes the
    // string in place.
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QList<SchemaSync::Column> referenceColumns(sqlite3* db, const QString& table)
{
    QList<SchemaSync::Column> columns;
    forEachRow(db, QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(table)), [&](sqlite3_stmt* stmt) {
        // table_info yields cid, name, type, notnull, dflt_value, pk, hence the order 1, 2, 4, 3,
        // 5. pk is the column's place in the key, counted from 1, so a second key column has 2 and
        // must count as well.
        columns.append({columnText(stmt, 1), columnText(stmt, 2), columnText(stmt, 4),
                        sqlite3_column_int(stmt, 3) != 0, sqlite3_column_int(stmt, 5) != 0});
    });
    return columns;
}

bool hasColumn(const QList<SchemaSync::Column>& columns, const QString& name)
{
    for (const SchemaSync::Column& column : columns) {
        // SQLite ignores case in column names; an exact comparison would try to add "NAME" beside
        // "Name" and fail as a duplicate.
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList readNames(const QString& type)
{
    QStringList names;
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = %s AND substr(name, 1, 7) <> 'sqlite_' ORDER BY name"),
            {SqlArg::Text(type)});
    for (; !rs.IsEOF(); rs.MoveNext())
        names.append(rs.GetString("name"));
    return names;
}

bool containsName(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

} // namespace

SchemaSync::SchemaSync(const QString& schemaSql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        m_error = QStringLiteral("cannot open a database in memory");
        // A failed open can still hand out a handle that has to be closed; closing null does
        // nothing.
        sqlite3_close(db);
        return;
    }
    char* message = nullptr;
    if (sqlite3_exec(db, schemaSql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        m_error = QString::fromUtf8(message ? message : "?");
        sqlite3_free(message);
        sqlite3_close(db);
        return;
    }
    // In the order the script made them, so a table is made before what refers to it.
    forEachRow(db,
               QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                              "AND substr(name, 1, 7) <> 'sqlite_' ORDER BY rowid"),
               [&](sqlite3_stmt* stmt) {
                   // Automatic indexes have no sql and were filtered out by the query; views and
                   // triggers match neither branch and are not carried over.
                   const QString type = columnText(stmt, 0);
                   if (type == QLatin1String("table"))
                       m_tables.append({columnText(stmt, 1), columnText(stmt, 2), {}});
                   else if (type == QLatin1String("index"))
                       m_indexes.append({columnText(stmt, 1), columnText(stmt, 2)});
               });
    for (Table& table : m_tables)
        table.columns = referenceColumns(db, table.name);
    sqlite3_close(db);
}

QStringList SchemaSync::ReadTables()
{
    return readNames(QStringLiteral("table"));
}

QList<SchemaSync::Column> SchemaSync::ReadColumns(const QString& table)
{
    QList<Column> columns;
    CDBPack rs;
    rs.Open(QStringLiteral("PRAGMA table_info(%s)"), {SqlArg::Raw(quotedName(table))});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        columns.append({rs.GetString("name"), rs.GetString("type"), rs.GetString("dflt_value"),
                        rs.GetFieldValue("notnull").toInt() != 0, rs.GetFieldValue("pk").toInt() != 0});
    }
    return columns;
}

// Stops at the first failure and undoes nothing itself. Whatever is present by then is skipped by
// name on a later run.
bool SchemaSync::Apply(SqlErrors errors) const
{
    if (!isValid()) {
        ReportDatabaseError(m_error, errors);
        return false;
    }
    const QStringList tablesThere = ReadTables();
    for (const Table& table : m_tables) {
        if (!containsName(tablesThere, table.name)) {
            if (!ExecuteSql(SqlStatement(QStringLiteral("%s"), {SqlArg::Raw(table.sql)}), errors))
                return false;
            // The stored CREATE statement already brought every column.
            continue;
        }
        const QList<Column> columnsThere = ReadColumns(table.name);
        for (const Column& column : table.columns) {
            if (!hasColumn(columnsThere, column.name) && !addColumn(table, column, errors))
                return false;
        }
    }
    // Indexes come last because one may cover a column that was only just added.
    const QStringList indexesThere = readNames(QStringLiteral("index"));
    for (const Index& index : m_indexes) {
        if (!containsName(indexesThere, index.name)
            && !ExecuteSql(SqlStatement(QStringLiteral("%s"), {SqlArg::Raw(index.sql)}), errors))
            return false;
    }
    return true;
}

bool SchemaSync::addColumn(const Table& table, const Column& column, SqlErrors errors) const
{
    // A key column cannot be added to a table that has rows: such a table is not ours.
    if (column.primaryKey) {
        ReportDatabaseError(QStringLiteral("table %1 has no key column %2").arg(table.name, column.name), errors);
        return false;
    }
    // A column Age of type INTEGER, NOT NULL with default 0, gives "Age" INTEGER NOT NULL DEFAULT
    // 0. Without a default, NOT NULL is left out and the column accepts nulls.
    QString definition = quotedName(column.name) + QLatin1Char(' ') + column.type;
    // NOT NULL needs a default for the rows already there.
    if (!column.defaultValue.isEmpty())
        definition += (column.notNull ? QStringLiteral(" NOT NULL DEFAULT ") : QStringLiteral(" DEFAULT "))
                      + column.defaultValue;
    return ExecuteSql(SqlStatement(QStringLiteral("ALTER TABLE %s ADD COLUMN %s"),
                                   {SqlArg::Raw(quotedName(table.name)), SqlArg::Raw(definition)}),
                      errors);
}
