/*
 * Drives ListEditState, which opens, moves, commits and abandons a cell edit, against a fake list
 * that records what it is asked and told. Commits pass the editor's text to the host for
 * validation, and accepted text is then stored. The tests steer this through the host's text, its
 * validate hook and its onHide hook, and read the outcome from its records. Several of them call
 * commit() again from inside a hook, because focus changes can do the same in a real window.
 */
#include "controls/lists/ListEditState.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A 3 x 4 grid whose editable cells are columns 1 and 3; the editor is a plain text.
class FakeHost : public ListEditHost
{
public:
    int rowCount() const override { return 3; }
    int columnCount() const override { return 4; }
    bool isCellEditable(int row, int col) override
    {
        // Every question is recorded, also those about rows outside the grid, so the row range has
        // to be checked here as well.
        asked.append(QStringLiteral("%1,%2").arg(row).arg(col));
        return row >= 0 && row < 3 && (col == 1 || col == 3);
    }
    int validateEdit(int row, int col, const QString& text) override
    {
        // 1 accepts the text and 0 refuses it; without a hook everything is accepted.
        return validate ? validate(row, col, text) : 1;
    }
    QString editorText() const override { return text; }
    void showEditor(int, int) override { shown = true; ++opens; }
    void hideEditor() override
    {
        // Cleared before the hook runs, so code called from the hook already sees the editor as
        // gone.
        shown = false;
        if (onHide)
            onHide();
    }
    void reselectEditor() override { ++reselects; }
    void storeEdit(int row, int col, const QString& value) override
    {
        stored.append(QStringLiteral("%1,%2=%3").arg(row).arg(col).arg(value));
    }

    std::function<int(int, int, const QString&)> validate;
    std::function<void()> onHide;
    QString text;
    bool shown = false;
    int opens = 0;
    int reselects = 0;
    QStringList stored;
    QStringList asked;
};

class ListEditStateTest : public ::testing::Test
{
protected:
    // The text is set after open(), as if typed into the editor. A failing ASSERT leaves only this
    // helper, not the test that called it.
    void openAt(int row, int col, const QString& text)
    {
        ASSERT_TRUE(edit.open(row, col));
        host.text = text;
    }
    // Must be declared before edit, which is constructed with a reference to it.
    FakeHost host;
    ListEditState edit{host};
};

} // namespace

TEST_F(ListEditStateTest, OpensOnlyInsideTheList)
{
    EXPECT_FALSE(edit.open(3, 1));
    EXPECT_FALSE(edit.open(0, -1));
    EXPECT_FALSE(edit.isOpen());
    EXPECT_EQ(edit.commit(), 1); // nothing open
}

TEST_F(ListEditStateTest, CommitStoresClosesAndReports)
{
    openAt(1, 3, QStringLiteral("12.00"));
    EXPECT_EQ(edit.commit(), 1);
    EXPECT_FALSE(edit.isOpen());
    EXPECT_FALSE(host.shown);
    EXPECT_EQ(host.stored, QStringList{QStringLiteral("1,3=12.00")});
}

TEST_F(ListEditStateTest, CancelStoresNothing)
{
    openAt(1, 3, QStringLiteral("typed"));
    edit.abandon();
    EXPECT_FALSE(edit.isOpen());
    EXPECT_FALSE(host.shown);
    EXPECT_TRUE(host.stored.isEmpty());
}

TEST_F(ListEditStateTest, RefusalKeepsTheEditOpenAndSelected)
{
    host.validate = [](int, int, const QString& text) { return text == QStringLiteral("bad") ? 0 : 1; };
    openAt(0, 1, QStringLiteral("bad"));
    EXPECT_EQ(edit.commit(), 0);
    EXPECT_TRUE(edit.isOpen());
    EXPECT_TRUE(host.shown);
    EXPECT_EQ(host.reselects, 1);
    edit.enterOrTab(); // refused again: stays on the same cell
    EXPECT_EQ(edit.row(), 0);
    EXPECT_EQ(edit.column(), 1);
    host.text = QStringLiteral("good");
    edit.enterOrTab();
    EXPECT_EQ(host.stored, QStringList{QStringLiteral("0,1=good")});
    // Column 2 is not editable, so the move from column 1 goes on to 3.
    EXPECT_EQ(edit.column(), 3);
}

TEST_F(ListEditStateTest, CommitDuringACommitDoesNothing)
{
    // The owner's message box takes the focus while it validates.
    int inner = 99;
    host.validate = [&](int, int, const QString&) {
        inner = edit.commit();
        EXPECT_TRUE(ListEditState::commitRunning());
        return 1;
    };
    openAt(2, 1, QStringLiteral("x"));
    EXPECT_EQ(edit.commit(), 1);
    // -1 tells a commit refused because another is running from 0, a refusal by the owner, and 1,
    // done or nothing open.
    EXPECT_EQ(inner, -1);
    EXPECT_EQ(host.stored.size(), 1);
    EXPECT_FALSE(ListEditState::commitRunning());
}

TEST_F(ListEditStateTest, HidingTheEditorDoesNotCommitAgain)
{
    // The inner call must get 1, the answer for no open edit, and not -1. So the edit has to be
    // closed before the editor is hidden.
    host.onHide = [&] { EXPECT_EQ(edit.commit(), 1); }; // the focus leaves the editor
    openAt(0, 3, QStringLiteral("x"));
    edit.commit();
    EXPECT_EQ(host.stored.size(), 1);
}

TEST_F(ListEditStateTest, LeftAndRightMoveToEditableCellsInTheRow)
{
    openAt(1, 1, QStringLiteral("a"));
    edit.moveRight();
    EXPECT_EQ(edit.column(), 3);
    host.text = QStringLiteral("b");
    edit.moveRight(); // nothing further right: stays open
    EXPECT_EQ(edit.column(), 3);
    EXPECT_TRUE(edit.isOpen());
    edit.moveLeft();
    EXPECT_EQ(edit.column(), 1);
    edit.moveLeft();
    EXPECT_EQ(edit.column(), 1);
    // Each value is stored once, when its cell is left. The moves that found no further cell
    // stored nothing.
    EXPECT_EQ(host.stored, (QStringList{QStringLiteral("1,1=a"), QStringLiteral("1,3=b")}));
}

TEST_F(ListEditStateTest, UpOnTheFirstRowAsksTheOwnerAboutRowMinusOne)
{
    openAt(0, 1, QStringLiteral("a"));
    host.asked.clear();
    edit.moveUp();
    // The owner is asked exactly once, about a row that does not exist. It says no, so the edit
    // stays where it is and is not even committed.
    EXPECT_EQ(host.asked, QStringList{QStringLiteral("-1,1")});
    EXPECT_EQ(edit.row(), 0);
    EXPECT_TRUE(host.stored.isEmpty());
    edit.moveDown();
    EXPECT_EQ(edit.row(), 1);
    EXPECT_EQ(host.stored.size(), 1);
}

TEST_F(ListEditStateTest, EnterMovesRightThenDownThenCloses)
{
    openAt(1, 1, QStringLiteral("a"));
    edit.enterOrTab();
    EXPECT_EQ(edit.row(), 1);
    EXPECT_EQ(edit.column(), 3);
    edit.enterOrTab(); // last editable cell of the row: the same column one row down
    EXPECT_EQ(edit.row(), 2);
    EXPECT_EQ(edit.column(), 3);
    edit.enterOrTab(); // no row below: closed
    EXPECT_FALSE(edit.isOpen());
    // The path is 1,1 then 1,3 then 2,3 then closed, with one store for each cell left.
    EXPECT_EQ(host.stored.size(), 3);
}

TEST_F(ListEditStateTest, OpenCellFollowsRemovedAndInsertedRows)
{
    openAt(1, 3, QStringLiteral("a"));
    edit.rowInserted(0);
    EXPECT_EQ(edit.row(), 2);
    edit.rowRemoved(0);
    EXPECT_EQ(edit.row(), 1);
    // This removes the edited row itself, so the edit closes and its text is dropped, not stored
    // in whichever row moves up.
    edit.rowRemoved(1);
    EXPECT_FALSE(edit.isOpen());
    EXPECT_TRUE(host.stored.isEmpty());
}

TEST_F(ListEditStateTest, FocusLossCommitsAndReselectsARefusal)
{
    host.validate = [](int, int, const QString&) { return 0; };
    openAt(0, 1, QStringLiteral("a"));
    edit.focusLeft();
    EXPECT_TRUE(edit.isOpen());
    // One reselect comes from the refused commit, as in the refusal test above, and the second
    // from focusLeft() itself.
    EXPECT_EQ(host.reselects, 2);
}
