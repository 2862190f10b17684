#include "bookkeeping/MoneyText.h"

#include <QRandomGenerator>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Compares the bytes, since == takes 0.0 and -0.0 for equal and a NaN for unequal to itself.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(MoneyText, WritesWhatPrintfWrites)
{
    const double edges[] = {0.0, -0.0, 0.001, -0.001, -0.004999, -0.005, 0.005, 0.015, 0.125, -0.125, 2.675,
                            1e-320, 0.1 + 0.2 - 0.3, 0.3 - 0.1 - 0.2, 99999999999.99, 1e11, -1e11, 123456789012345.0,
                            1e300, std::nan(""), INFINITY, -INFINITY, 1234567.895, -1234567.895, 10.0, -10.0};
    for (double value : edges)
        EXPECT_EQ(MoneyText::Format(value), QString::asprintf("%.2f", value)) << value;
    // Sums of amounts as the balances carry them, a little off their hundredths.
    QRandomGenerator random(2022);
    for (int i = 0; i < 100000; ++i) {
        // a runs from -10000000.00 to 9999999.99 in steps of a hundredth.
        const double a = (qint64(random.bounded(2000000000)) - 1000000000) / 100.0;
        const double b = (qint64(random.bounded(2000000)) - 1000000) / 100.0;
        // Two passes in three give a sum or a difference; the third divides by 7 and so mostly
        // falls between two hundredths.
        const double value = i % 3 == 0 ? a + b : i % 3 == 1 ? a - b : a * (1 + random.bounded(1000)) / 7.0;
        ASSERT_EQ(MoneyText::Format(value), QString::asprintf("%.2f", value)) << value;
    }
}

TEST(MoneyText, ReadsWhatToDoubleReads)
{
    const char* texts[] = {"0.00", "-0.00", "12.34", "-12.34", "0.10", "9999999999999.99", "99999999999999.99",
                           "1.5", "1.234", "12", "-", "", ".50", "1,000.00", "1e3", " 1.00", "+1.00", "abc", "1.2x"};
    for (const char* text : texts) {
        const QString t = QString::fromLatin1(text);
        EXPECT_TRUE(sameBits(MoneyText::Parse(t), t.toDouble())) << text;
    }
    QRandomGenerator random(2023);
    for (int i = 0; i < 100000; ++i) {
        const QString t = QString::asprintf("%.2f", (qint64(random.bounded(2000000000)) - 1000000000) / 100.0);
        ASSERT_TRUE(sameBits(MoneyText::Parse(t), t.toDouble())) << t.toStdString();
    }
}
