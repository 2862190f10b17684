// The upgrade ladder on fixture databases: the version codec, which rungs run, the schema
// step, the conversions, a rung that fails, and running it all twice.
#include "UpgradeFixture.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/db/SchemaSync.h"
#include "shell/DatabaseUpgrade.h"
#include "shell/EntryConversion.h"
#include "support/FaultyVfs.h"

#include <gtest/gtest.h>

namespace {

using Outcome = DatabaseUpgrade::Outcome;
// Handed to every Run in place of the current time, so results do not depend on the day and two
// runs can be compared.
const CDateTime kNow(2012, 12, 15, 9, 30, 0);

// ---- The version codec ----

struct CodecCase
{
    const char* name;
    double version;
    // The whole part times 65536 plus the two decimals as a number: 5.15 is 5 * 65536 + 15 =
    // 327695.
    qint32 stored;
    // The version as a whole number, 515 for 5.15, which can be compared exactly where doubles
    // cannot.
    int hundredths;
};

class VersionCodecTest : public ::testing::TestWithParam<CodecCase>
{
};

TEST_P(VersionCodecTest, EncodesAndReadsBack)
{
    const CodecCase& c = GetParam();
    EXPECT_EQ(DatabaseUpgrade::EncodeVersion(c.version), c.stored);
    EXPECT_EQ(DatabaseUpgrade::ToHundredths(DatabaseUpgrade::DecodeVersion(c.stored)), c.hundredths);
    EXPECT_NEAR(DatabaseUpgrade::DecodeVersion(c.stored), c.hundredths / 100.0, 1e-9);
}

// The decimals count as hundredths, so 4.1 stores 10, not 1. Cutting 409.99... off instead of
// rounding it would store 9.
INSTANTIATE_TEST_SUITE_P(Versions, VersionCodecTest,
                         ::testing::Values(CodecCase{"v5_15", 5.15, 5 * 65536 + 15, 515},
                                           CodecCase{"v2_02", 2.02, 2 * 65536 + 2, 202},
                                           CodecCase{"v3_12", 3.12, 3 * 65536 + 12, 312},
                                           // 4.1 is 4.0999... as a double and must stay 4.10
                                           CodecCase{"v4_1", 4.1, 4 * 65536 + 10, 410},
                                           CodecCase{"v0", 0.0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Which rungs run ----

struct LadderCase
{
    const char* name;
    // In hundredths, as are the rungs: 310 is version 3.1.
    int databaseVersion;
    Outcome outcome;
    // The rungs finished, lowest first. One runs when its number is above the version found in the
    // database.
    QList<int> rungs;
};

// Takes WithParamInterface rather than TestWithParam, because UpgradeTest already is a test
// fixture and a second Test base would clash.
class LadderTest : public UpgradeTest, public ::testing::WithParamInterface<LadderCase>
{
};

TEST_P(LadderTest, RunsTheRungsAboveTheDatabase)
{
    const LadderCase& c = GetParam();
    setVersion(c.databaseVersion);
    DatabaseUpgrade upgrade(host, false, 5.15);
    EXPECT_EQ(upgrade.Run(kNow), c.outcome);
    EXPECT_EQ(upgrade.FinishedRungs(), c.rungs);
    // Only an upgrade writes the version row.
    EXPECT_EQ(storedVersion(), c.outcome == Outcome::Upgraded ? 515 : c.databaseVersion);
    EXPECT_EQ(DatabaseUpgrade::IsUsable(c.outcome), c.outcome != Outcome::Newer);
}

// The database's own version is not run again: from 310 the first rung is 312. A newer database
// runs none and keeps its version.
INSTANTIATE_TEST_SUITE_P(
    Versions, LadderTest,
    ::testing::Values(LadderCase{"SameVersion", 515, Outcome::Current, {}},
                      LadderCase{"From3_1", 310, Outcome::Upgraded, {312, 320, 330, 336, 350, 410, 500}},
                      LadderCase{"FromZero", 0, Outcome::Upgraded,
                                 {202, 215, 217, 218, 300, 310, 312, 320, 330, 336, 350, 410, 500}},
                      LadderCase{"Newer5_20", 520, Outcome::Newer, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeTest, VersionRowDecidesWhetherTheDatabaseIsUsed)
{
    PlainMessageRecorder messages;
    // Four states of the version row in turn, each building on the last: a text, a plain 5.15
    // where the packed whole number belongs, no row, and no table. Only the missing row counts as
    // NoVersion; the others are Unreadable.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE DB_Version SET Ver_DB = 'abc'")));
    EXPECT_EQ(DatabaseUpgrade(host, false, 5.15).Run(kNow), Outcome::Unreadable);
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE DB_Version SET Ver_DB = 5.15")));
    EXPECT_EQ(DatabaseUpgrade(host, false, 5.15).Run(kNow), Outcome::Unreadable);
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM DB_Version")));
    EXPECT_EQ(DatabaseUpgrade(host, false, 5.15).Run(kNow), Outcome::NoVersion);
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE DB_Version")));
    EXPECT_EQ(DatabaseUpgrade(host, false, 5.15).Run(kNow), Outcome::Unreadable);
    EXPECT_FALSE(DatabaseUpgrade::IsUsable(Outcome::Unreadable));
    // A database without a version row may still be used, one whose version cannot be read may
    // not.
    EXPECT_TRUE(DatabaseUpgrade::IsUsable(Outcome::NoVersion));
}

// ---- The schema step ----

TEST_F(UpgradeTest, DatabaseOfThisVersionGetsTablesAddedSinceItWasMade)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE Chargeup_Plan_Done")));
    setVersion(515);
    // No rung runs, but the schema step does, so a newly added table reaches databases that
    // already carry the current version.
    EXPECT_EQ(DatabaseUpgrade(host, false, 5.15).Run(kNow), Outcome::Current);
    EXPECT_TRUE(SchemaSync::ReadTables().contains(QStringLiteral("Chargeup_Plan_Done")));
    EXPECT_EQ(storedVersion(), 515);
}


TEST_F(UpgradeTest, SchemaStepMakesWhatIsMissingAndKeepsTheRows)
{
    // Entered before the table is rebuilt below, so that there is a row which has to survive both
    // the rebuild and the new column.
    addVoucher(200605001, 2, {{"10201", 100.0}, {"501", 100.0}});
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE NoteBook_Class")));
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP INDEX Detail_Plan_Item")));
    // Vouchers as an older release kept them: no deposit code, no indexes.
    for (const char* sql : {"ALTER TABLE Voucher RENAME TO Voucher_Old",
                            "CREATE TABLE Voucher (Voucher_No INTEGER PRIMARY KEY, Input_Time DATETIME NOT NULL, "
                            "Input_Type SMALLINT NOT NULL, Person_No INTEGER NOT NULL, Checker_No INTEGER NOT NULL "
                            "DEFAULT 0, PlanID INTEGER NOT NULL DEFAULT 0)",
                            "INSERT INTO Voucher SELECT Voucher_No, Input_Time, Input_Type, Person_No, Checker_No, "
                            "PlanID FROM Voucher_Old",
                            "DROP TABLE Voucher_Old", "DROP TABLE Goods",
                            "CREATE TABLE Goods (Goods_No INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT NOT NULL)"})
        ASSERT_TRUE(ExecuteSql(QString::fromUtf8(sql)));
    // Leaves just rung 500 to run. It fills NoteBook_Class, which was dropped above, so the schema
    // step has to create the table first.
    setVersion(410);

    EXPECT_EQ(DatabaseUpgrade(host, false, 5.15).Run(kNow), Outcome::Upgraded);

    EXPECT_TRUE(SchemaSync::ReadTables().contains(QStringLiteral("NoteBook_Class")));
    const auto names = [](const QString& table) {
        QStringList names;
        for (const SchemaSync::Column& column : SchemaSync::ReadColumns(table))
            names.append(column.name);
        return names;
    };
    EXPECT_TRUE(names(QStringLiteral("Voucher")).contains(QStringLiteral("DepositCode")));
    EXPECT_TRUE(names(QStringLiteral("Goods")).contains(QStringLiteral("Remark")));
    CDBPack rs;
    // Detail_Plan_Item was dropped by name, and the three Voucher indexes went with the old table,
    // as SQLite drops a table's indexes with it. Names are unique in sqlite_master, so a count of
    // 4 means that each one exists again.
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM sqlite_master WHERE name IN "
                                       "('Detail_Plan_Item', 'Voucher_Input_Time', 'Voucher_Person', 'Voucher_Input_Type')")));
    EXPECT_EQ(rs.GetFieldValue("N").toInt(), 4);
    // The old voucher got the new column's default.
    CDBPack voucher;
    ASSERT_TRUE(voucher.Open(QStringLiteral("SELECT DepositCode FROM Voucher WHERE Voucher_No = 200605001")));
    // Checks that the voucher itself survived before its new column is read.
    ASSERT_FALSE(voucher.IsEOF());
    EXPECT_EQ(voucher.GetLong("DepositCode"), 0);
    // Rung 5.0 filled the new category table.
    CDBPack classes;
    ASSERT_TRUE(classes.Open(QStringLiteral("SELECT COUNT(*) AS N FROM NoteBook_Class")));
    // The schema step makes the table empty, so the seven rows come from the rung.
    EXPECT_EQ(classes.GetFieldValue("N").toInt(), 7);
}

TEST(SchemaSyncTest, RefusesAScriptThatDoesNotRun)
{
    // The first statement is good and the second is misspelled; one bad statement makes the whole
    // script invalid.
    const SchemaSync broken(QStringLiteral("CREATE TABLE A (x INTEGER); CREATE TABL B"));
    EXPECT_FALSE(broken.isValid());
    const SchemaSync schema(ReadDatabaseScript(QStringLiteral("schema.sql")));
    // The real script must load, or the schema step would have nothing to compare a database with.
    ASSERT_TRUE(schema.isValid()) << schema.error().toStdString();
    EXPECT_FALSE(schema.tables().isEmpty());
    EXPECT_FALSE(schema.indexes().isEmpty());
}

// ---- The conversions ----

struct TransferCase
{
    const char* name;
    // Item numbers of the entry's first and second line. Their order matters: swapping bank and
    // cash turns 40 into 41.
    const char* first;
    const char* second;
    int newType; // 4: left as it was
};

class TransferTest : public UpgradeTest, public ::testing::WithParamInterface<TransferCase>
{
};

// Items of the new database: 101 cash (3), 10201 and 10202 bank (4), 501 income (1).
TEST_P(TransferTest, SplitsFundTransfersByTheItemTypes)
{
    const TransferCase& c = GetParam();
    // The voucher and the plan below get the same pair of items but different descriptions, so a
    // line copied from the wrong entry would show.
    addVoucher(200605001, 4, {{c.first, 300.0, "取钱"}, {c.second, 300.0, "从银行取"}});
    addPlan(7, 4, {{c.first, 50.0}, {c.second, 50.0, "每月"}});
    // Below the conversion rungs, so they run on the entries just added.
    setVersion(312);

    ASSERT_EQ(DatabaseUpgrade(host, false, 5.15).Run(kNow), Outcome::Upgraded);

    EXPECT_EQ(inputTypeOf(200605001), c.newType);
    // With true the number is looked up among the plans instead of the vouchers.
    EXPECT_EQ(inputTypeOf(7, true), c.newType);
    // Only a withdrawal gets the interest line, with the second line's description.
    EXPECT_EQ(thirdLine(200605001), c.newType == 41 ? QStringLiteral("501|0|从银行取|0") : QString());
    // The added line holds the income item 501, a zero amount and the description of the second
    // line. An empty text means the entry has no third line.
    EXPECT_EQ(thirdLine(7, true), c.newType == 41 ? QStringLiteral("501|0|每月|0") : QString());
    // One question covers the voucher and the plan together. It is asked even for the pair that
    // stays unconverted, as that one is a transfer too.
    EXPECT_EQ(host.asked, 1);
    // Remains -1 because every item here has a type. 10301 is neither cash nor bank, but that does
    // not count as an entry left behind.
    EXPECT_EQ(host.toldLeft, -1);
}

// The rule looks at the types of both items in order: 10201 then 101 is (4, 3) and gives 40. 10301
// fits no pair, so its entry keeps type 4.
INSTANTIATE_TEST_SUITE_P(ItemTypes, TransferTest,
                         ::testing::Values(TransferCase{"BankToCashIsDeposit", "10201", "101", 40},
                                           TransferCase{"CashToBankIsWithdrawal", "101", "10201", 41},
                                           TransferCase{"CashToCashIsCashTransfer", "101", "101", 42},
                                           TransferCase{"BankToBankIsBankTransfer", "10201", "10202", 43},
                                           TransferCase{"OtherPairStays", "10301", "101", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeTest, EntriesOnItemsWithoutTypeAreLeftAndCounted)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES ('106', '未分类', 0)")));
    // Three entries: a transfer on the untyped item 106, a normal transfer, and an entry of type 8
    // that also uses 106.
    addVoucher(200605001, 4, {{"106", 10.0}, {"101", 10.0}});
    addVoucher(200605002, 4, {{"10201", 10.0}, {"101", 10.0}});
    addVoucher(200605003, 8, {{"106", 10.0}, {"101", 10.0}});
    setVersion(312);

    ASSERT_EQ(DatabaseUpgrade(host, false, 5.15).Run(kNow), Outcome::Upgraded);

    EXPECT_EQ(inputTypeOf(200605001), 4);
    EXPECT_EQ(inputTypeOf(200605002), 40);
    EXPECT_EQ(inputTypeOf(200605003), 8);
    // Counts the first and the third voucher, so entries of type 8 on an untyped item are counted
    // along with transfers.
    EXPECT_EQ(host.toldLeft, 2);
}

TEST_F(UpgradeTest, NoInterestQuestionWithoutTransfers)
{
    setVersion(312);
    ASSERT_EQ(DatabaseUpgrade(host, false, 5.15).Run(kNow), Outcome::Upgraded);
    // The interest question depends on there being transfers to convert; the review is called once
    // in either case.
    EXPECT_EQ(host.asked, 0);
    EXPECT_EQ(host.reviewed, 1);
}

TEST_F(UpgradeTest, CreditCardRepaymentsGetTheInterestLine)
{
    // REPLACE because the fixture may already hold an item 202; what matters is that its type is
    // 8.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT OR REPLACE INTO Item (Item_No, Item_Name, ItemType) VALUES ('202', '信用卡', 8)")));
    addVoucher(200605001, 8, {{"202", 800.0}, {"10201", 800.0, "还款"}});
    addVoucher(200605002, 8, {{"201", 800.0}, {"101", 800.0, "还借款"}}); // a loan, not a card
    addPlan(3, 8, {{"202", 100.0}, {"101", 100.0, "每月还款"}});
    // Past the rungs up to 350, so just 410 and 500 run and the change must come from one of them.
    setVersion(350);

    ASSERT_EQ(DatabaseUpgrade(host, false, 5.15).Run(kNow), Outcome::Upgraded);

    EXPECT_EQ(host.reviewed, 1);
    EXPECT_EQ(inputTypeOf(200605001), 13);
    // The interest line goes on item 50399 with a zero amount and takes its description from the
    // second line, here 还款.
    EXPECT_EQ(thirdLine(200605001), QStringLiteral("50399|0|还款|0"));
    EXPECT_EQ(inputTypeOf(3, true), 13);
    EXPECT_EQ(thirdLine(3, true), QStringLiteral("50399|0|每月还款|0"));
    // Item 201 does not have the card's type, so the entry keeps type 8 and gets no third line.
    EXPECT_EQ(inputTypeOf(200605002), 8);
    EXPECT_EQ(thirdLine(200605002), QString());
}

TEST_F(UpgradeTest, InvestmentSalesWithEqualAmountsGetTheIncomeLine)
{
    // The first income item's chain: 501, then its child 50101; 502 ends the walk.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES ('50101', '基本工资', 1), ('5010101', '月薪', 1), ('50102', '奖金', 1)")));
    // Three sales: equal amounts without an income line, a gain of 20 that already has its line,
    // and 480 against 500 without one. The first alone is to be completed.
    addVoucher(200605001, 10, {{"101", 500.0, "卖出基金"}, {"10301", 500.0}});
    addVoucher(200605002, 10, {{"101", 520.0}, {"10301", 500.0}, {"501", 20.0}});
    addVoucher(200605003, 10, {{"101", 480.0}, {"10301", 500.0}});
    setVersion(320);

    ASSERT_EQ(DatabaseUpgrade(host, false, 5.15).Run(kNow), Outcome::Upgraded);

    // The walk takes the first child at each level, 501, 50101, 5010101, and uses the last one it
    // reaches. 50102 is a second child and is passed over.
    EXPECT_EQ(thirdLine(200605001), QStringLiteral("5010101|0|卖出基金|1"));
    // 摘要 is the description addVoucher gives a line when none is passed; the existing income line
    // comes through unchanged.
    EXPECT_EQ(thirdLine(200605002), QStringLiteral("501|20|摘要|0")); // kept
    // Unequal amounts without an income line are left as they are.
    EXPECT_EQ(thirdLine(200605003), QString());
}

TEST(ConversionRulesTest, TransferTypes)
{
    EXPECT_EQ(EntryConversion::TransferTypeOf(4, 3), 40);
    EXPECT_EQ(EntryConversion::TransferTypeOf(3, 4), 41);
    EXPECT_EQ(EntryConversion::TransferTypeOf(3, 3), 42);
    EXPECT_EQ(EntryConversion::TransferTypeOf(4, 4), 43);
    // 0 means that the pair is not made of cash and bank items, and the entry then keeps its type.
    EXPECT_EQ(EntryConversion::TransferTypeOf(3, 5), 0);
    EXPECT_EQ(EntryConversion::TransferTypeOf(0, 4), 0);
}

// ---- Whole ladder ----

class WholeLadderTest : public UpgradeTest
{
protected:
    // Gives each conversion something to work on: a transfer, a card repayment and an investment
    // sale, with plans for the first two. The helper returns void because ASSERT_TRUE needs that;
    // a failure leaves the helper but not the calling test.
    void addOldData()
    {
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT OR REPLACE INTO Item (Item_No, Item_Name, ItemType) VALUES ('202', '信用卡', 8)")));
        addVoucher(200605001, 4, {{"101", 300.0}, {"10201", 300.0}});
        addVoucher(200605002, 8, {{"202", 80.0}, {"101", 80.0}});
        addVoucher(200605003, 10, {{"101", 500.0}, {"10301", 500.0}});
        addPlan(1, 4, {{"10201", 10.0}, {"101", 10.0}});
        addPlan(2, 8, {{"202", 10.0}, {"101", 10.0}});
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Event (Person_No, Content, MMonth, DDay) VALUES (1, '生日', 5, 1)")));
    }
};

TEST_F(WholeLadderTest, RunningTheLadderTwiceChangesNothingTheSecondTime)
{
    addOldData();
    setVersion(0);
    ASSERT_EQ(DatabaseUpgrade(host, false, 5.15).Run(kNow), Outcome::Upgraded);
    // Taken after the first run, so it already holds the converted types and the added lines.
    const QString once = contents();
    // As if the version row had not been written: every rung again.
    setVersion(0);
    ASSERT_EQ(DatabaseUpgrade(host, false, 5.15).Run(kNow), Outcome::Upgraded);
    // Entries that are already converted must not be picked up again, or a voucher would gain a
    // second interest line.
    EXPECT_EQ(contents(), once);
    // Without these checks two runs that did nothing at all would pass as well.
    EXPECT_EQ(inputTypeOf(200605001), 41);
    EXPECT_EQ(inputTypeOf(200605002), 13);
    EXPECT_FALSE(thirdLine(200605003).isEmpty());
}

TEST_F(WholeLadderTest, AFailingRungIsUndoneAndTheVersionKeepsTheLastFinishedOne)
{
    addOldData();
    setVersion(312);
    // What the ladder leaves after rung 3.5.
    ASSERT_EQ(DatabaseUpgrade(host, false, 3.5).Run(kNow), Outcome::Upgraded);
    // The state a failed rung 4.1 has to fall back to.
    const QString after35 = contents();
    // Rungs 320 to 350 now run again over data they have already converted. This works because
    // repeating a rung changes nothing, so the result can still be compared with after35.
    setVersion(312);
    // SQLite picks the file layer when it opens a database, so the data layer is reset and the
    // faulty layer named before OpenDatabase.
    ResetDataLayerForTesting();
    SetDatabaseVfsForTesting(FaultyVfs::name());
    ASSERT_TRUE(OpenDatabase(0));

    // Rung 4.1's question comes first; the disk fails from its transaction on.
    host.onReview = [] { FaultyVfs::failFrom(1); };
    PlainMessageRecorder messages;
    DatabaseUpgrade upgrade(host, false, 5.15);
    const Outcome outcome = upgrade.Run(kNow);
    // Faults are switched off before anything is checked, as reopening below has to read the disk
    // again.
    FaultyVfs::reset();
    EXPECT_EQ(outcome, Outcome::Failed);
    // Rung 410 fails and 500 is not tried: the ladder stops at the first failure.
    EXPECT_EQ(upgrade.FinishedRungs(), (QList<int>{320, 330, 336, 350}));
    EXPECT_FALSE(messages.texts().isEmpty());

    // Reopened as after a crash: the data as after rung 3.5.
    CloseDatabase();
    ASSERT_TRUE(OpenDatabase(0));
    // Not 312 and not 515: each finished rung leaves its own version behind, so the next start
    // goes on from 350.
    EXPECT_EQ(storedVersion(), 350);
    EXPECT_EQ(contents(), after35);
    CDBPack check;
    // SQLite answers with a single row "ok" when it finds no damage in the file.
    ASSERT_TRUE(check.Open(QStringLiteral("PRAGMA integrity_check")));
    EXPECT_EQ(check.GetString("integrity_check"), QStringLiteral("ok"));
}

} // namespace
