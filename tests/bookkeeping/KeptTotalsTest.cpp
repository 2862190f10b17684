/*
 * Checks that the Period_Total table, which holds the debit and credit of each item by month,
 * agrees with the voucher lines whatever is written to the book. Triggers on the lines keep the
 * table current; Ensure puts back a missing table or trigger, and Rebuild sums every line again.
 * The main check reads the table as kept, rebuilds it and compares the two as text. The tests
 * cover random writers on a failing disk, damaged tables, an older trigger, ranges that cut
 * through a month, and the date shift of the sample book.
 */
#include "BookDatabase.h"

#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemChartStore.h"
#include "bookkeeping/KeptTotals.h"
#include "bookkeeping/PeriodTotals.h"
#include "bookkeeping/VoucherNumber.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "shell/SampleDateShift.h"
#include "support/FaultyVfs.h"
#include "support/TestDatabase.h"

#include <QRandomGenerator>
#include <functional>

namespace {

// Makes one line per kept row: item, month, opening flag, then debit/credit in cents. A debit of
// 20.5 to 20101 in March 2024 reads "20101 202403 0 2050/0".
QString describe(const QList<KeptTotal>& rows)
{
    QStringList lines;
    for (const KeptTotal& row : rows)
        lines << QStringLiteral("%1 %2 %3 %4/%5").arg(row.Item_No).arg(row.monthKey).arg(int(row.opening)).arg(row.debit).arg(row.credit);
    return lines.join(QLatin1Char('\n'));
}

class KeptTotalsTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        types = addItemOfEveryType();
        // Has to come before any voucher is written, so that the triggers are there to count its
        // lines.
        ASSERT_TRUE(KeptTotals::Ensure());
    }

    // The kept totals as they stand, then as a fresh rebuild makes them.
    void expectEqualToRebuild(const QString& step)
    {
        // Read before Rebuild, which replaces the rows. Afterwards the table is a fresh one, so a
        // difference found at one step is not carried into the next check.
        const QString kept = describe(KeptTotals::ReadAll());
        ASSERT_TRUE(KeptTotals::Rebuild());
        EXPECT_EQ(kept.toStdString(), describe(KeptTotals::ReadAll()).toStdString()) << step.toStdString();
    }

    void reopen(bool faulty)
    {
        CloseDatabase();
        SetDatabaseVfsForTesting(faulty ? FaultyVfs::name() : QByteArray());
        ASSERT_TRUE(OpenDatabase(0));
        exec(QStringLiteral("PRAGMA synchronous = OFF;"));
    }

    QList<int> vouchers()
    {
        // The numbers are gathered into a list, so the recordset is gone before a writer changes
        // the table.
        QList<int> numbers;
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Voucher_No FROM Voucher ORDER BY Voucher_No"));
        for (; !rs.IsEOF(); rs.MoveNext())
            numbers.append(int(rs.GetLong("Voucher_No")));
        return numbers;
    }

    std::map<QString, int> types;
};

// Every writer of voucher lines, in a random order, some of them failing part-way on the disk:
// after each step the kept totals are what summing every line gives.
TEST_F(KeptTotalsTest, RandomWritersKeepTheTotalsOfARebuild)
{
    // A fixed seed gives the same steps on every run, so a step number in a failure message can be
    // reached again.
    QRandomGenerator random(3419);
    const QStringList leaves = {"10101", "10102", "10103", "20101", "20102", "301", "302", "305", "306"};
    // The list must not be empty; the writers that pick a voucher check that first.
    const auto pick = [&](const QList<int>& from) { return from[random.bounded(int(from.size()))]; };
    const auto anyLeaf = [&] { return leaves[random.bounded(int(leaves.size()))]; };
    // Two years with three months each make only six months, so many vouchers share a row of
    // totals. Days stop at 28 to be valid in February.
    const auto anyDate = [&] { return CDateTime(2023 + random.bounded(2), 1 + random.bounded(3), 1 + random.bounded(28)); };
    const auto anyCash = [&] { return (1 + random.bounded(100000)) / 100.0; };
    const auto save = [&](int replacing) {
        VoucherHeader header;
        header.Input_Time = anyDate();
        // About one voucher in eight gets type 1, which is counted in the rows with the opening
        // flag; the others get 2 or 3.
        header.Input_Type = random.bounded(8) == 0 ? 1 : 2 + random.bounded(2);
        header.Person_No = 1;
        const double cash = anyCash();
        QList<VoucherLine> lines = {{0, QStringLiteral("随机"), anyLeaf(), cash, true},
                                    {1, QStringLiteral("随机"), anyLeaf(), cash, false}};
        // A third line with an amount of its own leaves debit and credit unequal. That does not
        // matter here, as the totals are compared with the lines and not with each other.
        if (random.bounded(3) == 0)
            lines.append({2, QStringLiteral("随机"), anyLeaf(), anyCash(), random.bounded(2) == 0});
        QString refusal;
        return SaveVoucher(header, lines, replacing, &refusal) != 0;
    };
    // Shared by all runs of the item deletion writer and raised even when a run fails, so each run
    // tries a new code: 20110, 20111 and so on.
    int addedItems = 0;
    // Each writer returns whether it went through, but the main loop ignores that: the totals must
    // match the lines after a refusal or a failure too.
    const std::vector<std::pair<QString, std::function<bool()>>> writers = {
        {"new", [&] { return save(0); }},
        {"change", [&] { return !vouchers().isEmpty() && save(pick(vouchers())); }},
        {"remove", [&] { return !vouchers().isEmpty() && RemoveVoucher(pick(vouchers())); }},
        {"delete", [&] { return !vouchers().isEmpty() && DeleteVoucher(pick(vouchers())); }},
        {"transfer", [&] {
             const QString source = anyLeaf();
             const QString target = anyLeaf();
             return source != target && ItemChartStore::TransferData(target, source, random.bounded(2) == 0);
         }},
        {"item deletion", [&] {
             // A new expense leaf with entries of its own, deleted with its entries going to a sibling.
             const QString code = QStringLiteral("201%1").arg(10 + addedItems++);
             // Three separate writes follow one another here: the item, its voucher, the deletion.
             // A disk fault can stop the run at any of them, and the steps done before it stay in
             // the book.
             if (!ItemChartStore::AddItem({code, QStringLiteral("临时"), 2, QStringLiteral("201"), QStringLiteral("科目201"), false}))
                 return false;
             VoucherHeader header;
             header.Input_Time = anyDate();
             header.Input_Type = 3;
             QString refusal;
             if (!SaveVoucher(header, {{0, QStringLiteral("临时"), code, 12.34, true}, {1, QStringLiteral("临时"), QStringLiteral("301"), 12.34, false}}, 0, &refusal))
                 return false;
             return ItemChartStore::DeleteItem(code, QStringLiteral("20101"), true, false, 2) == ChartDeleteResult::Deleted;
         }},
    };
    // Thirty vouchers to begin with, so that changing, removing and transferring have something to
    // work on.
    for (int step = 0; step < 30; ++step)
        ASSERT_TRUE(save(0));
    expectEqualToRebuild(QStringLiteral("start"));
    int failures = 0;
    for (int step = 0; step < 300; ++step) {
        const auto& [name, writer] = writers[random.bounded(int(writers.size()))];
        const bool faulty = random.bounded(3) == 0;
        if (faulty) {
            reopen(true);
            // Armed only after the reopening, which has to succeed. The varying number lets the
            // fault strike at different points of a write.
            FaultyVfs::failFrom(1 + random.bounded(4));
        }
        writer();
        if (faulty) {
            // Asked before reset() clears the fault. A step can also end before its fault strikes,
            // so only real strikes are counted.
            failures += FaultyVfs::hasFailed() ? 1 : 0;
            FaultyVfs::reset();
            // Opening on the ordinary VFS lets SQLite roll back a transaction that was cut short.
            // The item cache is dropped as well, so that items are read from the book as it now
            // stands.
            reopen(false);
            messages.clear();
            InvalidateItemCache();
        }
        expectEqualToRebuild(QStringLiteral("%1 %2").arg(step).arg(name));
        // A failed ASSERT in a helper only leaves that helper. Stopping here keeps the message of
        // the first bad step from being buried under later ones.
        if (HasFailure())
            return;
    }
    EXPECT_GT(failures, 10); // the faults did strike
}

TEST_F(KeptTotalsTest, EnsureRebuildsWhatWasMissedAndLeavesAKeptTableAlone)
{
    addVoucher(CDateTime(2024, 3, 5), 3, QStringLiteral("餐"), QStringLiteral("20101"), QStringLiteral("301"), 20.5);
    addVoucher(CDateTime(2024, 3, 6), 1, QStringLiteral("初"), QStringLiteral("301"), QStringLiteral("10103"), 100.0);
    const QString expected = describe(KeptTotals::ReadAll());
    // The type 1 voucher has rows of its own with the flag 1, so 301 appears twice for March:
    // 20.50 credit as an ordinary entry and 100.00 debit as an opening one.
    EXPECT_EQ(expected.toStdString(), "10103 202403 1 0/10000\n20101 202403 0 2050/0\n301 202403 0 0/2050\n"
                                      "301 202403 1 10000/0");
    struct Damage
    {
        const char* name;
        const char* sql;
    };
    // Each case starts from the table that the previous Ensure repaired. In the second, every
    // amount becomes 1 while no trigger is watching, so the kept rows are stale when Ensure runs.
    for (const Damage& damage : {Damage{"no table", "DROP TABLE Period_Total"},
                                 Damage{"a trigger missing, a line missed",
                                        "DROP TRIGGER Period_Total_Line_Change; UPDATE Detail_Voucher SET Cash = 1"},
                                 Damage{"empty on a book with lines", "DELETE FROM Period_Total"}}) {
        exec(QString::fromLatin1(damage.sql));
        ASSERT_TRUE(KeptTotals::Ensure()) << damage.name;
        // Ensure has summed the amounts of 1. Setting the real amounts back changes the kept rows
        // through the restored trigger, so the comparison covers both the rebuild and the trigger.
        if (QLatin1String(damage.name).startsWith(QLatin1String("a trigger")))
            exec(QStringLiteral("UPDATE Detail_Voucher SET Cash = 20.5 WHERE Voucher_No = 202403001; "
                                "UPDATE Detail_Voucher SET Cash = 100 WHERE Voucher_No = 202403002"));
        EXPECT_EQ(describe(KeptTotals::ReadAll()).toStdString(), expected.toStdString()) << damage.name;
    }
    // A kept table is trusted: Ensure does not sum the lines again.
    exec(QStringLiteral("UPDATE Period_Total SET Debit = 1 WHERE Item_No = '20101'"));
    ASSERT_TRUE(KeptTotals::Ensure());
    EXPECT_NE(describe(KeptTotals::ReadAll()), expected);
}

// A book kept by the line trigger that ran on every change of a line, even of its index: the
// trigger is replaced at once, without summing the lines again, and the totals stay those of
// every line through renumbering, changes, deletions and transfers.
TEST_F(KeptTotalsTest, AnOldBooksLineTriggerIsReplacedAndTheTotalsKept)
{
    for (int day : {3, 9, 20, 27})
        addVoucher(CDateTime(2024, 3, day), 3, QStringLiteral("餐"), QStringLiteral("20101"), QStringLiteral("301"), day);
    addVoucher(CDateTime(2024, 3, 25), 1, QStringLiteral("初"), QStringLiteral("301"), QStringLiteral("10103"), 100.0);
    QString retired = LoadSqlText(1064);
    const QString narrowed = QStringLiteral("Period_Total_Line_Change AFTER UPDATE OF Voucher_No, Item_No, Cash, IsDebit ON");
    // If the wording of the SQL text changes, the test stops here; otherwise the replacement would
    // do nothing and no older trigger would be made.
    ASSERT_TRUE(retired.contains(narrowed));
    retired.replace(narrowed, QStringLiteral("Period_Total_Line_Update AFTER UPDATE ON"));
    // With both triggers in place, a change of an amount would be counted twice.
    exec(QStringLiteral("DROP TRIGGER Period_Total_Line_Change"));
    exec(retired);
    // Kept totals that a rebuild would change show whether Ensure summed the lines again.
    exec(QStringLiteral("UPDATE Period_Total SET Debit = Debit + 1 WHERE Item_No = '20101'"));

    ASSERT_TRUE(KeptTotals::Ensure());
    CDBPack rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT group_concat(name) AS Names FROM (SELECT name FROM sqlite_master WHERE "
                                       "type = 'trigger' AND name LIKE 'Period_Total_Line%%' ORDER BY name)")));
    EXPECT_EQ(rs.GetString("Names").toStdString(), "Period_Total_Line_Change,Period_Total_Line_Delete,Period_Total_Line_Insert");
    const QList<KeptTotal> kept = KeptTotals::ReadAll();
    const auto meals = std::find_if(kept.begin(), kept.end(), [](const KeptTotal& t) { return t.Item_No == QLatin1String("20101"); });
    ASSERT_NE(meals, kept.end());
    // The four meals come to 3 + 9 + 20 + 27 = 59, or 5900 cents, plus the cent added above. A new
    // sum would have given 5900.
    EXPECT_EQ(meals->debit, 5901) << "summed again";
    // Takes the extra cent out again, or every comparison below would fail.
    exec(QStringLiteral("UPDATE Period_Total SET Debit = Debit - 1 WHERE Item_No = '20101'"));

    QString refusal;
    VoucherHeader header;
    header.Input_Time = CDateTime(2024, 3, 5);
    header.Input_Type = 3;
    header.Person_No = 1;
    // Numbers follow the date within a month: 5 March comes after the voucher of the 3rd and takes
    // 202403002, so the later ones move up by one. Their lines get new numbers, yet the totals
    // must not change.
    ASSERT_EQ(SaveVoucher(header, {{0, QStringLiteral("新"), QStringLiteral("20102"), 7.5, true}, {1, QStringLiteral("新"), QStringLiteral("301"), 7.5, false}}, 0, &refusal),
              202403002);
    expectEqualToRebuild(QStringLiteral("a new voucher early in the month"));
    header.Input_Time = CDateTime(2024, 4, 2);
    ASSERT_NE(SaveVoucher(header, {{0, QStringLiteral("改"), QStringLiteral("20101"), 3.0, true}, {1, QStringLiteral("改"), QStringLiteral("302"), 3.0, false}}, 202403001, &refusal),
              0);
    expectEqualToRebuild(QStringLiteral("a voucher moved to the next month"));
    ASSERT_TRUE(RemoveVoucher(202403002));
    expectEqualToRebuild(QStringLiteral("a voucher removed"));
    // The target comes first: the lines of 20101, by now in both March and April, go to 20102.
    ASSERT_TRUE(ItemChartStore::TransferData(QStringLiteral("20102"), QStringLiteral("20101"), false));
    expectEqualToRebuild(QStringLiteral("an item's lines transferred"));
}

TEST_F(KeptTotalsTest, PartMonthsAtTheEdgesOfARangeAreSummedFromTheirLines)
{
    for (int day : {3, 10, 20})
        addVoucher(CDateTime(2024, 2, day), 2, QStringLiteral("薪"), QStringLiteral("301"), QStringLiteral("10101"), day);
    for (int day : {4, 25})
        addVoucher(CDateTime(2024, 4, day), 2, QStringLiteral("薪"), QStringLiteral("301"), QStringLiteral("10101"), 100 + day);
    addVoucher(CDateTime(2024, 3, 1), 2, QStringLiteral("薪"), QStringLiteral("301"), QStringLiteral("10101"), 1000);
    struct Case
    {
        int from, to;
        QList<double> months;
    };
    // 202402002 is the voucher of 10 February; 202404001 the one of 4 April.
    for (const Case& c : {Case{202402002, 202404001, {30, 1000, 104}}, Case{202402002, 202402002, {10}},
                          Case{202402000, 202404999, {33, 1000, 229}}, Case{202403000, 202404000, {1000, 0}}}) {
        int count = 0;
        CDateTime start;
        const auto totals = GetPeriodTotals(true, PeriodKind::Months, c.from, c.to, &count, &start);
        const auto item = std::find_if(totals.begin(), totals.end(), [](const ItemPeriodTotals& t) { return t.Item_No == QLatin1String("10101"); });
        ASSERT_NE(item, totals.end());
        EXPECT_EQ(item->amounts, c.months) << c.from << "-" << c.to;
    }
}

TEST_F(KeptTotalsTest, SampleDateShiftKeepsTheTotals)
{
    // The fixture's own book is closed first; the rest of the test works on book 1, made from the
    // sample.
    CloseDatabase();
    ASSERT_TRUE(CreateTestDatabase(1));
    ASSERT_TRUE(OpenDatabase(1));
    ASSERT_TRUE(KeptTotals::Ensure());
    const QList<KeptTotal> before = KeptTotals::ReadAll();
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(SampleDateShift().Run(CDateTime(2026, 12, 17)));
    const QList<KeptTotal> after = KeptTotals::ReadAll();
    ASSERT_EQ(after.size(), before.size());
    for (const KeptTotal& row : after)
        EXPECT_EQ(row.monthKey, 202612) << row.Item_No.toStdString(); // the sample's one month, moved
    expectEqualToRebuild(QStringLiteral("shifted"));
}

} // namespace
