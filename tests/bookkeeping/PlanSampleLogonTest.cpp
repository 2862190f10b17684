// The sample's plans in the main frame with the bookkeeping module: the first logon asks for
// the plan that wants confirming, books, reports, and a second logon books nothing again.
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/CreditCardRecord.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/BookkeepingPlanExecutor.h"
#include "bookkeeping/ui/CChargeupPlanConfirm.h"
#include "controls/buttons/ButtonST.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "shell/TestFrame.h"
#include "support/Screenshot.h"
#include "SampleBookFrame.h"
#include "support/TestDatabase.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class PlanSampleLogonTest : public SampleBookFrameTest
{
protected:
    void SetUp() override
    {
        // The last evening of the sample's month; its plans last ran a few days before.
        openSample(QDateTime(QDate(2008, 9, 30), QTime(20, 0)), {1000, 760});
    }
    BookkeepingPlanExecutor& executor()
    {
        return *static_cast<BookkeepingPlanExecutor*>(frame.Modules().Plans());
    }
    static int planVouchers()
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS n FROM Voucher WHERE PlanID > 0"));
        return rs.IsEOF() ? -1 : int(rs.GetLong("n"));
    }
    CChargeupPlanConfirm* waitForWindow(const QString& title)
    {
        CChargeupPlanConfirm* found = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                const QList<CChargeupPlanConfirm*> open = executor().OpenWindows();
                found = open.size() == 1 && open[0]->windowTitle() == title ? open[0] : nullptr;
                return found != nullptr;
            },
            5000);
        return shown ? found : nullptr;
    }
};

TEST_F(PlanSampleLogonTest, FirstLogonConfirmsBooksAndReportsAndTheNextBooksNothing)
{
    ASSERT_EQ(planVouchers(), 0);
    frame.SetRequestedUser(1);
    frame.StartUserSession();

    CChargeupPlanConfirm* confirm = waitForWindow(QStringLiteral("预约记账确认"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(planVouchers(), 0);
    EXPECT_TRUE(frame.isEnabled());
    saveScreenshot(confirm, QStringLiteral("plan-confirmation-sample"));
    confirm->OkButton()->click();

    CChargeupPlanConfirm* report = waitForWindow(QStringLiteral("预约记账结果"));
    ASSERT_NE(report, nullptr);
    const int booked = planVouchers();
    EXPECT_GE(booked, 3); // at least one entry of each plan
    saveScreenshot(report, QStringLiteral("plan-report-sample"));
    report->OkButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(executor().OpenWindows().isEmpty(), 5000);

    frame.EndUserSession();
    frame.SetRequestedUser(1);
    frame.StartUserSession();
    // The job is queued right after the session starts; with nothing due it ends at once.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(executor().OpenWindows().isEmpty());
    EXPECT_EQ(planVouchers(), booked);
}

} // namespace
