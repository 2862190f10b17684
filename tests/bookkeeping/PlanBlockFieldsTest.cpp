/*
 * Checks how a bookkeeping plan is shown as labelled fields and how entries booked from plans are
 * listed. The field tests build a plan in memory and pass a fixed current time, from which the due
 * dates follow. The records test stores plans, lets CExecuteCP book them and reads back the rows
 * of one ledger view.
 */
#include "PlanBook.h"

#include "bookkeeping/PlanBlockFields.h"
#include "bookkeeping/PlanRecords.h"
#include "bookkeeping/CExecuteCP.h"

namespace {

class PlanBlockFieldsTest : public PlanBookTest
{
protected:
    // The plan is due on the 15th and was last run on 1 March 2012. All three items are filled
    // whatever the type, so the entry type alone decides which of them are shown.
    ChargeupPlan plan(int inputType, double amount2 = 0.0, int depositCode = 0)
    {
        ChargeupPlan p;
        p.DDay = 15;
        p.Last_Chargeup = CDateTime(2012, 3, 1);
        p.Input_Type = inputType;
        p.Content = QStringLiteral("<M>月<D>");
        p.item[0] = QStringLiteral("301");
        p.item[1] = QStringLiteral("302");
        p.item[2] = QStringLiteral("10101");
        p.amount1 = 10.0;
        p.amount2 = amount2;
        p.DepositCode = depositCode;
        return p;
    }
    static QStringList values(const QList<PlanField>& fields)
    {
        QStringList list;
        for (const PlanField& field : fields)
            list.append(field.value);
        return list;
    }
};

TEST_F(PlanBlockFieldsTest, FieldsFollowTheEntryType)
{
    const CDateTime now(2012, 5, 20, 8, 0, 0);
    const QList<PlanField> income = GetPlanBlockFields(plan(2), now);
    EXPECT_EQ(income.size(), 6);
    // Three due dates on one line, the description expanded for the first.
    EXPECT_EQ(values(income).mid(1, 2), (QStringList{"2012-03-15、2012-04-15、2012-05-15", "3月月15日"}));
    EXPECT_EQ(income[0].label, QStringLiteral("记账类型："));
    EXPECT_EQ(income[3].value, QStringLiteral("科目301"));
    EXPECT_EQ(income[5].value, QStringLiteral("10.00"));

    const QList<PlanField> deposit = GetPlanBlockFields(plan(40, 0.0, 12), now);
    ASSERT_EQ(deposit.size(), 7);
    EXPECT_EQ(deposit[6].label, QStringLiteral("存款类型"));
    EXPECT_EQ(deposit[6].value, QStringLiteral("一年定期"));

    // Type 41 shows two fields more than type 2, the third item and the second amount; type 40
    // above adds only its deposit term.
    const QList<PlanField> withdraw = GetPlanBlockFields(plan(41, 2.5), now);
    ASSERT_EQ(withdraw.size(), 8);
    EXPECT_EQ(withdraw[6].value, QStringLiteral("科目10101"));
    EXPECT_EQ(withdraw[7].value, QStringLiteral("2.50"));
}

TEST_F(PlanBlockFieldsTest, NothingDueShowsNoDatesAndNoDescription)
{
    // 10 March lies between the last run on the 1st and the due day, the 15th, so nothing is due
    // yet.
    const QList<PlanField> fields = GetPlanBlockFields(plan(2), CDateTime(2012, 3, 10));
    EXPECT_EQ(values(fields).mid(1, 2), (QStringList{"", ""}));
}

TEST_F(PlanBlockFieldsTest, RecordsOfTheIncomeViewAreTheEntriesOfPlansOfItsTypes)
{
    struct Kind
    {
        int type;
        QString item1, item2, item3;
        double amount2;
    };
    const QList<Kind> kinds{{2, "301", "10101", "", 0},   {3, "20101", "301", "", 0},
                            {10, "305", "301", "10101", 130}, {41, "302", "301", "10101", 2},
                            {13, "306", "301", "20101", 1},  {5, "303", "301", "", 0}};
    for (const Kind& kind : kinds) {
        PlanSpec spec;
        spec.inputType = kind.type;
        spec.item1 = kind.item1;
        spec.item2 = kind.item2;
        spec.item3 = kind.item3;
        spec.amount2 = kind.amount2;
        spec.last = CDateTime(2012, 5, 20);
        addPlan(spec);
    }
    // Entered by hand with a type the view does list, so a second 3 in the result would mean that
    // it was taken for a plan's entry.
    addVoucher(CDateTime(2012, 5, 20), 3, QStringLiteral("手工"), QStringLiteral("20101"), QStringLiteral("301"), 5.0);
    CExecuteCP(kUser, nullptr).Execute();

    QList<int> types;
    for (const PlanRecordRow& row : LoadPlanRecords(0, 32900))
        types.append(row.inputType);
    // Sorted, so that the comparison does not depend on the order of the rows.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (QList<int>{2, 3, 10, 13, 41}));
    // 0 above asked for all plans, while 3 picks one: the third plan added, which has type 10.
    const QList<PlanRecordRow> one = LoadPlanRecords(3, 32900);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].inputType, 10);
}

} // namespace
