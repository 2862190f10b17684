/*
 * Checks colour blending, the chart palette and rectangle scaling, with results that show where
 * whole-number truncation happens.
 */
#include "foundation/paint/ColorMath.h"

#include <gtest/gtest.h>

TEST(ColorMath, AverageOfBlackAndWhiteIsGrey127)
{
    EXPECT_EQ(AverageColor(RGB(0, 0, 0), RGB(255, 255, 255)), RGB(127, 127, 127));
    EXPECT_EQ(AverageColor(RGB(10, 20, 31), RGB(20, 41, 0)), RGB(15, 30, 15));
}

TEST(ColorMath, LightenColor)
{
    EXPECT_EQ(LightenColor(RGB(0, 0, 0), 1.0), RGB(127, 127, 127));
    // A factor of 0 or less gives no blend but 0xFFFFFFFF, a value RGB() cannot produce because
    // its top byte is 0.
    EXPECT_EQ(LightenColor(RGB(0, 0, 0), 0.0), 0xFFFFFFFFu);
    EXPECT_EQ(LightenColor(RGB(10, 10, 10), -1.0), 0xFFFFFFFFu);
    // (100 + 127.5) / 1.5 = 151.67, truncated.
    EXPECT_EQ(LightenColor(RGB(100, 255, 0), 0.5), RGB(151, 255, 85));
}

TEST(ColorMath, ChartPaletteRepeatsEvery18)
{
    EXPECT_EQ(GetChartColor(0), 0x0000FFu);
    EXPECT_EQ(GetChartColor(18), GetChartColor(0));
    EXPECT_EQ(GetChartColor(17), 0xC0C0C0u);
    // 35 modulo 18 is 17, the last entry.
    EXPECT_EQ(GetChartColor(35), 0xC0C0C0u);
    // Entries 12 to 15 repeat 2, 10, 11 and 4.
    EXPECT_EQ(GetChartColor(12), GetChartColor(2));
    EXPECT_EQ(GetChartColor(13), GetChartColor(10));
    EXPECT_EQ(GetChartColor(14), GetChartColor(11));
    EXPECT_EQ(GetChartColor(15), GetChartColor(4));
}

// Edges are scaled, not sizes. In the second case the right edge is 11 * 20 / 30 = 7, so the width
// is 7 - 0 = 7, where scaling the width alone would give 10 * 20 / 30 = 6.
TEST(ColorMath, MapRectScalesProportionally)
{
    // (10, 10, 20, 20) as left, top, right, bottom: width and height 10.
    EXPECT_EQ(MapRect(QRect(0, 0, 100, 100), QRect(0, 0, 50, 50), QRect(10, 10, 10, 10)), QRect(5, 5, 5, 5));
    // Offsets on both sides, truncating division.
    EXPECT_EQ(MapRect(QRect(10, 20, 30, 30), QRect(100, 200, 20, 10), QRect(11, 21, 10, 10)),
              QRect(100, 200, 7, 3));
}
