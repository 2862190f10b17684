// Every statement text the program carries, completed with the argument kinds its callers
// pass (its "-- args:" line), must compile against the shipped schema; so must the forms in
// which callers extend a text (a condition or an ORDER BY appended, characters cut off).
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqliteApi.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// A value of each kind that callers pass; unknown kinds fail the test.
bool sampleArgument(const QString& kind, QList<SqlArg>* args)
{
    if (kind == QLatin1String("int"))
        args->append(SqlArg::Int(1));
    else if (kind == QLatin1String("flag"))
        args->append(SqlArg::Flag(true));
    else if (kind == QLatin1String("amount"))
        args->append(SqlArg::Amount(12.5));
    else if (kind == QLatin1String("date"))
        args->append(SqlArg::Date(CDateTime(2024, 1, 31)));
    else if (kind == QLatin1String("datetime"))
        args->append(SqlArg::DateTime(CDateTime(2024, 1, 31, 8, 30, 0)));
    else if (kind == QLatin1String("text"))
        args->append(SqlArg::Text(QStringLiteral("文本")));
    else if (kind == QLatin1String("like"))
        args->append(SqlArg::Like(QStringLiteral("文")));
    else if (kind == QLatin1String("null"))
        args->append(SqlArg::Null());
    else if (kind == QLatin1String("filter")) // the share filter of the main frame
        args->append(SqlArg::Raw(QStringLiteral("(Person_No=1 OR Person_No=2)")));
    else if (kind.startsWith(QLatin1String("ident:"))) // a name from the caller's fixed list
        args->append(SqlArg::Identifier(kind.mid(6), {kind.mid(6)}));
    else if (kind.startsWith(QLatin1String("raw:"))) // a program-built fragment
        args->append(SqlArg::Raw(kind.mid(4)));
    else
        return false;
    return true;
}

// A statement text as a caller completes and extends it.
struct ExtendedForm
{
    const char* name;
    int number;
    QList<SqlArg> args;
    QString suffix; // appended with suffixArgs
    QList<SqlArg> suffixArgs;
    int cut = 0; // characters cut off the completed text before the suffix
};

QString prepareError(const SqlStatement& statement)
{
    if (!statement.isValid())
        return statement.error();
    QString error;
    sqlite3_stmt* stmt = PrepareSqlStatement(GetDatabaseHandle(), statement, &error);
    sqlite3_finalize(stmt);
    return stmt ? QString() : error + QStringLiteral("\n") + statement.text();
}

const SqlArg kFilter = SqlArg::Raw(QStringLiteral("(Person_No=1 OR Person_No=2)"));
const SqlArg kDay = SqlArg::Date(CDateTime(2024, 1, 31));

// Each issue that builds a caller extending a statement adds its forms here.
QList<ExtendedForm> extendedForms()
{
    return {
        // The authors who share their diary.
        {"users sharing the diary", 310, {SqlArg::Int(1)}, QStringLiteral(" AND Log_Share > 0"), {}},
        // Diary pages: first, previous, next, last, by key, by day and category, today's weather.
        {"first diary page", 315, {}, QStringLiteral(" WHERE %s ORDER BY Log_Date,ClassID,Log_No"), {kFilter}},
        {"previous diary page", 315, {},
         QStringLiteral(" WHERE %s AND ((Log_Date < %s) OR (Log_Date = %s AND ClassID<%d))"
                        " ORDER BY Log_Date DESC,ClassID DESC,Log_No DESC"),
         {kFilter, kDay, kDay, SqlArg::Int(2)}},
        {"next diary page", 315, {},
         QStringLiteral(" WHERE %s AND ((Log_Date > %s) OR (Log_Date = %s AND ClassID>%d))"
                        " ORDER BY Log_Date,ClassID,Log_No"),
         {kFilter, kDay, kDay, SqlArg::Int(2)}},
        {"last diary page", 315, {}, QStringLiteral(" WHERE %s ORDER BY Log_Date DESC,ClassID DESC,Log_No DESC"),
         {kFilter}},
        {"diary page by key", 315, {}, QStringLiteral(" WHERE %s AND Log_No = %d"), {kFilter, SqlArg::Int(7)}},
        {"own diary of a day and category", 315, {},
         QStringLiteral(" WHERE Person_No=%d AND Log_Date = %s AND ClassID = %d ORDER BY Log_No"),
         {SqlArg::Int(1), kDay, SqlArg::Int(2)}},
        {"today's latest weather", 315, {}, QStringLiteral(" WHERE Log_Date = %s ORDER BY Log_No DESC"), {kDay}},
        // The upgrade's conversion of type-10 entries runs the item list without its last four characters.
        {"items of a type, cut by four", 419, {SqlArg::Int(1)}, QString(), {}, 4},
    };
}
} // namespace

TEST_F(DatabaseTest, EveryStatementTextCompilesAgainstTheSchema)
{
    const QList<int> numbers = SqlTextNumbers();
    ASSERT_FALSE(numbers.isEmpty());
    int checked = 0;
    for (int number : numbers) {
        const QString kinds = SqlTextArguments(number);
        if (kinds == QLatin1String("-"))
            continue; // not a statement
        QList<SqlArg> args;
        bool known = true;
        for (const QString& kind : kinds.split(QLatin1Char(','), Qt::SkipEmptyParts))
            known = sampleArgument(kind.trimmed(), &args) && known;
        ASSERT_TRUE(known) << "statement " << number << ": unknown argument kind in \"" << kinds.toStdString() << '"';

        SqlStatement statement;
        statement.append(LoadSqlText(number), args);
        ASSERT_TRUE(statement.isValid()) << "statement " << number << ": " << statement.error().toStdString();
        QString error;
        sqlite3_stmt* stmt = PrepareSqlStatement(GetDatabaseHandle(), statement, &error);
        EXPECT_NE(stmt, nullptr) << "statement " << number << ": " << error.toStdString() << "\n"
                                 << statement.text().toStdString();
        sqlite3_finalize(stmt);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(DatabaseTest, ExtendedStatementTextsCompileAgainstTheSchema)
{
    for (const ExtendedForm& form : extendedForms()) {
        SqlStatement completed;
        completed.append(LoadSqlText(form.number), form.args);
        ASSERT_TRUE(completed.isValid()) << form.name << ": " << completed.error().toStdString();
        ASSERT_TRUE(completed.bindings().isEmpty()) << form.name; // the forms above bind nothing
        QString text = completed.text();
        text.chop(form.cut);
        // " AND ..." after an ORDER BY would still prepare, as an ordering term.
        if (!form.suffix.isEmpty()) {
            EXPECT_FALSE(text.contains(QLatin1String("ORDER BY"), Qt::CaseInsensitive)
                         || text.contains(QLatin1String("LIMIT"), Qt::CaseInsensitive))
                << form.name << ": the extended part of statement " << form.number << " ends in an ordering";
        }
        SqlStatement extended;
        extended.append(QString(text).replace(QLatin1Char('%'), QStringLiteral("%%")));
        extended.append(form.suffix, form.suffixArgs);
        EXPECT_EQ(prepareError(extended), QString()) << form.name << " (statement " << form.number << ")";
    }
}

TEST_F(DatabaseTest, ItemsOfATypeComeInBothOrders)
{
    for (const char* code : {"101", "10101", "10102", "102"})
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT OR REPLACE INTO Item (Item_No, Item_Name, ItemType) VALUES (%s, %s, 1)"),
                               {SqlArg::Text(QLatin1String(code)), SqlArg::Text(QStringLiteral("收入") + QLatin1String(code))}));
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT OR REPLACE INTO Item (Item_No, Item_Name, ItemType) VALUES ('201', '支出', 2)")));
    const auto codes = [](const QString& text) {
        CDBPack rs;
        QStringList read;
        EXPECT_TRUE(rs.Open(text));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            EXPECT_FALSE(rs.GetString("Item_Name").isEmpty()); // the home page names the items
            read.append(rs.GetString("Item_No"));
        }
        return read;
    };
    SqlStatement full(LoadSqlText(419), {SqlArg::Int(1)});
    const QStringList all = codes(full.text());
    ASSERT_TRUE(all.size() >= 4);
    QStringList ascending = all;
    ascending.sort();
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(all, descending); // the lists built from it come out in code order
    EXPECT_FALSE(all.contains(QStringLiteral("201")));
    QString cut = full.text();
    cut.chop(4);
    EXPECT_EQ(codes(cut), ascending); // a parent before its children, as the conversion walks them
}
