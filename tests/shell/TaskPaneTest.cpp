/*
 * Drives a CControlWnd pane the way a user would and checks what it lays out, draws and reports.
 * The tests add items, grab the widget so that it paints, and then read the item rectangles and
 * lastLayout that they aim their clicks at. A change that moves items therefore needs another
 * paint before the next click or layout check. Mouse events are sent synchronously, while pane
 * messages arrive only once the event loop has run.
 */
#include "shell/CControlWnd.h"
#include "shell/TaskPanePainter.h"
#include "foundation/paint/FontMapping.h"
#include "support/Screenshot.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Keeps the messages in arrival order and does not pass them on to the base class.
class RecordingPane : public CControlWnd
{
public:
    QList<PaneItemMessage> messages;

protected:
    void OnPaneMessage(const PaneItemMessage& message) override { messages.append(message); }
};

// Follows Qt's convention for the two button arguments: button is the one that changed, buttons
// the state after the event. So a press has the left button in both, a release only in the first,
// and a move in neither. sendEvent returns after the handler has run, so results can be checked
// straight away.
void mouse(QWidget* w, QEvent::Type type, const QPoint& p)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A real pointer reaches a point before it presses there, so the move comes first and any hover
// handling runs ahead of the press.
void click(QWidget* w, const QPoint& p)
{
    mouse(w, QEvent::MouseMove, p);
    mouse(w, QEvent::MouseButtonPress, p);
    mouse(w, QEvent::MouseButtonRelease, p);
}

// grab renders the widget even if it was never shown. Several tests drop the image and call this
// only for the painting it causes.
QImage paint(QWidget& w)
{
    return w.grab().toImage();
}
} // namespace

TEST(TaskPaneTest, ACollapsedPanePaintsOnlyTheBorderAndTheCollapseButton)
{
    RecordingPane pane;
    pane.resize(8, 300);
    pane.AddItem(nullptr, 1, QStringLiteral("记账"), 0);
    pane.SetCollapsed(true);
    const QImage image = paint(pane);
    // Row 20 is far above the button and shows the border colour. Row 140, close to the middle of
    // the 300 pixel height, falls on the button.
    EXPECT_EQ(image.pixelColor(4, 20), QColor(120, 150, 230));
    EXPECT_EQ(image.pixelColor(1, 140), QColor(145, 215, 245)); // the button face
    // The item added above still exists, but a collapsed pane lays none out.
    EXPECT_TRUE(pane.lastLayout().items.empty());
}

TEST(TaskPaneTest, ItemsBelowTheViewAreMeasuredAndShowTheScrollButtons)
{
    RecordingPane pane;
    pane.resize(200, 160);
    PaneItem* group = pane.AddItem(nullptr, 1, QStringLiteral("通讯录"), 0);
    for (int i = 1; i <= 12; ++i)
        pane.AddItem(group, i, QStringLiteral("链接 %1").arg(i), 33150);
    paint(pane);
    const auto& items = pane.lastLayout().items;
    // The group heading and its 12 links make 13. Items beyond the 160 pixel height stay in the
    // layout with drawn false instead of being left out.
    ASSERT_EQ(items.size(), 13u);
    EXPECT_TRUE(items.front().drawn);
    EXPECT_FALSE(items.back().drawn);
    EXPECT_TRUE(pane.paneButtons().button(PaneButtons::ScrollDown).visible);
    EXPECT_FALSE(pane.paneButtons().button(PaneButtons::ScrollUp).enabled);

    click(&pane, pane.paneButtons().button(PaneButtons::ScrollDown).rect.center());
    EXPECT_EQ(pane.scrollOffset(), 20);
    // An angle delta of 120 is one notch of a common wheel, and positive means away from the user.
    // It takes the offset from 20 back to 0.
    QWheelEvent up(QPointF(50, 50), pane.mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&pane, &up);
    EXPECT_EQ(pane.scrollOffset(), 0);
}

TEST(TaskPaneTest, CheckRadioAndValueItemsPostTheirMessagesToThePane)
{
    RecordingPane pane;
    pane.resize(200, 400);
    PaneItem* group = pane.AddItem(nullptr, 1, QStringLiteral("显示"), 0);
    PaneItem* check = pane.AddItem(group, 1, QStringLiteral("只看本月"), 0);
    // The box starts unchecked, so the one click below must report the new state, 1.
    PaneTree::MakeCheckItem(check, 0x500, false);
    PaneItem* radioA = pane.AddItem(group, 2, QStringLiteral("按日"), 0);
    PaneItem* radioB = pane.AddItem(group, 3, QStringLiteral("按月"), 0);
    // Both radio items share command 0x501 and differ in their values, 1 and 2. Clicking the
    // second must report 2 and also clear the first, which starts checked.
    PaneTree::MakeRadioItem(radioA, 0x501, 1, true);
    PaneTree::MakeRadioItem(radioB, 0x501, 2, false);
    PaneItem* value = pane.AddItem(group, 4, QStringLiteral("现金"), 0);
    PaneTree::MakeValueItem(value, 0x502, 0, 7, 1, QStringLiteral("101"));
    // Adding again at a position updates the item in place (command included): its kind stays.
    EXPECT_EQ(pane.AddItem(group, 1, QStringLiteral("只看本月的"), 0x500), check);
    EXPECT_EQ(check->type, PaneItem::CheckItem);
    paint(pane);

    QSignalSpy clicked(&pane, &CControlWnd::paneItemClicked);
    click(&pane, check->rect.center());
    click(&pane, radioB->rect.center());
    click(&pane, value->rect.center());
    EXPECT_TRUE(pane.messages.isEmpty()); // posted, not sent
    // Delivers the posted messages. Before this call the list has to be empty, after it there is
    // one message for each of the three clicks.
    QCoreApplication::processEvents();
    ASSERT_EQ(pane.messages.size(), 3);
    EXPECT_EQ(clicked.size(), 3);
    EXPECT_EQ(pane.messages[0].message, 0x500u);
    EXPECT_EQ(pane.messages[0].value1.toInt(), 1);
    EXPECT_EQ(pane.messages[1].value1.toInt(), 2);
    EXPECT_TRUE(radioB->checked);
    EXPECT_FALSE(radioA->checked);
    EXPECT_EQ(pane.messages[2].value1.toString(), QStringLiteral("101"));
    EXPECT_EQ(pane.messages[2].value2.toInt(), 7);
    // These are the positions given to AddItem: the group at 1 and the value item at 4 within it.
    EXPECT_EQ(pane.messages[2].groupPosition, 1);
    EXPECT_EQ(pane.messages[2].itemPosition, 4);
    EXPECT_EQ(pane.lastClickedItem(), value);
}

TEST(TaskPaneTest, NestedGroupsExpandByTheirBoxAndDisabledLinksDoNothing)
{
    RecordingPane pane;
    pane.resize(200, 400);
    QSignalSpy commands(&pane, &CControlWnd::paneCommand);
    PaneItem* group = pane.AddItem(nullptr, 1, QStringLiteral("账户"), 0);
    PaneItem* nested = pane.AddItem(group, 1, QStringLiteral("银行"), 32901);
    pane.AddItem(nested, 1, QStringLiteral("工商银行"), 32902);
    // The final false disables the item, so its command 32960 must not be sent.
    PaneItem* off = pane.AddItem(group, 2, QStringLiteral("预算"), 32960, 0, 0, false);
    paint(pane);
    ASSERT_EQ(pane.lastLayout().items.size(), 3u); // the nested child is hidden
    // Four pixels in from the left edge, at half height, lies the expand box. The centre of the
    // same row, clicked further down, sends the item's command instead.
    click(&pane, QPoint(nested->rect.left() + 4, nested->rect.center().y()));
    EXPECT_TRUE(nested->expanded);
    EXPECT_EQ(commands.count(), 0); // the box only expands
    // The layout is rebuilt by painting, so the count goes from 3 to 4 only after this call.
    paint(pane);
    EXPECT_EQ(pane.lastLayout().items.size(), 4u);
    click(&pane, off->rect.center());
    EXPECT_EQ(commands.count(), 0);
    click(&pane, nested->rect.center());
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands.at(0).at(0).toInt(), 32901);
    // The pane with nothing under the collapse button: removing items forgets them.
    pane.RemoveItem(nullptr, 1);
    // The last click left the pointer over nested, which goes away with its group. A remembered
    // hover item would now point at a removed one.
    EXPECT_EQ(pane.hoveredItem(), nullptr);
}

TEST(TaskPaneTest, LongItemsBreakBetweenPhrasesAndEveryLineFitsThePane)
{
    RecordingPane pane;
    pane.resize(200, 300);
    PaneItem* group = pane.AddItem(nullptr, 1, QStringLiteral("万年历"), 0);
    pane.AddItem(group, 1, QStringLiteral("显示万年历"), 33000, 623);
    PaneItem* list = pane.AddItem(group, 2, QStringLiteral("节日、生日、纪念日管理"), 33001, 624);
    pane.SetPaneFont(MakeProgramFont(QStringLiteral("宋体"), 12));
    pane.show();
    const QImage image = paint(pane);
    saveScreenshot(&pane, QStringLiteral("fit-task-pane"));
    const auto laid = std::find_if(pane.lastLayout().items.begin(), pane.lastLayout().items.end(),
                                   [list](const PaneLaidOutItem& item) { return item.item == list; });
    ASSERT_NE(laid, pane.lastLayout().items.end());
    // The same font as the pane's, so that the lines computed here break where the pane breaks
    // them.
    const QFont font = MakeProgramFont(QStringLiteral("宋体"), 12);
    const QStringList lines = TaskPaneLines(font, list->text, laid->textArea.width());
    // Joining the lines must give back the exact text: breaking may neither drop nor add a
    // character.
    ASSERT_EQ(lines.join(QString()), list->text);
    for (const QString& line : lines)
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), laid->textArea.width()) << line.toStdString();
    // Broken, if at all, after a comma: never inside "纪念日管理".
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const QString& line) { return line.endsWith(QStringLiteral("纪念日管理")); }))
        << lines.join(QLatin1Char('/')).toStdString();
    // The height of the drawn text divided by the height of one line gives the number of lines
    // drawn. With a line height of 15, for example, bounds of 30 count as 2.
    EXPECT_EQ(laid->textBounds.height() / QFontMetrics(font).height(), lines.size());
}
