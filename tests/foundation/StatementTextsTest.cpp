// Every statement text the program carries, completed with the argument kinds its callers
// pass (its "-- args:" line), must compile against the shipped schema.
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqliteApi.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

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
