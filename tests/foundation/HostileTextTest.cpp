/*
 * Sends awkward text through the SQL layer and checks that it comes back unchanged, is found again
 * and harms no other row. Each case in the first suite is bound as an SqlArg, inserted, read back
 * through CDBPack and searched for, while a control row and the DB_Version table must stay as they
 * were. A further test proves that wildcards typed by a user match literally. The last suite
 * covers text that is not valid UTF-16, which must be refused with one message and leave the table
 * empty.
 */
#include "foundation/db/DBPack.h"
#include "foundation/db/PlainMessage.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
struct HostileCase
{
    const char* name;
    QString text;
};
// GoogleTest finds this by argument-dependent lookup and prints the short name instead of dumping
// the text, which can be a million characters long.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

// The NUL is appended as a QChar, so the string keeps its full length of 12 characters; code that
// treats it as a C string would stop after "before".
QString nulText()
{
    QString s = QStringLiteral("before");
    s += QChar(0);
    s += QStringLiteral("after");
    return s;
}

QString longText()
{
    QString s;
    s.reserve(100000);
    // Cycles through 50 consecutive code points, so a lost or shifted piece changes the text and
    // not just its length.
    for (int i = 0; s.size() < 100000; ++i)
        s += QChar(u'甲' + i % 50);
    s.truncate(100000);
    return s;
}

// WithParamInterface adds the parameter alone, since the test base already comes through
// DatabaseTest.
class HostileText : public DatabaseTest, public ::testing::WithParamInterface<HostileCase>
{
protected:
    void SetUp() override
    {
        // The override replaces the base SetUp, so it has to be called by hand before the first
        // statement runs.
        DatabaseTest::SetUp();
        ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TABLE Note (Id INTEGER PRIMARY KEY, Title TEXT, Body TEXT)")));
        // This control row must survive each case; the parameterised test counts it again at the
        // end.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Note (Title, Body) VALUES ('keep', 'unchanged')")));
    }
    PlainMessageRecorder messages;
};
} // namespace

TEST_P(HostileText, IsStoredAndReadBackUnchangedAndChangesNothingElse)
{
    const QString text = GetParam().text;
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Note (Title, Body) VALUES (%s, %s)"),
                           {SqlArg::Text(text), SqlArg::Text(text)}));
    // Has to be read before any other insert, as it names the last row added.
    const qint64 id = LastInsertRowId();

    CDBPack rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT Title, Body FROM Note WHERE Id = %d"), {SqlArg::Int(id)}));
    ASSERT_EQ(rs.m_bEOF, 0);
    EXPECT_EQ(rs.GetString("Title"), text);
    EXPECT_EQ(rs.GetString("Body").size(), text.size());

    // Found by exact comparison and by a LIKE search for the text itself.
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Note WHERE Title = %s"), {SqlArg::Text(text)}));
    EXPECT_EQ(rs.GetLong("N"), 1);
    // This leaves out the Nul, HundredThousandCharacters and OneMegabyte cases; the others are
    // short and hold no NUL.
    if (!text.contains(QChar(0)) && text.size() < 1000) { // SQLite caps LIKE patterns at 50 000 bytes
        ASSERT_TRUE(rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Note WHERE Title LIKE %s"),
                            {SqlArg::Like(text, LikeMatch::Exact)}));
        EXPECT_EQ(rs.GetLong("N"), 1);
    }

    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Note WHERE Title = 'keep' AND Body = 'unchanged'")));
    EXPECT_EQ(rs.GetLong("N"), 1);
    // Fails if the DropTable text was ever run as SQL.
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM DB_Version")));
    EXPECT_EQ(rs.GetLong("N"), 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The case name becomes part of the test name, so it may hold only letters and digits and must be
// unique.
INSTANTIATE_TEST_SUITE_P(
    Texts, HostileText,
    ::testing::Values(HostileCase{"Quotes", QStringLiteral("O'Brien \"quoted\" ''")},
                      HostileCase{"DropTable", QStringLiteral("'; DROP TABLE DB_Version; --")},
                      HostileCase{"Percent", QStringLiteral("%")},
                      HostileCase{"Underscore", QStringLiteral("_")},
                      HostileCase{"Backslash", QStringLiteral("a\\%b\\")},
                      HostileCase{"PrintfDirectives", QStringLiteral("%s %d %.2f %n")},
                      HostileCase{"Nul", nulText()},
                      HostileCase{"HundredThousandCharacters", longText()},
                      HostileCase{"Surrogates", QStringLiteral("𠀀😀 汉字")},
                      HostileCase{"ByteOrderMarkFirst", QString(QChar(0xFEFF)) + QStringLiteral("账目")},
                      HostileCase{"ByteOrderMarkOnly", QString(QChar(0xFEFF))},
                      HostileCase{"SwappedByteOrderMarkFirst", QString(QChar(0xFFFE)) + QStringLiteral("abc 账目")},
                      HostileCase{"RightToLeftMarks", QStringLiteral("\u200Fשלום\u202Eabc\u202C\u200E")},
                      HostileCase{"Emoji", QStringLiteral("👨‍👩‍👧‍👦🇨🇳✔️")},
                      HostileCase{"OneMegabyte", QString(1 << 20, QChar(u'账'))}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// Uses the same fixture without a parameter, so GetParam() must not be called here.
TEST_F(HostileText, LikeWildcardsInTypedTextMatchOnlyThemselves)
{
    // Each wildcard title has a neighbour that an unescaped pattern would also match: "100%"
    // beside "100 percent", and "a_b" beside "axb".
    for (const char* title : {"100%", "100 percent", "a_b", "axb"})
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Note (Title) VALUES (%s)"), {SqlArg::Text(QString::fromUtf8(title))}));
    CDBPack rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT Title FROM Note WHERE Title LIKE %s"), {SqlArg::Like(QStringLiteral("%"))}));
    ASSERT_EQ(rs.m_bEOF, 0);
    EXPECT_EQ(rs.GetString("Title"), QStringLiteral("100%"));
    // Reaching the end after one step proves that exactly one row matched.
    rs.MoveNext();
    EXPECT_NE(rs.m_bEOF, 0);
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT Title FROM Note WHERE Title LIKE %s"), {SqlArg::Like(QStringLiteral("_"))}));
    ASSERT_EQ(rs.m_bEOF, 0);
    EXPECT_EQ(rs.GetString("Title"), QStringLiteral("a_b"));
    rs.MoveNext();
    EXPECT_NE(rs.m_bEOF, 0);
}

namespace {
struct BrokenCase
{
    const char* name;
    QString text;
};

class BrokenTextTable : public DatabaseTest, public ::testing::WithParamInterface<BrokenCase>
{
protected:
    PlainMessageRecorder messages;
};
} // namespace

// A lone surrogate has no stored form: the text is refused in words, nothing is stored.
TEST_P(BrokenTextTable, IsRefusedAndNothingIsStored)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TABLE Note (Id INTEGER PRIMARY KEY, Title TEXT)")));
    EXPECT_FALSE(ExecuteSql(QStringLiteral("INSERT INTO Note (Title) VALUES (%s)"), {SqlArg::Text(GetParam().text)}));
    // One refusal must give exactly one message, not one per layer it passes through.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().at(0).contains(QStringLiteral("无效的字符"))) << messages.texts().at(0).toStdString();
    CDBPack rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Note")));
    EXPECT_EQ(rs.GetLong("N"), 0);
}

// Valid UTF-16 needs a high surrogate (D800 to DBFF) directly followed by a low one (DC00 to
// DFFF). SwappedPair has both halves, but in the wrong order.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenTextTable,
    ::testing::Values(BrokenCase{"LoneHighSurrogateBeforeALetter", QString(QChar(0xD83D)) + QStringLiteral("x")},
                      BrokenCase{"LoneHighSurrogateAtTheEnd", QStringLiteral("abc") + QChar(0xD83D)},
                      BrokenCase{"LoneLowSurrogate", QStringLiteral("a") + QChar(0xDE00) + QStringLiteral("b")},
                      BrokenCase{"SwappedPair", QString(QChar(0xDE00)) + QChar(0xD83D)}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });
