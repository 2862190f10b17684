/*
 * Checks a strip of drawn buttons that are found by id and hit by position. Buttons are added with
 * corner coordinates, kind and placement; mouse calls then update hover and press state and report
 * whether to repaint or which command to send. Hover and press are kept as indexes into the button
 * list, so changing that list resets them. Link rectangles also depend on a text measure, which
 * the link sizing tests install before adding buttons.
 */
#include "controls/buttons/ExButtonStrip.h"

#include <gtest/gtest.h>

namespace {
// Every character 7 pixels wide, 14 high.
QSize fixedMeasure(const QString& text)
{
    // A fixed size makes link widths predictable and independent of the installed fonts.
    return QSize(7 * int(text.size()), 14);
}

class ExButtonStripTest : public ::testing::Test
{
protected:
    ExButtonStripTest()
    {
        strip.setTextMeasure(fixedMeasure);
        // The four numbers are left, top, right and bottom, the last two exclusive: 0, 0, 50, 20
        // becomes a rectangle 50 wide and 20 high.
        strip.AddButton(1, "push", 0, 0, 50, 20, ExButtonPush, false);
        strip.AddButton(2, "other", 60, 0, 110, 20, ExButtonPush, false);
        strip.AddButton(3, "check", 0, 30, 80, 50, ExButtonCheck, false);
        strip.AddButton(4, "", 100, 30, 120, 50, ExButtonHiddenCheck, false);
    }
    ExButtonStrip strip;
};
} // namespace

TEST_F(ExButtonStripTest, AddingAnExistingIdFailsAndKeepsTheFirst)
{
    // Ids are unique. A second button with the same id is refused whole, so text, rectangle and
    // flags stay those of the first.
    EXPECT_FALSE(strip.AddButton(1, "again", 200, 200, 220, 220, ExButtonLink, true));
    const ExButton* b = strip.find(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text, "push");
    EXPECT_EQ(b->rect, QRect(0, 0, 50, 20));
    EXPECT_EQ(b->flags, 0x3u);
    EXPECT_EQ(strip.buttons().size(), 4);
}

TEST_F(ExButtonStripTest, FlagsCarryKindPlacementAndCreationBits)
{
    strip.AddButton(9, "link", 0, 0, 100, 20, ExButtonLink, true);
    // 0x300 is the link kind shifted up by 8, 0x4 marks a placed button and 0x3 are the bits set
    // on creation.
    EXPECT_EQ(strip.find(9)->flags, 0x300u | 0x4u | 0x3u);
    EXPECT_EQ(strip.find(3)->flags, 0x100u | 0x3u);
}

TEST_F(ExButtonStripTest, ClickOnOneButtonPostsItsLowSixteenBits)
{
    strip.AddButton(0x12345, "big", 0, 100, 40, 120, ExButtonPush, false);
    ASSERT_TRUE(strip.mousePress({10, 110}));
    EXPECT_TRUE(strip.find(0x12345)->isPressed());
    const auto release = strip.mouseRelease({12, 112});
    EXPECT_TRUE(release.handled);
    ASSERT_TRUE(release.command.has_value());
    // The strip looks buttons up by the full id, but the command keeps its low 16 bits: 0x12345 &
    // 0xFFFF is 0x2345. Ids that differ only above those bits would send the same command.
    EXPECT_EQ(*release.command, 0x2345u);
    EXPECT_FALSE(strip.find(0x12345)->isPressed());
    EXPECT_EQ(strip.pressedIndex(), -1);
}

TEST_F(ExButtonStripTest, ReleaseOverAnotherButtonSendsNothingAndChangesNoCheck)
{
    ASSERT_TRUE(strip.mousePress({10, 10}));
    auto release = strip.mouseRelease({70, 10});
    // The release counts as handled because a press was pending, even though it sends no command.
    EXPECT_TRUE(release.handled);
    EXPECT_FALSE(release.command.has_value());

    // Pressed on one check box, released on another: neither flips behind the owner's back.
    ASSERT_TRUE(strip.mousePress({10, 40}));
    release = strip.mouseRelease({110, 40});
    EXPECT_FALSE(release.command.has_value());
    // GetCheck gives 2 for an unchecked box and 1 for a checked one; 0 means a button without a
    // check, or an unknown id.
    EXPECT_EQ(strip.GetCheck(3), 2);
    EXPECT_EQ(strip.GetCheck(4), 2);

    ASSERT_TRUE(strip.mousePress({10, 10}));
    // Releasing outside the buttons ends the press as well, so a later release finds nothing to
    // finish.
    EXPECT_FALSE(strip.mouseRelease({300, 300}).command.has_value());
    EXPECT_FALSE(strip.mouseRelease({10, 10}).handled); // nothing pending any more
}

TEST_F(ExButtonStripTest, HoverFollowsTheMouseOnlyWhileNothingIsHeld)
{
    // The result says whether the hovered button changed, so the caller repaints only then.
    EXPECT_TRUE(strip.mouseMove({10, 10}));
    EXPECT_TRUE(strip.find(1)->isHovered());
    EXPECT_FALSE(strip.mouseMove({11, 11})); // same button: no repaint
    EXPECT_TRUE(strip.mouseMove({70, 10}));
    EXPECT_FALSE(strip.find(1)->isHovered());
    EXPECT_TRUE(strip.find(2)->isHovered());

    strip.mousePress({70, 10});
    // While button 2 is held, moving over button 1 changes nothing; hover is worked out again by a
    // move after the release.
    EXPECT_FALSE(strip.mouseMove({10, 10}));
    EXPECT_TRUE(strip.find(2)->isHovered());
    strip.mouseRelease({10, 10});

    EXPECT_TRUE(strip.mouseMove({300, 300}));
    EXPECT_EQ(strip.hoveredIndex(), -1);
    EXPECT_FALSE(strip.find(2)->isHovered());
}

TEST_F(ExButtonStripTest, HiddenCheckKindStillReactsToTheMouse)
{
    ASSERT_TRUE(strip.mousePress({110, 40}));
    const auto release = strip.mouseRelease({110, 40});
    ASSERT_TRUE(release.command.has_value());
    EXPECT_EQ(*release.command, 4u);
}

TEST_F(ExButtonStripTest, ChecksOnlyForCheckKinds)
{
    EXPECT_TRUE(strip.SetCheck(3, true));
    EXPECT_EQ(strip.GetCheck(3), 1);
    EXPECT_TRUE(strip.SetCheck(4, true));
    EXPECT_EQ(strip.GetCheck(4), 1);
    EXPECT_FALSE(strip.SetCheck(1, true));
    EXPECT_EQ(strip.GetCheck(1), 0);
    EXPECT_EQ(strip.GetCheck(99), 0);
    EXPECT_FALSE(strip.SetCheck(99, true));
}

TEST_F(ExButtonStripTest, AnyChangeOfTheButtonsClearsHoverAndPress)
{
    strip.mouseMove({10, 10});
    strip.mousePress({10, 10});
    // Adding a button in the middle of a click cancels it: the release that follows is not handled
    // and sends no command.
    strip.AddButton(5, "new", 0, 200, 10, 210, ExButtonPush, false);
    EXPECT_EQ(strip.hoveredIndex(), -1);
    EXPECT_EQ(strip.pressedIndex(), -1);
    EXPECT_FALSE(strip.find(1)->isPressed());
    EXPECT_FALSE(strip.mouseRelease({10, 10}).handled);

    strip.RemoveAllButtons();
    EXPECT_TRUE(strip.buttons().isEmpty());
    EXPECT_EQ(strip.buttonAt({10, 10}), -1);
}

TEST(ExButtonStripLinks, PlainStripLinkIsNeverWiderThanTextOrBox)
{
    ExButtonStrip strip(ExButtonStrip::LinkSizing::ClipToText);
    strip.setTextMeasure(fixedMeasure);
    strip.AddButton(1, "abc", 10, 5, 200, 25, ExButtonLink, true);    // text 21 wide
    strip.AddButton(2, "abcdefghij", 10, 30, 40, 50, ExButtonLink, true); // text 70, box 30
    // The width is the smaller of text and box: 21 against 190 gives 21, 70 against 30 gives 30.
    // The height stays that of the box.
    EXPECT_EQ(strip.find(1)->rect, QRect(10, 5, 21, 20));
    EXPECT_EQ(strip.find(2)->rect, QRect(10, 30, 30, 20));
    EXPECT_TRUE(strip.isLinkAt({15, 10}));
    // x 35 lies in the box that was passed in but beyond the text, whose link ends at 10 + 21 =
    // 31.
    EXPECT_FALSE(strip.isLinkAt({35, 10}));
}

TEST(ExButtonStripLinks, ScrollStripLinkTakesTheTextBox)
{
    ExButtonStrip strip(ExButtonStrip::LinkSizing::TextBox);
    strip.setTextMeasure(fixedMeasure);
    strip.AddButton(1, "abcdefghij", 10, 30, 40, 35, ExButtonLink, true);
    // Adding takes just the top-left corner from the box and the size from the text, so a 30 by 5
    // box becomes 70 by 14.
    EXPECT_EQ(strip.find(1)->rect, QRect(10, 30, 70, 14));
    // A new box keeps the right end at the text's end when the text is shorter.
    EXPECT_TRUE(strip.SetButtonRect(1, 0, 0, 500, 20));
    // SetButtonRect works differently from adding: the height comes from the new box, and the
    // width is the smaller of box and text, here 70 out of 500.
    EXPECT_EQ(strip.find(1)->rect, QRect(0, 0, 70, 20));
    EXPECT_TRUE(strip.SetButtonRect(1, 0, 0, 30, 20));
    EXPECT_EQ(strip.find(1)->rect, QRect(0, 0, 30, 20));
    EXPECT_FALSE(strip.SetButtonRect(7, 0, 0, 1, 1));
}

TEST(ExButtonStripLinks, TextCanBeReadAndChanged)
{
    ExButtonStrip strip;
    strip.AddButton(1, "old", 0, 0, 10, 10, ExButtonPush, false);
    EXPECT_TRUE(strip.SetButtonText(1, "new"));
    EXPECT_EQ(strip.GetButtonText(1).value_or(QString()), "new");
    // An unknown id gives an empty optional, which can be told apart from a button whose text is
    // empty.
    EXPECT_FALSE(strip.GetButtonText(2).has_value());
    EXPECT_FALSE(strip.SetButtonText(2, "x"));
}

TEST(ExButtonStripOrigins, PlacedButtonsAreHitInTheirOwnLayer)
{
    ExButtonStrip strip(ExButtonStrip::LinkSizing::TextBox);
    // The first origin applies to buttons added with a false last argument, the second to those
    // added with true.
    strip.setOrigins(QPoint(0, 0), QPoint(0, 40)); // a 40-pixel header above the body
    strip.AddButton(1, "head", 0, 0, 30, 20, ExButtonPush, false);
    strip.AddButton(2, "body", 0, 0, 30, 20, ExButtonPush, true);
    EXPECT_EQ(strip.buttonAt({5, 5}), 0);
    // Both buttons have the same rectangle, but the second is shifted by 40 and covers y 40 to 59.
    // The result is the index in the list, not the id; y 30 falls between the two.
    EXPECT_EQ(strip.buttonAt({5, 45}), 1);
    EXPECT_EQ(strip.buttonAt({5, 30}), -1);
}
