/*
 * Checks the three buttons of a side pane without a window, by passing mouse points straight to
 * PaneButtons. Press gives the scroll step to apply, while Release tells which button was
 * completed, or -1. A press is therefore followed through moves and leaving until its release.
 */
#include "shell/PaneButtons.h"

#include <gtest/gtest.h>

namespace {
// A pane 200 x 400: collapse (192, 180)-(200, 220), up (168, 12)-(188, 32), down (168, 368)-(188, 388).
PaneButtons laidOut(bool scrollShown = true)
{
    PaneButtons b;
    b.Layout(QRect(0, 0, 200, 400));
    // The flags mean, in order: scroll buttons shown, up enabled, down enabled.
    b.SetScrollState({scrollShown, true, true});
    return b;
}
} // namespace

TEST(PaneButtonsTest, LayoutFollowsTheClientEdges)
{
    const PaneButtons b = laidOut();
    // The collapse button touches the right edge and is centred: 200 - 8 = 192 and (400 - 40) / 2
    // = 180. The scroll buttons keep 12 pixels from the edges: 200 - 12 - 20 = 168 and 400 - 12 -
    // 20 = 368.
    EXPECT_EQ(b.button(PaneButtons::Collapse).rect, QRect(192, 180, 8, 40));
    EXPECT_EQ(b.button(PaneButtons::ScrollUp).rect, QRect(168, 12, 20, 20));
    EXPECT_EQ(b.button(PaneButtons::ScrollDown).rect, QRect(168, 368, 20, 20));
}

TEST(PaneButtonsTest, ReleasingInsideActsAndOutsideDoesNothing)
{
    PaneButtons b = laidOut();
    // Collapsing happens on release, so this press yields no scroll step.
    EXPECT_EQ(b.Press(QPoint(195, 200)), 0);
    EXPECT_EQ(b.button(PaneButtons::Collapse).state, PaneButton::PressedInside);
    EXPECT_TRUE(b.MouseMove(QPoint(100, 100)));
    EXPECT_EQ(b.button(PaneButtons::Collapse).state, PaneButton::PressedOutside);
    EXPECT_EQ(b.Release(), -1);
    EXPECT_EQ(b.button(PaneButtons::Collapse).state, PaneButton::Normal);

    b.Press(QPoint(195, 200));
    b.MouseMove(QPoint(100, 100));
    b.MouseMove(QPoint(196, 210)); // back inside
    EXPECT_EQ(b.Release(), PaneButtons::Collapse);
}

TEST(PaneButtonsTest, ScrollButtonsStepByTwentyOnlyWhenShownAndEnabled)
{
    PaneButtons b = laidOut();
    EXPECT_EQ(b.Press(QPoint(175, 20)), -20);
    EXPECT_TRUE(b.ScrollPressedInside());
    b.Release();
    EXPECT_EQ(b.Press(QPoint(175, 375)), 20);
    b.Release();
    b.SetScrollState({true, false, true});
    EXPECT_EQ(b.Press(QPoint(175, 20)), 0); // disabled
    PaneButtons hidden = laidOut(false);
    EXPECT_EQ(hidden.Press(QPoint(175, 375)), 0);
}

TEST(PaneButtonsTest, LeavingTheWindowDropsHoverAndMovesPressedOutside)
{
    PaneButtons b = laidOut();
    b.MouseMove(QPoint(195, 200));
    EXPECT_EQ(b.button(PaneButtons::Collapse).state, PaneButton::Hover);
    EXPECT_TRUE(b.MouseLeave());
    EXPECT_EQ(b.button(PaneButtons::Collapse).state, PaneButton::Normal);
    b.Press(QPoint(175, 375));
    b.MouseLeave();
    EXPECT_EQ(b.button(PaneButtons::ScrollDown).state, PaneButton::PressedOutside);
    // The button is already PressedOutside, so a second leave changes nothing and gives false.
    EXPECT_FALSE(b.MouseLeave());
}
