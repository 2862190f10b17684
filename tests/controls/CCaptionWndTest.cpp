/*
 * Drives a caption bar through mouse events and checks what its layout, cursor and signals report.
 * The fixture gives each test a shown 640-pixel bar with a title, a subtitle and one link, already
 * painted once. Painting is what lays the bar out, so a test that sets a new caption grabs the bar
 * before it reads lastLayout() or expects a link in strip().
 */
#include "controls/bars/CCaptionWnd.h"

#include "support/Screenshot.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class CCaptionWndTest : public ::testing::Test
{
protected:
    CCaptionWndTest()
    {
        bar.resize(640, CCaptionWnd::BarHeight);
        bar.SetColors(0xF0D8C0, 0x800000);
        bar.SetCaption({QStringLiteral("收支明细"), QStringLiteral("2024年5月 共12笔"), QStringLiteral("上一月"), 33001});
        bar.show();
        bar.grab(); // lays out and adds the link
    }
    QPoint linkPoint() const
    {
        // (-1, -1) lies outside the bar, so a click or move there cannot hit a link by chance when
        // none exists.
        const ExButton* link = bar.strip().find(33001);
        return link ? link->rect.center() : QPoint(-1, -1);
    }
    CCaptionWnd bar;
};
} // namespace

TEST_F(CCaptionWndTest, LinkClickPostsItsCommand)
{
    ASSERT_NE(bar.strip().find(33001), nullptr);
    QSignalSpy clicks(&bar, &CWndExBtn::buttonClicked);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, linkPoint());
    EXPECT_EQ(clicks.count(), 0);
    // The click just queues the command; buttonClicked arrives when the event loop runs, hence 0
    // before this call and 1 after it.
    QCoreApplication::processEvents();
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toUInt(), 33001u);
}

TEST_F(CCaptionWndTest, LinkShowsTheHandAndStartsAfterTheSubtitle)
{
    const QPoint at = linkPoint();
    QTest::mouseMove(&bar, at);
    EXPECT_EQ(bar.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(bar.strip().find(33001)->rect.left(), bar.lastLayout().subtitleEnd + 2);
    QTest::mouseMove(&bar, QPoint(5, 5));
    EXPECT_NE(bar.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(CCaptionWndTest, NewCaptionReplacesTheLinkAndIdZeroHasNone)
{
    bar.SetCaption({QStringLiteral("通讯录"), QString(), QStringLiteral("不显示"), 0});
    EXPECT_TRUE(bar.strip().buttons().isEmpty());
    bar.grab();
    EXPECT_TRUE(bar.strip().buttons().isEmpty());
    QTest::mouseMove(&bar, QPoint(300, 15));
    EXPECT_NE(bar.cursor().shape(), Qt::PointingHandCursor);

    bar.SetCaption({QStringLiteral("日记"), QStringLiteral("五月"), QStringLiteral("下一篇"), 33002});
    bar.grab();
    ASSERT_EQ(bar.strip().buttons().size(), 1);
    EXPECT_EQ(bar.strip().buttons()[0].id, 33002u);
}

TEST_F(CCaptionWndTest, OnlyACutSubtitleHasATooltip)
{
    EXPECT_FALSE(bar.lastLayout().subtitleCut);
    // 80 characters across 640 pixels would leave 8 pixels each, so this subtitle has to be cut.
    bar.SetCaption({QStringLiteral("备忘"), QString(80, QChar(0x5B57)), QString(), 0});
    bar.grab();
    EXPECT_TRUE(bar.lastLayout().subtitleCut);
    // QRect::right() is the last pixel inside, so adding 1 gives the outer edge: 640 - 5 = 635.
    EXPECT_EQ(bar.lastLayout().tooltipRect.right() + 1, bar.width() - 5);
}

TEST_F(CCaptionWndTest, Screenshot)
{
    QTest::mouseMove(&bar, linkPoint());
    EXPECT_FALSE(saveScreenshot(&bar, "caption_bar").isEmpty());
}
