/*
 * Checks how a template and a list of typed SqlArg values become statement text plus bound values.
 * Numbers, dates, NULL, identifiers and raw conditions are written into the text, while Text and
 * Like values leave a ? there and go to bindings() in the order of their marks. append() continues
 * the same statement, and a Fragment brings its own bindings along. A mismatch makes isValid()
 * false and fills error(). No database is needed, as only text and bindings are compared.
 */
#include "foundation/db/SqlStatement.h"

#include <gtest/gtest.h>

TEST(SqlStatement, FormatsNumbersAndDatesWithoutLocale)
{
    // Dates bring their own quotes, so the template has none around %s, and an invalid date
    // becomes a bare NULL. Plain %f writes six decimals, and 3000000000 does not fit 32 bits, so
    // the integer has to keep its full width.
    const SqlStatement s(QStringLiteral("UPDATE V SET Cash=%.2f, Rate=%f, N=%d, D=%s, T=%s, E=%s WHERE P=%ld"),
                         {SqlArg::Amount(1234.5), SqlArg::Amount(-0.001), SqlArg::Int(-7),
                          SqlArg::Date(CDateTime(2024, 2, 29)), SqlArg::DateTime(CDateTime(2024, 2, 29, 8, 5, 9)),
                          SqlArg::Date(CDateTime::Invalid()), SqlArg::Int(3000000000LL)});
    ASSERT_TRUE(s.isValid()) << s.error().toStdString();
    EXPECT_EQ(s.text(), QStringLiteral("UPDATE V SET Cash=1234.50, Rate=-0.001000, N=-7, D='2024-02-29', "
                                       "T='2024-02-29 08:05:09', E=NULL WHERE P=3000000000"));
    EXPECT_TRUE(s.bindings().isEmpty());
}

TEST(SqlStatement, AmountThatRoundsToZeroHasNoSign)
{
    // Ordinary printf formatting would give -0.00 here.
    const SqlStatement s(QStringLiteral("%.2f"), {SqlArg::Amount(-0.001)});
    EXPECT_EQ(s.text(), QStringLiteral("0.00"));
}

TEST(SqlStatement, TextIsBoundNeverWrittenIntoTheStatement)
{
    // Written into the text, the quote would end the literal and the rest would run as SQL; as a
    // bound value it has to arrive unchanged.
    const QString hostile = QStringLiteral("x'); DROP TABLE Voucher; --");
    SqlStatement s(QStringLiteral("INSERT INTO Memo (Title, Body) VALUES (%s, %s)"),
                   {SqlArg::Text(hostile), SqlArg::Null()});
    ASSERT_TRUE(s.isValid());
    EXPECT_EQ(s.text(), QStringLiteral("INSERT INTO Memo (Title, Body) VALUES (?, NULL)"));
    // NULL is written as a keyword and takes no binding, so two arguments leave one bound value.
    ASSERT_EQ(s.bindings().size(), 1);
    EXPECT_EQ(s.bindings().at(0).toString(), hostile);
}

TEST(SqlStatement, LikePatternMatchesPercentAndUnderscoreLiterally)
{
    // SQLite's LIKE has no escape character unless the statement names one, hence the ESCAPE
    // clause that comes with each pattern.
    SqlStatement s(QStringLiteral("SELECT * FROM A WHERE Name LIKE %s"), {SqlArg::Like(QStringLiteral("5%_a\\b"))});
    s.append(QStringLiteral(" AND Tel LIKE %s"), {SqlArg::Like(QStringLiteral("010"), LikeMatch::StartsWith)});
    ASSERT_TRUE(s.isValid());
    EXPECT_EQ(s.text(), QStringLiteral("SELECT * FROM A WHERE Name LIKE ? ESCAPE '\\' AND Tel LIKE ? ESCAPE '\\'"));
    // The value 5%_a\b gets a backslash before each %, _ and backslash, giving 5\%\_a\\b, and then
    // a % at both ends. StartsWith adds only the one at the end.
    EXPECT_EQ(s.bindings().at(0).toString(), QStringLiteral("%5\\%\\_a\\\\b%"));
    EXPECT_EQ(s.bindings().at(1).toString(), QStringLiteral("010%"));
}

TEST(SqlStatement, AppendKeepsBindingsInOrder)
{
    SqlStatement s(QStringLiteral("SELECT * FROM Address WHERE Name=%s"), {SqlArg::Text(QStringLiteral("a"))});
    // Raw and Identifier go into the text and leave no binding, so "b" directly follows "a". The
    // second argument of Identifier lists the names it may take.
    s.append(QStringLiteral(" AND %s AND Memo=%s ORDER BY %s"),
             {SqlArg::Raw(QStringLiteral("(Person_No=1 OR Person_No=3)")), SqlArg::Text(QStringLiteral("b")),
              SqlArg::Identifier(QStringLiteral("Name"), {QStringLiteral("Name"), QStringLiteral("Tel")})});
    ASSERT_TRUE(s.isValid()) << s.error().toStdString();
    EXPECT_EQ(s.text(), QStringLiteral("SELECT * FROM Address WHERE Name=? AND (Person_No=1 OR Person_No=3) AND "
                                       "Memo=? ORDER BY Name"));
    EXPECT_EQ(s.bindings(), (QList<QVariant>{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(SqlStatement, FragmentBringsItsBoundValuesInItsPlace)
{
    // Begins with " AND" because the outer template puts its %s directly behind the closing
    // parenthesis.
    const SqlStatement part(QStringLiteral(" AND Content LIKE %s AND Day >= %s"),
                            {SqlArg::Like(QStringLiteral("'; DROP TABLE V")), SqlArg::Text(QStringLiteral("2024-01-01"))});
    const SqlStatement s(QStringLiteral("SELECT * FROM V WHERE N >= %d AND K = %s AND (%s)%s ORDER BY N"),
                         {SqlArg::Int(3), SqlArg::Text(QStringLiteral("k")), SqlArg::Raw(QStringLiteral("T=2")),
                          SqlArg::Fragment(part)});
    ASSERT_TRUE(s.isValid()) << s.error().toStdString();
    EXPECT_EQ(s.text(), QStringLiteral("SELECT * FROM V WHERE N >= 3 AND K = ? AND (T=2) AND Content LIKE ? ESCAPE '\\' "
                                       "AND Day >= ? ORDER BY N"));
    // The fragment's two values follow "k" because its placeholder comes after that of K; the
    // order of the bindings has to match the order of the ? marks.
    EXPECT_EQ(s.bindings(), (QList<QVariant>{QStringLiteral("k"), QStringLiteral("%'; DROP TABLE V%"),
                                             QStringLiteral("2024-01-01")}));

    // An empty part adds nothing; a broken one breaks the statement.
    EXPECT_EQ(SqlStatement(QStringLiteral("A%s"), {SqlArg::Fragment(SqlStatement())}).text(), QStringLiteral("A"));
    // The inner statement has a %d without an argument, so it is already invalid when it is passed
    // on.
    const SqlStatement broken(QStringLiteral("A%s"), {SqlArg::Fragment(SqlStatement(QStringLiteral("%d"), {}))});
    EXPECT_FALSE(broken.isValid());
}

TEST(SqlStatement, PercentSignsAndQuotedTextStayAsWritten)
{
    // A doubled %% gives one percent sign even inside quotes, and the doubled quote in 'it''s'
    // does not end the literal, so the %d after it still counts as a placeholder.
    const SqlStatement s(QStringLiteral("SELECT '100%%', 'it''s', \"Odd Name\" FROM T WHERE N=%d"), {SqlArg::Int(1)});
    ASSERT_TRUE(s.isValid());
    EXPECT_EQ(s.text(), QStringLiteral("SELECT '100%', 'it''s', \"Odd Name\" FROM T WHERE N=1"));
}

// A template and arguments that must be refused together. The name becomes part of the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct MismatchCase
{
    const char* name;
    const char* textTemplate;
    QList<SqlArg> args;
};
// GoogleTest finds this overload by the parameter's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const MismatchCase& c, std::ostream* os) { *os << c.name; }

class SqlStatementMismatch : public ::testing::TestWithParam<MismatchCase>
{
};

TEST_P(SqlStatementMismatch, IsAnErrorNotAStatement)
{
    // Starts empty and appends, so the error has to come from append() and not from the
    // constructor.
    SqlStatement s;
    s.append(QString::fromUtf8(GetParam().textTemplate), GetParam().args);
    EXPECT_FALSE(s.isValid());
    EXPECT_FALSE(s.error().isEmpty());
    // An error stays, whatever is appended later.
    s.append(QStringLiteral(" AND 1=1"));
    // The appended text is correct in itself, so this fails if an append clears the earlier error.
    EXPECT_FALSE(s.isValid());
}

// Pwd is missing here, which is what IdentifierNotInList relies on. IdentifierWithSpaces lists its
// own name, so there the spelling alone must cause the refusal.
const QStringList kColumns{QStringLiteral("Name"), QStringLiteral("Tel")};

// The cases cover the number of arguments, their kind, quoting and the marks a template or raw
// text may not contain. Kinds are not converted: an Int is refused even for %.2f. A ? of the
// caller's own would take a bound value meant for another mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlStatementMismatch,
    ::testing::Values(
        MismatchCase{"TooFewArguments", "A=%d AND B=%d", {SqlArg::Int(1)}},
        MismatchCase{"TooManyArguments", "A=%d", {SqlArg::Int(1), SqlArg::Int(2)}},
        MismatchCase{"TextForANumber", "A=%d", {SqlArg::Text(QStringLiteral("1"))}},
        MismatchCase{"NumberForText", "A=%s", {SqlArg::Int(1)}},
        MismatchCase{"IntegerForAnAmount", "A=%.2f", {SqlArg::Int(1)}},
        MismatchCase{"NotANumber", "A=%.2f", {SqlArg::Amount(std::numeric_limits<double>::quiet_NaN())}},
        MismatchCase{"PlaceholderInsideQuotes", "A='%s'", {SqlArg::Text(QStringLiteral("x"))}},
        MismatchCase{"UnknownPlaceholder", "A=%x", {SqlArg::Int(1)}},
        MismatchCase{"DanglingPercent", "A=%", {}},
        MismatchCase{"UnpairedQuote", "A='x", {}},
        MismatchCase{"OwnParameterMark", "A=?", {}},
        MismatchCase{"IdentifierNotInList", "ORDER BY %s", {SqlArg::Identifier(QStringLiteral("Pwd"), kColumns)}},
        MismatchCase{"IdentifierWithSpaces", "ORDER BY %s",
                     {SqlArg::Identifier(QStringLiteral("Name; DROP"), {QStringLiteral("Name; DROP")})}},
        MismatchCase{"RawWithSecondStatement", "WHERE %s", {SqlArg::Raw(QStringLiteral("1=1; DROP TABLE T"))}},
        MismatchCase{"RawWithComment", "WHERE %s", {SqlArg::Raw(QStringLiteral("1=1 -- x"))}},
        MismatchCase{"RawWithParameter", "WHERE %s", {SqlArg::Raw(QStringLiteral("A=?"))}}),
    [](const ::testing::TestParamInfo<MismatchCase>& info) { return std::string(info.param.name); });
