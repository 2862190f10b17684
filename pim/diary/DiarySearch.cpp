/*
 * Turns the user's diary search conditions into an SQL statement, a test run in code on each row,
 * and a description in words. Build covers date, category and author, but the text condition is
 * not part of its statement: rows have to go through Matches as well, as HasMatch does. A caller
 * that counts the rows of the statement alone ignores the searched text.
 */
#include "DiarySearch.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/text/TextReversal.h"

#include <QStringList>

SqlStatement DiarySearch::Build(const DiarySearchConditions& conditions, const QString& visibility,
                                const QList<ClassEntry>& categories)
{
    SqlStatement statement(LoadSqlText(537));
    // The condition is there even without a filter ("1=1"), so each later one can simply begin
    // with AND.
    statement.append(QStringLiteral(" WHERE %s"),
                     {SqlArg::Raw(visibility.isEmpty() ? QStringLiteral("1=1") : visibility)});
    if (conditions.byDate)
        statement.append(QStringLiteral(" AND Log_Date=%s"), {SqlArg::Date(conditions.date.DatePart())});
    // Categories are matched by name, so two entries of that name with keys 3 and 8 give "ClassID
    // IN (3,8)". Without a match the list holds -1, because an empty one would not be valid in
    // every SQL dialect.
    if (conditions.byCategory) {
        QStringList keys;
        for (const ClassEntry& e : categories) {
            if (e.Class == conditions.categoryName)
                keys.append(QString::number(e.ClassID));
        }
        statement.append(QStringLiteral(" AND ClassID IN (%s)"),
                         {SqlArg::Raw(keys.isEmpty() ? QStringLiteral("-1") : keys.join(QLatin1Char(',')))});
    }
    if (conditions.byAuthor)
        statement.append(QStringLiteral(" AND Person_No=%d"), {SqlArg::Int(conditions.authorNo)});
    statement.append(QStringLiteral(" ORDER BY Log_Date,Log_No"));
    return statement;
}

QString DiarySearch::Describe(const DiarySearchConditions& conditions)
{
    QStringList parts;
    if (conditions.byText)
        parts.append(QStringLiteral("日记中包含“%1”").arg(conditions.text));
    if (conditions.byDate)
        parts.append(QStringLiteral("日期等于“%1”").arg(conditions.date.Format(QStringLiteral("%Y-%m-%d"))));
    if (conditions.byCategory)
        parts.append(QStringLiteral("类别为“") + conditions.categoryName + QStringLiteral("”"));
    if (conditions.byAuthor)
        parts.append(QStringLiteral("作者是“") + conditions.authorName + QStringLiteral("”"));
    return parts.join(QStringLiteral("，"));
}

bool DiarySearch::Matches(const QString& storedText, const QString& searchText)
{
    if (searchText.isEmpty())
        return true;
    QString stored = searchText;
    ReverseQuoteString(stored);
    return storedText.contains(stored, Qt::CaseSensitive);
}

bool DiarySearch::HasMatch(const SqlStatement& statement, const QString& searchText)
{
    CDBPack rs;
    rs.Open(statement);
    // Stops at the first matching row; the rest is not read.
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (Matches(rs.GetString("Log_Text"), searchText))
            return true;
    }
    return false;
}
