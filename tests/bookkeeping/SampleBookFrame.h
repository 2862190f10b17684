#pragma once
// The sample database opened in the real frame with the bookkeeping module, today fixed by the
// test; `logOn` starts the session of the first member.
#include "bookkeeping/CreditCardRecord.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "shell/TestFrame.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QSize>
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
    void TearDown() override
    {
        frame.EndUserSession();
        ClearItemCache();
        ClearCreditCardCache();
        Clock::setNowForTesting(QDateTime());
        DatabaseTest::TearDown();
    }
};
