/*
 * Checks with exact pixel values how LayoutFrame divides the client area, and how stored settings
 * become usable numbers. Neighbouring areas are 3 pixels apart.
 */
#include "shell/FrameLayout.h"

#include <gtest/gtest.h>

TEST(FrameLayoutTest, CollapsedPaneStartsContentElevenPixelsIn)
{
    FrameLayoutInput in;
    in.client = QRect(0, 0, 1000, 700);
    in.mainToolbarHeight = 40;
    in.moduleToolbarHeight = 30;
    in.paneCollapsed = true;
    const auto out = LayoutFrame(in);
    // Top: 40 + 30 + 3 = 73, leaving 700 - 73 = 627. The content starts at 8 + 3 = 11 across and,
    // below the caption, at 73 + 30 + 3 = 106.
    EXPECT_EQ(out.pane, QRect(0, 73, 8, 627));
    EXPECT_EQ(out.caption, QRect(11, 73, 989, 30));
    EXPECT_EQ(out.first, QRect(11, 106, 989, 594));
    EXPECT_TRUE(out.second.isNull());
}

TEST(FrameLayoutTest, WithoutCaptionTheContentTakesTheHeight)
{
    FrameLayoutInput in;
    in.client = QRect(0, 0, 1000, 700);
    in.wantsCaptionBar = false;
    const auto out = LayoutFrame(in);
    EXPECT_TRUE(out.caption.isNull());
    // The open pane is 200 wide by default: 200 + 3 = 203.
    EXPECT_EQ(out.first, QRect(203, 3, 797, 697));
}

TEST(FrameLayoutTest, SplitsStackedAndSideBySide)
{
    FrameLayoutInput in;
    in.client = QRect(0, 0, 1003, 703);
    in.wantsCaptionBar = false;
    in.hasSecondWindow = true;
    in.firstShare = 30;
    auto out = LayoutFrame(in);
    // 700 high from y = 3: split at 3 + 700 * 30 / 100 = 213
    EXPECT_EQ(out.first, QRect(203, 3, 800, 210));
    // 213 + 3 = 216, leaving 703 - 216 = 487.
    EXPECT_EQ(out.second, QRect(203, 216, 800, 487));
    in.stacked = false;
    out = LayoutFrame(in);
    // 800 wide from x = 203: split at 203 + 240 = 443
    EXPECT_EQ(out.first, QRect(203, 3, 240, 700));
    EXPECT_EQ(out.second, QRect(446, 3, 557, 700));
}

TEST(FrameLayoutTest, AlignPercentAndFontHeights)
{
    // 0 gives the default 50; other values are held within 20 to 80.
    const std::pair<int, int> cases[] = {{0, 50}, {15, 20}, {20, 20}, {21, 21}, {79, 79}, {80, 80}, {95, 80}};
    for (auto [stored, used] : cases)
        EXPECT_EQ(ClampAlignPercent(stored), used) << stored;
    EXPECT_EQ(FontSizeToHeight(0), 12);
    EXPECT_EQ(FontSizeToHeight(2), 14);
    // An unknown size falls back to 12.
    EXPECT_EQ(FontSizeToHeight(7), 12);
}
