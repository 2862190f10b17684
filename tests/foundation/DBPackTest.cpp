/*
 * Exercises the recordset class against a real SQLite table: opening a query, walking its rows
 * until m_bEOF is set, and reading columns by name. The fixture creates one table with a column
 * for each declared type, one filled row and one row of NULLs, and the tests pick the row they
 * need with a WHERE clause. A getter has no way to report failure: a wrong type, NULL, an unknown
 * column or a missing row reads as zero or empty. Failing statements show in the result of Open,
 * in m_bEOF and, unless quiet, in the recorded messages.
 */
#include "foundation/db/DBPack.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/db/SqliteApi.h"
#include "support/TestDatabase.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
class DBPackTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, because the statements below need an open connection.
        DatabaseTest::SetUp();
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "CREATE TABLE Kinds (L INTEGER, S SMALLINT, C TINYINT, D DOUBLE, T DATETIME, B BOOLEAN, "
            "X TEXT, Y VARCHAR(20), U BYTE, M CURRENCY)")));
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Kinds VALUES (70000, 300, -5, 2.5, '2024-03-01 10:20:30', 1, '文本', 'v', 200, 9.99)")));
        // The columns not named here become NULL as well, which gives the row of NULLs.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Kinds (L) VALUES (NULL)")));
    }
    PlainMessageRecorder messages;
};

// Holds what each getter must answer for one column of the filled row. Most answers are zero,
// since a getter reads only columns declared with its own type and does not convert. The exception
// is GetChar on a SMALLINT, which gives the low byte: 300 - 256 = 44.
struct GetterCase
{
    const char* name;
    const char* column;
    long asLong;
    short asShort;
    char asChar;
    double asDouble;
    bool asBool;
    const char* asString;
};
void PrintTo(const GetterCase& c, std::ostream* os) { *os << c.name; }
} // namespace

// The fixture already has the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class DBPackGetters : public DBPackTest, public ::testing::WithParamInterface<GetterCase>
{
};

TEST_P(DBPackGetters, ReadOnlyTheDeclaredType)
{
    const GetterCase& c = GetParam();
    CDBPack rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT * FROM Kinds WHERE L IS NOT NULL")));
    ASSERT_EQ(rs.m_bEOF, 0);
    const QString column = QString::fromLatin1(c.column);
    EXPECT_EQ(rs.GetLong(column), c.asLong);
    EXPECT_EQ(rs.GetShort(column), c.asShort);
    EXPECT_EQ(rs.GetChar(column), c.asChar);
    EXPECT_DOUBLE_EQ(rs.GetDouble(column), c.asDouble);
    EXPECT_EQ(rs.GetBool(column), c.asBool);
    EXPECT_EQ(rs.GetString(column), QString::fromUtf8(c.asString));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DBPackGetters,
    ::testing::Values(GetterCase{"Integer", "L", 70000, 0, 0, 0.0, false, ""},
                      GetterCase{"SmallInteger", "S", 0, 300, 44, 0.0, false, ""}, // 300 & 0xFF
                      GetterCase{"TinyInteger", "C", 0, 0, -5, 0.0, false, ""},
                      GetterCase{"Double", "D", 0, 0, 0, 2.5, false, ""},
                      GetterCase{"Boolean", "B", 0, 0, 0, 0.0, true, ""},
                      GetterCase{"Text", "X", 0, 0, 0, 0.0, false, "文本"},
                      GetterCase{"VarChar", "y", 0, 0, 0, 0.0, false, "v"}, // names ignore case
                      GetterCase{"UnsignedByte", "U", 0, 0, 0, 0.0, false, ""},
                      GetterCase{"Currency", "M", 0, 0, 0, 0.0, false, ""},
                      GetterCase{"DateTime", "T", 0, 0, 0, 0.0, false, ""},
                      GetterCase{"MissingColumn", "Nope", 0, 0, 0, 0.0, false, ""}),
    [](const ::testing::TestParamInfo<GetterCase>& info) { return std::string(info.param.name); });

TEST_F(DBPackTest, DatesReadFromDateColumnsAndDateExpressions)
{
    CDBPack rs;
    // With MAX in the list, SQLite takes the plain columns T and X from the row that holds the
    // maximum, so they come from the filled row and not from the NULL one. Latest has no declared
    // type and is read as a date from its value.
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT T, MAX(T) AS Latest, X FROM Kinds")));
    EXPECT_EQ(rs.GetDate("t"), CDateTime(2024, 3, 1, 10, 20, 30));
    EXPECT_EQ(rs.GetDate("Latest"), CDateTime(2024, 3, 1, 10, 20, 30));
    EXPECT_EQ(rs.GetDate("X"), CDateTime()) << "a text column is no date";
    EXPECT_EQ(rs.GetString("T"), QString()) << "a date column is no text";
}

// A computed column has no declared type, so the type of its value decides which getter answers.
// COUNT gives an integer, which GetLong reads as 2 and GetDouble as 0.0. COUNT(*) includes the row
// of NULLs, while SUM and MAX skip it.
TEST_F(DBPackTest, ExpressionsAnswerByTheValueTheyHold)
{
    CDBPack rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT COUNT(*) AS Total, SUM(D) AS Cash, 'x' || MAX(X) AS Named FROM Kinds")));
    EXPECT_EQ(rs.GetLong("Total"), 2);
    EXPECT_DOUBLE_EQ(rs.GetDouble("Cash"), 2.5);
    EXPECT_EQ(rs.GetString("NAMED"), QStringLiteral("x文本"));
    EXPECT_EQ(rs.GetDouble("Total"), 0.0);
}

TEST_F(DBPackTest, NullReadsAsZeroAndEmpty)
{
    CDBPack rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT * FROM Kinds WHERE L IS NULL")));
    ASSERT_EQ(rs.m_bEOF, 0);
    // IsNull and an invalid GetFieldValue are what tell NULL from a stored zero or empty text; the
    // typed getters give the same answer for both.
    EXPECT_TRUE(rs.IsNull("X"));
    EXPECT_EQ(rs.GetString("X"), QString());
    EXPECT_EQ(rs.GetLong("L"), 0);
    EXPECT_EQ(rs.GetDouble("D"), 0.0);
    EXPECT_EQ(rs.GetDate("T"), CDateTime());
    EXPECT_FALSE(rs.GetFieldValue("X").isValid());
}

TEST_F(DBPackTest, NoRowsLeavesTheEndSetAndGettersReadZero)
{
    CDBPack rs;
    // The end is set from construction on, so a loop over a recordset that was never opened does
    // not run.
    EXPECT_EQ(rs.m_bEOF, 1);
    EXPECT_EQ(rs.GetLong("L"), 0); // never opened
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT * FROM Kinds WHERE L = %d"), {SqlArg::Int(-1)}));
    EXPECT_EQ(rs.m_bEOF, 1);
    EXPECT_EQ(rs.GetLong("L"), 0);
    // Moving in an empty result must not clear the end, or a loop would read a row that does not
    // exist.
    rs.MoveNext();
    rs.MoveFirst();
    EXPECT_EQ(rs.m_bEOF, 1);
}

TEST_F(DBPackTest, OneRowThenTheEndAndMoveFirstWalksAgain)
{
    CDBPack rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT L FROM Kinds ORDER BY L")));
    int rows = 0;
    while (!rs.m_bEOF) {
        ++rows;
        rs.MoveNext();
    }
    EXPECT_EQ(rows, 2);
    // Values must be read before MoveNext: once the end is reached, the last row is no longer
    // there.
    EXPECT_EQ(rs.GetLong("L"), 0) << "no current row after the end";
    rs.MoveNext(); // past the end stays at the end
    EXPECT_NE(rs.m_bEOF, 0);
    // MoveFirst brings the rows back even after the end was passed.
    rs.MoveFirst();
    ASSERT_EQ(rs.m_bEOF, 0);
    EXPECT_TRUE(rs.IsNull("L")); // NULL sorts first
    rs.MoveNext();
    EXPECT_EQ(rs.GetLong("L"), 70000);
}

TEST_F(DBPackTest, NestedRecordsetsDoNotDisturbEachOther)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Kinds (L, X) VALUES (%d, %s)"),
                               {SqlArg::Int(i), SqlArg::Text(QString::number(i))}));
    CDBPack outer;
    int outerRows = 0, innerRows = 0;
    // L < 3 is not true for NULL or for 70000, so just the three rows added above remain. The
    // inner query finds one row for each, which makes three inner rows in all.
    ASSERT_TRUE(outer.Open(QStringLiteral("SELECT L FROM Kinds WHERE L < 3 ORDER BY L")));
    while (!outer.m_bEOF) {
        CDBPack inner;
        inner.Open(QStringLiteral("SELECT X FROM Kinds WHERE L = %d"), {SqlArg::Int(outer.GetLong("L"))});
        while (!inner.m_bEOF) {
            EXPECT_EQ(inner.GetString("X"), QString::number(outer.GetLong("L")));
            ++innerRows;
            inner.MoveNext();
        }
        // A write in the loop does not end the outer loop either.
        EXPECT_TRUE(ExecuteSql(QStringLiteral("UPDATE Kinds SET S = 1 WHERE L = %d"), {SqlArg::Int(outer.GetLong("L"))}));
        ++outerRows;
        outer.MoveNext();
    }
    EXPECT_EQ(outerRows, 3);
    EXPECT_EQ(innerRows, 3);
}

TEST_F(DBPackTest, OpenTwiceClosesTheFirstRows)
{
    CDBPack rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT X FROM Kinds WHERE X IS NOT NULL")));
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT L AS Other FROM Kinds WHERE L IS NOT NULL")));
    // The column X belonged to the first query; after the second Open its name is unknown and
    // reads as empty.
    EXPECT_EQ(rs.GetString("X"), QString());
    EXPECT_EQ(rs.GetLong("Other"), 70000);
    // The first statement is gone: nothing holds the table, so it can be dropped.
    CDBPack holder;
    ASSERT_TRUE(holder.Open(QStringLiteral("SELECT 1 FROM Kinds")));
    // SQLite refuses to drop a table while a statement on the same connection is still reading it,
    // so both recordsets are closed first. If the second Open had left the first statement
    // running, the drop would fail.
    holder.Close();
    rs.Close();
    EXPECT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE Kinds")));
}

TEST_F(DBPackTest, WrongStatementReportsOnceUnlessQuietAndHasNoRows)
{
    CDBPack rs;
    EXPECT_FALSE(rs.Open(QStringLiteral("SELECT Missing FROM Kinds"), {}, SqlErrors::Quiet));
    EXPECT_NE(rs.m_bEOF, 0);
    // The quiet failure must leave no message, so that the single one counted below comes from the
    // second Open.
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_FALSE(rs.Open(QStringLiteral("SELECT Missing FROM Kinds")));
    EXPECT_NE(rs.m_bEOF, 0);
    ASSERT_EQ(messages.texts().size(), 1);
    // The middle part is SQLite's own error text, set between the program's fixed words.
    EXPECT_EQ(messages.texts().at(0), QStringLiteral("数据库操作失败！\n\n错误信息:no such column: Missing。"));
}

TEST_F(DBPackTest, ColumnNamesInReusedBuffersAreLookedUpAgain)
{
    CDBPack rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT * FROM Kinds WHERE L IS NOT NULL")));
    for (int round = 0; round < 3; ++round) {
        // Temporary names often land at the same address; each must still find its own column.
        for (const char* name : {"L", "S", "X", "l"}) {
            const QString column = QString::fromLatin1(name);
            const long expected = column.compare(QLatin1String("L"), Qt::CaseInsensitive) == 0 ? 70000 : 0;
            EXPECT_EQ(rs.GetLong(column), expected) << name;
        }
        char buffer[2] = {'S', 0};
        // The buffer keeps its address while its content changes from S to L. A lookup that
        // remembered columns by address would still find S and give 300 on the next read; the
        // right answer is 0, because L is not a SMALLINT.
        EXPECT_EQ(rs.GetShort(QLatin1String(buffer)), 300);
        buffer[0] = 'L';
        EXPECT_EQ(rs.GetShort(QLatin1String(buffer)), 0);
        EXPECT_EQ(rs.GetLong(QLatin1String(buffer)), 70000);
    }
}

TEST_F(DBPackTest, ErrorWhileMovingEndsTheRowsAndIsReportedUnlessQuiet)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TABLE Big (N INTEGER, Pad TEXT)")));
    // Each of the 2000 rows carries 200 characters of padding, about 400 KB in all, so the table
    // spreads over far more than the 40 pages asserted below.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                          "INSERT INTO Big SELECT i, hex(zeroblob(100)) FROM n")));
    // The open refuses a damaged file, so the damage comes under an open connection, whose
    // cache then lets go of the pages.
    CloseDatabase();
    ASSERT_TRUE(OpenDatabase(-1));
    // Damage one page of the table's rows, near the end of the file where they were written.
    QFile file(GetDatabaseFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 pageSize = 4096;
    ASSERT_GT(file.size(), 40 * pageSize);
    // Whole-number division finds the last page boundary, and ten pages before it lies a page in
    // the table's rows. Exactly one page is overwritten, so the rows before it stay readable.
    ASSERT_TRUE(file.seek((file.size() / pageSize - 10) * pageSize));
    file.write(QByteArray(pageSize, 'z'));
    file.close();
    // Without this the connection could serve the old page from its cache and never meet the
    // damage.
    sqlite3_db_release_memory(GetDatabaseHandle());

    for (const SqlErrors errors : {SqlErrors::Quiet, SqlErrors::Report}) {
        CDBPack rs;
        // Opening still succeeds, because the damage is met only when the walk reaches that page.
        ASSERT_TRUE(rs.Open(QStringLiteral("SELECT N FROM Big"), {}, errors));
        int rows = 0;
        for (; !rs.m_bEOF; rs.MoveNext())
            ++rows;
        // Some rows but not all 2000 shows that the walk ended at the damaged page: m_bEOF is set
        // by the error just as by the last row, so a loop always stops.
        EXPECT_GT(rows, 0);
        EXPECT_LT(rows, 2000);
        EXPECT_EQ(rs.GetLong("N"), 0);
    }
    ASSERT_EQ(messages.texts().size(), 1) << "only the reporting read says so";
    EXPECT_TRUE(messages.texts().at(0).startsWith(QStringLiteral("数据库操作失败！\n\n错误信息:")));
}
