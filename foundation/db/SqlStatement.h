#pragma once
// Completing a numbered statement text with typed values.
//
// A statement text is a template with printf-style placeholders: "%d" takes SqlArg::Int or
// SqlArg::Flag, "%f" / "%.2f" take SqlArg::Amount (formatted without locale, with the
// placeholder's decimals), "%s" takes any of the others, "%%" is a percent sign. Values never
// change what a statement does:
//   - SqlArg::Text and SqlArg::Like are bound as parameters (any character, NUL included);
//   - SqlArg::Date / SqlArg::DateTime become 'YYYY-MM-DD' / 'YYYY-MM-DD HH:MM:SS', or NULL
//     for an invalid date ("no date");
//   - SqlArg::Identifier is a table or column name taken only from a list the caller fixes;
//   - SqlArg::Raw is a fragment the program built itself from numbers and names (the share
//     filter "(Person_No=1 OR Person_No=3)", an ORDER BY), never from typed text;
//   - SqlArg::Fragment is a part completed by a SqlStatement of its own: its text goes in and
//     its bound values join the statement's, in order (a condition on typed text that a
//     caller hands to a statement's condition slot).
// A template and its arguments that don't match (count, kind, a placeholder inside a quoted
// literal) give an invalid statement with an error text; running it fails like a database
// error, nothing is run.
//
// How a module uses it:
//   ExecuteSql(LoadSqlText(264), {SqlArg::Int(voucher), SqlArg::Int(2), SqlArg::Text(content),
//                                 SqlArg::Text(itemNo), SqlArg::Amount(cash), SqlArg::Flag(debit)});
//
//   CDBPack rs;
//   SqlStatement query(LoadSqlText(285));          // ends inside a WHERE condition
//   query.append(QStringLiteral(" AND Name LIKE %s"), {SqlArg::Like(typed)});
//   query.append(QStringLiteral(" AND %s"), {SqlArg::Raw(shareFilter)});
//   rs.Open(query);
//   while (!rs.m_bEOF) { ...rs.GetString("Name")...; rs.MoveNext(); }
#include "foundation/calendar/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

class SqlStatement;

enum class LikeMatch { Contains, StartsWith, EndsWith, Exact };

class SqlArg
{
public:
    enum class Kind { Int, Amount, Date, DateTime, Text, Like, Raw, Identifier, Fragment, Null };

    static SqlArg Int(qint64 value);
    static SqlArg Flag(bool value); // 1 or 0, for yes/no columns
    static SqlArg Amount(double value);
    static SqlArg Date(const CDateTime& value);
    static SqlArg DateTime(const CDateTime& value);
    static SqlArg Text(const QString& value);
    // A LIKE pattern: "%" and "_" in the text match only themselves.
    static SqlArg Like(const QString& text, LikeMatch match = LikeMatch::Contains);
    static SqlArg Raw(const QString& fragment);
    static SqlArg Identifier(const QString& name, const QStringList& allowed);
    // A completed part; an invalid part makes the statement invalid with the part's error.
    static SqlArg Fragment(const SqlStatement& part);
    static SqlArg Null();

    Kind kind() const { return m_kind; }

private:
    friend class SqlStatement;
    Kind m_kind = Kind::Null;
    qint64 m_int = 0;
    double m_real = 0.0;
    QString m_text;
    QStringList m_allowed;
    QList<QVariant> m_bindings; // of a fragment
    QString m_error;            // of a fragment
    CDateTime m_date;
    LikeMatch m_match = LikeMatch::Contains;
};

class SqlStatement
{
public:
    SqlStatement() = default;
    explicit SqlStatement(const QString& textTemplate, std::initializer_list<SqlArg> args = {});

    // Completes the template and appends it; an earlier error stays.
    SqlStatement& append(const QString& textTemplate, std::initializer_list<SqlArg> args = {});
    SqlStatement& append(const QString& textTemplate, const QList<SqlArg>& args);

    bool isValid() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    // The SQL with "?" for every bound value, in order.
    const QString& text() const { return m_text; }
    const QList<QVariant>& bindings() const { return m_bindings; }

    // '...' with quotes doubled: for a program's own fixed text only; typed text is bound.
    static QString quoteLiteral(const QString& text);
    // The text with "\", "%" and "_" escaped by "\" (for LIKE ... ESCAPE '\').
    static QString escapeLike(const QString& text);

private:
    void complete(const QString& textTemplate, const SqlArg* args, qsizetype count);
    void fail(const QString& message);

    QString m_text;
    QList<QVariant> m_bindings;
    QString m_error;
};
