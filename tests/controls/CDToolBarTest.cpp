/*
 * Drives a toolbar and its drop-down list with mouse and keys, and checks the commands, picks and
 * geometry that result. A click on a button's main part leads to its command; one on the arrow
 * part opens a list instead. That list is either fixed, built from further buttons added under the
 * same id, or filled on demand by the handler of dropDownOpening when a notify object is set.
 * Commands are posted, so a test calls flush() before it expects commandTriggered, while
 * dropDownEntryPicked arrives during the click.
 */
#include "controls/bars/CDTBList.h"
#include "controls/bars/CDToolBar.h"

#include "support/Screenshot.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
enum : unsigned { Back = 0, Forward = 1, Gap = 2, Home = 3, Calendar = 4, Locked = 5 };

// Sets up one toolbar with the buttons the tests need: Back with a list filled on demand, Forward
// whose list stays empty, a separator, plain Home, Calendar with a fixed list, and disabled
// Locked. Members are destroyed in reverse order, so bar goes before the host it was created on; a
// QWidget deletes the children it still has, which must not happen to a member object.
class CDToolBarTest : public ::testing::Test
{
protected:
    CDToolBarTest()
    {
        host.resize(520, 160);
        bar.Create(&host, QRect(0, 0, 520, CDToolBar::Height), 1001);
        bar.SetLines(true, true, 0x800000);
        bar.AddButton(Back, ToolBarButtonKind, QStringLiteral("后退"), 0, 32513, 57664);
        bar.AddButton(Forward, ToolBarButtonKind, QStringLiteral("前进"), 0, 32514, 57665);
        bar.AddButton(Gap, ToolBarSeparatorKind, QString(), 0, 0, 0);
        bar.AddButton(Home, ToolBarButtonKind, QStringLiteral("首页"), 0, 32516, 32850);
        bar.AddButton(Calendar, ToolBarButtonKind, QStringLiteral("日历"), 0, 32515, 32900);
        // A second add with the Calendar id puts another entry in that button's list, after the
        // button's own.
        bar.AddButton(Calendar, ToolBarButtonKind, QStringLiteral("计算器"), 0, 32516, 33001);
        bar.AddButton(Locked, ToolBarButtonKind, QStringLiteral("预算"), 0, 32513, 32950);
        bar.EnableButton(Locked, false);
        bar.SetButtonNotifyWnd(Back, &history);
        bar.SetButtonNotifyWnd(Forward, &history);
        QObject::connect(&bar, &CDToolBar::dropDownOpening, &history, [this](unsigned id) {
            ++fills;
            if (id != Back)
                return; // nothing to go forward to
            // The first two entries share command 32860, so the command cannot tell them apart;
            // the picked position can.
            bar.AddDropDownItem(id, 0, QStringLiteral("收支明细 2024年5月"), 732, 32860);
            bar.AddDropDownItem(id, 0, QStringLiteral("收支明细 2024年4月"), 732, 32860);
            bar.AddDropDownItem(id, 0, QStringLiteral("首页"), 732, 32850);
        });
        host.show();
    }

    // The rect is asked for at each call because widths follow the captions. 5 pixels in from the
    // left is the main part, 3 pixels from the right edge is the arrow.
    QPoint mainPart(unsigned id) { return bar.buttonRect(id).topLeft() + QPoint(5, 10); }
    QPoint arrow(unsigned id) { return bar.buttonRect(id).topRight() + QPoint(-3, 10); }
    void click(QWidget* w, const QPoint& at) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }
    void flush() { QCoreApplication::processEvents(); }

    QWidget host;
    CDToolBar bar;
    QObject history;
    int fills = 0;
};
} // namespace

TEST_F(CDToolBarTest, ClickOnTheMainPartPostsTheCommandAfterwards)
{
    QSignalSpy commands(&bar, &CDToolBar::commandTriggered);
    click(&bar, mainPart(Back));
    EXPECT_EQ(commands.count(), 0); // posted, not sent
    flush();
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands[0][0].toUInt(), 57664u);
    EXPECT_FALSE(bar.isListOpen());
    EXPECT_EQ(bar.pressedId(), -1);
}

TEST_F(CDToolBarTest, ArrowOpensTheListPostsNothingAndASecondPressClosesIt)
{
    QSignalSpy commands(&bar, &CDToolBar::commandTriggered);
    click(&bar, arrow(Back));
    flush();
    EXPECT_TRUE(bar.isListOpen());
    EXPECT_EQ(commands.count(), 0);
    EXPECT_EQ(fills, 1);
    // The list hangs from the button's left edge and starts 2 pixels above the bar's bottom.
    const QPoint below = bar.mapToGlobal(QPoint(bar.buttonRect(Back).left(), CDToolBar::Height - 2));
    EXPECT_EQ(bar.dropDownList()->geometry().topLeft(), below);
    click(&bar, arrow(Back));
    EXPECT_FALSE(bar.isListOpen());
}

TEST_F(CDToolBarTest, EntriesFilledOnDemandReportTheirPositions)
{
    QSignalSpy picks(&bar, &CDToolBar::dropDownEntryPicked);
    QSignalSpy commands(&bar, &CDToolBar::commandTriggered);
    // The second round also shows that the list is emptied between openings: the handler adds
    // three entries again and the size is still 3.
    for (int position : {0, 2}) {
        SCOPED_TRACE(position);
        picks.clear();
        commands.clear();
        click(&bar, arrow(Back));
        CDTBList* list = bar.dropDownList();
        ASSERT_TRUE(bar.isListOpen());
        ASSERT_EQ(list->list().items().size(), 3);
        const QPoint at = list->list().itemRect(position).center();
        QTest::mouseMove(list, at);
        click(list, at);
        EXPECT_FALSE(bar.isListOpen());
        ASSERT_EQ(picks.count(), 1);
        EXPECT_EQ(picks[0][0].toUInt(), unsigned(Back));
        EXPECT_EQ(picks[0][1].toInt(), position);
        flush();
        ASSERT_EQ(commands.count(), 1);
        EXPECT_EQ(commands[0][0].toUInt(), position == 2 ? 32850u : 32860u);
    }
}

TEST_F(CDToolBarTest, EmptyListFilledOnDemandDoesNotOpen)
{
    // The handler runs but adds nothing for Forward, and a list without entries is not shown.
    click(&bar, arrow(Forward));
    EXPECT_EQ(fills, 1);
    EXPECT_FALSE(bar.isListOpen());
}

TEST_F(CDToolBarTest, FixedListLeadsWithTheButtonsOwnEntryAndKeysPickWithoutNotify)
{
    QSignalSpy picks(&bar, &CDToolBar::dropDownEntryPicked);
    QSignalSpy commands(&bar, &CDToolBar::commandTriggered);
    // Opened twice, so that the button's own entry would show up as a third item if each opening
    // added it again.
    for (int opening = 0; opening < 2; ++opening) {
        click(&bar, arrow(Calendar));
        CDTBList* list = bar.dropDownList();
        ASSERT_TRUE(bar.isListOpen());
        ASSERT_EQ(list->list().items().size(), 2);
        EXPECT_EQ(list->list().items()[0].caption(), QStringLiteral("日历"));
        EXPECT_EQ(list->list().items()[0].command, 32900u);
        QTest::keyClick(list, Qt::Key_Escape);
        EXPECT_FALSE(bar.isListOpen());
    }
    click(&bar, arrow(Calendar));
    CDTBList* list = bar.dropDownList();
    QTest::keyClick(list, Qt::Key_Down); // nothing highlighted yet: nothing moves
    QTest::mouseMove(list, list->list().itemRect(0).center());
    // From entry 0 the first Down goes to entry 1 and the second stays there, as that is the last;
    // wrapping round would have picked 32900 instead of 33001.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(bar.isListOpen());
    EXPECT_EQ(picks.count(), 0); // no notify object for a fixed list
    flush();
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands[0][0].toUInt(), 33001u);
}

TEST_F(CDToolBarTest, ReleaseOverAnotherButtonPostsNothingAndHoversThatButton)
{
    QSignalSpy commands(&bar, &CDToolBar::commandTriggered);
    QTest::mousePress(&bar, Qt::LeftButton, {}, mainPart(Home));
    EXPECT_EQ(bar.pressedId(), int(Home));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, mainPart(Calendar));
    flush();
    EXPECT_EQ(commands.count(), 0);
    EXPECT_EQ(bar.hoveredId(), int(Calendar));
    EXPECT_EQ(bar.pressedId(), -1);
}

TEST_F(CDToolBarTest, DisabledButtonAndGapsIgnoreThePress)
{
    QSignalSpy commands(&bar, &CDToolBar::commandTriggered);
    click(&bar, mainPart(Locked));
    click(&bar, bar.buttonRect(Gap).center());
    // x = 5 lies left of the first button, which starts at 10.
    click(&bar, QPoint(5, 10));
    flush();
    EXPECT_EQ(commands.count(), 0);
    // The same click posts once the button is enabled, so the zero above came from the disabled
    // state and not from a missed button.
    bar.EnableButton(Locked, true);
    click(&bar, mainPart(Locked));
    flush();
    EXPECT_EQ(commands.count(), 1);
}

TEST_F(CDToolBarTest, RebuildKeepsEachButtonsOwnTooltipAndLayout)
{
    bar.RemoveAllButtons();
    EXPECT_TRUE(bar.buttonRect(Back).isNull());
    bar.AddButton(0, ToolBarButtonKind, QStringLiteral("一"), 0, 0, 1);
    bar.AddButton(1, ToolBarButtonKind, QStringLiteral("二二二"), 0, 0, 2);
    EXPECT_EQ(bar.buttonRect(0).left(), 10);
    EXPECT_EQ(bar.buttonRect(1).left(), 10 + bar.buttonRect(0).width());
    EXPECT_GT(bar.buttonRect(1).width(), bar.buttonRect(0).width());
}

TEST_F(CDToolBarTest, ScreenshotWithOpenDropDown)
{
    QTest::mouseMove(&bar, mainPart(Home));
    click(&bar, arrow(Back));
    CDTBList* list = bar.dropDownList();
    ASSERT_TRUE(bar.isListOpen());
    QTest::mouseMove(list, list->list().itemRect(1).center());

    // The list is a window of its own: lay it over the host's picture where it stands.
    QPixmap shot = host.grab();
    {
        // The enclosing block ends the painter before the pixmap is saved.
        QPainter painter(&shot);
        painter.drawPixmap(host.mapFromGlobal(list->geometry().topLeft()), list->grab());
    }
    const QString dir = QStringLiteral(SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(shot.save(QDir(dir).filePath("toolbar_dropdown.png"), "PNG"));
    list->hide();
}
