/*
 * The places of a caption bar's title, subtitle and link are checked as plain arithmetic, without
 * a widget. compute measures text through the function it is given; here each character counts 10
 * pixels, so the expected numbers follow from text lengths and not from fonts. A subtitle that
 * would run past 595 is cut and gets a tooltip.
 */
#include "controls/bars/CaptionLayout.h"

#include <gtest/gtest.h>

namespace {
int width10(const QString& text)
{
    return 10 * int(text.size());
}
const QRect Bar(0, 0, 600, 30);
} // namespace

TEST(CaptionLayout, TitleSubtitleAndLinkFollowEachOther)
{
    const CaptionInfo info{"收支", "2024年5月", "上月", 33001};
    const CaptionLayout l = CaptionLayout::compute(info, Bar, width10, 16, 12);
    EXPECT_EQ(l.titleRect, QRect(20, 0, 20, 30));
    // The title starts at 20, its two characters take 20, and a gap of 80 follows, giving 120.
    // Seven subtitle characters then end at 190, and the link box begins 2 pixels later.
    EXPECT_EQ(l.subtitleRect.left(), 20 + 20 + 80);
    EXPECT_EQ(l.subtitleRect.right() + 1, 595);
    EXPECT_EQ(l.subtitleEnd, 120 + 70);
    ASSERT_TRUE(l.hasLink);
    // h = 12 + 2, q = (30 - 14) / 2 / 2 = 4
    EXPECT_EQ(l.linkBox, QRect(192, 4, 595 - 192, 22));
    EXPECT_FALSE(l.subtitleCut);
    EXPECT_TRUE(l.tooltipRect.isNull());
}

TEST(CaptionLayout, NoLinkWithoutId)
{
    // An id of 0 means no link, even though a link text is given.
    const CaptionInfo info{"收支", "本月", "上月", 0};
    EXPECT_FALSE(CaptionLayout::compute(info, Bar, width10, 16, 12).hasLink);
}

TEST(CaptionLayout, LongSubtitleIsCutAndGetsATooltip)
{
    // Sixty characters need 600 pixels and would end at 720.
    const CaptionInfo info{"收支", QString(60, QChar('x')), QString(), 0};
    const CaptionLayout l = CaptionLayout::compute(info, Bar, width10, 16, 12);
    EXPECT_TRUE(l.subtitleCut);
    EXPECT_EQ(l.subtitleRect.right() + 1, 595);
    // right end 5 pixels in, font height + 8 high around the middle
    EXPECT_EQ(l.tooltipRect, QRect(120, 15 - 12, 595 - 120, 24));
}

TEST(CaptionLayout, SubtitleEndingExactlyAtTheMarginIsNotCut)
{
    const CaptionInfo info{"ab", QString(47, QChar('x')), QString(), 0}; // 120 + 470 = 590
    EXPECT_FALSE(CaptionLayout::compute(info, Bar, width10, 16, 12).subtitleCut);
    const CaptionInfo longer{"ab", QString(48, QChar('x')), QString(), 0}; // 600 > 595
    EXPECT_TRUE(CaptionLayout::compute(longer, Bar, width10, 16, 12).subtitleCut);
}
