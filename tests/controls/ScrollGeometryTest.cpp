/*
 * Checks the arithmetic that splits a window into header, body and scroll bars, and that turns
 * scroll commands into an origin kept within the content. The tests size the window first and then
 * lay out a header height and a content size, because the bars, their thumbs and the scroll limits
 * follow from that layout. Scroll calls report whether the position moved, so many checks look at
 * the return value as well as the origin. Bars and arrows are 15 pixels thick here.
 */
#include "controls/base/ScrollGeometry.h"

#include <gtest/gtest.h>

namespace {

// The border goes in before the rectangle because resizing already runs a layout. That layout has
// no content, so a test must call layout itself before it expects bars.
ScrollGeometry sized(int w, int h, int border = 0)
{
    ScrollGeometry g;
    g.setBorderWidth(border);
    g.resize(QRect(0, 0, w, h));
    return g;
}

} // namespace

TEST(ScrollGeometry, EmptyWindowIgnoresLayout)
{
    ScrollGeometry g = sized(0, 100);
    EXPECT_FALSE(g.layout(20, QSize(500, 500)));
    EXPECT_FALSE(g.hasBar(ScrollBar::Vertical));
    EXPECT_EQ(g.total(), QSize(1, 1));
}

TEST(ScrollGeometry, HeaderIsCutToHalfTheClientHeight)
{
    // A header of 80 would leave 20 of the 100 pixels for the body; the cap is 100 / 2 = 50.
    ScrollGeometry g = sized(200, 100);
    g.layout(80, QSize(10, 10));
    EXPECT_EQ(g.headerRect(), QRect(0, 0, 200, 50));
    EXPECT_EQ(g.bodyRect(), QRect(0, 50, 200, 50));
}

TEST(ScrollGeometry, ContentThatFitsShowsNoBarsAndNeverScrolls)
{
    // The content fits to the pixel: a border of 2 on both sides leaves 196 by 96, and the header
    // of 20 leaves a body 76 high. One pixel more would bring in a bar.
    ScrollGeometry g = sized(200, 100, 2);
    g.layout(20, QSize(196, 76));
    EXPECT_FALSE(g.hasBar(ScrollBar::Horizontal));
    EXPECT_FALSE(g.hasBar(ScrollBar::Vertical));
    EXPECT_EQ(g.total(), QSize(196, 76));
    for (ScrollCode code : {ScrollCode::LineDown, ScrollCode::PageDown, ScrollCode::ThumbPosition, ScrollCode::ThumbTrack})
        EXPECT_FALSE(g.scroll(ScrollBar::Vertical, code, 50));
    EXPECT_EQ(g.origin(), QPoint(0, 0));
}

TEST(ScrollGeometry, EachBarCanBringInTheOther)
{
    // Fits in height only while there is no horizontal bar.
    ScrollGeometry g = sized(200, 100);
    // 300 is wider than 200, so a horizontal bar takes 15 pixels of height. The remaining 85 is
    // less than 95, which brings in the vertical bar and narrows the body to 185.
    g.layout(0, QSize(300, 95));
    EXPECT_TRUE(g.hasBar(ScrollBar::Horizontal));
    EXPECT_TRUE(g.hasBar(ScrollBar::Vertical));
    EXPECT_EQ(g.barRect(ScrollBar::Horizontal), QRect(0, 85, 185, 15));
    EXPECT_EQ(g.barRect(ScrollBar::Vertical), QRect(185, 0, 15, 85));
    EXPECT_EQ(g.bodyRect(), QRect(0, 0, 185, 85));

    // Fits in width only while there is no vertical bar.
    ScrollGeometry h = sized(200, 100);
    h.layout(0, QSize(195, 300));
    EXPECT_TRUE(h.hasBar(ScrollBar::Vertical));
    EXPECT_TRUE(h.hasBar(ScrollBar::Horizontal));
}

TEST(ScrollGeometry, ThumbIsAtLeastFifteenAndKeepsOffTheFarArrow)
{
    ScrollGeometry g = sized(100, 200);
    // A thumb in proportion to 200 out of 1000000 would be less than a pixel high, so the minimum
    // of 15 applies.
    g.layout(0, QSize(50, 1000000));
    const QRect bar = g.barRect(ScrollBar::Vertical);
    EXPECT_EQ(g.thumbRect(ScrollBar::Vertical).height(), 15);
    g.scroll(ScrollBar::Vertical, ScrollCode::ToPosition, 1000000);
    EXPECT_EQ(g.scrollY(), 1000000 - 200);
    g.layout(0, QSize(50, 1000000));
    const QRect thumb = g.thumbRect(ScrollBar::Vertical);
    EXPECT_EQ(thumb.height(), 15);
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge. The
    // thumb has to end above the 15-pixel arrow.
    EXPECT_LE(thumb.bottom() + 1, bar.bottom() + 1 - 15);
}

TEST(ScrollGeometry, ScrollingClampsToTheContent)
{
    ScrollGeometry g = sized(100, 100);
    // Zero line and page sizes leave the steps to the geometry, which gives 10 and 66 for a body
    // of 100.
    g.layout(0, QSize(50, 1000), QSize(0, 0), QSize(0, 0));
    EXPECT_EQ(g.lineStep(), QSize(10, 10));
    EXPECT_EQ(g.pageStep(), QSize(66, 66));
    EXPECT_FALSE(g.scroll(ScrollBar::Vertical, ScrollCode::LineUp));
    EXPECT_TRUE(g.scroll(ScrollBar::Vertical, ScrollCode::PageDown));
    EXPECT_EQ(g.scrollY(), 66);
    // The last position is content minus body, 1000 - 100 = 900, so 5000 is cut to that.
    g.scroll(ScrollBar::Vertical, ScrollCode::ToPosition, 5000);
    EXPECT_EQ(g.scrollY(), 900);
    EXPECT_FALSE(g.scroll(ScrollBar::Vertical, ScrollCode::LineDown));
    // The thumb dragged to the end of its free track reaches the last position.
    const int free = 100 - 30 - g.thumbRect(ScrollBar::Vertical).height();
    g.scroll(ScrollBar::Vertical, ScrollCode::ThumbTrack, 0);
    EXPECT_EQ(g.scrollY(), 0);
    // For ThumbTrack the number is the thumb's offset in pixels from the start of its track, not a
    // content position.
    g.scroll(ScrollBar::Vertical, ScrollCode::ThumbTrack, free);
    EXPECT_EQ(g.scrollY(), 900);
    EXPECT_EQ(g.thumbRect(ScrollBar::Vertical).bottom() + 1, 100 - 15);
}

TEST(ScrollGeometry, ThumbFillingItsTrackDoesNotDivideByZero)
{
    // A bar too short for arrows and a 15-pixel thumb: no free track at all.
    ScrollGeometry g = sized(100, 40);
    // The two arrows take 30 of the 40 pixels, and the 10 left are less than the thumb. Dragging
    // therefore has no range to map and is refused, while line steps still work.
    g.layout(0, QSize(50, 400));
    ASSERT_TRUE(g.hasBar(ScrollBar::Vertical));
    EXPECT_FALSE(g.scroll(ScrollBar::Vertical, ScrollCode::ThumbPosition, 5));
    EXPECT_TRUE(g.scroll(ScrollBar::Vertical, ScrollCode::LineDown));
}

TEST(ScrollGeometry, InitialPositionWaitsForALayoutWithContent)
{
    ScrollGeometry g = sized(100, 100);
    g.setInitialScrollPos(-1, 300);
    g.resize(QRect(0, 0, 100, 120)); // lays out with no content
    EXPECT_EQ(g.scrollY(), 0);
    g.layout(0, QSize(50, 1000));
    EXPECT_EQ(g.scrollY(), 300);
    g.scroll(ScrollBar::Vertical, ScrollCode::ToPosition, 10);
    g.layout(0, QSize(50, 1000));
    EXPECT_EQ(g.scrollY(), 10); // applied once
}

TEST(ScrollGeometry, ResizeKeepsTheOriginForTheNextLayout)
{
    ScrollGeometry g = sized(100, 100);
    g.layout(0, QSize(50, 1000));
    g.scroll(ScrollBar::Vertical, ScrollCode::ToPosition, 500);
    g.resize(QRect(0, 0, 100, 150));
    g.layout(0, QSize(50, 1000));
    EXPECT_EQ(g.scrollY(), 500);
    // At a height of 150 the limit is 850 and 500 survives; at 900 the limit is 1000 - 900 = 100,
    // so the origin is pulled back.
    g.resize(QRect(0, 0, 100, 900));
    g.layout(0, QSize(50, 1000));
    EXPECT_EQ(g.scrollY(), 100);
}

TEST(ScrollGeometry, HitTestFindsArrowsTrackAndThumb)
{
    ScrollGeometry g = sized(200, 200);
    g.layout(0, QSize(100, 2000));
    g.scroll(ScrollBar::Vertical, ScrollCode::ToPosition, 900);
    const QRect thumb = g.thumbRect(ScrollBar::Vertical);
    // Starts as the other bar, so the check after the first hit proves that hitTest writes the
    // result.
    ScrollBar bar = ScrollBar::Horizontal;
    EXPECT_EQ(g.hitTest(QPoint(190, 3), &bar), ScrollBarPart::ArrowStart);
    EXPECT_EQ(bar, ScrollBar::Vertical);
    EXPECT_EQ(g.hitTest(QPoint(190, 196), &bar), ScrollBarPart::ArrowEnd);
    EXPECT_EQ(g.hitTest(QPoint(190, thumb.top() - 1), &bar), ScrollBarPart::TrackStart);
    EXPECT_EQ(g.hitTest(QPoint(190, thumb.top()), &bar), ScrollBarPart::Thumb);
    EXPECT_EQ(g.hitTest(QPoint(190, thumb.bottom() + 1), &bar), ScrollBarPart::TrackEnd);
    EXPECT_EQ(g.hitTest(QPoint(50, 50), &bar), ScrollBarPart::None);
    // The pointer moved from 100 up to 90, so the thumb's top moves up 10. The offset counts from
    // the track's start, which lies 15 pixels below the bar's top because of the arrow.
    EXPECT_EQ(g.dragOffset(ScrollBar::Vertical, QPoint(190, 100), thumb, QPoint(190, 90)),
              thumb.top() - 15 - 10);
    EXPECT_EQ(g.dragOffset(ScrollBar::Vertical, QPoint(190, 100), thumb, QPoint(190, -500)), 0);
}
