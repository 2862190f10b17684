/*
 * Stores plans straight in Chargeup_Plan and Detail_Plan and reads back what runs booked, as text
 * that a test can compare in one go. SetUp has to run first, because addPlan looks up the type of
 * the items that a plan names. The PlanID from addPlan is the key for lastChargeup and vouchersOf,
 * while linesOf takes a voucher number. The readers query the database anew on each call, so they
 * show what a run has just written.
 */
#include "PlanBook.h"

#include "bookkeeping/ItemCache.h"
#include "foundation/db/DBPack.h"

void PlanBookTest::SetUp()
{
    BookDatabaseTest::SetUp();
    addItemOfEveryType();
    addItem(QStringLiteral("503"), QStringLiteral("其他"), 0);
    addItem(QStringLiteral("50399"), QStringLiteral("信用卡利息"), 2);
}

int PlanBookTest::addPlan(const PlanSpec& spec)
{
    EntryValues entry;
    entry.inputType = spec.inputType;
    entry.content = spec.content;
    const QString items[3] = {spec.item1, spec.item2, spec.item3};
    for (int i = 0; i < 3; ++i) {
        entry.itemNo[i] = items[i];
        // An empty item gets type 0 without a lookup; the default spec leaves item3 empty, so
        // itemType[2] is 0.
        entry.itemType[i] = items[i].isEmpty() ? 0 : GetItemType(items[i]);
    }
    entry.amount1 = spec.amount1;
    entry.amount2 = spec.amount2;
    EXPECT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Chargeup_Plan (YYear, MMonth, DDay, Week, Chargeup_Type, State, "
                                          "Last_Chargeup, Input_Type, DepositCode, Person_No) VALUES (%d, %d, %d, %d, "
                                          "%d, %d, %s, %d, %d, %d)"),
                           {SqlArg::Int(spec.year), SqlArg::Int(spec.month), SqlArg::Int(spec.day),
                            SqlArg::Int(spec.week), SqlArg::Int(spec.chargeupType), SqlArg::Int(spec.state),
                            SqlArg::Date(spec.last), SqlArg::Int(spec.inputType), SqlArg::Int(spec.depositCode),
                            SqlArg::Int(spec.person)}));
    // The row just inserted is taken to have the highest PlanID, so no other plan may be added
    // between the INSERT and this query.
    const int planId = count(QStringLiteral("SELECT MAX(PlanID) AS n FROM Chargeup_Plan"));
    for (const VoucherLine& line : BuildPlanLines(entry)) {
        EXPECT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Detail_Plan (PlanID, Line_No, Content, Cash, Item_No, IsDebit) "
                                              "VALUES (%d, %d, %s, %.2f, %s, %d)"),
                               {SqlArg::Int(planId), SqlArg::Int(line.index), SqlArg::Text(line.content),
                                SqlArg::Amount(line.cash), SqlArg::Text(line.itemNo), SqlArg::Flag(line.isDebit)}));
    }
    return planId;
}

CDateTime PlanBookTest::lastChargeup(int planId)
{
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT Last_Chargeup FROM Chargeup_Plan WHERE PlanID = %d"), {SqlArg::Int(planId)});
    return rs.IsEOF() ? CDateTime::Invalid() : rs.GetDate("Last_Chargeup");
}

QStringList PlanBookTest::vouchersOf(int planId)
{
    QStringList rows;
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT A.Input_Time, B.Content FROM Voucher A JOIN Detail_Voucher B ON B.Voucher_No = "
                           "A.Voucher_No AND B.Line_No = 0 WHERE A.PlanID = %d ORDER BY A.Voucher_No"),
            {SqlArg::Int(planId)});
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.append(rs.GetDate("Input_Time").ToIsoDate() + QLatin1Char(' ') + rs.GetString("Content"));
    return rows;
}

QStringList PlanBookTest::linesOf(int voucherNo)
{
    QStringList rows;
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT * FROM Detail_Voucher WHERE Voucher_No = %d ORDER BY Line_No"), {SqlArg::Int(voucherNo)});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // A debit of 100 on item 20101 reads "0 20101 100.00 D" and then the content. The content
        // goes in last, because a later arg call would replace a %1 inside it.
        rows.append(QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(rs.GetShort("Line_No"))
                        .arg(rs.GetString("Item_No"))
                        .arg(QString::asprintf("%.2f", rs.GetDouble("Cash")))
                        .arg(rs.GetBool("IsDebit") ? QStringLiteral("D") : QStringLiteral("C"))
                        .arg(rs.GetString("Content")));
    }
    return rows;
}

int PlanBookTest::count(const QString& sql)
{
    CDBPack rs;
    // -1 keeps a failed query or an empty result apart from a true count of 0.
    if (!rs.Open(sql) || rs.IsEOF())
        return -1;
    return int(rs.GetFieldValue("n").toLongLong());
}
