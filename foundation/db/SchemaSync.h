#pragma once
// Brings the open database's tables, columns and indexes up to a schema script: what is
// missing is created, nothing is dropped or altered, so running it again changes nothing.
// The script is first run on a database in memory; what it made there is the reference.
#include "foundation/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

class SchemaSync
{
public:
    struct Column
    {
        QString name;
        QString type;         // as declared ("DATETIME")
        QString defaultValue; // the default's SQL text; empty for none
        bool notNull = false;
        bool primaryKey = false;
    };
    struct Table
    {
        QString name;
        QString sql; // its CREATE TABLE
        QList<Column> columns;
    };
    struct Index
    {
        QString name;
        QString sql;
    };

    explicit SchemaSync(const QString& schemaSql);

    // False, with the reason in error(), when the script itself does not run.
    bool isValid() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    const QList<Table>& tables() const { return m_tables; }
    const QList<Index>& indexes() const { return m_indexes; }

    // Creates the missing tables, columns and indexes on the open database; false when one
    // could not be made (reported unless quiet).
    bool Apply(SqlErrors errors = SqlErrors::Report) const;

    // The columns the open database has in a table, in order; empty when there is no such table.
    static QList<Column> ReadColumns(const QString& table);
    // The user tables of the open database.
    static QStringList ReadTables();

private:
    bool addColumn(const Table& table, const Column& column, SqlErrors errors) const;

    QList<Table> m_tables;
    QList<Index> m_indexes;
    QString m_error;
};
