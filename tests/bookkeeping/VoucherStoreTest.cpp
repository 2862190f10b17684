/*
 * Checks how vouchers are numbered, moved, saved and removed in a book held in a database. A
 * voucher's number is its year, month and a three-digit place, so 202403002 is the second voucher
 * of March 2024; places follow the date and, within one day, the order of arrival. The tests
 * change the book through SaveVoucher, RemoveVoucher and RenumberMonth and compare book() before
 * and after, where "202403001 2024-03-01 a/2" gives number, date, content and count of lines.
 * Towards the end, triggers refuse single writes to check that nothing is left half done, and
 * random edits are played against a model in memory.
 */
#include "BookDatabase.h"

#include "bookkeeping/VoucherNumber.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SchemaSync.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <map>

namespace {

// Gives each test the items 101 and 201, which the voucher lines below refer to, on top of what
// the base fixture sets up.
class VoucherStoreTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        addItem(QStringLiteral("101"), QStringLiteral("现金"), 3);
        addItem(QStringLiteral("201"), QStringLiteral("饮食"), 2);
    }
    // Saves a voucher dated in 2024, of type 3 and over 10.0, and returns the number it got. With
    // replacing at 0 a new voucher is added; otherwise the voucher with that number is rewritten,
    // and the result can differ from replacing because a new date brings a new place.
    int add(int month, int day, const QString& content, int replacing = 0)
    {
        return addVoucher(CDateTime(2024, month, day), 3, content, QStringLiteral("201"), QStringLiteral("101"),
                          10.0, replacing);
    }
    // March 2024: a on day 1, b on day 5, c on day 9.
    void march()
    {
        // ASSERT_EQ returns from the enclosing void function, so a mismatch here ends march() and
        // not the test that called it.
        ASSERT_EQ(add(3, 1, QStringLiteral("a")), 202403001);
        ASSERT_EQ(add(3, 5, QStringLiteral("b")), 202403002);
        ASSERT_EQ(add(3, 9, QStringLiteral("c")), 202403003);
    }
};

TEST_F(VoucherStoreTest, EmptyMonthStartsAtOne)
{
    // Asking for the next number reserves nothing: the entry added right after it still gets
    // 202402001.
    EXPECT_EQ(NextVoucherNo(CDateTime(2024, 2, 29), 0), 202402001);
    EXPECT_EQ(add(2, 29, QStringLiteral("a")), 202402001);
}

TEST_F(VoucherStoreTest, NewEntryOnADayGoesAfterThatDaysEntries)
{
    march();
    // Day 5 already holds b as 002, so d takes 003 and c, dated later, is pushed from 003 to 004.
    EXPECT_EQ(add(3, 5, QStringLiteral("d")), 202403003);
    EXPECT_EQ(book(), (QStringList{"202403001 2024-03-01 a/2", "202403002 2024-03-05 b/2", "202403003 2024-03-05 d/2",
                                   "202403004 2024-03-09 c/2"}));
    // Nothing in March is dated after day 10, so this one is appended and no other number changes.
    EXPECT_EQ(add(3, 10, QStringLiteral("e")), 202403005);
}

TEST_F(VoucherStoreTest, ChangingTheDateMovesTheEntryAndItsLines)
{
    march();
    // Taking b out lets c close up to 002; b then goes behind c, which was on day 9 before it, and
    // ends at 003.
    EXPECT_EQ(add(3, 9, QStringLiteral("b"), 202403002), 202403003);
    EXPECT_EQ(book(), (QStringList{"202403001 2024-03-01 a/2", "202403002 2024-03-09 c/2", "202403003 2024-03-09 b/2"}));
    // The same rule towards an earlier date: b lands behind a on day 1 as 002 and c goes back to
    // 003. The number passed in has to be the current one, 003, not the one b began with.
    EXPECT_EQ(add(3, 1, QStringLiteral("b"), 202403003), 202403002);
    EXPECT_EQ(book(), (QStringList{"202403001 2024-03-01 a/2", "202403002 2024-03-01 b/2", "202403003 2024-03-09 c/2"}));
}

TEST_F(VoucherStoreTest, ChangingAnEntryWithoutItsDateKeepsItsNumber)
{
    march();
    // The capital B shows that the content was rewritten although number and neighbours stayed the
    // same.
    EXPECT_EQ(add(3, 5, QStringLiteral("B"), 202403002), 202403002);
    EXPECT_EQ(book(), (QStringList{"202403001 2024-03-01 a/2", "202403002 2024-03-05 B/2", "202403003 2024-03-09 c/2"}));
}

TEST_F(VoucherStoreTest, MovingToAnotherMonthClosesTheOldMonthAndOpensTheNew)
{
    march();
    ASSERT_EQ(add(4, 3, QStringLiteral("x")), 202404001);
    ASSERT_EQ(add(4, 8, QStringLiteral("y")), 202404002);
    // Two months change in one call. In March b and c close up to 001 and 002; in April a goes
    // between x on day 3 and y on day 8, takes 002 and pushes y to 003.
    EXPECT_EQ(add(4, 5, QStringLiteral("a"), 202403001), 202404002);
    EXPECT_EQ(book(), (QStringList{"202403001 2024-03-05 b/2", "202403002 2024-03-09 c/2", "202404001 2024-04-03 x/2",
                                   "202404002 2024-04-05 a/2", "202404003 2024-04-08 y/2"}));
}

TEST_F(VoucherStoreTest, DeletingClosesTheGap)
{
    march();
    EXPECT_TRUE(RemoveVoucher(202403001));
    EXPECT_EQ(book(), (QStringList{"202403001 2024-03-05 b/2", "202403002 2024-03-09 c/2"}));
}

TEST_F(VoucherStoreTest, DeletingAVoucherThatIsGoneChangesNothing)
{
    march();
    const QStringList before = book();
    // Three numbers that no voucher has: place 0, one past the last place, and the negative of a
    // number that does exist.
    for (int stale : {202403000, 202403004, -202403001})
        EXPECT_FALSE(RemoveVoucher(stale)) << stale;
    EXPECT_EQ(book(), before);
}

// Every column of every header and line goes with its voucher, whichever way the headers move:
// copied onto the next number, or through the distant block for a run with a gap (a book
// written elsewhere) or with an opening entry.
TEST_F(VoucherStoreTest, RenumberingCarriesEveryColumnOfHeadersAndLines)
{
    march();
    ASSERT_EQ(add(3, 20, QStringLiteral("d")), 202403004);
    ASSERT_EQ(add(4, 3, QStringLiteral("x")), 202404001);
    // The column names are read from the schema, so a column added to Voucher later is covered
    // without a change here. The primary key is left out because the number is the very thing that
    // renumbering alters.
    QStringList columns;
    for (const SchemaSync::Column& column : SchemaSync::ReadColumns(QStringLiteral("Voucher"))) {
        if (!column.primaryKey)
            columns.append(column.name);
    }
    // Guards against an empty or short column list, with which the comparisons below would pass
    // while checking next to nothing.
    ASSERT_GE(columns.size(), 6);
    // A value of its own in every column; none of them is an opening entry's type.
    for (const QString& column : columns)
        exec(QStringLiteral("UPDATE Voucher SET \"%1\" = '%1 of ' || Voucher_No").arg(column));
    exec(QStringLiteral("UPDATE Detail_Voucher SET Content = Content || Line_No, Cash = Voucher_No % 1000 + Line_No"));
    // Lists the headers first, as number|column|column, and then the lines, as number:line and
    // their values. Each row starts with the nine-digit number, which moved() and sorted() rely
    // on.
    const auto snapshot = [&] {
        QStringList rows;
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT * FROM Voucher ORDER BY Voucher_No"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QString row = QString::number(rs.GetLong("Voucher_No"));
            for (const QString& column : columns)
                row += QLatin1Char('|') + rs.GetFieldValue(column).toString();
            rows.append(row);
        }
        CDBPack lines;
        lines.Open(QStringLiteral("SELECT Voucher_No, Line_No, Content, Item_No, Cash, IsDebit FROM Detail_Voucher "
                                  "ORDER BY Voucher_No, Line_No"));
        for (; !lines.IsEOF(); lines.MoveNext())
            rows.append(QStringLiteral("%1:%2 %3 %4 %5 %6")
                            .arg(lines.GetLong("Voucher_No"))
                            .arg(lines.GetShort("Line_No"))
                            .arg(lines.GetString("Content"), lines.GetString("Item_No"))
                            .arg(lines.GetDouble("Cash"))
                            .arg(lines.GetLong("IsDebit")));
        return rows;
    };
    // Works out the expected rows from a snapshot taken before the step: numbers above from in the
    // same month shift by by, while from itself and other months stay. With from 202403001 and by
    // 1, 202403002 becomes 202403003 and 202404001 is untouched.
    const auto moved = [](QStringList rows, int from, int by) {
        for (QString& row : rows) {
            // Header rows end the number with a bar and line rows with a colon, so the split
            // accepts both.
            const int number = row.section(QRegularExpression(QStringLiteral("[|:]")), 0, 0).toInt();
            if (number > from && number / 1000 == from / 1000)
                row.replace(0, 9, QString::number(number + by));
        }
        // Nine-digit numbers compare as text just as they do as integers. The stable sort keeps a
        // header ahead of its lines, and the lines in their own order.
        std::stable_sort(rows.begin(), rows.end(), [](const QString& a, const QString& b) { return a.left(9) < b.left(9); });
        return rows;
    };
    // Puts an actual snapshot into the same order that moved() gives the expected one; without it,
    // headers and lines would be grouped differently on the two sides.
    const auto sorted = [](QStringList rows) {
        std::stable_sort(rows.begin(), rows.end(), [](const QString& a, const QString& b) { return a.left(9) < b.left(9); });
        return rows;
    };

    struct Step
    {
        const char* name;
        const char* damage; // a change made before the step, or nothing
        // The voucher with this number stays; those after it in its month move.
        int from;
        // True adds one to each moved number, false takes one off.
        bool up;
    };
    // The steps share one book and must run in this order, since each starts from the numbers the
    // previous one left. The second, for example, can move down from 202403002 because the first
    // has just emptied that number.
    const Step steps[] = {
        {"copied up", nullptr, 202403001, true},                 // 001 003 004 005
        {"copied down into a free number", nullptr, 202403002, false}, // 001 002 003 004
        {"a run with a gap", "UPDATE Voucher SET Voucher_No = 202403005 WHERE Voucher_No = 202403003; "
                             "UPDATE Detail_Voucher SET Voucher_No = 202403005 WHERE Voucher_No = 202403003",
         202403001, true},                                      // 001 003 005 006 (001 002 004 005 before)
        {"a run with an opening entry", "UPDATE Voucher SET Input_Type = 1 WHERE Voucher_No = 202403005", 202403003,
         false},                                                // 001 003 004 005
    };
    for (const Step& step : steps) {
        if (step.damage)
            exec(QString::fromLatin1(step.damage));
        // Taken after the damage, so that the deliberate change isn't counted as an effect of the
        // renumbering.
        const QStringList before = snapshot();
        ASSERT_TRUE(RenumberMonth(step.from, step.up)) << step.name;
        EXPECT_EQ(sorted(snapshot()), moved(before, step.from, step.up ? 1 : -1)) << step.name;
    }
}

// Closing up onto a number that is still taken (a header without lines) is refused and changes
// nothing, as the distant block has always refused it.
TEST_F(VoucherStoreTest, MovingDownOntoATakenNumberIsRefused)
{
    march();
    exec(QStringLiteral("DELETE FROM Detail_Voucher WHERE Voucher_No = 202403001"));
    const QStringList before = book();
    // Moving down would turn 202403002 into 202403001, whose header is still there even though its
    // lines are gone.
    EXPECT_FALSE(RenumberMonth(202403001, false));
    EXPECT_EQ(book(), before);
    EXPECT_EQ(messages.texts().size(), 1);
    messages.clear();
}

TEST_F(VoucherStoreTest, LoadsTheHeaderAndLinesThatWereSaved)
{
    VoucherHeader header;
    header.Input_Time = CDateTime(2024, 5, 6);
    header.Input_Type = 11; // stored as 3
    header.Person_No = 4;
    header.PlanID = 7;
    header.DepositCode = 12;
    // The quote and the SQL inside the first content would break or alter a statement that had the
    // text pasted into it; it has to come back letter for letter.
    const QList<VoucherLine> lines = {{0, QStringLiteral("午饭'; DROP TABLE Voucher; --"), QStringLiteral("201"), 25.5, true},
                                      {1, QStringLiteral("午饭"), QStringLiteral("101"), 25.5, false}};
    QString refusal;
    const int number = SaveVoucher(header, lines, 0, &refusal);
    ASSERT_EQ(number, 202405001);
    VoucherHeader loaded;
    QList<VoucherLine> loadedLines;
    ASSERT_TRUE(LoadVoucher(number, &loaded, &loadedLines));
    EXPECT_EQ(loaded.Input_Time, CDateTime(2024, 5, 6));
    EXPECT_EQ(loaded.Input_Type, 3);
    EXPECT_EQ(loaded.Person_No, 4);
    // Checker_No wasn't set on the header that was saved, and reads back as 0.
    EXPECT_EQ(loaded.Checker_No, 0);
    EXPECT_EQ(loaded.PlanID, 7);
    EXPECT_EQ(loaded.DepositCode, 12);
    EXPECT_EQ(loadedLines, lines);
    EXPECT_FALSE(LoadVoucher(202405002, &loaded, &loadedLines));
}

TEST_F(VoucherStoreTest, FullMonthRefusesANewVoucherButTakesChanges)
{
    // Fills June with 999 vouchers, the most that a three-digit place can number. Integer division
    // puts 34 on each day: 1 to 34 fall on day 1, 35 to 68 on day 2, and 999 gives 1 + 998 / 34 =
    // 30, the last day of June.
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
                        "INSERT INTO Voucher (Voucher_No, Input_Time, Input_Type, Person_No) "
                        "SELECT 202406000 + i, '2024-06-' || printf('%02d', 1 + (i - 1) / 34), 3, 1 FROM n"));
    exec(QStringLiteral("INSERT INTO Detail_Voucher (Voucher_No, Line_No, Content, Item_No, Cash, IsDebit) "
                        "SELECT Voucher_No, 0, 'f', '201', 1, 1 FROM Voucher"));
    // Added after the bulk insert of lines, which takes in whatever headers exist at that moment.
    // It serves below as a voucher from outside the full month.
    ASSERT_EQ(add(7, 1, QStringLiteral("july")), 202407001);
    const QStringList before = book();

    VoucherHeader header;
    header.Input_Time = CDateTime(2024, 6, 30);
    header.Input_Type = 3;
    QString refusal;
    EXPECT_EQ(SaveVoucher(header, {{0, QStringLiteral("g"), QStringLiteral("201"), 1.0, true}}, 0, &refusal), 0);
    EXPECT_EQ(refusal, VoucherStoreText::MonthFull());
    refusal.clear();
    // Bringing the July voucher into June would need a thousandth place, so it is refused like a
    // new one, and July keeps its voucher.
    EXPECT_EQ(SaveVoucher(header, {{0, QStringLiteral("g"), QStringLiteral("201"), 1.0, true}}, 202407001, &refusal), 0);
    EXPECT_EQ(refusal, VoucherStoreText::MonthFull());
    EXPECT_EQ(book(), before);

    // A voucher moved within the full month takes its new place.
    refusal.clear();
    header.Input_Time = CDateTime(2024, 6, 1);
    // Day 1 holds places 1 to 34, so the voucher takes 35. Those from 35 to 998 each go up by one
    // into the place it left, which is why 202406999 is afterwards an untouched f of 30 June.
    EXPECT_EQ(SaveVoucher(header, {{0, QStringLiteral("moved"), QStringLiteral("201"), 1.0, true}}, 202406999, &refusal),
              202406035);
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_EQ(book().size(), before.size());
    EXPECT_TRUE(book().contains(QStringLiteral("202406035 2024-06-01 moved/1")));
    EXPECT_TRUE(book().contains(QStringLiteral("202406999 2024-06-30 f/1")));
}

TEST_F(VoucherStoreTest, RewritingAVoucherThatIsGoneIsRefused)
{
    march();
    VoucherHeader header;
    header.Input_Time = CDateTime(2024, 3, 2);
    QString refusal;
    // March has three vouchers, so 202403007 doesn't exist. A missing target is refused rather
    // than saved as a new voucher.
    EXPECT_EQ(SaveVoucher(header, {}, 202403007, &refusal), 0);
    EXPECT_EQ(refusal, VoucherStoreText::VoucherGone());
    header.Input_Time = CDateTime::Invalid();
    EXPECT_EQ(SaveVoucher(header, {}, 0, &refusal), 0);
    EXPECT_EQ(refusal, VoucherStoreText::DateOutsideBook());
    EXPECT_EQ(book().size(), 3);
}

// One kind of database write to be refused, run as a test case of its own.
struct FailurePoint
{
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // The part of CREATE TRIGGER between the trigger's name and BEGIN: event, table and an
    // optional WHEN condition.
    const char* trigger;
};
// GoogleTest finds this by argument type and prints the name in place of the struct's raw bytes.
void PrintTo(const FailurePoint& c, std::ostream* os) { *os << c.name; }

class VoucherStoreFailure : public VoucherStoreTest, public ::testing::WithParamInterface<FailurePoint>
{
};

// A write that fails half-way through leaves every voucher as it was.
TEST_P(VoucherStoreFailure, LeavesTheBookAsItWas)
{
    march();
    // An opening entry: April's headers are renumbered through the distant block, March's are
    // copied onto their next numbers.
    ASSERT_EQ(addVoucher(CDateTime(2024, 4, 3), 1, QStringLiteral("x"), QStringLiteral("201"), QStringLiteral("101"), 10.0),
              202404001);
    // Created after the vouchers above, so their writes go through. RAISE(ABORT) undoes just the
    // statement that fired it; earlier statements of an open transaction stay until it is rolled
    // back, and that rollback is what the test is about. A TEMP trigger belongs to this connection
    // and isn't stored in the book.
    exec(QStringLiteral("CREATE TEMP TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
             .arg(QString::fromLatin1(GetParam().trigger)));

    VoucherHeader header;
    header.Input_Time = CDateTime(2024, 4, 1);
    header.Input_Type = 3;
    const QList<VoucherLine> lines = {{0, QStringLiteral("b"), QStringLiteral("201"), 1.0, true},
                                      {1, QStringLiteral("b"), QStringLiteral("101"), 1.0, false}};
    QString refusal;
    // Dated 1 March, it belongs behind a as 002, which forces b and c to move.
    VoucherHeader early = header;
    early.Input_Time = CDateTime(2024, 3, 1);
    const std::function<bool()> operations[] = {
        [&] { return SaveVoucher(early, lines, 0, &refusal) != 0; }, // March's 002 and 003 move up
        [&] { return SaveVoucher(header, lines, 202403002, &refusal) != 0; }, // moved to another month
        [&] { return SaveVoucher(header, lines, 0, &refusal) != 0; },
        [&] { return RemoveVoucher(202403001); },
    };
    int failures = 0;
    for (const auto& operation : operations) {
        // Read anew for each operation, because one that the trigger doesn't touch succeeds and
        // properly changes the book for those after it.
        const QStringList before = book();
        if (!operation()) {
            ++failures;
            EXPECT_EQ(book().join(QLatin1Char('|')).toStdString(), before.join(QLatin1Char('|')).toStdString());
        }
    }
    // A trigger that stopped none of the operations would prove nothing, so at least one has to
    // fail. Each failure must also have produced exactly one message.
    EXPECT_GT(failures, 0);
    EXPECT_EQ(messages.texts().size(), failures);
    messages.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Writes, VoucherStoreFailure,
    ::testing::Values(FailurePoint{"HeaderInsert", "BEFORE INSERT ON Voucher"},
                      FailurePoint{"SecondLineInsert", "BEFORE INSERT ON Detail_Voucher WHEN NEW.Line_No = 1"},
                      FailurePoint{"HeaderRenumberThroughTheDistantBlock", "BEFORE UPDATE ON Voucher"},
                      FailurePoint{"HeaderCopiedOntoTheNextNumber",
                                   "BEFORE INSERT ON Voucher WHEN EXISTS (SELECT 1 FROM Voucher WHERE Voucher_No = NEW.Voucher_No)"},
                      FailurePoint{"LineRenumber", "BEFORE UPDATE ON Detail_Voucher WHEN NEW.Voucher_No > 200000000"},
                      FailurePoint{"LineMoveAfterItsIndexWasParked", "BEFORE UPDATE OF Voucher_No ON Detail_Voucher"},
                      FailurePoint{"LineDelete", "BEFORE DELETE ON Detail_Voucher"},
                      FailurePoint{"HeaderDelete", "BEFORE DELETE ON Voucher"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the test expects of one voucher.
struct Expected
{
    CDateTime date;
    qint64 order = 0; // when it took its place on that date
    int lines = 2;
};

TEST_F(VoucherStoreTest, RandomAddChangeDeleteKeepsMonthsDenseOrderedAndWhole)
{
    // A fixed seed replays the same edits on each run, so a failure can be repeated.
    QRandomGenerator random(4108);
    // Keyed by content because numbers shift with almost any edit, while the contents v0, v1 and
    // so on are unique and survive changes.
    std::map<QString, Expected> model; // by content
    // Counts up each time a voucher takes a new place, which gives same-day vouchers their order.
    qint64 clock = 0;
    int nextId = 0;
    // January to March, with days up to 28 so that the date exists in each of them.
    const auto randomDate = [&] {
        return CDateTime(2024, 1 + int(random.bounded(3)), 1 + int(random.bounded(28)));
    };
    const auto numberOf = [&](const QString& content) {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Voucher_No FROM Detail_Voucher WHERE Content = %s AND Line_No = 0"),
                {SqlArg::Text(content)});
        return int(rs.GetLong("Voucher_No"));
    };

    for (int step = 0; step < 300; ++step) {
        // An empty model forces an add, as there is nothing to pick. Otherwise 0 to 4 add, 5 to 7
        // change and 8 to 9 delete, so the book tends to grow.
        const int action = model.empty() ? 0 : int(random.bounded(10));
        auto pick = model.begin();
        std::advance(pick, model.empty() ? 0 : random.bounded(int(model.size())));
        VoucherHeader header;
        header.Input_Type = 3;
        if (action < 5) { // add
            const QString content = QStringLiteral("v%1").arg(nextId++);
            header.Input_Time = randomDate();
            const int lines = 2 + int(random.bounded(2));
            QList<VoucherLine> rows;
            for (int i = 0; i < lines; ++i)
                rows.append({i, content, QStringLiteral("201"), 1.0 + i, i == 0});
            QString refusal;
            ASSERT_NE(SaveVoucher(header, rows, 0, &refusal), 0);
            model[content] = {header.Input_Time, ++clock, lines};
        } else if (action < 8) { // change, often the date
            const QString content = pick->first;
            Expected& expected = pick->second;
            header.Input_Time = random.bounded(2) ? randomDate() : expected.date;
            QList<VoucherLine> rows;
            for (int i = 0; i < 2; ++i)
                rows.append({i, content, QStringLiteral("101"), 5.0, i == 1});
            QString refusal;
            ASSERT_NE(SaveVoucher(header, rows, numberOf(content), &refusal), 0) << refusal.toStdString();
            // Compares the dates, not the coin toss, because a random date can equal the old one;
            // the voucher then keeps its place and its order must not advance.
            if (header.Input_Time != expected.date)
                expected.order = ++clock;
            expected.date = header.Input_Time;
            // A change writes two lines, so a voucher that had three must lose the third.
            expected.lines = 2;
        } else { // delete
            ASSERT_TRUE(RemoveVoucher(numberOf(pick->first)));
            model.erase(pick);
        }
    }

    // Every month numbered 1, 2, 3 ... in date order, same-day entries in the order they came.
    std::vector<std::pair<Expected, QString>> ordered;
    for (const auto& [content, expected] : model)
        ordered.push_back({expected, content});
    // Date first, then order of arrival: the sequence in which the book should be numbered.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first.date, a.first.order) < std::pair(b.first.date, b.first.order);
    });
    QStringList expectedBook;
    int month = 0;
    int sequence = 0;
    for (const auto& [expected, content] : ordered) {
        const int key = VoucherNumber::MonthKeyOf(expected.date);
        // Starts again at 1 when the month changes. Because places are counted from the model, a
        // gap or a duplicate in the book makes the final comparison fail.
        sequence = key == month ? sequence + 1 : 1;
        month = key;
        expectedBook.append(QStringLiteral("%1 %2 %3/%4")
                                .arg(VoucherNumber::MonthFirst(key) + sequence)
                                .arg(expected.date.ToIsoDate(), content)
                                .arg(expected.lines));
    }
    EXPECT_EQ(book(), expectedBook);
}

} // namespace
