/*
 * Drives the item selector with its popup list, and the item tree widget, through real mouse, key
 * and wheel events. The selector tests open the popup, move the highlight and check which item is
 * chosen after a pick or an escape. The tree tests click at places the widget itself reports, then
 * read the result from the model behind it or from its signals. Windows are shown and exposed
 * before any event is sent, because the clicks and the popup depend on real geometry.
 */
#include "bookkeeping/ui/CItemListWnd.h"
#include "bookkeeping/ui/CItemTreeWnd.h"
#include "bookkeeping/ui/CItemWnd.h"
#include "bookkeeping/ui/CSelectItemWnd.h"
#include "bookkeeping/ItemChoices.h"
#include "bookkeeping/ItemTypes.h"
#include "controls/buttons/ButtonST.h"
#include "support/Screenshot.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class SelectorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(320, 200);
        // The window is the parent and owns the selector, so the fixture keeps a plain pointer and
        // never deletes it.
        selector = new CSelectItemWnd(&window);
        selector->setGeometry(20, 20, 200, 24);
        const char16_t* names[] = {u"餐饮", u"交通", u"通讯", u"水电燃气"};
        for (int i = 0; i < 4; ++i)
            selector->AddItem(QStringLiteral("5040%1").arg(i + 1), QString::fromUtf16(names[i]),
                              GetItemTypeName(2), GetItemTypeColor(2));
        selector->AddItem(QStringLiteral("501"), QStringLiteral("工资"), GetItemTypeName(1), GetItemTypeColor(1));
        // Every selector test starts on the first item, 50401.
        selector->SetCurSel(0, true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void wheel(int delta)
    {
        // One wheel notch is 120. The event is sent straight to the selector and handled before
        // sendEvent returns, so it can live on the stack.
        const QPointF at(10, 10);
        QWheelEvent event(at, selector->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(selector, &event);
    }

    QWidget window;
    CSelectItemWnd* selector = nullptr;
};

TEST_F(SelectorTest, OpensOnClickAndDownEscKeepsEnterPicks)
{
    QTest::mouseClick(selector, Qt::LeftButton, {}, QPoint(50, 12));
    ASSERT_TRUE(selector->IsDroppedDown());
    CItemWnd* popup = selector->Popup();
    EXPECT_GE(popup->width(), selector->width());
    // The popup may be wider than the field and is lined up on the right, so extra width goes to
    // the left. QRect::right() is the last pixel inside, hence the width less one.
    EXPECT_EQ(popup->geometry().right(), selector->mapToGlobal(QPoint(selector->width() - 1, 0)).x());
    EXPECT_NE(popup->SettingsButton(), nullptr);
    QTest::keyClick(popup->List(), Qt::Key_Down);
    // The highlight is now two rows below the choice; Escape has to drop it and leave 50401
    // chosen. GetItemCode(-1) reads the current choice.
    QTest::keyClick(popup->List(), Qt::Key_Down);
    saveScreenshot(&window, QStringLiteral("item-selector-field"));
    saveScreenshot(popup, QStringLiteral("item-selector-open"));
    QTest::keyClick(popup->List(), Qt::Key_Escape);
    EXPECT_FALSE(selector->IsDroppedDown());
    EXPECT_EQ(selector->GetItemCode(-1), QStringLiteral("50401"));

    selector->setFocus();
    QTest::keyClick(selector, Qt::Key_Down);
    ASSERT_TRUE(selector->IsDroppedDown());
    EXPECT_EQ(selector->Model().CurrentIndex(), 0); // the highlight is back on the choice
    // The popup pointer comes from the first opening, so this also relies on the selector keeping
    // the same popup object. One step down from index 0 makes Enter pick 50402.
    QTest::keyClick(popup->List(), Qt::Key_Down);
    QTest::keyClick(popup->List(), Qt::Key_Return);
    EXPECT_FALSE(selector->IsDroppedDown());
    EXPECT_EQ(selector->GetItemCode(-1), QStringLiteral("50402"));
    EXPECT_EQ(selector->GetItemName(-1), QStringLiteral("交通"));
}

TEST_F(SelectorTest, WheelStepsWithoutOpeningAndSettingsButtonReportsTheSelector)
{
    // Turning towards the user, a negative delta, goes to the next item.
    wheel(-120);
    EXPECT_EQ(selector->GetItemCode(-1), QStringLiteral("50402"));
    wheel(120);
    wheel(120); // nothing before the first
    EXPECT_EQ(selector->GetItemCode(-1), QStringLiteral("50401"));
    EXPECT_FALSE(selector->IsDroppedDown());

    QSignalSpy settings(selector, &CSelectItemWnd::settingsRequested);
    selector->DropDown();
    QTest::mouseClick(selector->Popup()->SettingsButton(), Qt::LeftButton);
    EXPECT_FALSE(selector->IsDroppedDown());
    ASSERT_EQ(settings.size(), 1);
    EXPECT_EQ(settings[0][0].value<CSelectItemWnd*>(), selector);
}

TEST(SelectorWithoutButton, ClickOnARowPicksAndNoButtonIsMade)
{
    QWidget window;
    window.resize(300, 100);
    auto* selector = new CSelectItemWnd(&window);
    selector->setGeometry(10, 10, 160, 24);
    // Set before the first DropDown, so the popup is made without the button and SettingsButton()
    // is null.
    selector->ShowSettingsButton(false);
    for (const ItemChoice& choice : ItemChoicesOfType({{QStringLiteral("101"), QStringLiteral("现金"), 3, true},
                                                      {QStringLiteral("10301"), QStringLiteral("零钱"), 3, true}},
                                                     3, false))
        selector->AddItem(choice.code, choice.name, choice.typeName, choice.colour);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    selector->DropDown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(selector->Popup()));
    CItemListWnd* list = selector->Popup()->List();
    EXPECT_EQ(selector->Popup()->SettingsButton(), nullptr);
    const int row = list->Metrics().rowHeight;
    // With a row height of 0 the height check below would pass on an empty list.
    ASSERT_GT(row, 0);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->bodyRect().height(), 2 * row); // every row shows, no bar
    // One and a half rows below the top of the body is the middle of the second row: with rows of
    // 20 pixels, 30 pixels down.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, list->bodyRect().top() + row + row / 2));
    EXPECT_EQ(selector->GetItemCode(-1), QStringLiteral("10301"));
}

class TreeWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        tree.resize(360, 260);
        for (const auto& [code, name, type] :
             {std::tuple{"504", u"日常支出", 2}, {"50401", u"餐饮", 2}, {"5040101", u"早餐", 2}, {"5040102", u"午餐", 2},
              {"50402", u"交通", 2}, {"50403", u"未分类", 0}, {"505", u"其他", 1}, {"50501", u"奖金", 1}})
            tree.AddNode(QString::fromLatin1(code), QString::fromUtf16(name), GetItemTypeName(type));
        // These three have children; without a type name only the leaves carry one.
        for (const char* branch : {"504", "50401", "505"})
            tree.Tree().FindNodeByCode(QString::fromLatin1(branch))->typeName.clear();
        tree.Tree().SetCurrentNode(tree.Tree().FindNodeByCode(QStringLiteral("504")));
        tree.Tree().ExpandAll();
        // The nodes were changed directly in the model, behind the widget's back, so it is told to
        // draw again.
        tree.Redraw();
        tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    }
    ItemTreeNode* node(const char* code) { return tree.Tree().FindNodeByCode(QString::fromLatin1(code)); }

    CItemTreeWnd tree;
};

TEST_F(TreeWidgetTest, ExpandBoxTogglesWhileARowClickSelects)
{
    saveScreenshot(&tree, QStringLiteral("item-tree-names"));
    tree.SetEditMode(true, false);
    saveScreenshot(&tree, QStringLiteral("item-tree-codes"));
    tree.SetEditMode(false, false);

    tree.Tree().SetCurrentNode(node("5040102"));
    // The cell is asked for again before each click, since collapsing and expanding change the
    // layout.
    QTest::mouseClick(&tree, Qt::LeftButton, {}, tree.ExpandCell(node("50401")).center());
    EXPECT_FALSE(node("50401")->expanded);
    EXPECT_EQ(tree.Tree().GetCurrentNode(), node("50401")); // the hidden current moved up
    QTest::mouseClick(&tree, Qt::LeftButton, {}, tree.ExpandCell(node("50401")).center());
    EXPECT_TRUE(node("50401")->expanded);

    // A click further along the row, 80 pixels in, selects the node and leaves the open branch
    // 50401 as it is.
    QTest::mouseClick(&tree, Qt::LeftButton, {}, tree.RowRect(node("50402")).topLeft() + QPoint(80, 5));
    EXPECT_EQ(tree.Tree().GetCurrentNode(), node("50402"));
    EXPECT_TRUE(node("50401")->expanded);
}

TEST_F(TreeWidgetTest, KeysDoubleClickAndPickingInSelectNotifyMode)
{
    tree.setFocus();
    tree.Tree().SetCurrentNode(node("50402"));
    // Shift turns Down into Up: the row above 50402 is 5040102, the last child of the open 50401.
    QTest::keyClick(&tree, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(tree.Tree().GetCurrentNode(), node("5040102"));
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(tree.Tree().GetCurrentNode(), node("50402"));

    QSignalSpy change(&tree, &CItemTreeWnd::changeRequested);
    QTest::mouseDClick(&tree, Qt::LeftButton, {}, tree.RowRect(node("50402")).topLeft() + QPoint(80, 5));
    // If the signal came during the double click itself, wait() sees no new one and returns false,
    // so the count is checked as well.
    EXPECT_TRUE(change.wait(1000) || change.size() == 1);

    QSignalSpy picked(&tree, &CItemTreeWnd::itemPicked);
    QTest::mouseClick(&tree, Qt::LeftButton, {}, tree.RowRect(node("50403")).topLeft() + QPoint(80, 5));
    // Runs any queued signal first; otherwise the list could be empty merely because the pick had
    // not been delivered yet.
    QCoreApplication::processEvents();
    EXPECT_TRUE(picked.isEmpty()); // not in select-notify mode
    tree.SetSelectNotify(true);
    QTest::mouseClick(&tree, Qt::LeftButton, {}, tree.RowRect(node("504")).topLeft() + QPoint(80, 5));
    QTest::mouseClick(&tree, Qt::LeftButton, {}, tree.RowRect(node("50403")).topLeft() + QPoint(80, 5));
    QTRY_COMPARE(picked.size(), 1); // a branch reports nothing
    EXPECT_EQ(picked[0][0].toString(), QStringLiteral("50403"));
    // Escape in this mode also reports, with an empty code in place of an item.
    QTest::keyClick(&tree, Qt::Key_Escape);
    QTRY_COMPARE(picked.size(), 2);
    EXPECT_TRUE(picked[1][0].toString().isEmpty());
}

TEST_F(TreeWidgetTest, ContextMenuFollowsTheCurrentItem)
{
    // Finds the action by the command id stored in its data. The menu is asked for anew each time,
    // after the current node has changed; an id without an action counts as disabled.
    const auto enabled = [this](int id) {
        for (QAction* action : tree.ItemMenu()->actions()) {
            if (action->data().toInt() == id)
                return action->isEnabled();
        }
        return false;
    };
    // 504 is a root with children, and the widget is not in code mode, so neither a sibling nor
    // deletion is offered. 50403 is a leaf below it and allows both.
    tree.Tree().SetCurrentNode(node("504"));
    EXPECT_FALSE(enabled(CItemTreeWnd::AddSiblingCommand));
    EXPECT_FALSE(enabled(CItemTreeWnd::DeleteCommand));
    tree.Tree().SetCurrentNode(node("50403"));
    EXPECT_TRUE(enabled(CItemTreeWnd::AddSiblingCommand));
    EXPECT_TRUE(enabled(CItemTreeWnd::DeleteCommand));
    EXPECT_TRUE(enabled(CItemTreeWnd::AddChildCommand));
}

} // namespace
