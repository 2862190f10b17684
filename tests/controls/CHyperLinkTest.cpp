/*
 * Sends synthetic mouse and enter events to a link widget that is never shown, then checks which
 * addresses it opened, its hover state and cursor, and the pixels it painted. The fixture swaps in
 * a URL opener that only records, so no browser starts. That opener belongs to the class, not to
 * one link, so the fixture has to put it back when each test ends.
 */
#include "controls/buttons/CHyperLink.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class CHyperLinkTest : public ::testing::Test
{
protected:
    CHyperLinkTest()
    {
        CHyperLink::setUrlOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
        link.resize(200, 20);
        // Colours are 0xBBGGRR: 0xFF0000 comes out as blue in the pixel checks below.
        link.SetColors(0xFFFFFF, 0xFF0000);
        link.SetURL("https://bramblecote.example/");
    }
    // The opener captured this, so it must be cleared before the fixture's members are gone.
    ~CHyperLinkTest() override { CHyperLink::setUrlOpener({}); }
    QList<QUrl> opened;
    CHyperLink link;
};
} // namespace

TEST_F(CHyperLinkTest, ClickOpensTheAddress)
{
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl("https://bramblecote.example/"));
}

TEST_F(CHyperLinkTest, DraggingOutBeforeReleaseOpensNothing)
{
    QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(5, 5));
    // Taken while the button is down, to compare with the position after the cursor leaves.
    const QRect pressedText = link.textRect();
    QTest::mouseMove(&link, QPoint(5, 5));
    EXPECT_TRUE(link.isHover());
    QTest::mouseMove(&link, QPoint(300, 50));
    EXPECT_FALSE(link.isHover());
    EXPECT_EQ(link.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(link.textRect().top() + 1, pressedText.top()); // back up when the cursor left
    QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(300, 50));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(link.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(pressedText.top(), 1); // held over the link, the text sits a pixel lower
    // Coming back over the link without a press shows the hand again.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&link, &enter);
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(CHyperLinkTest, OnlyWebAndMailAddressesAreOpened)
{
    EXPECT_EQ(CHyperLink::browsableUrl("www.example.com").scheme(), "http");
    EXPECT_EQ(CHyperLink::browsableUrl("mailto:help@example.com").scheme(), "mailto");
    EXPECT_TRUE(CHyperLink::browsableUrl("file:///etc/passwd").isEmpty());
    EXPECT_TRUE(CHyperLink::browsableUrl("/usr/bin/xterm").isEmpty());
    EXPECT_TRUE(CHyperLink::browsableUrl("").isEmpty());

    // The same filter applies to a click: the opener is not called at all.
    link.SetURL("file:///usr/bin/xterm");
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(CHyperLinkTest, EmptyAddressDrawsOnlyTheUnderlineStub)
{
    link.SetURL("");
    QImage image = link.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(0, 1), QColor(Qt::white));
}
