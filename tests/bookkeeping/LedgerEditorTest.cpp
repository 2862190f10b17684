/*
 * Checks that the editor, which patches a loaded list after each save or delete, leaves the same
 * rows as loading the book again. Entries reach the database either directly through the fixture
 * or through the editor under test; both lists are then flattened to strings and compared. Further
 * tests cover the widening of the date range, the header fields a change must keep, and saves that
 * fail part way. The random data comes from one generator with a fixed seed, so a failing step can
 * be repeated, but an added or removed draw shifts all later ones within that test.
 */
#include "BookDatabase.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/DepositTypes.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/EntryViews.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/LedgerEditor.h"
#include "bookkeeping/VoucherNumber.h"
#include "foundation/db/Database.h"
#include "support/FaultyVfs.h"

#include <QRandomGenerator>
#include <map>

namespace {

using namespace AccountCommand;

QString userName(int user)
{
    return QStringLiteral("用户%1").arg(user);
}

// Flattens each row to kind, key and cells, so that a mismatch prints readable rows and a wrong
// row kind counts as a difference even when the texts agree.
QStringList dump(const LedgerModel& model)
{
    QStringList out;
    for (const LedgerRow& row : model.rows())
        out.append(QStringLiteral("%1|%2|%3").arg(int(row.kind)).arg(row.key, row.cells.join(QLatin1Char('|'))));
    return out;
}

class LedgerEditorTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        // This assignment replaces the whole map, so the two extra items below have to be entered
        // after it.
        types = addItemOfEveryType();
        // A second cash and bank item, for moves between two of a kind.
        addItem(QStringLiteral("307"), QStringLiteral("零钱"), 3);
        addItem(QStringLiteral("308"), QStringLiteral("存折"), 4);
        types[QStringLiteral("307")] = 3;
        types[QStringLiteral("308")] = 4;
    }

    // The codes come out in the map's sorted order, which keeps a random pick by index repeatable.
    QStringList itemsOfType(int itemType) const
    {
        QStringList codes;
        for (const auto& [code, type] : types) {
            if (type == itemType)
                codes.append(code);
        }
        return codes;
    }

    // A random entry of the type as the dialog lets it through: amounts in quarters, so sums are exact.
    StoredEntry randomEntry(int inputType, const CDateTime& date)
    {
        StoredEntry e;
        e.date = date;
        e.values.inputType = inputType;
        e.values.content = QStringLiteral("说明%1").arg(++counter);
        // Gives 1 to 4000 quarters, that is 0.25 to 1000.00 and never zero.
        e.values.amount1 = (1 + random.bounded(4000)) * 0.25;
        const int lines = GetEntryLineCount(StoredEntryType(inputType));
        // Only entries with three lines have a second amount. It runs from 0 to 999.75, but for a
        // sale from 1 to 1000.75, so a sale never gets zero there.
        if (lines == 3)
            e.values.amount2 = (inputType == EntryType::SellInvestment ? 1 : 0) + random.bounded(4000) * 0.25;
        for (int line = 0; line < lines; ++line) {
            QStringList candidates;
            for (int itemType : GetLineItemTypes(inputType, line))
                candidates += itemsOfType(itemType);
            // Keeps the later lines from using the first line's item again. While the first line
            // itself is drawn, no item has been set yet and nothing is removed.
            candidates.removeAll(e.values.itemNo[0]);
            // The list must not be empty here. For a move between two cash or two bank items, the
            // second item added in SetUp provides the remaining candidate.
            e.values.itemNo[line] = candidates[random.bounded(int(candidates.size()))];
            e.values.itemType[line] = types[e.values.itemNo[line]];
        }
        if (inputType == EntryType::Deposit)
            e.depositCode = GetDepositCodeAt(random.bounded(GetDepositTypeCount()));
        return e;
    }

    // Saves past the editor, so a model that is already loaded does not learn of the entry. A
    // number of 0 means that the save failed; the check is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    int store(const StoredEntry& e, int user = 1)
    {
        VoucherHeader header;
        header.Input_Time = e.date;
        header.Input_Type = StoredEntryType(e.values.inputType);
        header.Person_No = user;
        header.DepositCode = e.depositCode;
        const int number = SaveVoucher(header, BuildVoucherLines(e.values), 0, nullptr);
        EXPECT_NE(number, 0);
        return number;
    }

    // A book of every entry type around the loaded months, also outside them.
    void seedBook()
    {
        store(randomEntry(EntryType::Opening, CDateTime(2023, 1, 1)));
        for (int i = 0; i < 60; ++i) {
            // The index starts at 1, so the type at position 0 is not drawn in this loop.
            const int type = AllEntryTypes()[1 + random.bounded(int(AllEntryTypes().size()) - 1)];
            store(randomEntry(type, randomDate()));
        }
    }

    // Days stop at 28, so each drawn date exists in any month, February included.
    CDateTime randomDate()
    {
        // Mostly inside November 2023 to February 2024, sometimes in the months around it.
        const int roll = random.bounded(12);
        // Rolls 0 and 1 give August to October 2023 and March to April 2024; the other ten of
        // twelve fall inside the loaded months.
        if (roll == 0)
            return CDateTime(2023, 8 + random.bounded(3), 1 + random.bounded(28));
        if (roll == 1)
            return CDateTime(2024, 3 + random.bounded(2), 1 + random.bounded(28));
        // Counts on past December: a draw of 13 becomes month 1 of 2024.
        const int month = 11 + random.bounded(4);
        return month > 12 ? CDateTime(2024, month - 12, 1 + random.bounded(28))
                          : CDateTime(2023, month, 1 + random.bounded(28));
    }

    // Picks among the entry rows only, as rows of other kinds are not offered for change or
    // deletion. Returns -1 when the list has no entry.
    int randomEntryRow(const LedgerModel& model)
    {
        QList<int> rows;
        for (int i = 0; i < model.rows().size(); ++i) {
            if (model.rows()[i].kind == LedgerRow::Entry)
                rows.append(i);
        }
        return rows.isEmpty() ? -1 : rows[random.bounded(int(rows.size()))];
    }

    // Builds the reference list from the database alone, with the same user names as the tested
    // model, since these appear in the cells.
    LedgerModel fresh(int view, bool search, const LedgerRange& range)
    {
        LedgerModel model(view, search);
        model.setUserNames(userName);
        model.load(range.start(), range.end());
        return model;
    }

    // Item code to item type, for all items of the test book.
    std::map<QString, int> types;
    QRandomGenerator random{20260317};
    // Numbers the texts, so that two entries with equal amounts and items still differ in the
    // dump.
    int counter = 0;
};

// Every step on the list must leave what a fresh load of the book shows.
TEST_F(LedgerEditorTest, RandomNewChangeAndDeleteStepsEqualAFreshLoad)
{
    // Seeded once for all views: the entries saved and deleted under one view are part of the book
    // that the next view loads.
    seedBook();
    const int views[] = {IncomeExpense, DepositWithdraw, CashMoves, BankTransfer, MoneyLent,
                         MoneyBorrowed, Investment,      CreditCard};
    for (bool search : {false, true}) {
        for (int view : views) {
            LedgerRange range(202402);
            range.setChosen(202311, 202402);
            LedgerModel model(view, search);
            model.setUserNames(userName);
            model.load(range.start(), range.end());
            LedgerEditor editor(model, &range, 202402);
            for (int step = 0; step < 40; ++step) {
                // 0 adds, 1 changes and 2 deletes. Without an entry row to work on, the last two
                // become an addition, because row stays -1.
                const int roll = random.bounded(3);
                // The types of a view are consecutive numbers starting at its base type.
                const int type = GetBaseInputType(view) + random.bounded(GetTypeCount(view));
                const int row = roll == 0 ? -1 : randomEntryRow(model);
                QString what;
                if (roll == 2 && row >= 0) {
                    // The description is built before the step, because the row's key may be gone
                    // afterwards.
                    what = QStringLiteral("delete ") + model.rows()[row].key;
                    ASSERT_TRUE(editor.DeleteRow(row)) << what.toStdString();
                } else {
                    what = (row >= 0 ? QStringLiteral("change ") + model.rows()[row].key : QStringLiteral("new"))
                           + QStringLiteral(" type %1").arg(type);
                    QString refusal;
                    const LedgerEditor::Result result = editor.SaveEntry(randomEntry(type, randomDate()), 1, row, &refusal);
                    ASSERT_NE(result.number, 0) << what.toStdString() << refusal.toStdString();
                    // A negative row means the list has no row to point at, so there is no key to
                    // compare.
                    if (result.row >= 0) {
                        // A key can have several parts; the voucher number is the first.
                        EXPECT_EQ(GetKeyPart(model.rows()[result.row].key, 0), QString::number(result.number));
                    }
                }
                // The editor holds a pointer to this same range and may widen it, so the reference
                // load follows the months the list now covers.
                ASSERT_EQ(dump(model), dump(fresh(view, search, range)))
                    << "view " << view << (search ? " search" : "") << " step " << step << " " << what.toStdString();
            }
        }
    }
}

TEST_F(LedgerEditorTest, DeletingTheOnlyEntryOfAMonthRemovesItsMonthRow)
{
    const int april = store(randomEntry(EntryType::Income, CDateTime(2024, 4, 9)));
    // The entry in May keeps the year row and the total alive when April becomes empty.
    store(randomEntry(EntryType::Expense, CDateTime(2024, 5, 2)));
    LedgerRange range(202405);
    range.setChosen(202404, 202405);
    LedgerModel model = fresh(IncomeExpense, false, range);
    LedgerEditor editor(model, &range, 202405);
    ASSERT_NE(editor.RowOfNumber(april), -1);
    const auto hasKey = [&](const QString& key) {
        return std::any_of(model.rows().begin(), model.rows().end(), [&](const LedgerRow& r) { return r.key == key; });
    };
    ASSERT_TRUE(hasKey("202404"));
    ASSERT_TRUE(editor.DeleteRow(editor.RowOfNumber(april)));
    EXPECT_FALSE(hasKey("202404"));
    // The year row's key is the year followed by 99, here 2024 * 100 + 99.
    EXPECT_TRUE(hasKey("202499"));
    EXPECT_TRUE(hasKey("99"));
}

TEST_F(LedgerEditorTest, AnEntryAfterTheRangeWidensItAndReloads)
{
    store(randomEntry(EntryType::Income, CDateTime(2024, 5, 2)));
    LedgerRange range(202405);
    LedgerModel model = fresh(IncomeExpense, false, range);
    LedgerEditor editor(model, &range, 202405);
    const LedgerEditor::Result result = editor.SaveEntry(randomEntry(EntryType::Expense, CDateTime(2024, 8, 1)), 1, -1, nullptr);
    EXPECT_TRUE(result.reloaded);
    // Only the end moves: May stays the first month and August becomes the last.
    EXPECT_EQ(range.firstMonth(), 202405);
    EXPECT_EQ(range.lastMonth(), 202408);
    EXPECT_EQ(range.kind(), LedgerRange::Chosen);
    // The returned row must be an index into the reloaded list, not into the one before the save.
    EXPECT_EQ(model.rows()[result.row].key, QString::number(result.number));
    EXPECT_EQ(dump(model), dump(fresh(IncomeExpense, false, range)));
}

TEST(LedgerRangeWidening, TakesTheKindTheNewMonthsMatch)
{
    // Each case gives the chosen months, the month of the new voucher and today's month, then the
    // expected outcome. With today in 202406, a voucher of 202404 gives April to June and so the
    // last three months, while 202403 reaches one month too far and becomes this year. With today
    // in 202402, the three months reach back over the year's end to 202312.
    const struct
    {
        int first, last, voucherMonth, today;
        bool widened;
        int kind, newFirst, newLast;
    } cases[] = {
        {202406, 202406, 202406, 202406, false, LedgerRange::ThisMonth, 202406, 202406},
        {202406, 202406, 202405, 202406, true, LedgerRange::LastThreeMonths, 202405, 202406},
        {202406, 202406, 202404, 202406, true, LedgerRange::LastThreeMonths, 202404, 202406},
        {202406, 202406, 202403, 202406, true, LedgerRange::ThisYear, 202403, 202406},
        {202402, 202402, 202312, 202402, true, LedgerRange::LastThreeMonths, 202312, 202402},
        {202406, 202406, 202312, 202406, true, LedgerRange::Chosen, 202312, 202406},
        {202406, 202406, 202407, 202406, true, LedgerRange::Chosen, 202406, 202407},
        {202404, 202405, 202406, 202406, true, LedgerRange::LastThreeMonths, 202404, 202406},
        {202405, 202405, 202406, 202406, true, LedgerRange::LastThreeMonths, 202405, 202406},
    };
    for (const auto& c : cases) {
        LedgerRange range(c.today);
        range.setChosen(c.first, c.last);
        // The range takes a voucher number, not a month, so 202405 is split into 2024 and 5 and
        // given the serial 5.
        EXPECT_EQ(range.widenTo(VoucherNumber::Make(c.voucherMonth / 100, c.voucherMonth % 100, 5), c.today), c.widened)
            << c.first << "-" << c.last << " " << c.voucherMonth;
        // The kind is compared only after a widening. The first case therefore does not check its
        // ThisMonth.
        if (c.widened) {
            EXPECT_EQ(range.kind(), c.kind) << c.first << "-" << c.last << " " << c.voucherMonth;
        }
        EXPECT_EQ(range.firstMonth(), c.newFirst);
        EXPECT_EQ(range.lastMonth(), c.newLast);
    }
}

TEST_F(LedgerEditorTest, AChangeKeepsTheCreatorAndThePlan)
{
    const int number = store(randomEntry(EntryType::Income, CDateTime(2024, 5, 2)), 4);
    // Written with SQL because the fixture's store does not set a plan.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Voucher SET PlanID = 12 WHERE Voucher_No = %d"), {SqlArg::Int(number)}));
    LedgerRange range(202405);
    LedgerModel model = fresh(IncomeExpense, false, range);
    LedgerEditor editor(model, &range, 202405);
    const LedgerEditor::Result result =
        editor.SaveEntry(randomEntry(EntryType::Expense, CDateTime(2024, 5, 20)), 4, editor.RowOfNumber(number), nullptr);
    VoucherHeader header;
    // Reads under the number the editor returned, so the test does not depend on the change
    // keeping the old number.
    ASSERT_TRUE(LoadVoucher(result.number, &header, nullptr));
    EXPECT_EQ(header.PlanID, 12);
    EXPECT_EQ(header.Person_No, 4);
    EXPECT_EQ(header.Input_Type, EntryType::Expense);
}

// Repeats one change with the file system failing ever later, until a try gets through untouched.
// Each failed try must leave both the book and the list as they were, which also keeps the row
// index valid for the next try.
TEST_F(LedgerEditorTest, AFailedChangeLeavesTheVoucherAndTheList)
{
    for (int day = 1; day <= 6; ++day)
        store(randomEntry(day % 2 ? EntryType::Income : EntryType::Expense, CDateTime(2024, 5, day * 4)));
    LedgerRange range(202405);
    LedgerModel model = fresh(IncomeExpense, false, range);
    const QStringList listBefore = dump(model);
    const QStringList bookBefore = book();
    // The second voucher of May 2024: the loop above stored it on the 8th as an expense.
    const int row = LedgerEditor(model, &range, 202405).RowOfNumber(202405002);
    // Drawn once, outside the loop, so that all tries save the same entry.
    const StoredEntry changed = randomEntry(EntryType::Expense, CDateTime(2024, 5, 30));
    const auto reopen = [&](const QByteArray& vfs) {
        // The file system is chosen while the database is closed and takes effect with the next
        // opening.
        CloseDatabase();
        SetDatabaseVfsForTesting(vfs);
        ASSERT_TRUE(OpenDatabase(0));
    };
    for (int n = 1;; ++n) {
        reopen(FaultyVfs::name());
        // Armed after the reopening, so that the fault hits the save and not the opening.
        FaultyVfs::failFrom(n);
        LedgerEditor editor(model, &range, 202405);
        const LedgerEditor::Result result = editor.SaveEntry(changed, 1, row, nullptr);
        // Read before the reset and the reopening, so that it tells only about the save.
        const bool failed = FaultyVfs::hasFailed();
        FaultyVfs::reset();
        reopen({});
        // No fault was reached, so n lies beyond the last file operation of the save and all
        // earlier break points have been tried.
        if (!failed) {
            EXPECT_NE(result.number, 0);
            EXPECT_NE(book(), bookBefore);
            break;
        }
        EXPECT_EQ(result.number, 0) << n;
        EXPECT_EQ(book(), bookBefore) << n;
        EXPECT_EQ(dump(model), listBefore) << n;
        // Drops what the failed try reported, so that it does not carry over into the next round.
        messages.clear();
    }
    EXPECT_EQ(dump(model), dump(fresh(IncomeExpense, false, range)));
}

} // namespace
