/*
 * Drives a list control with in-place editing by clicks and keys, in a shown, active window
 * because focus changes matter to an open edit. The fixture fills eight rows in a small tree and
 * supplies callbacks that say which cells may be edited and whether a text is accepted. A click
 * opens the edit control on a cell; leaving it runs the check, stores the text and may move the
 * edit on. Tests then read the cell texts, the edit state and the signals, waiting where one is
 * posted. Rows are addressed by position, which sorting and deleting change.
 */
#include "controls/fields/WholeCharacters.h"
#include "controls/lists/CListWnd.h"
#include "controls/lists/CListWndEdit.h"
#include "support/Screenshot.h"
#include "support/Eventually.h"
#include "support/Typing.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A dialog-like window: a list of accounts with a tree, check boxes and two editable
// amount columns, and OK and Cancel buttons beside it.
class ListWindow : public ::testing::Test
{
protected:
    ListWindow()
    {
        top.resize(520, 320);
        list = new CListWnd(&top);
        list->setGeometry(10, 10, 400, 300);
        ok = new QPushButton(QStringLiteral("确定"), &top);
        // 1 and 2 are the Windows ids of OK and Cancel, carried here as object names. The two
        // buttons have opposite effects on an open edit when they get the focus.
        ok->setObjectName(QStringLiteral("1"));
        ok->setGeometry(420, 10, 90, 26);
        cancel = new QPushButton(QStringLiteral("取消"), &top);
        cancel->setObjectName(QStringLiteral("2"));
        cancel->setGeometry(420, 40, 90, 26);

        list->SetColumnCount(4, true, true);
        list->SetColumn(0, 110, QStringLiteral("项目"));
        list->SetColumn(1, 70, QStringLiteral("预算"), ListColumn::Right, true, ListColumn::Numeric);
        list->SetColumn(2, 70, QStringLiteral("实际"), ListColumn::Right, true, ListColumn::Numeric);
        list->SetColumn(3, 80, QStringLiteral("备注"));
        // Level 1 opens a group, the level 2 rows after it are its children, and level 0 is a
        // plain row. Rows 1 to 3 belong to row 0, rows 5 and 6 to row 4, and row 7 stands alone.
        const struct
        {
            int level;
            const char* name;
            const char* budget;
            const char* actual;
        } rows[] = {
            {1, "日常支出", "3000.00", "2816.50"}, {2, "餐饮", "1500.00", "1422.30"},
            {2, "交通", "400.00", "388.20"},       {2, "通讯", "200.00", "168.00"},
            {1, "住房", "2500.00", "2500.00"},     {2, "房租", "2300.00", "2300.00"},
            {2, "水电", "200.00", "200.00"},       {0, "其他", "100.00", "0.00"},
        };
        for (const auto& r : rows) {
            const int row = list->AddItem(ListDefaultColor, r.level);
            list->SetItemText(row, 0, QString::fromUtf8(r.name));
            list->SetItemText(row, 1, QString::fromLatin1(r.budget));
            list->SetItemText(row, 2, QString::fromLatin1(r.actual));
            list->SetItemDataInt(row, 100 + row);
        }
        list->SetEditableCallback([](CListWnd* l, int row, int col) {
            return row >= 0 && row < l->GetItemCount() && (col == 1 || col == 2);
        });
        list->SetValidateCallback([this](CListWnd*, int, int, const QString& text) {
            bool number = false;
            text.toDouble(&number);
            ++validations;
            return number ? 1 : 0;
        });
        top.show();
        // Keyboard focus works only in the active window, so setFocus() has to wait for the
        // activation.
        QApplication::setActiveWindow(&top);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&top));
        list->setFocus();
    }

    // GetCellRect() answers in body coordinates; adding the body's corner gives the list's own,
    // which the mouse functions expect.
    QPoint cellCentre(int row, int col)
    {
        QRect rect;
        list->GetCellRect(row, col, &rect);
        return rect.center() + list->bodyRect().topLeft();
    }
    QPoint headerCentre(int col)
    {
        QRect rect;
        list->GetCellRect(-1, col, &rect);
        return rect.center() + list->headerRect().topLeft();
    }
    CListWndEdit* editor() { return list->GetEditControl(); }

    QWidget top;
    CListWnd* list;
    QPushButton* ok;
    QPushButton* cancel;
    int validations = 0;
};

} // namespace

TEST_F(ListWindow, EditsCellsByKeys)
{
    QSignalSpy stored(list, &CListWnd::editStored);
    QTest::mouseClick(list, Qt::LeftButton, {}, cellCentre(1, 1));
    ASSERT_TRUE(list->IsEditing());
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->text(), QStringLiteral("1500.00"));
    EXPECT_EQ(editor()->selectedText(), QStringLiteral("1500.00"));
    EXPECT_EQ(list->GetCurSel(), -1); // editing does not move the current row

    QTest::keyClicks(editor(), QStringLiteral("1600"));
    QTest::keyClick(editor(), Qt::Key_Return);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.at(0).at(0).toInt(), 1);
    EXPECT_EQ(stored.at(0).at(1).toInt(), 1);
    EXPECT_EQ(stored.at(0).at(2).toString(), QStringLiteral("1600"));
    EXPECT_EQ(list->GetItemText(1, 1), QStringLiteral("1600"));
    // Enter moved on to the next editable cell of the row.
    EXPECT_EQ(list->editState().row(), 1);
    EXPECT_EQ(list->editState().column(), 2);
    EXPECT_TRUE(editor()->isVisible());

    // Right right after opening jumps on (all text is selected): the last cell goes down a row.
    QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_EQ(list->editState().row(), 2);
    // Leaving the cell stored its text though nothing was typed, hence a second signal.
    EXPECT_EQ(stored.size(), 2);

    // A refused value keeps the edit on its cell with the text selected.
    editor()->insert(QStringLiteral("很多"));
    QTest::keyClick(editor(), Qt::Key_Tab);
    EXPECT_TRUE(list->IsEditing());
    EXPECT_EQ(list->editState().row(), 2);
    EXPECT_EQ(editor()->selectedText(), QStringLiteral("很多"));
    EXPECT_EQ(stored.size(), 2);

    // Esc abandons: nothing stored.
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_FALSE(list->IsEditing());
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(list->GetItemText(2, 2), QStringLiteral("388.20"));
    EXPECT_EQ(stored.size(), 2);
}

TEST_F(ListWindow, ArrowKeysMoveBetweenEditableCellsAtTheTextEnds)
{
    // The edit goes from (3,1) to (3,2), back to (3,1), then up to (2,1). A sideways key leaves
    // the cell when all its text is selected or the caret is already at that end.
    QTest::mouseClick(list, Qt::LeftButton, {}, cellCentre(3, 1));
    ASSERT_TRUE(list->IsEditing());
    QTest::keyClick(editor(), Qt::Key_Right); // all selected: next cell
    EXPECT_EQ(list->editState().column(), 2);
    QTest::keyClick(editor(), Qt::Key_End);
    QTest::keyClick(editor(), Qt::Key_Left); // caret inside the text: stays
    EXPECT_EQ(list->editState().column(), 2);
    QTest::keyClick(editor(), Qt::Key_Home);
    QTest::keyClick(editor(), Qt::Key_Left);
    EXPECT_EQ(list->editState().column(), 1);
    QTest::keyClick(editor(), Qt::Key_Up);
    EXPECT_EQ(list->editState().row(), 2);
}

TEST_F(ListWindow, FocusOnCancelStoresNothingAndFocusOnOkCommits)
{
    QSignalSpy stored(list, &CListWnd::editStored);
    QTest::mouseClick(list, Qt::LeftButton, {}, cellCentre(0, 2));
    QTest::keyClicks(editor(), QStringLiteral("1"));
    cancel->setFocus(Qt::MouseFocusReason);
    // Lets posted work run, so that a commit still waiting in the queue would be seen by the
    // checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->IsEditing());
    EXPECT_TRUE(stored.isEmpty());

    // Focus goes back to the edit first, so that moving to OK is a fresh loss of focus. The commit
    // may come later than the focus change, so it is waited for.
    editor()->setFocus();
    ok->setFocus(Qt::MouseFocusReason);
    ASSERT_EVENTUALLY(!list->IsEditing());
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(list->GetItemText(0, 2), QStringLiteral("1"));
}

TEST_F(ListWindow, ClickOnANonEditableCellCommitsAndSelectsTheRow)
{
    QSignalSpy selected(list, &CListWnd::rowSelected);
    QTest::mouseClick(list, Qt::LeftButton, {}, cellCentre(4, 1));
    QTest::keyClicks(editor(), QStringLiteral("x"));
    // A refused value: the click elsewhere does nothing else.
    QTest::mouseClick(list, Qt::LeftButton, {}, cellCentre(5, 0));
    EXPECT_TRUE(list->IsEditing());
    EXPECT_EQ(list->GetCurSel(), -1);
    // With a valid text the same click goes through: the value is stored, the edit closes, and as
    // column 0 is not editable the row is selected instead.
    editor()->setText(QStringLiteral("2600"));
    QTest::mouseClick(list, Qt::LeftButton, {}, cellCentre(5, 0));
    EXPECT_FALSE(list->IsEditing());
    EXPECT_EQ(list->GetItemText(4, 1), QStringLiteral("2600"));
    EXPECT_EQ(list->GetCurSel(), 5);
    EXPECT_TRUE(selected.isEmpty()); // posted, not sent
    ASSERT_EVENTUALLY(selected.size() == 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 5);
}

TEST_F(ListWindow, ScrollingTheEditCellAwayHidesTheEditAndBackShowsIt)
{
    list->resize(400, 120);
    QTest::mouseClick(list, Qt::LeftButton, {}, cellCentre(0, 1));
    ASSERT_TRUE(list->IsEditing());
    const QRect onCell = editor()->geometry();
    EXPECT_TRUE(list->bodyRect().contains(onCell));
    // 60 pixels is three rows of 20, which takes row 0 out of the body. The edit control moves
    // along with its cell, and scrolling back to 0 must land it exactly where it was.
    list->ScrollTo(2, 60);
    EXPECT_FALSE(list->bodyRect().intersects(editor()->geometry()));
    list->ScrollTo(2, 0);
    EXPECT_EQ(editor()->geometry(), onCell);
}

TEST_F(ListWindow, TreeRowsCollapseByExpandBoxAndDoubleClick)
{
    QSignalSpy doubled(list, &CListWnd::rowDoubleClicked);
    const QRect box = list->layout().expandBox(0);
    QTest::mouseClick(list, Qt::LeftButton, {}, box.center() + list->bodyRect().topLeft());
    // Row 0 hides its three children: 8 - 3 = 5. A click on the expand box does not make the row
    // current.
    EXPECT_EQ(list->model().visibleCount(), 5);
    EXPECT_EQ(list->GetCurSel(), -1);
    // Row 4 ("住房") now shows second; a double click on the current tree row collapses it.
    QTest::mouseClick(list, Qt::LeftButton, {}, cellCentre(4, 3));
    EXPECT_EQ(list->GetCurSel(), 4);
    QTest::mouseDClick(list, Qt::LeftButton, {}, cellCentre(4, 3));
    EXPECT_EQ(list->model().visibleCount(), 3);
    // A plain row reports its double click (queued).
    QTest::mouseClick(list, Qt::LeftButton, {}, cellCentre(7, 3));
    QTest::mouseDClick(list, Qt::LeftButton, {}, cellCentre(7, 3));
    ASSERT_EVENTUALLY(doubled.size() == 1);
    EXPECT_EQ(doubled.at(0).at(0).toInt(), 7);
}

TEST_F(ListWindow, CheckColumnAndHeaderCheckBox)
{
    const QPoint check(list->bodyRect().left() + 10, cellCentre(2, 0).y());
    QTest::mouseClick(list, Qt::LeftButton, {}, check);
    EXPECT_EQ(list->GetCheckedItems(), QList<int>{2});
    // Shift checks the whole range from the last clicked row, 2, to this one, 5.
    QTest::mouseClick(list, Qt::LeftButton, Qt::ShiftModifier, QPoint(check.x(), cellCentre(5, 0).y()));
    EXPECT_EQ(list->GetCheckedItems(), (QList<int>{2, 3, 4, 5}));
    // The check box in the header: with four of eight rows checked, a click checks the rest rather
    // than clearing them.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(10, 15));
    EXPECT_EQ(list->GetCheckedItems().size(), 8);
}

TEST_F(ListWindow, HeaderClickSortsAndFlipsWithTheCurrentRowFollowing)
{
    list->SetSort(true, 0, true);
    list->SetCurSel(7); // "其他"
    list->Refresh();
    QTest::mouseClick(list, Qt::LeftButton, {}, headerCentre(2));
    // repaint() paints at once, where update() would wait for the event loop, so the rows are read
    // after the list has been drawn in its new order.
    list->repaint();
    int col = -1;
    bool ascending = false;
    list->GetSort(&col, &ascending);
    EXPECT_EQ(col, 2);
    EXPECT_TRUE(ascending);
    EXPECT_EQ(list->GetItemText(0, 2), QStringLiteral("0.00"));
    EXPECT_EQ(list->GetItemText(list->GetCurSel(), 0), QStringLiteral("其他"));
    QTest::mouseClick(list, Qt::LeftButton, {}, headerCentre(2));
    list->repaint();
    // The second click on the same header reverses the order. Numbers are compared as numbers: as
    // text, 388.20 would come before 2816.50 here.
    EXPECT_EQ(list->GetItemText(0, 2), QStringLiteral("2816.50"));
    EXPECT_EQ(list->GetItemText(list->GetCurSel(), 0), QStringLiteral("其他"));
}

TEST_F(ListWindow, AnOpenEditKeepsItsRecordUntilTheSortedListReordersAfterIt)
{
    list->SetSort(true, 1, true);
    list->Refresh();
    list->repaint();
    // Ascending budgets are 100, 200, 200, 400, 1500, 2300, 2500, 3000, so 交通 with 400 is row 3
    // and 餐饮 with 1500 is row 4.
    ASSERT_EQ(list->GetItemText(3, 0), QStringLiteral("交通"));
    ASSERT_EQ(list->GetItemText(4, 0), QStringLiteral("餐饮"));
    // A new budget for 交通 puts it last in the order; the edit moves down to 餐饮.
    QTest::mouseClick(list, Qt::LeftButton, {}, cellCentre(3, 1));
    ASSERT_TRUE(list->IsEditing());
    QTest::keyClicks(editor(), QStringLiteral("5000"));
    QTest::keyClick(editor(), Qt::Key_Down);
    list->repaint();
    ASSERT_TRUE(list->IsEditing());
    // With 5000 stored, 交通 moves to row 7 and 餐饮 from 4 to 3. The edit must follow the record:
    // left at number 4 it would stand on 房租, and the 1800 typed next would overwrite its 2300.00.
    EXPECT_EQ(list->GetItemText(list->editState().row(), 0), QStringLiteral("餐饮"));
    QTest::keyClicks(editor(), QStringLiteral("1800"));
    QTest::keyClick(editor(), Qt::Key_Return);
    QTest::keyClick(editor(), Qt::Key_Escape);
    list->repaint();
    EXPECT_EQ(list->GetItemText(7, 0), QStringLiteral("交通"));
    EXPECT_EQ(list->GetItemText(7, 1), QStringLiteral("5000"));
    EXPECT_EQ(list->GetItemText(3, 0), QStringLiteral("餐饮"));
    EXPECT_EQ(list->GetItemText(3, 1), QStringLiteral("1800"));
    EXPECT_EQ(list->GetItemText(4, 0), QStringLiteral("房租"));
    EXPECT_EQ(list->GetItemText(4, 1), QStringLiteral("2300.00")) << "kept its budget";
}

TEST_F(ListWindow, DraggingASeparatorResizesAndStopsAtTwentyPixels)
{
    QRect header;
    list->GetCellRect(-1, 3, &header);
    // One pixel past the column, in the list's coordinates; 15 is half the header's height. The
    // drag of 30 turns a width of 80 into 110.
    const QPoint edge(header.left() + header.width() + list->headerRect().left(), 15);
    QTest::mousePress(list, Qt::LeftButton, {}, edge);
    QTest::mouseMove(list, edge + QPoint(30, 0));
    QTest::mouseRelease(list, Qt::LeftButton, {}, edge + QPoint(30, 0));
    EXPECT_EQ(list->GetColumnWidth(3), 110);
    QRect first;
    list->GetCellRect(-1, 1, &first);
    const QPoint edge1(first.left() + first.width() + list->headerRect().left(), 15);
    QTest::mousePress(list, Qt::LeftButton, {}, edge1);
    // 70 - 200 would be -130, so the width stops at the minimum, 20. No move event comes first:
    // the release alone must apply its position.
    QTest::mouseRelease(list, Qt::LeftButton, {}, edge1 - QPoint(200, 0));
    EXPECT_EQ(list->GetColumnWidth(1), 20);
}

TEST_F(ListWindow, UpAndDownMoveTheCurrentRowOverShownRows)
{
    list->SetCurSel(0);
    list->layout(); // keep the layout in use
    // Collapses row 4, so that its children 5 and 6 are not shown. Four Downs from row 0 then
    // reach 4 and a fifth skips to 7.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->layout().expandBox(4).center() + list->bodyRect().topLeft());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->GetCurSel(), 4);
    QTest::keyClick(list, Qt::Key_Down); // the children of row 4 are hidden
    EXPECT_EQ(list->GetCurSel(), 7);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->GetCurSel(), 4);
}

TEST_F(ListWindow, RightClickBelowTheRowsKeepsTheCurrentRow)
{
    QTest::mouseClick(list, Qt::RightButton, {}, cellCentre(3, 0));
    EXPECT_EQ(list->GetCurSel(), 3);
    EXPECT_EQ(list->GetRClickRow(), 3);
    // The rows end at 30 + 8 * 20 = 190, so 280 is below them. The right-clicked row becomes -1
    // while the current row stays.
    QTest::mouseClick(list, Qt::RightButton, {}, QPoint(100, 280));
    EXPECT_EQ(list->GetCurSel(), 3);
    EXPECT_EQ(list->GetRClickRow(), -1);
}

TEST_F(ListWindow, DeletingRowsKeepsTheCurrentRowAndAnOpenEditOnTheirRecords)
{
    // Row 5 is 房租 and the edit opens on 水电 in row 6. Deleting row 0 moves them to 4 and 5;
    // deleting row 5 then removes the record being edited, which closes the edit.
    list->SetCurSel(5);
    QTest::mouseClick(list, Qt::LeftButton, {}, cellCentre(6, 1));
    ASSERT_TRUE(list->IsEditing());
    list->DeleteItem(0);
    EXPECT_EQ(list->GetItemText(list->GetCurSel(), 0), QStringLiteral("房租"));
    EXPECT_EQ(list->editState().row(), 5);
    list->DeleteItem(5);
    EXPECT_FALSE(list->IsEditing());
}

TEST_F(ListWindow, HeaderAndRowHeightsIgnoreTheFonts)
{
    QFont large = list->GetDefaultFont();
    large.setPixelSize(40);
    // SetFont() returns the font pointer it held before: null at first, later &large. Text of 40
    // pixels would need taller rows, but the heights stay 30 and 20.
    EXPECT_EQ(list->SetFont(&large), nullptr);
    list->SetHeaderFont(&large);
    list->repaint();
    EXPECT_EQ(list->headerRect().height(), 30);
    QRect cell;
    list->GetCellRect(1, 0, &cell);
    EXPECT_EQ(cell.height(), 20);
    EXPECT_EQ(list->SetFont(nullptr), &large);
}

TEST_F(ListWindow, ScreenshotOfTreeChecksSortAndEdit)
{
    // Static, because the callback returns a pointer that the list reads after the call.
    static const ListCellStyle over{0xCCE8FF, 0x0000C0, nullptr};
    list->SetCellColorCallback([](CListWnd* l, int row, int col) -> const ListCellStyle* {
        return col == 2 && l->GetItemText(row, 2).toDouble() > 2000 ? &over : nullptr;
    });
    list->SetSort(true, 1, false);
    list->SetItemsChecked({1, 2}, true);
    list->SetCurSel(4);
    list->Refresh();
    list->repaint();
    QTest::mouseClick(list, Qt::LeftButton, {}, cellCentre(5, 2));
    ASSERT_TRUE(list->IsEditing());
    QTest::keyClicks(editor(), QStringLiteral("2350.00"));
    EXPECT_FALSE(saveScreenshot(&top, QStringLiteral("grid_list")).isEmpty());
}

namespace {
enum class Opening { Click, DoubleClick };

// One way into a cell and the number typed there. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct ReplaceCase
{
    const char* name;
    Opening opening;
    int row;
    int col;
    const char* typed;
};

class CellTyping : public ListWindow, public ::testing::WithParamInterface<ReplaceCase>
{
protected:
    // Through the window, as the pointer would: the second press of a double-click lands on
    // whatever lies under the pointer by then.
    void open(Opening how, QPoint point)
    {
        if (how == Opening::Click)
            ClickThroughWindow(list, point);
        else
            DoubleClickThroughWindow(list, point);
    }
};
} // namespace

// Typing into a cell replaces its value however it was opened, even when the owner's set-up
// (a text limit, for one) moved the caret.
TEST_P(CellTyping, TypingReplacesTheWholeValue)
{
    const ReplaceCase& c = GetParam();
    // Runs while the edit is being opened. end(false) drops the selection, so the full selection
    // checked below must be made after this callback; otherwise the typed digits would be added to
    // the old value.
    list->SetEditBeginCallback([](CListWnd*, int, int, CListWndEdit* edit) {
        LimitWholeCharacters(edit, 20);
        edit->end(false);
    });
    open(c.opening, cellCentre(c.row, c.col));
    ASSERT_TRUE(list->IsEditing());
    EXPECT_EQ(editor()->selectedText(), list->GetItemText(c.row, c.col));
    QTest::keyClicks(editor(), QString::fromLatin1(c.typed));
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(list->GetItemText(c.row, c.col), QString::fromLatin1(c.typed));
}

INSTANTIATE_TEST_SUITE_P(Cells, CellTyping,
                         ::testing::Values(ReplaceCase{"clickOnZero", Opening::Click, 7, 2, "123"},
                                           ReplaceCase{"clickOnAmount", Opening::Click, 4, 1, "2500"},
                                           ReplaceCase{"doubleClickOnDecimals", Opening::DoubleClick, 1, 2, "777"},
                                           ReplaceCase{"doubleClickOnZero", Opening::DoubleClick, 7, 2, "8500.50"}),
                         [](const ::testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

TEST_F(ListWindow, KeysSkipAHiddenColumn)
{
    // Column 2 is still editable by the callback; only being hidden keeps the keys out of it.
    list->SetColumnVisible(2, false);
    QTest::mouseClick(list, Qt::LeftButton, {}, cellCentre(1, 1));
    ASSERT_TRUE(list->IsEditing());
    QTest::keyClick(editor(), Qt::Key_Right); // the only cell right of it is hidden: it stays
    EXPECT_EQ(list->editState().column(), 1);
    QTest::keyClicks(editor(), QStringLiteral("1600"));
    QTest::keyClick(editor(), Qt::Key_Tab); // on down the same column instead
    EXPECT_EQ(list->editState().row(), 2);
    EXPECT_EQ(list->editState().column(), 1);
    QTest::keyClicks(editor(), QStringLiteral("5"));
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(list->GetItemText(1, 1), QStringLiteral("1600"));
    EXPECT_EQ(list->GetItemText(2, 1), QStringLiteral("5"));
    EXPECT_EQ(list->GetItemText(1, 2), QStringLiteral("1422.30"));
    EXPECT_EQ(list->GetItemText(2, 2), QStringLiteral("388.20"));
}
