#pragma once
// CDBPack: the rows of one query, read forward on the program's one connection.
//
//   CDBPack rs;
//   rs.Open(LoadSqlText(548), {SqlArg::Int(personNo)});
//   while (!rs.m_bEOF) {
//       name = rs.GetString("Person_Name");
//       rs.MoveNext();
//   }
//
// Columns are named case-insensitively. The declared type of a column decides which getter
// answers (an expression's value: by what it holds); any other getter, a NULL, a missing
// column or no current row reads zero, FALSE or an empty text. It never throws; a failed
// Open reports "数据库操作失败！..." (unless quiet) and leaves no rows, and so does an error
// while moving, so that a read cut short is never taken for all the rows.
//   INTEGER -> GetLong   SMALLINT -> GetShort, GetChar   TINYINT -> GetChar
//   DOUBLE/REAL -> GetDouble   DATETIME -> GetDate   BOOLEAN -> GetBool   TEXT -> GetString
#include "Database.h"
#include "foundation/calendar/DateTime.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QList>
#include <QVariant>

struct sqlite3_stmt;

class CDBPack
{
public:
    CDBPack() = default;
    virtual ~CDBPack();
    CDBPack(const CDBPack&) = delete;
    CDBPack& operator=(const CDBPack&) = delete;

    // Non-zero while no row is current.
    int m_bEOF = 1;
    bool IsEOF() const { return m_bEOF != 0; }

    // True when the statement ran (with or without rows).
    bool Open(const SqlStatement& statement, SqlErrors errors = SqlErrors::Report);
    bool Open(const QString& textTemplate, std::initializer_list<SqlArg> args = {},
              SqlErrors errors = SqlErrors::Report);
    void MoveNext();
    // Runs the query again from its first row.
    void MoveFirst();
    void Close();

    QVariant GetFieldValue(QAnyStringView column) const;
    bool IsNull(QAnyStringView column) const;
    double GetDouble(QAnyStringView column) const;
    long GetLong(QAnyStringView column) const;
    short GetShort(QAnyStringView column) const;
    char GetChar(QAnyStringView column) const;
    // The zero date (1899-12-30) for NULL and other types.
    CDateTime GetDate(QAnyStringView column) const;
    bool GetBool(QAnyStringView column) const;
    QString GetString(QAnyStringView column) const;

    enum class ColumnKind { Long, Short, Char, Double, Date, Bool, Text, Other, Expression };

private:
    struct Column
    {
        QString name;
        ColumnKind kind;
    };
    // Names asked for before: callers pass the same literals row after row.
    struct Lookup
    {
        const void* data;
        qsizetype size;
        int encoding;
        QByteArray bytes; // the name as asked, to check a reused address
        int index;
    };
    // The column's index and the kind of the value it holds now; -1 when it can't be read.
    int find(QAnyStringView column, ColumnKind* kind) const;
    void step();

    sqlite3_stmt* m_stmt = nullptr;
    SqlErrors m_errors = SqlErrors::Report;
    int lookup(QAnyStringView column) const;

    QList<Column> m_columns;
    mutable QList<Lookup> m_lookups;
};
