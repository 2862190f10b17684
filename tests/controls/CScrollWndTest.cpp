/*
 * Each way of scrolling a window, by arrow, track, thumb, key or wheel, is played through and the
 * resulting scroll origin checked. Canvas is a small subclass that sets its content size on every
 * resize and paints its body white. The fixture places two of them side by side in one active top
 * window, the second being the target of relayed wheel turns. Border styles, the delayed initial
 * position and the path of a menu command to the router are covered as well.
 */
#include "controls/base/CScrollWnd.h"
#include "controls/base/MenuResource.h"
#include "support/Eventually.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A scroll window with 1000 x 2000 pixels of content and no header.
class Canvas : public CScrollWnd
{
public:
    explicit Canvas(QWidget* parent) : CScrollWnd(parent) {}
    void layOut() { SetScrollSizes(0, QSize(1000, 2000), QSize(0, 0), QSize(20, 20)); }
    int vScrolls = 0;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The base class takes the new window size first; the content size is then set again,
        // because the scroll range depends on both.
        CScrollWnd::resizeEvent(event);
        layOut();
    }
    void OnVScroll(ScrollCode code, int pos) override
    {
        ++vScrolls;
        CScrollWnd::OnVScroll(code, pos);
    }
    void DrawLayers() override
    {
        if (QImage* body = GetMemDC(BodyLayer))
            body->fill(Qt::white);
    }
};

class ScrollWindow : public ::testing::Test
{
protected:
    ScrollWindow()
    {
        top.resize(420, 220);
        // Both windows are children of top, which deletes them.
        canvas = new Canvas(&top);
        canvas->setGeometry(0, 0, 200, 200);
        neighbour = new Canvas(&top);
        neighbour->setGeometry(210, 0, 200, 200);
        top.show();
        QApplication::setActiveWindow(&top);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&top));
    }
    QPoint downArrow() const
    {
        const QRect bar = canvas->geometry().barRect(ScrollBar::Vertical);
        // Five pixels above the lower end of the bar is inside its down arrow.
        return QPoint(bar.center().x(), bar.top() + bar.height() - 5);
    }

    QWidget top;
    Canvas* canvas;
    Canvas* neighbour;
};

} // namespace

TEST_F(ScrollWindow, HoldingAnArrowRepeatsUntilReleased)
{
    QTest::mousePress(canvas, Qt::LeftButton, {}, downArrow());
    // The press alone scrolls one line of 20 pixels. Getting to 60 takes repeats while the button
    // is held.
    EXPECT_EQ(canvas->GetScrollOrigin().y(), 20);
    ASSERT_EVENTUALLY(canvas->GetScrollOrigin().y() >= 60);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, downArrow());
    const int stopped = canvas->GetScrollOrigin().y();
    // A repeat timer left running would scroll on during this pause.
    QTest::qWait(250);
    EXPECT_EQ(canvas->GetScrollOrigin().y(), stopped);
}

TEST_F(ScrollWindow, DoubleClickOnABarScrollsTwice)
{
    // Height 150 is on the track below the thumb, so each of the two presses moves one page down.
    const QPoint track(downArrow().x(), 150);
    // Through the window, as the platform delivers it: press, release, double click, release.
    QTest::mouseDClick(top.windowHandle(), Qt::LeftButton, {}, canvas->mapTo(&top, track));
    EXPECT_EQ(canvas->GetScrollOrigin().y(), 2 * canvas->geometry().pageStep().height());
}

TEST_F(ScrollWindow, DraggingTheThumbScrollsInProportion)
{
    const QRect thumb = canvas->geometry().thumbRect(ScrollBar::Vertical);
    QTest::mousePress(canvas, Qt::LeftButton, {}, thumb.center());
    // The pointer ends far below the 200 pixel high window, so the origin must stop at its
    // maximum.
    QTest::mouseMove(canvas, thumb.center() + QPoint(0, 400));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, thumb.center() + QPoint(0, 400));
    EXPECT_EQ(canvas->GetScrollOrigin().y(), canvas->geometry().maxScroll(ScrollBar::Vertical));
}

TEST_F(ScrollWindow, KeysScrollByLinesAndPages)
{
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Down);
    EXPECT_EQ(canvas->GetScrollOrigin(), QPoint(0, 20));
    QTest::keyClick(canvas, Qt::Key_PageDown);
    // layOut passes no page step, so the window works out its own, 133 here. The origin goes to 20
    // + 133 = 153, and the later line up brings it back to 133.
    EXPECT_EQ(canvas->GetScrollOrigin().y(), 20 + 133);
    QTest::keyClick(canvas, Qt::Key_Right);
    EXPECT_EQ(canvas->GetScrollOrigin().x(), 20);
    QTest::keyClick(canvas, Qt::Key_Up);
    EXPECT_EQ(canvas->GetScrollOrigin().y(), 133);
}

TEST_F(ScrollWindow, WheelScrollsALineAndTheRelayHandsItToTheNeighbour)
{
    auto wheel = [&](int delta) {
        const QPoint local(50, 50);
        QWheelEvent event(local, canvas->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
    };
    // A delta of -120 is one notch of the wheel and scrolls down by one line.
    wheel(-120);
    EXPECT_EQ(canvas->GetScrollOrigin().y(), 20);

    // The pointer is over the neighbour while the wheel turn reaches this window.
    canvas->SetWheelRelay(true);
    const QPoint overNeighbour = neighbour->mapToGlobal(QPoint(50, 50));
    // Both positions name the same point over the neighbour, but the event is still sent to
    // canvas, which must hand it on and keep its own origin of 20.
    QWheelEvent event(canvas->mapFromGlobal(overNeighbour), overNeighbour, QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &event);
    EXPECT_EQ(canvas->GetScrollOrigin().y(), 20);
    EXPECT_EQ(neighbour->GetScrollOrigin().y(), 20);
}

TEST_F(ScrollWindow, InitialPositionIsAppliedByTheFirstLayoutWithContent)
{
    auto* late = new Canvas(&top);
    late->SetInitialScrollPos(0, 300);
    late->setGeometry(0, 0, 100, 100);
    late->show(); // the size layout has no content, then layOut applies it
    ASSERT_EVENTUALLY(late->GetScrollOrigin().y() == 300);
}

TEST_F(ScrollWindow, BorderStylesSetTheirWidthAndUnknownOnesNone)
{
    canvas->SetBorderStyle(2);
    canvas->layOut();
    EXPECT_EQ(canvas->bodyRect().topLeft(), QPoint(4, 4));
    canvas->SetBorderStyle(9);
    // An unknown style is stored as 0, so the getter does not give the 9 back.
    EXPECT_EQ(canvas->GetBorderStyle(), 0);
    canvas->layOut();
    EXPECT_EQ(canvas->bodyRect().topLeft(), QPoint(0, 0));
    canvas->SetScrollBarColor(0x000000);
    EXPECT_EQ(canvas->GetScrollBarColor(), 0u);
}

TEST_F(ScrollWindow, ContextMenuCommandsReachTheRouter)
{
    RegisterMenuResource(9101, [](QMenu& menu) {
        AddMenuCommand(menu, 32887, QStringLiteral("更改..."));
        AddMenuCommand(menu, 32888, QStringLiteral("删除"));
    });
    QList<unsigned> routed;
    CWndWithMenu::SetCommandRouter([&](unsigned id) { routed.append(id); });
    canvas->SetMenu(9101);
    // The item is disabled before the right click, and the menu that opens must show that state.
    canvas->EnableMenuItem(32888, false);
    QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(40, 40));
    QMenu* menu = canvas->contextMenu();
    ASSERT_NE(menu, nullptr);
    QTRY_VERIFY(menu->isVisible());
    EXPECT_FALSE(menu->actions().at(1)->isEnabled());
    menu->actions().at(0)->trigger();
    EXPECT_EQ(routed, QList<unsigned>{32887});
    menu->hide();
    // The router belongs to the class, not to one window, and the lambda refers to the local list,
    // so it is cleared before that list goes away.
    CWndWithMenu::SetCommandRouter(nullptr);
}
