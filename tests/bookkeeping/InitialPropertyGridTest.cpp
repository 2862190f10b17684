/*
 * Checks the grid for entering the opening balances of property and debt items, from loading
 * through editing to the vouchers it writes. Stored opening vouchers become rows, items without
 * one get a blank row, and accepted edits mark cells until a save turns them into new, changed or
 * removed vouchers. The tests then read the book back with SQL and compare it with the row keys.
 * Those keys matter most: voucher numbers follow the date order within a month, so booking or
 * removing one voucher can renumber others, and a row must still point at its own.
 */
#include "BookDatabase.h"

#include "bookkeeping/InitialPropertyGrid.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/VoucherNumber.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "support/FaultyVfs.h"

namespace {

using G = InitialPropertyGrid;

// A chart with one leaf of every type and a second cash item; opening entries booked against 10101.
class InitialPropertyGridTest : public BookDatabaseTest
{
protected:
    // The cache is cleared last, so that the item lists read by the tests include 307.
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        addItemOfEveryType();
        addItem(QStringLiteral("307"), QStringLiteral("零钱"), 3);
        ClearItemCache();
    }
    // Returns a snapshot: vouchers booked afterwards do not show up in it, which the tests on
    // stale and renumbered keys rely on.
    G load() const
    {
        LedgerModel model(32907);
        model.load(0, VoucherNumber::BookLast);
        G grid;
        grid.Load(model.rows());
        QList<ItemEntry> items;
        GetItemList(items);
        // The stored rows must be loaded before this call, since an item that already has an
        // opening gets no blank row. The fixed date is what the blank rows show, without its time:
        // 2024-02-10.
        grid.FillInitialPropertyRows(items, CDateTime(2024, 2, 10, 9, 30));
        return grid;
    }
    // Finds the first row of the item, or -1 if it has none. Tests look rows up by item because
    // stored openings move ahead of the blank rows and shift the indexes.
    static int rowOf(const G& grid, const QString& item)
    {
        for (int r = 0; r < grid.rowCount(); ++r)
            if (grid.rows().at(r).itemNo == item)
                return r;
        return -1;
    }
    // Validation has to come first: it is the step that marks the cell when it accepts a new text.
    // A failed ASSERT leaves only this helper, so the calling test goes on.
    static void edit(G& grid, const QString& item, int column, const QString& text)
    {
        const int row = rowOf(grid, item);
        ASSERT_GE(row, 0) << item.toStdString();
        int message = 0;
        ASSERT_EQ(grid.ValidateGridEdit(row, column, text, &message), 1) << text.toStdString();
        grid.OnGridCellEdited(row, column, text);
    }
    // A key is "number,item" with ",1" added once a cell is changed. A blank row has no number, so
    // its key goes from ",301" to ",301,1".
    static QStringList keys(const G& grid)
    {
        QStringList out;
        for (const G::Row& row : grid.rows())
            out << row.key();
        return out;
    }
    // "number item amount debit" of every line of the opening vouchers.
    static QStringList openingLines()
    {
        QStringList out;
        CDBPack rs;
        // Input_Type 1 selects the openings and leaves out ordinary entries, which are booked with
        // 2. Sorting by line number puts the entered item before its income item.
        rs.Open(QStringLiteral("SELECT B.Voucher_No, B.Line_No, B.Item_No, B.Cash, B.IsDebit FROM Detail_Voucher B "
                               "JOIN Voucher A ON A.Voucher_No = B.Voucher_No WHERE A.Input_Type = 1 "
                               "ORDER BY B.Voucher_No, B.Line_No"));
        for (; !rs.IsEOF(); rs.MoveNext())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(rs.GetLong("Voucher_No"))
                       .arg(rs.GetString("Item_No"))
                       .arg(rs.GetDouble("Cash"), 0, 'f', 2)
                       .arg(rs.GetBool("IsDebit") ? 1 : 0);
        return out;
    }
    // An opening voucher written as the grid writes it.
    int addOpening(const CDateTime& date, const QString& item, double amount)
    {
        EntryValues values;
        values.inputType = 1;
        values.content = QStringLiteral("期初");
        // The property or debt item comes first and the income item second, the same line order in
        // which openingLines() finds the vouchers saved by the grid.
        values.itemNo[0] = item;
        values.itemNo[1] = QStringLiteral("10101");
        values.itemType[0] = GetItemType(item);
        values.itemType[1] = 1;
        values.amount1 = amount;
        VoucherHeader header;
        header.Input_Time = date;
        header.Input_Type = 1;
        header.Person_No = 1;
        QString refusal;
        return SaveVoucher(header, BuildVoucherLines(values), 0, &refusal);
    }
    // Expects that no refusal is given but leaves the result to the caller. Tests that provoke a
    // refusal or a fault call grid.Save themselves.
    bool save(G& grid, int user = 1)
    {
        QString refusal;
        const bool saved = grid.Save(QStringLiteral("10101"), user, QStringLiteral("张三"), &refusal);
        EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        return saved;
    }
};

// 307 shares the type of the cash item 301, so sorting by type puts it second, ahead of 302.
TEST_F(InitialPropertyGridTest, ABookWithoutOpeningsShowsOneBlankRowPerPropertyAndDebtLeaf)
{
    const G grid = load();
    // By type, then in the chart's order; no income, expense or branch item.
    EXPECT_EQ(keys(grid), (QStringList{",301", ",307", ",302", ",303", ",304", ",305", ",306"}));
    const G::Row& cash = grid.rows().at(0);
    // A property row has 0.00 in the property column and an empty debt cell; the debt row below
    // has it the other way round. The empty cell is the one that cannot be edited.
    EXPECT_EQ(cash.cells, (QStringList{"2024-02-10", "", "科目301", "0.00", "", "0.00", "", ""}));
    const G::Row& card = grid.rows().at(6);
    EXPECT_EQ(card.cells.at(G::PropertyColumn), QString());
    EXPECT_EQ(card.cells.at(G::DebtColumn), QStringLiteral("0.00"));
    // Filling in blank rows does not count as an edit.
    EXPECT_FALSE(grid.NeedsSaving());
}

TEST_F(InitialPropertyGridTest, StoredOpeningsComeFirstAndTheBlankRowsCarryTheLastBalance)
{
    const int bank = addVoucher(CDateTime(2024, 1, 5), 1, QStringLiteral("工资卡"), QStringLiteral("302"),
                                QStringLiteral("10101"), 800.0);
    const G grid = load();
    EXPECT_EQ(keys(grid).first(), QStringLiteral("%1,302").arg(bank));
    EXPECT_EQ(grid.rows().first().cells.mid(0, 6),
              (QStringList{"2024-01-05", "工资卡", "科目302", "800.00", "", "800.00"}));
    EXPECT_EQ(rowOf(grid, QStringLiteral("302")), 0); // no blank row for it
    // The blank rows add nothing, so the 800.00 of the bank row runs down unchanged to the last
    // one.
    EXPECT_EQ(grid.rows().last().cells.at(G::BalanceColumn), QStringLiteral("800.00"));
    // One stored row and six blank ones: the bank opening replaces its blank row instead of adding
    // an eighth.
    EXPECT_EQ(grid.rowCount(), 7);
}

struct EditRuleCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* item;
    int creator;   // 0: a blank row, else the stored voucher's creator
    bool audited;
    bool search;
    QList<int> editable; // columns
};

class InitialPropertyEditRuleTest : public InitialPropertyGridTest, public ::testing::WithParamInterface<EditRuleCase>
{
};

TEST_P(InitialPropertyEditRuleTest, OnlyTheRightCellsOfTheUsersOwnUnauditedRowsAreEditable)
{
    const EditRuleCase& c = GetParam();
    const QString item = QString::fromLatin1(c.item);
    if (c.creator != 0) {
        const int number = addOpening(CDateTime(2024, 1, 5), item, 50.0);
        // addOpening always books for person 1, so another creator and the auditor are written
        // straight into the table. This must happen before load(), which takes the rows as they
        // are at that moment.
        exec(QStringLiteral("UPDATE Voucher SET Person_No = %1, Checker_No = %2 WHERE Voucher_No = %3")
                 .arg(c.creator)
                 .arg(c.audited ? 2 : 0)
                 .arg(number));
    }
    const G grid = load();
    const int row = rowOf(grid, item);
    ASSERT_GE(row, 0);
    for (int column = 0; column < G::ColumnCount; ++column) {
        // The loop visits all columns, so the ones missing from the list are checked to be closed.
        // The colour must agree with the rule: a cell is tinted exactly when user 1 may edit it.
        const bool expected = c.editable.contains(column);
        EXPECT_EQ(grid.GridCellEditable(row, column, 1, c.search), expected) << column;
        EXPECT_EQ(grid.GetGridCellColour(row, column, 1, c.search), expected ? G::EditableColour : G::NoColour) << column;
    }
}

// Columns 0 and 1 are the date and the summary; 3 takes the amount of a property and 4 that of a
// debt, never both in one row. The last case is the first one with only the search flag set, which
// closes the whole row.
const EditRuleCase kEditRules[] = {
    {"BlankPropertyRow", "301", 0, false, false, {0, 1, 3}},
    {"BlankDebtRow", "306", 0, false, false, {0, 1, 4}},
    {"OwnStoredRow", "303", 1, false, false, {0, 1, 3}},
    {"OwnStoredDebtRow", "305", 1, false, false, {0, 1, 4}},
    {"AnotherUsersRow", "301", 2, false, false, {}},
    {"AuditedRow", "301", 1, true, false, {}},
    {"InTheSearchResult", "301", 0, false, true, {}},
};
INSTANTIATE_TEST_SUITE_P(Rows, InitialPropertyEditRuleTest, ::testing::ValuesIn(kEditRules),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InitialPropertyGridTest, TheRuleComparesTheCreatorsNumberWithTheUsers)
{
    addVoucher(CDateTime(2024, 1, 5), 1, QStringLiteral("期初"), QStringLiteral("301"), QStringLiteral("10101"), 5.0);
    // No WHERE is needed, as this is the only voucher in the book. Its row is row 0 because stored
    // openings come first.
    exec(QStringLiteral("UPDATE Voucher SET Person_No = 7"));
    const G grid = load();
    EXPECT_FALSE(grid.GridCellEditable(0, G::ContentColumn, 1, false));
    EXPECT_TRUE(grid.GridCellEditable(0, G::ContentColumn, 7, false));
}

TEST_F(InitialPropertyGridTest, DatesAndNumbersAreCheckedAndOnlyAChangedTextMarksTheCell)
{
    G grid = load();
    const int cash = rowOf(grid, QStringLiteral("301"));
    // The year comes first with four digits, and the separator may be -, / or . but not a mixture.
    // Outer blanks are ignored, and the day must exist: 2012-02-30 is refused.
    const std::pair<const char*, bool> dates[] = {
        {"2012-05-03", true}, {"2012/5/3", true},  {"2012.5.3", true},    {" 2012-12-31 ", true},
        {"2012-5/3", false},  {"03.05.2012", false}, {"2012-02-30", false}, {"2012-13-01", false},
        {"", false},          {"昨天", false},       {"12-5-3", false}};
    for (const auto& [text, valid] : dates) {
        int message = 0;
        EXPECT_EQ(grid.ValidateGridEdit(cash, G::DateColumn, QString::fromUtf8(text), &message), valid ? 1 : 0) << text;
        EXPECT_EQ(message, valid ? 0 : 177) << text;
    }
    // Signs, exponents and outer blanks pass. Grouping commas, units, empty text and the
    // non-finite "inf" and "nan" do not, so no such value can get into the balances.
    const std::pair<const char*, bool> numbers[] = {{"12.5", true},  {"-3", true},     {" 7 ", true},   {"1e3", true},
                                                    {"", false},     {"abc", false},   {"1,000", false}, {"inf", false},
                                                    {"nan", false},  {"12元", false}};
    for (const auto& [text, valid] : numbers) {
        int message = 0;
        EXPECT_EQ(grid.ValidateGridEdit(cash, G::PropertyColumn, QString::fromUtf8(text), &message), valid ? 1 : 0) << text;
        EXPECT_EQ(message, valid ? 0 : 176) << text;
    }
    // Each accepted new text above marked its cell; a fresh grid shows that the same text does not.
    grid = load();
    int message = 0;
    // Both texts equal what the cells already show, so they are accepted without a mark and the
    // key stays free of ",1".
    EXPECT_EQ(grid.ValidateGridEdit(cash, G::PropertyColumn, QStringLiteral("0.00"), &message), 1);
    EXPECT_EQ(grid.ValidateGridEdit(cash, G::DateColumn, QStringLiteral("2024-02-10"), &message), 1);
    EXPECT_EQ(grid.rows().at(cash).key(), QStringLiteral(",301"));
    EXPECT_EQ(grid.GetGridCellColour(cash, G::PropertyColumn, 1, false), G::EditableColour);
    edit(grid, QStringLiteral("301"), G::PropertyColumn, QStringLiteral("100"));
    EXPECT_EQ(grid.rows().at(cash).key(), QStringLiteral(",301,1"));
    // The mark belongs to the cell, not the row: the date beside it keeps the plain editable
    // colour.
    EXPECT_EQ(grid.GetGridCellColour(cash, G::PropertyColumn, 1, false), G::ChangedColour);
    EXPECT_EQ(grid.GetGridCellColour(cash, G::DateColumn, 1, false), G::EditableColour);
}

TEST_F(InitialPropertyGridTest, AnAmountCarriesTheBalanceToTheLastRow)
{
    G grid = load();
    // The rows are edited out of order on purpose: the last edit is in the first row, so its 1
    // must reach the balances of all the rows below.
    edit(grid, QStringLiteral("307"), G::PropertyColumn, QStringLiteral("100"));
    edit(grid, QStringLiteral("305"), G::DebtColumn, QStringLiteral("30.5"));
    edit(grid, QStringLiteral("301"), G::PropertyColumn, QStringLiteral("1"));
    QStringList balances;
    for (const G::Row& row : grid.rows())
        balances << row.cells.at(G::BalanceColumn);
    // Properties add and debts subtract: 1, then 1 + 100 = 101, unchanged down to 305, where 101 -
    // 30.5 = 70.5.
    EXPECT_EQ(balances, (QStringList{"1.00", "101.00", "101.00", "101.00", "101.00", "70.50", "70.50"}));
}

TEST_F(InitialPropertyGridTest, TheIncomeItemIsTheStoredOneThenTheDefaultThenAsked)
{
    addItem(QStringLiteral("502"), QStringLiteral("初始收入"), 1);
    addItem(QStringLiteral("503"), QStringLiteral("收入"), 0); // a branch
    addItem(QStringLiteral("50301"), QStringLiteral("其他"), 1);
    ClearItemCache();
    QList<ItemEntry> items;
    GetItemList(items);
    // The same chart without the default 502, to reach the cases where only the stored item can be
    // chosen or the user must be asked.
    QList<ItemEntry> without502;
    for (const ItemEntry& item : items)
        if (item.Item_No != QStringLiteral("502"))
            without502.append(item);
    struct Case
    {
        const char* stored;
        bool has502;
        const char* chosen;
        bool ask;
    };
    // A stored income leaf wins even when 502 exists. One that does not qualify, such as the
    // branch 503, gives way to 502; without 502 the choice is empty and ask is set.
    const Case cases[] = {
        {"10102", true, "10102", false}, {"10102", false, "10102", false}, {"", true, "502", false},
        {"20101", true, "502", false},   {"503", true, "502", false},      {"999", true, "502", false},
        {"", false, "", true},           {"301", false, "", true},
    };
    for (const Case& c : cases) {
        bool ask = false;
        EXPECT_EQ(G::ChooseInitialIncomeItem(QString::fromLatin1(c.stored), c.has502 ? items : without502, &ask),
                  QString::fromLatin1(c.chosen))
            << c.stored << c.has502;
        EXPECT_EQ(ask, c.ask) << c.stored << c.has502;
    }
}

TEST_F(InitialPropertyGridTest, SavingStoresNewRowsChangesOthersAndZeroRemovesTheVoucher)
{
    // This ordinary entry takes 202401001, so the openings start at 202401002 and their numbers
    // differ from their position among the openings.
    addVoucher(CDateTime(2024, 1, 2), 2, QStringLiteral("工资"), QStringLiteral("301"), QStringLiteral("10102"), 9.0);
    addVoucher(CDateTime(2024, 1, 5), 1, QStringLiteral("工资卡"), QStringLiteral("302"), QStringLiteral("10101"), 800.0);
    addVoucher(CDateTime(2024, 1, 9), 1, QStringLiteral("基金"), QStringLiteral("303"), QStringLiteral("10101"), 300.0);
    G grid = load();
    edit(grid, QStringLiteral("301"), G::PropertyColumn, QStringLiteral("1000"));
    edit(grid, QStringLiteral("301"), G::ContentColumn, QStringLiteral("钱包"));
    edit(grid, QStringLiteral("306"), G::DebtColumn, QStringLiteral("250.5"));
    edit(grid, QStringLiteral("306"), G::DateColumn, QStringLiteral("2024/1/20"));
    edit(grid, QStringLiteral("303"), G::PropertyColumn, QStringLiteral("450"));
    // Zero in a stored row removes its voucher 202401002, and the investment of 9 January moves
    // from 202401003 into that number.
    edit(grid, QStringLiteral("302"), G::PropertyColumn, QStringLiteral("0"));
    edit(grid, QStringLiteral("304"), G::ContentColumn, QStringLiteral("只改说明")); // zero amount: nothing stored
    ASSERT_TRUE(grid.NeedsSaving());
    ASSERT_TRUE(save(grid));

    // The bank opening is gone and its month closed up; the investment moved down into its number.
    EXPECT_EQ(book(), (QStringList{"202401001 2024-01-02 工资/2", "202401002 2024-01-09 基金/2",
                                   "202401003 2024-01-20 /2", "202402001 2024-02-10 钱包/2"}));
    // Each pair balances; property lines are debits, the debt line a credit, the income line the other side.
    EXPECT_EQ(openingLines(), (QStringList{"202401002 303 450.00 1", "202401002 10101 450.00 0",
                                           "202401003 306 250.50 0", "202401003 10101 250.50 1",
                                           "202402001 301 1000.00 1", "202402001 10101 1000.00 0"}));
    // The rows name their vouchers as the book now numbers them; the emptied row lost its creator.
    const G::Row& cash = grid.rows().at(rowOf(grid, QStringLiteral("301")));
    // The ",1" is gone after the save, and the blank row now carries the number of its new
    // voucher, the first of February.
    EXPECT_EQ(cash.key(), QStringLiteral("202402001,301"));
    EXPECT_EQ(cash.cells.at(G::CreatorColumn), QStringLiteral("张三"));
    EXPECT_EQ(grid.rows().at(rowOf(grid, QStringLiteral("303"))).key(), QStringLiteral("202401002,303"));
    EXPECT_EQ(grid.rows().at(rowOf(grid, QStringLiteral("306"))).key(), QStringLiteral("202401003,306"));
    const G::Row& emptied = grid.rows().at(rowOf(grid, QStringLiteral("302")));
    EXPECT_EQ(emptied.key(), QStringLiteral(",302"));
    EXPECT_EQ(emptied.cells.at(G::CreatorColumn), QString());
    EXPECT_FALSE(grid.NeedsSaving());
    for (int r = 0; r < grid.rowCount(); ++r)
        EXPECT_TRUE(grid.rows().at(r).marked.isEmpty()) << r;
    // A reload shows the same keys.
    QStringList reloaded = keys(load());
    QStringList shown = keys(grid);
    // Only the set of keys is compared: the saved grid keeps its row order, while a reload puts
    // the stored openings before the blank rows.
    std::sort(reloaded.begin(), reloaded.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, reloaded);
}

TEST_F(InitialPropertyGridTest, RowsSavedOutOfDateOrderKeepTheirOwnVouchersForALaterZeroOut)
{
    G grid = load();
    // Saved in row order: the cash voucher first, then the earlier bank one pushes it up.
    edit(grid, QStringLiteral("301"), G::DateColumn, QStringLiteral("2024-01-20"));
    edit(grid, QStringLiteral("301"), G::PropertyColumn, QStringLiteral("100"));
    edit(grid, QStringLiteral("302"), G::DateColumn, QStringLiteral("2024-01-05"));
    edit(grid, QStringLiteral("302"), G::PropertyColumn, QStringLiteral("200"));
    ASSERT_TRUE(save(grid));
    // The cash voucher was 202401001 when it was written and became 202401002 once the bank
    // voucher of 5 January went in before it. A row still holding the first number would now point
    // at the bank's voucher.
    EXPECT_EQ(grid.rows().at(rowOf(grid, QStringLiteral("301"))).key(), QStringLiteral("202401002,301"));
    EXPECT_EQ(grid.rows().at(rowOf(grid, QStringLiteral("302"))).key(), QStringLiteral("202401001,302"));

    // Zeroing the cash row is the real test of its key: with the wrong number it would remove the
    // bank opening.
    edit(grid, QStringLiteral("301"), G::PropertyColumn, QStringLiteral("0"));
    ASSERT_TRUE(save(grid));
    EXPECT_EQ(openingLines(), (QStringList{"202401001 302 200.00 1", "202401001 10101 200.00 0"}));

    // And a change of the bank row changes its own voucher.
    edit(grid, QStringLiteral("302"), G::PropertyColumn, QStringLiteral("210"));
    ASSERT_TRUE(save(grid));
    EXPECT_EQ(openingLines(), (QStringList{"202401001 302 210.00 1", "202401001 10101 210.00 0"}));
}

TEST_F(InitialPropertyGridTest, AStaleKeyIsRefusedWithoutTouchingTheBook)
{
    const int bank = addVoucher(CDateTime(2024, 1, 5), 1, QStringLiteral("工资卡"), QStringLiteral("302"),
                                QStringLiteral("10101"), 800.0);
    G grid = load();
    edit(grid, QStringLiteral("302"), G::PropertyColumn, QStringLiteral("0"));
    // Someone books an earlier entry: the number of the row's key now belongs to it.
    addVoucher(CDateTime(2024, 1, 1), 2, QStringLiteral("红包"), QStringLiteral("301"), QStringLiteral("10102"), 5.0);
    // Taken after the second entry, so the comparison shows what the refused save did and nothing
    // else.
    const QStringList before = book();
    QString refusal;
    EXPECT_FALSE(grid.Save(QStringLiteral("10101"), 1, QStringLiteral("张三"), &refusal));
    EXPECT_EQ(refusal, VoucherStoreText::VoucherGone());
    EXPECT_EQ(book(), before);
    // The row keeps its old number and its mark, so the edit is not lost by the refusal.
    EXPECT_EQ(grid.rows().at(0).key(), QStringLiteral("%1,302,1").arg(bank));
}

TEST_F(InitialPropertyGridTest, ARenumberedBookKeepsTheChangedRowsOnTheirVouchers)
{
    // The later date is booked first: the fund starts as 202401001 and becomes 202401002 when the
    // bank opening of 5 January is added.
    addVoucher(CDateTime(2024, 1, 9), 1, QStringLiteral("基金"), QStringLiteral("303"), QStringLiteral("10101"), 300.0);
    addVoucher(CDateTime(2024, 1, 5), 1, QStringLiteral("工资卡"), QStringLiteral("302"), QStringLiteral("10101"), 800.0);
    G grid = load();
    edit(grid, QStringLiteral("303"), G::PropertyColumn, QStringLiteral("0"));
    edit(grid, QStringLiteral("301"), G::PropertyColumn, QStringLiteral("40"));
    EXPECT_EQ(grid.rows().at(rowOf(grid, QStringLiteral("303"))).key(), QStringLiteral("202401002,303,1"));

    // An entry booked meanwhile before both openings shifts their numbers.
    addVoucher(CDateTime(2024, 1, 1), 2, QStringLiteral("红包"), QStringLiteral("301"), QStringLiteral("10102"), 5.0);
    G fresh = load();
    // Edits must follow the voucher, not the number. The zero was entered under 202401002, which
    // in the fresh grid is the bank opening; the fund is now 202401003.
    grid.KeepEditsOn(fresh);
    EXPECT_EQ(fresh.rows().at(rowOf(fresh, QStringLiteral("303"))).key(), QStringLiteral("202401003,303,1"));
    EXPECT_EQ(fresh.rows().at(rowOf(fresh, QStringLiteral("302"))).key(), QStringLiteral("202401002,302"));
    const G::Row& cash = fresh.rows().at(rowOf(fresh, QStringLiteral("301")));
    EXPECT_EQ(cash.key(), QStringLiteral(",301,1"));
    EXPECT_EQ(cash.cells.at(G::PropertyColumn), QStringLiteral("40.00"));
    EXPECT_TRUE(cash.marked.contains(G::PropertyColumn));
    // The balance is worked out anew with the kept edits: 800 for the bank, 0 for the zeroed fund
    // and 40 in cash.
    EXPECT_EQ(fresh.rows().last().cells.at(G::BalanceColumn), QStringLiteral("840.00"));

    ASSERT_TRUE(save(fresh));
    EXPECT_EQ(openingLines(), (QStringList{"202401002 302 800.00 1", "202401002 10101 800.00 0",
                                           "202402001 301 40.00 1", "202402001 10101 40.00 0"}));
}

// Reopens the database through the failing file layer, or back on the real one.
void reopen(bool faulty)
{
    // The file layer is chosen while the database is closed, because it takes effect when the
    // database is opened. An empty name selects the real one.
    FaultyVfs::reset();
    CloseDatabase();
    SetDatabaseVfsForTesting(faulty ? FaultyVfs::name() : QByteArray());
    ASSERT_TRUE(OpenDatabase(0));
}

TEST_F(InitialPropertyGridTest, AFaultInAnyWriteOfASaveLeavesEveryOpeningVoucherAsItWas)
{
    addVoucher(CDateTime(2024, 1, 5), 1, QStringLiteral("工资卡"), QStringLiteral("302"), QStringLiteral("10101"), 800.0);
    addVoucher(CDateTime(2024, 1, 9), 1, QStringLiteral("基金"), QStringLiteral("303"), QStringLiteral("10101"), 300.0);
    const QStringList lines = openingLines();
    const QStringList vouchers = book();
    int failures = 0;
    // Each round lets the fault strike one step later, until a save gets through without meeting
    // it. A failed round must leave the book unchanged, which also gives the next round the same
    // starting point.
    for (int n = 1;; ++n) {
        reopen(true);
        G grid = load();
        edit(grid, QStringLiteral("302"), G::PropertyColumn, QStringLiteral("0"));
        edit(grid, QStringLiteral("303"), G::PropertyColumn, QStringLiteral("333"));
        // Dated before both stored openings, so the save has to renumber as well as remove, change
        // and add vouchers.
        edit(grid, QStringLiteral("301"), G::DateColumn, QStringLiteral("2024-01-01"));
        edit(grid, QStringLiteral("301"), G::PropertyColumn, QStringLiteral("10"));
        const QStringList keysBefore = keys(grid);
        // Armed only after loading and editing, so that the count starts with the save.
        FaultyVfs::failFrom(n);
        QString refusal;
        const bool saved = grid.Save(QStringLiteral("10101"), 1, QStringLiteral("张三"), &refusal);
        // Must be read before the reopening below, which begins by resetting the fault layer.
        const bool failed = FaultyVfs::hasFailed();
        reopen(false);
        // The fixture fails a test on any data-layer message, and the ones caused by the fault are
        // expected here.
        messages.clear();
        if (!failed) {
            EXPECT_TRUE(saved) << n;
            break;
        }
        ++failures;
        EXPECT_FALSE(saved) << n;
        EXPECT_EQ(openingLines(), lines) << n;
        EXPECT_EQ(book(), vouchers) << n;
        // The rows keep their keys and edits, so the save can be tried again.
        EXPECT_EQ(keys(grid), keysBefore) << n;
        // Ends the test if the fault still strikes after 200 rounds, instead of looping forever.
        ASSERT_LT(n, 200);
    }
    // Without at least one failed round the loop would have proved nothing about faults.
    EXPECT_GT(failures, 0);
    // The cash voucher of 1 January comes first, the bank opening is removed, and the fund takes
    // 202401002 with its new amount.
    EXPECT_EQ(openingLines(), (QStringList{"202401001 301 10.00 1", "202401001 10101 10.00 0", "202401002 303 333.00 1",
                                           "202401002 10101 333.00 0"}));
}

} // namespace
