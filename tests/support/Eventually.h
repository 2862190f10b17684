#pragma once
// Waits for a condition while the event loop runs, and fails the GoogleTest test when it does
// not come true in time. (QTRY_VERIFY reports to QTest's own log only: in a GoogleTest program
// a failed one just returns and the test passes.)
#include <QTest>
#include <gtest/gtest.h>

#define EXPECT_EVENTUALLY(condition) \
    EXPECT_TRUE(QTest::qWaitFor([&]() -> bool { return (condition); }, 5000)) << "never became true: " #condition
#define ASSERT_EVENTUALLY(condition) \
    ASSERT_TRUE(QTest::qWaitFor([&]() -> bool { return (condition); }, 5000)) << "never became true: " #condition
