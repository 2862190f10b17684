#pragma once
// The sample database opened in the real frame with the bookkeeping module, today fixed by the
// test; `logOn` starts the session of the first member.
#include "bookkeeping/CreditCardRecord.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/BookkeepingPlanExecutor.h"
#include "bookkeeping/ui/CChargeupPlanConfirm.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "shell/TestFrame.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QSize>
#include <QTest>
#include <gtest/gtest.h>

class SampleBookFrameTest : public DatabaseTest
{
protected:
    TestFrame frame;

    void openSample(const QDateTime& now, QSize size)
    {
        DatabaseTest::SetUp();
        Clock::setNowForTesting(now);
        ASSERT_TRUE(CreateTestDatabase(1));
        CloseDatabase();
        ASSERT_TRUE(OpenDatabase(1));
        ClearItemCache();
        ClearCreditCardCache();
        RegisterBookkeepingModule(frame.Modules());
        frame.resize(size);
        frame.show();
    }
    void logOn()
    {
        frame.SetRequestedUser(1);
        frame.StartUserSession();
    }
    // The one plan window of the session's run with that title, once it shows; null after 5 s.
    CChargeupPlanConfirm* waitForWindow(const QString& title)
    {
        auto& executor = *static_cast<BookkeepingPlanExecutor*>(frame.Modules().Plans());
        CChargeupPlanConfirm* found = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                const QList<CChargeupPlanConfirm*> open = executor.OpenWindows();
                found = open.size() == 1 && open[0]->windowTitle() == title ? open[0] : nullptr;
                return found != nullptr;
            },
            5000);
        return shown ? found : nullptr;
    }
    void TearDown() override
    {
        frame.EndUserSession();
        ClearItemCache();
        ClearCreditCardCache();
        Clock::setNowForTesting(QDateTime());
        DatabaseTest::TearDown();
    }
};
