/*
 * Buttons in a scroll window's header and body are tested here as entries of the window's strip,
 * with the mouse events sent to the window itself. AddButton registers a button under an id, a
 * press and release on it emits buttonClicked with that id, and the owner answers by changing
 * check, text or rectangle. The fixture shows and paints the window first, so hits are tested
 * against a finished layout.
 */
#include "controls/buttons/CScrollWndExBtn.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class CScrollWndExBtnTest : public ::testing::Test
{
protected:
    CScrollWndExBtnTest()
    {
        wnd.resize(300, 200);
        wnd.show(); // the layout needs the window's size
        wnd.SetScrollSizes(30, QSize(300, 1000));
        // The four numbers are left, top, right and bottom, not a width and height. The last
        // argument puts the button in the body when true and in the header when false.
        wnd.AddButton(1, QStringLiteral("刷新"), 10, 5, 70, 25, ExButtonPush, false);
        wnd.AddButton(2, QStringLiteral("显示已完成"), 10, 10, 150, 30, ExButtonCheck, true);
        wnd.AddButton(3, QStringLiteral("查看计划"), 10, 50, 200, 70, ExButtonLink, true);
        wnd.grab();
    }
    QPoint inBody(const QPoint& p) const { return wnd.bodyRect().topLeft() + p; }
    CScrollWndExBtn wnd;
};
} // namespace

TEST_F(CScrollWndExBtnTest, HeaderAndBodyButtonsAreHitInTheirLayers)
{
    QSignalSpy clicks(&wnd, &CScrollWndExBtn::buttonClicked);
    QTest::mouseClick(&wnd, Qt::LeftButton, {}, wnd.headerRect().topLeft() + QPoint(20, 10));
    QTest::mouseClick(&wnd, Qt::LeftButton, {}, inBody({20, 20}));
    QCoreApplication::processEvents();
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks[0][0].toUInt(), 1u);
    EXPECT_EQ(clicks[1][0].toUInt(), 2u);
    // GetCheck gives 1 for a checked button and 2 for an unchecked one.
    EXPECT_EQ(wnd.GetCheck(2), 2); // the owner sets the check, not the click
}

TEST_F(CScrollWndExBtnTest, LinkTakesItsTextBoxAndButtonsStayWhenScrolled)
{
    const ExButton* link = wnd.strip().find(3);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->rect.left(), 10);
    // The width asked for was 200 - 10 = 190; a link shrinks to the box of its text.
    EXPECT_LT(link->rect.width(), 190);
    EXPECT_EQ(link->rect.height(), QFontMetrics(wnd.GetDefaultFont()).height());

    wnd.ScrollTo(2, 300);
    QSignalSpy clicks(&wnd, &CScrollWndExBtn::buttonClicked);
    // The content is scrolled by now, yet the link is still hit at its unscrolled place, since
    // body buttons do not move with the content.
    QTest::mouseMove(&wnd, inBody({12, 55}));
    EXPECT_EQ(wnd.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&wnd, Qt::LeftButton, {}, inBody({12, 55}));
    QCoreApplication::processEvents();
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toUInt(), 3u);
}

TEST_F(CScrollWndExBtnTest, TextRectAndChecksByOwner)
{
    EXPECT_TRUE(wnd.SetCheck(2, true));
    EXPECT_EQ(wnd.GetCheck(2), 1);
    // Button 1 is a push button, so it has no check to set.
    EXPECT_FALSE(wnd.SetCheck(1, true));
    EXPECT_TRUE(wnd.SetButtonText(1, QStringLiteral("更新")));
    EXPECT_EQ(wnd.GetButtonText(1).value_or(QString()), QStringLiteral("更新"));
    EXPECT_FALSE(wnd.GetButtonText(9).has_value());
    EXPECT_TRUE(wnd.SetButtonRect(1, 100, 5, 160, 25));
    EXPECT_EQ(wnd.strip().find(1)->rect, QRect(100, 5, 60, 20));
    wnd.grab();
}

TEST_F(CScrollWndExBtnTest, DoubleClickPressesTwice)
{
    QSignalSpy clicks(&wnd, &CScrollWndExBtn::buttonClicked);
    const QPoint at = wnd.headerRect().topLeft() + QPoint(20, 10);
    QTest::mouseDClick(&wnd, Qt::LeftButton, {}, at); // press and double click, no release
    // This is the index of the first button added, not its id, which is 1.
    EXPECT_EQ(wnd.strip().pressedIndex(), 0);
    QTest::mouseRelease(&wnd, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    // A click is counted on release, so two presses with one release give one.
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(wnd.strip().pressedIndex(), -1);
}
