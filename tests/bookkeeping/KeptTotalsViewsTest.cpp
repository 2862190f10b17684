// The ledgers, detail tables and balance tables take their opening and carried balances from
// the kept totals; on a generated book of every entry type over four years they show, row for
// row and to the cent, what summing the lines shows.
#include "BookDatabase.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/BalanceTableBuilder.h"
#include "bookkeeping/DepositTypes.h"
#include "bookkeeping/DetailTableBuilder.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/KeptTotals.h"
#include "bookkeeping/LedgerEditor.h"
#include "bookkeeping/LedgerModel.h"
#include "bookkeeping/VoucherLines.h"
#include "bookkeeping/VoucherNumber.h"

#include <QRandomGenerator>
#include <functional>
#include <map>

namespace {

using namespace AccountCommand;

// Every test gets the same generated book, because seedBook uses a fixed seed. Each view is then
// shown twice, with the kept totals and without them, and the texts are compared. The switch
// between the two is static and outlives a test, so it has to be put back.
class KeptTotalsViewsTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        types = addItemOfEveryType();
        // A second cash and bank item, for moves between two of a kind.
        for (const auto& [code, type] : {std::pair{"307", 3}, std::pair{"308", 4}}) {
            // The item goes into the book and into the map, since seedBook chooses its items from
            // the map.
            addItem(QString::fromLatin1(code), QStringLiteral("科目") + QString::fromLatin1(code), type);
            types[QString::fromLatin1(code)] = type;
        }
        seedBook();
        ClearItemCache();
    }
    void TearDown() override
    {
        // Done here as well, so that a test that ends early cannot leave the kept totals switched
        // off for the next one.
        KeptTotals::SetUnusedForTesting(false);
        BookDatabaseTest::TearDown();
    }

    // The map is sorted by code, so the list has a fixed order and the random picks from it can be
    // repeated.
    QStringList itemsOfType(int itemType) const
    {
        QStringList codes;
        for (const auto& [code, type] : types) {
            if (type == itemType)
                codes.append(code);
        }
        return codes;
    }

    // Every entry type from 2021 to 2024, amounts in cents, and opening entries in two years.
    void seedBook()
    {
        QRandomGenerator random(58);
        for (int i = 0; i < 400; ++i) {
            // Entries 0, 50 and so on up to 350 are opening entries, eight of the 400. The others
            // draw from index 1 upwards, so the first entry type in the list is not drawn.
            const bool opening = i % 50 == 0;
            const int inputType = opening ? EntryType::Opening
                                          : AllEntryTypes()[1 + random.bounded(int(AllEntryTypes().size()) - 1)];
            StoredEntry e;
            e.date = CDateTime(2021 + random.bounded(4), 1 + random.bounded(12), 1 + random.bounded(28));
            e.values.inputType = inputType;
            e.values.content = QStringLiteral("说明%1").arg(i);
            e.values.amount1 = (1 + random.bounded(500000)) / 100.0;
            const int lines = GetEntryLineCount(StoredEntryType(inputType));
            // Only entries of three lines have a second amount. It runs from 0 to 499.99, and for
            // SellInvestment from 1.00 to 500.99, so it is never zero there.
            if (lines == 3)
                e.values.amount2 = (inputType == EntryType::SellInvestment ? 1 : 0) + random.bounded(50000) / 100.0;
            for (int line = 0; line < lines; ++line) {
                QStringList candidates;
                for (int itemType : GetLineItemTypes(inputType, line))
                    candidates += itemsOfType(itemType);
                candidates.removeAll(e.values.itemNo[0]);
                e.values.itemNo[line] = candidates[random.bounded(int(candidates.size()))];
                e.values.itemType[line] = types[e.values.itemNo[line]];
            }
            if (inputType == EntryType::Deposit)
                e.depositCode = GetDepositCodeAt(random.bounded(GetDepositTypeCount()));
            VoucherHeader header;
            header.Input_Time = e.date;
            header.Input_Type = StoredEntryType(inputType);
            header.Person_No = 1;
            header.DepositCode = e.depositCode;
            // A failed ASSERT leaves only this method, but googletest does not run the test body
            // after a fatal failure during SetUp.
            ASSERT_NE(SaveVoucher(header, BuildVoucherLines(e.values), 0, nullptr), 0);
        }
    }

    // What the view shows with the kept totals, and what it shows from the lines alone.
    static void expectSameWithoutKeptTotals(const std::function<QStringList()>& show, const QString& what)
    {
        // show() has to build and load its model inside the call, as it runs once for each setting
        // of the switch; a model loaded beforehand would only be compared with itself.
        KeptTotals::SetUnusedForTesting(false);
        const QStringList kept = show();
        KeptTotals::SetUnusedForTesting(true);
        const QStringList lines = show();
        KeptTotals::SetUnusedForTesting(false);
        // Two empty lists would be equal and prove nothing, so each view must show at least one
        // row, even for the ranges without any vouchers.
        EXPECT_GT(kept.size(), 0) << what.toStdString();
        EXPECT_EQ(kept.join(QLatin1Char('\n')).toStdString(), lines.join(QLatin1Char('\n')).toStdString())
            << what.toStdString();
    }

    // Item code to item type, for every item that seedBook may use.
    std::map<QString, int> types;
};

// Ranges of one month, a whole year, across a year end, from March, before every line and
// after the last.
const std::pair<int, int> kRanges[] = {{202206, 202206}, {202301, 202312}, {202211, 202402},
                                       {202303, 202305}, {202001, 202002}, {202501, 202503}};

TEST_F(KeptTotalsViewsTest, LedgersShowTheFiguresOfTheLines)
{
    // Three ledgers over six ranges make 18 comparisons. The row key is part of the text, so a row
    // with the right figures under the wrong key is noticed too.
    for (int view : {IncomeExpense, MoneyLent, MoneyBorrowed}) {
        for (const auto& [first, last] : kRanges) {
            expectSameWithoutKeptTotals(
                [&] {
                    LedgerModel model(view);
                    model.load(VoucherNumber::MonthFirst(first), VoucherNumber::MonthLast(last));
                    QStringList out;
                    for (const LedgerRow& row : model.rows())
                        out.append(row.key + QLatin1Char('|') + row.cells.join(QLatin1Char('|')));
                    return out;
                },
                QStringLiteral("ledger %1 %2-%3").arg(view).arg(first).arg(last));
        }
    }
}

TEST_F(KeptTotalsViewsTest, DetailTablesShowTheFiguresOfTheLines)
{
    for (const auto& [code, type] : types) {
        // A result of 0 means that items of this type have no detail table, and they are passed
        // over.
        const int view = GetReportCommandOfItemType(type, true);
        if (view == 0)
            continue;
        for (const auto& [first, last] : kRanges) {
            // The lambda is called only during this call, so taking the loop's variables by
            // reference is fine.
            expectSameWithoutKeptTotals(
                [&, code = code] {
                    DetailTableBuilder builder(view);
                    builder.load(code, VoucherNumber::MonthFirst(first), VoucherNumber::MonthLast(last));
                    QStringList out;
                    for (const LedgerRow& row : builder.rows())
                        out.append(row.key + QLatin1Char('|') + row.cells.join(QLatin1Char('|')));
                    return out;
                },
                QStringLiteral("detail %1 %2 %3-%4").arg(view).arg(code).arg(first).arg(last));
        }
    }
}

TEST_F(KeptTotalsViewsTest, BalanceTablesShowTheFiguresOfTheLines)
{
    // The item list is read once and shared by all eight tables and both settings, so a difference
    // can come only from the figures.
    QList<ItemEntry> items;
    GetItemList(items);
    for (int view = FirstBalanceTable; view <= FirstBalanceTable + 7; ++view) {
        for (const auto& [first, last] : kRanges) {
            expectSameWithoutKeptTotals(
                [&] {
                    BalanceTableBuilder builder(view);
                    builder.load(items, VoucherNumber::MonthFirst(first), VoucherNumber::MonthLast(last));
                    QStringList out;
                    for (const BalanceRow& row : builder.rows())
                        out.append(row.key + QLatin1Char('|') + row.cells.join(QLatin1Char('|')));
                    return out;
                },
                QStringLiteral("balance %1 %2-%3").arg(view).arg(first).arg(last));
        }
    }
}

} // namespace
