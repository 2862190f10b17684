/*
 * Books automatic credit card repayments through CExecuteCP and checks the vouchers it leaves in
 * the test book. Each test writes a card row, adds purchases and sometimes repayments by hand,
 * then calls run and compares what repayments reads back. The fixture's clock decides which due
 * date has been reached, and the card cache must be renewed after each direct change to the
 * CreditCard table.
 */
#include "PlanBook.h"

#include "bookkeeping/CExecuteCP.h"
#include "bookkeeping/CreditCardRecord.h"
#include "foundation/db/DBPack.h"

namespace {

// Card 306 paid from the bank 302: a bill on the 25th, due on the 10th of the next month.
// Today is 20 May 2012: the latest due date is 10 May, for the bill of 25 April.
class CardRepaymentTest : public PlanBookTest
{
protected:
    void SetUp() override
    {
        // The card cache lives outside the fixture, so cards read in one test could carry over
        // into the next.
        PlanBookTest::SetUp();
        ClearCreditCardCache();
    }
    void TearDown() override
    {
        ClearCreditCardCache();
        PlanBookTest::TearDown();
    }
    void addCard(int payMode, int billDate = 25, int payDate = 10, int afterBillDays = 0)
    {
        exec(QStringLiteral("INSERT INTO CreditCard (Item_No, PayItem_No, BillDate, PayDate, AfterBillDays, PayMode) "
                            "VALUES ('306', '302', %1, %2, %3, %4)")
                 .arg(billDate)
                 .arg(payDate)
                 .arg(afterBillDays)
                 .arg(payMode));
        InvalidateCreditCardCache();
    }
    void spend(const CDateTime& date, double cash)
    {
        // A purchase credits the card and repayByHand debits it, so the two offset each other.
        addVoucher(date, 3, QStringLiteral("购物"), QStringLiteral("20101"), QStringLiteral("306"), cash);
    }
    void repayByHand(const CDateTime& date, double cash)
    {
        addVoucher(date, 13, QStringLiteral("手工还款"), QStringLiteral("306"), QStringLiteral("302"), cash);
    }
    QStringList repayments()
    {
        QStringList rows;
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT A.Voucher_No, A.Input_Time, A.Input_Type, A.PlanID, A.Person_No FROM Voucher A "
                               "JOIN Detail_Voucher B ON B.Voucher_No = A.Voucher_No AND B.Line_No = 0 "
                               "WHERE B.Content = '信用卡还款' ORDER BY A.Voucher_No"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            rows.append(QStringLiteral("%1 type %2 plan %3 user %4")
                            .arg(rs.GetDate("Input_Time").ToIsoDate())
                            .arg(rs.GetShort("Input_Type"))
                            .arg(rs.GetLong("PlanID"))
                            .arg(rs.GetLong("Person_No")));
            rows.append(linesOf(int(rs.GetLong("Voucher_No"))));
        }
        return rows;
    }
    void run() { CExecuteCP(kUser, nullptr).Execute(); }
};

TEST_F(CardRepaymentTest, BookedOnTheDueDateForWhatIsStillOpenAndOnlyOnce)
{
    addCard(1);
    spend(CDateTime(2012, 4, 20), 800.0);
    spend(CDateTime(2012, 4, 28), 50.0); // after the bill: the next bill's
    repayByHand(CDateTime(2012, 5, 1), 300.0);
    // 800 spent before the bill of 25 April less the 300 repaid on 1 May leaves 500; the 50 of 28
    // April must not be added.
    run();
    const QStringList expected{"2012-05-10 type 13 plan 0 user 2", "0 306 500.00 D 信用卡还款",
                               "1 302 500.00 C 信用卡还款", "2 50399 0.00 D 信用卡还款"};
    EXPECT_EQ(repayments(), expected);
    run();
    EXPECT_EQ(repayments(), expected);
}

TEST_F(CardRepaymentTest, NoRepaymentWhenPaidInFullOrNotAutomatic)
{
    addCard(1);
    spend(CDateTime(2012, 4, 20), 800.0);
    repayByHand(CDateTime(2012, 5, 10), 800.0);
    run();
    EXPECT_TRUE(repayments().isEmpty());

    exec(QStringLiteral("UPDATE CreditCard SET PayMode = 0"));
    InvalidateCreditCardCache();
    // This lies before the bill of 25 April and leaves 100 open, so PayMode 0 alone has to hold
    // the repayment back.
    spend(CDateTime(2012, 4, 21), 100.0);
    run();
    EXPECT_TRUE(repayments().isEmpty());
}

TEST_F(CardRepaymentTest, DueDateStillToComeIsNotBookedAhead)
{
    // A bill on the 10th due 30 days later: the bill of 10 May falls due on 9 June.
    addCard(1, 10, 0, 30);
    spend(CDateTime(2012, 5, 5), 200.0);
    // Four days before the due date nothing may be booked; on 9 June itself the 200 is due.
    clock.set(QDateTime(QDate(2012, 6, 5), QTime(7, 0)));
    run();
    EXPECT_TRUE(repayments().isEmpty());
    clock.set(QDateTime(QDate(2012, 6, 9), QTime(7, 0)));
    run();
    EXPECT_EQ(repayments().value(0), QStringLiteral("2012-06-09 type 13 plan 0 user 2"));
    EXPECT_EQ(repayments().value(1), QStringLiteral("0 306 200.00 D 信用卡还款"));
}

} // namespace
