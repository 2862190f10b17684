/*
 * Runs the executor for recurring plans against a test book and checks the vouchers it makes, the
 * date each plan is moved to, and the windows and messages it raises. A scripted host stands in
 * for the user interface and can edit the plans, end the session or start another run while a
 * window is open. The fixture's clock stands on 20 May 2012, and most plans start from 15
 * February, so a run has several dates to catch up. Further tests break the database at one write
 * after another and check the debit and credit lines for different entry types.
 */
#include "PlanBook.h"

#include "bookkeeping/CExecuteCP.h"
#include "bookkeeping/PlanSchedule.h"
#include "foundation/db/DBPack.h"
#include "support/FaultyVfs.h"

#include <functional>

namespace {

// Records the windows a run shows; a window may change the records or run something meanwhile.
struct ScriptedHost : PlanRunHost
{
    QList<PlanWindowMode> shown;
    QStringList told;
    // Called for the confirmation window alone, with the executor's own list by reference, so
    // edits made here reach the booking that follows. If it is not set, the window closes without
    // changes.
    std::function<void(QList<ChargeupPlan>&)> onConfirm;
    // Returned from each window. False tells the run that the session ended while the window was
    // open.
    bool sessionGoesOn = true;

    bool ShowPlans(QList<ChargeupPlan>& plans, PlanWindowMode mode) override
    {
        shown.append(mode);
        if (mode == PlanWindowMode::Confirm && onConfirm)
            onConfirm(plans);
        return sessionGoesOn;
    }
    void Tell(const QString& message) override { told.append(message); }
};

class CExecuteCPTest : public PlanBookTest
{
protected:
    ScriptedHost host;

    void run()
    {
        CExecuteCP executor(kUser, &host);
        executor.Execute();
    }
    // Year and month keep their defaults, which makes the plan monthly. Starting from 15 February
    // with today at 20 May, four dates are due: 15 February, March, April and May. Type 0 books
    // silently, 1 reports afterwards and 2 asks first.
    PlanSpec monthlyOn15th(int chargeupType = 0)
    {
        PlanSpec spec;
        spec.day = 15;
        spec.chargeupType = chargeupType;
        spec.last = CDateTime(2012, 2, 15);
        return spec;
    }
};

TEST_F(CExecuteCPTest, MonthlyPlanCatchesUpEveryMonthOldestFirst)
{
    const int plan = addPlan(monthlyOn15th());
    run();
    EXPECT_EQ(vouchersOf(plan), (QStringList{"2012-02-15 2012年2月房租", "2012-03-15 2012年3月房租",
                                             "2012-04-15 2012年4月房租", "2012-05-15 2012年5月房租"}));
    // The stored date is the next day to handle, not the last one booked: after 15 May it moves on
    // to 15 June.
    EXPECT_EQ(lastChargeup(plan), CDateTime(2012, 6, 15));
    EXPECT_TRUE(host.shown.isEmpty());
    // Every line carries the expanded content without suffix; the logged-on user made it.
    EXPECT_EQ(linesOf(201205001), (QStringList{"0 20101 100.00 D 2012年5月房租", "1 301 100.00 C 2012年5月房租"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Voucher WHERE Person_No = 2 AND Checker_No = 0")), 4);
}

TEST_F(CExecuteCPTest, RunJustAfterMidnightBooksToday)
{
    const int plan = addPlan(monthlyOn15th());
    // One second past midnight on a due day. Today's date must count as due whatever the time of
    // day, so May is booked as well.
    setNow(QDateTime(QDate(2012, 5, 15), QTime(0, 0, 1)));
    run();
    EXPECT_EQ(vouchersOf(plan).size(), 4);
    EXPECT_EQ(vouchersOf(plan).last(), QStringLiteral("2012-05-15 2012年5月房租"));
    EXPECT_EQ(lastChargeup(plan), CDateTime(2012, 6, 15));
}

TEST_F(CExecuteCPTest, NothingDueShowsAndStoresNothing)
{
    PlanSpec spec = monthlyOn15th(2);
    // The next day to handle is 21 May, one day after today, so the plan has nothing due. Its type
    // 2 would bring up the confirmation window if it had.
    spec.last = CDateTime(2012, 5, 21);
    const int plan = addPlan(spec);
    PlanSpec off = monthlyOn15th();
    // State 1 switches a plan off, and its date must not move either. Otherwise the days missed
    // meanwhile would be lost once it is switched on again.
    off.state = 1;
    const int switchedOff = addPlan(off);
    PlanSpec other = monthlyOn15th();
    other.person = 3;
    const int ofAnotherUser = addPlan(other);
    run();
    EXPECT_TRUE(host.shown.isEmpty());
    EXPECT_TRUE(book().isEmpty());
    EXPECT_EQ(lastChargeup(plan), CDateTime(2012, 5, 21));
    EXPECT_EQ(lastChargeup(switchedOff), CDateTime(2012, 2, 15));
    EXPECT_EQ(lastChargeup(ofAnotherUser), CDateTime(2012, 2, 15));
}

TEST_F(CExecuteCPTest, WaysOfBookingConfirmBeforeAndReportAfter)
{
    // The order of adding fixes the positions in the window's list: 0 silent, 1 reported, 2
    // cancelled, 3 edited.
    const int silent = addPlan(monthlyOn15th(0));
    const int reported = addPlan(monthlyOn15th(1));
    const int cancelled = addPlan(monthlyOn15th(2));
    const int edited = addPlan(monthlyOn15th(2));
    host.onConfirm = [&](QList<ChargeupPlan>& plans) {
        // A failed ASSERT leaves just this lambda, not the test. It still keeps the indexes below
        // from reaching past the end of the list.
        ASSERT_EQ(plans.size(), 4);
        EXPECT_TRUE(vouchersOf(silent).isEmpty()); // nothing is booked before the window closes
        plans[2].book = false;
        // Types 0 and 1 are booked even when their flag was cleared.
        plans[0].book = false;
        plans[3].Content = QStringLiteral("<M>改");
        plans[3].amount1 = 55.5;
        plans[3].changedForRun = true; // as the window marks its change
    };
    run();
    EXPECT_EQ(host.shown, (QList<PlanWindowMode>{PlanWindowMode::Confirm, PlanWindowMode::Report}));
    EXPECT_EQ(vouchersOf(silent).size(), 4);
    EXPECT_EQ(vouchersOf(reported).size(), 4);
    EXPECT_TRUE(vouchersOf(cancelled).isEmpty());
    EXPECT_EQ(vouchersOf(edited).first(), QStringLiteral("2012-02-15 2月改"));
    // Four vouchers with two lines each carry the amount entered in the window, which makes 8
    // lines.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Detail_Voucher B JOIN Voucher A ON A.Voucher_No = "
                                   "B.Voucher_No WHERE A.PlanID = %1 AND B.Cash = 55.5")
                        .arg(edited)),
              8);
    // The cancelled days are handled for good: the plan moves on and a second run books nothing.
    EXPECT_EQ(lastChargeup(cancelled), CDateTime(2012, 6, 15));
    ScriptedHost second;
    CExecuteCP(kUser, &second).Execute();
    EXPECT_TRUE(vouchersOf(cancelled).isEmpty());
    EXPECT_TRUE(second.shown.isEmpty());
}

// The confirmation comes before any booking, so a session end there must also hold back the silent
// plan, although that plan needs no answer itself.
TEST_F(CExecuteCPTest, SessionEndInTheConfirmationBooksNothing)
{
    const int silent = addPlan(monthlyOn15th(0));
    addPlan(monthlyOn15th(2));
    host.sessionGoesOn = false;
    run();
    EXPECT_TRUE(book().isEmpty());
    EXPECT_EQ(lastChargeup(silent), CDateTime(2012, 2, 15));
}

TEST_F(CExecuteCPTest, FixedYearRunOutIsNeverBookedAgain)
{
    PlanSpec spec;
    // A full date in the past occurs once. After booking 20 December 2011 there is no next date,
    // so the plan moves to the day after, 21 December.
    spec.year = 2011;
    spec.month = 12;
    spec.day = 20;
    spec.last = CDateTime(2011, 11, 1);
    const int plan = addPlan(spec);
    run();
    EXPECT_EQ(vouchersOf(plan), QStringList{"2011-12-20 2011年12月房租"});
    EXPECT_EQ(lastChargeup(plan), CDateTime(2011, 12, 21));
    // Thirteen months lead from 20 May 2012 to June 2013, past another 20 December. A plan that
    // ignored its fixed year would book a second voucher here.
    clock.advanceMonths(13);
    run();
    EXPECT_EQ(vouchersOf(plan).size(), 1);
}

TEST_F(CExecuteCPTest, PlanWithoutLastChargeupStartsToday)
{
    // No start date is set, and day, month and year keep their defaults, so the plan is due daily.
    // It starts with today and does not fill in earlier days.
    PlanSpec spec;
    spec.content = QStringLiteral("<D>");
    const int plan = addPlan(spec); // every day, never run
    run();
    EXPECT_EQ(vouchersOf(plan), QStringList{"2012-05-20 20日"});
    EXPECT_EQ(lastChargeup(plan), CDateTime(2012, 5, 21));
}

TEST_F(CExecuteCPTest, TwoRunsOnOneDayBookEachDateOnce)
{
    const int plan = addPlan(monthlyOn15th());
    run();
    run();
    EXPECT_EQ(vouchersOf(plan).size(), 4);
}

TEST_F(CExecuteCPTest, RunStartedWhileAnotherWaitsOnItsWindowBooksEachDateOnce)
{
    const int silent = addPlan(monthlyOn15th(0));
    const int confirmed = addPlan(monthlyOn15th(2));
    // The second run starts while the first waits on its window with plans it has already read. It
    // books all eight dates, and the first run must then find them done and add nothing.
    host.onConfirm = [&](QList<ChargeupPlan>&) {
        ScriptedHost other;
        CExecuteCP(kUser, &other).Execute();
        EXPECT_EQ(vouchersOf(silent).size(), 4);
        EXPECT_EQ(vouchersOf(confirmed).size(), 4);
    };
    run();
    EXPECT_EQ(vouchersOf(silent).size(), 4);
    EXPECT_EQ(vouchersOf(confirmed).size(), 4);
    EXPECT_EQ(lastChargeup(silent), CDateTime(2012, 6, 15));
    // One row per plan and booked date: 2 plans with 4 dates each. These rows outlive the plan
    // list that the waiting run still holds.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Chargeup_Plan_Done")), 8);
}

TEST_F(CExecuteCPTest, FullMonthStopsThePlanWithOneMessage)
{
    // April 2012 holds 999 vouchers already.
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
                        "INSERT INTO Voucher (Voucher_No, Input_Time, Input_Type, Person_No) "
                        "SELECT 201204000 + i, '2012-04-01', 3, 1 FROM n"));
    const int plan = addPlan(monthlyOn15th());
    // Due on 19 and 20 May, so two vouchers. It shows that a full April stops the plan concerned,
    // not the whole run.
    const int daily = addPlan([] {
        PlanSpec spec;
        spec.last = CDateTime(2012, 5, 19);
        return spec;
    }());
    run();
    EXPECT_EQ(vouchersOf(plan), (QStringList{"2012-02-15 2012年2月房租", "2012-03-15 2012年3月房租"}));
    // The plan stays on the date that failed and does not skip to May, so a later run can take it
    // up from there.
    EXPECT_EQ(lastChargeup(plan), CDateTime(2012, 4, 15));
    ASSERT_EQ(host.told.size(), 1);
    EXPECT_TRUE(host.told[0].contains(QStringLiteral("2012-04-15"))) << host.told[0].toStdString();
    // The other plans go on.
    EXPECT_EQ(vouchersOf(daily).size(), 2);
}

// Reopens the database through the failing file layer, or back on the real one.
void reopen(bool faulty)
{
    // The fault is lifted before the close, so closing and reopening do not run into it. A failed
    // ASSERT below returns from this helper alone, and the calling test carries on.
    FaultyVfs::reset();
    CloseDatabase();
    SetDatabaseVfsForTesting(faulty ? FaultyVfs::name() : QByteArray());
    ASSERT_TRUE(OpenDatabase(0));
}

TEST_F(CExecuteCPTest, FaultInAnyWriteLeavesNoHalfVoucherAndThePlanOnItsFirstDayNotBooked)
{
    const int plan = addPlan(monthlyOn15th());
    const QStringList all{"2012-02-15 2012年2月房租", "2012-03-15 2012年3月房租", "2012-04-15 2012年4月房租",
                          "2012-05-15 2012年5月房租"};
    const QList<CDateTime> next{CDateTime(2012, 2, 15), CDateTime(2012, 3, 15), CDateTime(2012, 4, 15),
                                CDateTime(2012, 5, 15), CDateTime(2012, 6, 15)};
    int failures = 0;
    // Each round lets the run fail from the n-th write on, checks what is left, completes the book
    // with a healthy run and starts over. The loop ends with the first n that the run finishes
    // without reaching.
    for (int n = 1;; ++n) {
        reopen(true);
        // Set after the reopen, so that opening the database does not use up the count.
        FaultyVfs::failFrom(n);
        run();
        const bool failed = FaultyVfs::hasFailed();
        reopen(false);
        messages.clear();
        const QStringList booked = vouchersOf(plan);
        // Dates are booked oldest first, so whatever got through must be the beginning of the full
        // list, without gaps.
        EXPECT_EQ(booked, all.mid(0, booked.size())) << n;
        // The plan stands on the first day without a voucher (or further only once all are booked).
        const CDateTime last = lastChargeup(plan);
        // Entry i of next is the date of voucher i, and the entry after it is where the plan may
        // stand. With two vouchers booked, the plan's date must lie after 15 March and no later
        // than 15 April. With none it must still be 15 February.
        const CDateTime lastBooked = booked.isEmpty() ? CDateTime(2012, 2, 14) : next[booked.size() - 1];
        EXPECT_TRUE(last > lastBooked && last <= next[booked.size()]) << n << " " << last.ToIsoDate().toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Voucher A WHERE (SELECT COUNT(*) FROM "
                                       "Detail_Voucher B WHERE B.Voucher_No = A.Voucher_No) <> 2")),
                  0)
            << n;
        // The voucher and its done row must appear together. A voucher without the row could be
        // booked again, and a row without its voucher would lose the date.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Chargeup_Plan_Done")), booked.size()) << n;
        // A later run completes the book without booking a day twice.
        run();
        EXPECT_EQ(vouchersOf(plan), all) << n;
        // Its next search finds June (a fault in the last advance may leave the day after May).
        CDateTime nextDay;
        // Searches from the stored day onwards, so both 16 May and 15 June lead to 15 June.
        ASSERT_TRUE(PlanSchedule(0, 0, 15, 0).FirstOn(lastChargeup(plan), &nextDay));
        EXPECT_EQ(nextDay, CDateTime(2012, 6, 15)) << n;
        if (!failed)
            break;
        ++failures;
        // Puts the book back to its starting state, so the next round goes through the same writes
        // and differs only in where the fault strikes.
        exec(QStringLiteral("DELETE FROM Voucher; DELETE FROM Detail_Voucher; DELETE FROM Chargeup_Plan_Done; "
                            "UPDATE Chargeup_Plan SET Last_Chargeup = '2012-02-15'"));
    }
    // Guards against a loop that ends early because no fault took effect, which would leave the
    // checks above without meaning.
    EXPECT_GT(failures, 4);
}

// One entry type with its items and amounts, and the exact lines it must book. Each line reads
// order number, item, amount, D for debit or C for credit, and content.
struct LinesCase
{
    const char* name;
    int inputType;
    const char* item1;
    const char* item2;
    const char* item3;
    double amount1;
    double amount2;
    QStringList lines;
};

class PlanVoucherLinesTest : public PlanBookTest, public ::testing::WithParamInterface<LinesCase>
{
};

TEST_P(PlanVoucherLinesTest, BookedLinesFollowTheEntryType)
{
    const LinesCase& c = GetParam();
    PlanSpec spec;
    spec.inputType = c.inputType;
    spec.content = QStringLiteral("x");
    spec.item1 = QString::fromLatin1(c.item1);
    spec.item2 = QString::fromLatin1(c.item2);
    spec.item3 = QString::fromLatin1(c.item3);
    spec.amount1 = c.amount1;
    spec.amount2 = c.amount2;
    // Set to today for a daily plan, so exactly one date is due and the voucher gets the month's
    // first number, 201205001.
    spec.last = CDateTime(2012, 5, 20);
    addPlan(spec);
    // No host is passed, so a silent plan must be booked without one.
    CExecuteCP(kUser, nullptr).Execute();
    EXPECT_EQ(linesOf(201205001), c.lines);
    // Debits minus credits must come to 0 for each type. Rounding to two places first keeps binary
    // fractions in the sum from failing the check.
    EXPECT_EQ(count(QStringLiteral("SELECT ROUND(SUM(CASE WHEN IsDebit <> 0 THEN Cash ELSE -Cash END), 2) * 100 AS n "
                                   "FROM Detail_Voucher")),
              0);
}

// A sale credits the first item with 100 and debits the second with what came in. The difference
// goes to the third item, as credit 30 for 130 received or debit 30 for 70. A withdrawal adds the
// second amount to the debit instead: 1000 + 12.5 = 1012.5, with 12.5 credited to the third item.
INSTANTIATE_TEST_SUITE_P(
    Types, PlanVoucherLinesTest,
    ::testing::Values(
        LinesCase{"Income", 2, "301", "10101", "", 80, 0, {"0 301 80.00 D x", "1 10101 80.00 C x"}},
        LinesCase{"SaleWithGain", 10, "303", "301", "10101", 100, 130,
                  {"0 303 100.00 C x", "1 301 130.00 D x", "2 10101 30.00 C x"}},
        LinesCase{"SaleWithLoss", 10, "303", "301", "20101", 100, 70,
                  {"0 303 100.00 C x", "1 301 70.00 D x", "2 20101 30.00 D x"}},
        LinesCase{"WithdrawWithInterest", 41, "302", "301", "10101", 1000, 12.5,
                  {"0 302 1000.00 C x", "1 301 1012.50 D x", "2 10101 12.50 C x"}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

} // namespace
