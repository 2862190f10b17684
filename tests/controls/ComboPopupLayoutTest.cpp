/*
 * Checks the arithmetic of a drop-down list: where it opens, how large it is, which row lies under
 * a position and how its scroll bar moves. ComboPopupLayout works from the field's screen
 * rectangle and a few text measures, so no window is needed. The popup rectangle is in screen
 * coordinates, while the text, button and bar rectangles inside it count from the popup's own
 * corner.
 */
#include "controls/base/CScrollBarHelper.h"
#include "controls/fields/ComboPopupLayout.h"

#include <gtest/gtest.h>

namespace {
// Rows are 16 pixels high and an average character is 7 wide; the expected numbers below build on
// these two.
ComboPopupMetrics metrics(int rows, int textWidth, bool withButton = false, int text2Chars = 0)
{
    ComboPopupMetrics m;
    m.rowHeight = 16;
    m.aveCharWidth = 7;
    m.longestTextWidth = textWidth;
    m.longestText2Chars = text2Chars;
    m.rowCount = rows;
    m.withButton = withButton;
    return m;
}
const QRect kField(100, 200, 120, 20); // screen rectangle of the field
} // namespace

TEST(ComboPopupLayoutTest, OpensBelowTheFieldAsWideAsTheField)
{
    const auto layout = ComboPopupLayout::Compute(kField, metrics(4, 50));
    // The top is 200 + 20 and the height 4 * 16. The text needs only 50 + 10 pixels, so the
    // field's 120 decide the width.
    EXPECT_EQ(layout.popup, QRect(100, 220, 120, 64));
    EXPECT_FALSE(layout.scrolls());
    EXPECT_TRUE(layout.buttonRect.isEmpty());
    EXPECT_EQ(layout.textRect.left(), 5);
    // QRect::right is the last pixel inside, so one is added to get the edge: 5 + 50 = 55.
    EXPECT_EQ(layout.textRect.right() + 1, 55);
}

TEST(ComboPopupLayoutTest, EmptyListHasNoRowsButKeepsRoomForTheButton)
{
    EXPECT_EQ(ComboPopupLayout::Compute(kField, metrics(0, 0)).popup.height(), 0);
    const auto withButton = ComboPopupLayout::Compute(kField, metrics(0, 0, true));
    EXPECT_EQ(withButton.popup.height(), 32);
    // Both corners belong to the rectangle, which makes the button 80 by 25 pixels.
    EXPECT_EQ(withButton.buttonRect, QRect(QPoint(10, 0), QPoint(89, 24)));
}

TEST(ComboPopupLayoutTest, ScrollsOnlyBeyondFifteenRows)
{
    const auto fifteen = ComboPopupLayout::Compute(kField, metrics(15, 50));
    EXPECT_FALSE(fifteen.scrolls());
    EXPECT_EQ(fifteen.popup.height(), 15 * 16);
    const auto sixteen = ComboPopupLayout::Compute(kField, metrics(16, 50));
    ASSERT_TRUE(sixteen.scrolls());
    EXPECT_EQ(sixteen.popup.height(), 15 * 16);
    // The bar takes the rightmost 15 of the 120 pixels and the full height of 15 rows.
    EXPECT_EQ(sixteen.barRect, QRect(105, 0, 15, 240));
}

TEST(ComboPopupLayoutTest, WideTextsGrowTheListToTheLeft)
{
    const auto layout = ComboPopupLayout::Compute(kField, metrics(3, 200, false, 4));
    // 200 + 10, then 40 and four average characters for the second column.
    EXPECT_EQ(layout.popup.width(), 278);
    // The right edge stays under the field's, so the left edge moves out to 220 - 278 = -58.
    EXPECT_EQ(layout.popup.right(), kField.right());
    // Four characters of 7 pixels end 5 pixels before the right edge: 278 - 5 - 28 = 245.
    EXPECT_EQ(layout.text2Rect.left(), 245);
    EXPECT_EQ(layout.text2Rect.right() + 1, 273);
}

TEST(ComboPopupLayoutTest, KeepsTheHighlightedRowVisible)
{
    // 15 visible rows of 16 pixels, view at the top.
    EXPECT_EQ(ComboPopupLayout::KeepVisibleTop(14, true, 16, 15, 0), 0);
    EXPECT_EQ(ComboPopupLayout::KeepVisibleTop(15, true, 16, 15, 0), 16); // last visible
    // Row 3 starts at 48, above a view that begins at 64, so the view moves up to it.
    EXPECT_EQ(ComboPopupLayout::KeepVisibleTop(3, false, 16, 15, 64), 48); // first visible
    // (20 + 32) / 16 gives row 3. At 200 the result would be row 12 of only 10, hence -1.
    EXPECT_EQ(ComboPopupLayout::PositionAt(20, 32, 16, 10), 3);
    EXPECT_EQ(ComboPopupLayout::PositionAt(200, 0, 16, 10), -1);
    EXPECT_EQ(ComboPopupLayout::PositionAt(-1, 0, 16, 10), -1);
}

TEST(ComboPopupLayoutTest, ScrollBarThumbFollowsTheViewAndClampsTheEnds)
{
    CScrollBarHelper bar;
    // 30 rows of 16 in a view of 15: the track between the arrows is 240 - 30 = 210.
    bar.SetGeometry(QRect(0, 0, 100, 480), QRect(0, 0, 100, 240), QRect(105, 0, 15, 240), 16);
    // Half of the content is visible, so the thumb takes half of the 210-pixel track and starts
    // below the 15-pixel arrow.
    EXPECT_EQ(bar.ThumbRect(), QRect(105, 15, 15, 105));
    EXPECT_EQ(bar.HitTest(QPoint(110, 5)), CScrollBarHelper::Part::UpArrow);
    EXPECT_EQ(bar.HitTest(QPoint(110, 50)), CScrollBarHelper::Part::Thumb);
    EXPECT_EQ(bar.HitTest(QPoint(110, 200)), CScrollBarHelper::Part::PageDown);
    EXPECT_EQ(bar.HitTest(QPoint(110, 230)), CScrollBarHelper::Part::DownArrow);
    EXPECT_EQ(bar.HitTest(QPoint(50, 50)), CScrollBarHelper::Part::None);

    EXPECT_FALSE(bar.Scroll(CScrollBarHelper::Action::LineUp));
    EXPECT_TRUE(bar.Scroll(CScrollBarHelper::Action::LineDown));
    EXPECT_EQ(bar.Position(), 16);
    EXPECT_TRUE(bar.Scroll(CScrollBarHelper::Action::PageDown));
    // 16 + 240 would be 256, but the view cannot go past 480 - 240 = 240. The next page down
    // therefore reports no movement.
    EXPECT_EQ(bar.Position(), 240);
    EXPECT_FALSE(bar.Scroll(CScrollBarHelper::Action::PageDown));
    EXPECT_EQ(bar.ThumbRect().top(), 15 + 105);
    // The same point was on the thumb before; now the thumb starts at 120 and the point lies above
    // it.
    EXPECT_EQ(bar.HitTest(QPoint(110, 50)), CScrollBarHelper::Part::PageUp);
    bar.Scroll(CScrollBarHelper::Action::Top);
    EXPECT_EQ(bar.Position(), 0);

    // Dragging the thumb 21 pixels moves the view by a tenth of the content.
    bar.StartDrag(50);
    EXPECT_TRUE(bar.DragTo(71));
    // The thumb has 210 - 105 = 105 pixels to travel for 240 pixels of view, so 21 pixels give 48.
    EXPECT_EQ(bar.Position(), 48);
    EXPECT_TRUE(bar.DragTo(1000));
    EXPECT_EQ(bar.Position(), 240);
    EXPECT_TRUE(bar.DragTo(-1000));
    EXPECT_EQ(bar.Position(), 0);
    bar.EndDrag();
    // Once the drag has ended, further moves are refused.
    EXPECT_FALSE(bar.DragTo(70));
}
