#include "foundation/text/TextReversal.h"

#include <gtest/gtest.h>

TEST(TextReversalTest, ReversesByCodePoints)
{
    QString empty;
    ReverseString(empty);
    EXPECT_TRUE(empty.isEmpty());

    QString quoted = QStringLiteral("ab\"c");
    ReverseQuoteString(quoted);
    EXPECT_EQ(quoted, QStringLiteral("c\"ba")); // the statement layer binds values: nothing doubled

    QString chinese = QStringLiteral("今天去公园，天气“晴”'");
    QString stored = chinese;
    ReverseQuoteStringA(stored);
    EXPECT_EQ(stored, QStringLiteral("'”晴“气天，园公去天今"));
    ReverseStringA(stored);
    EXPECT_EQ(stored, chinese);

    // A character outside the BMP keeps its surrogate pair in order.
    QString astral = QStringLiteral("a𠀀b");
    ReverseString(astral);
    EXPECT_EQ(astral, QStringLiteral("b𠀀a"));
    ReverseString(astral);
    EXPECT_EQ(astral, QStringLiteral("a𠀀b"));
}
