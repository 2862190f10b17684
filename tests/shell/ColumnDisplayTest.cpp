/*
 * Checks the choice of visible list columns twice: first in the model that keeps the shown and
 * hidden column numbers, then in the dialog built on an array of columns. The dialog tests queue a
 * callback in DialogScript before DoModal, and the callback clicks buttons by their numeric object
 * names while the dialog is open. The caller's array is what both dialog tests compare at the end:
 * OK writes the visible flags into it, Cancel leaves it alone.
 */
#include "shell/CDisplaySetting.h"
#include "shell/ColumnDisplayModel.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "support/Screenshot.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace {
// Date must be shown; Amount and Note shown; Place and Who hidden.
QList<ListColumn> sampleColumns()
{
    auto column = [](const char* title, bool visible, bool fixed) {
        ListColumn c;
        c.title = QString::fromUtf8(title);
        c.width = 80;
        c.visible = visible;
        c.fixed = fixed;
        return c;
    };
    // The position in this list is the column number used below: 0, 2 and 4 start shown, 1 and 3
    // hidden, and only 0 is fixed. Changing the order changes the expected numbers in the tests.
    return {column("日期", true, true), column("Place", false, false), column("金额", true, false),
            column("Who", false, false), column("摘要", true, false)};
}

// Texts come out in row order, so comparing them checks the order as well as the content.
QStringList entries(const QListWidget* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->item(i)->text();
    return out;
}
} // namespace

TEST(ColumnDisplayModelTest, MovesKeepBothListsInColumnOrder)
{
    const QList<ListColumn> columns = sampleColumns();
    ColumnDisplayModel model(columns.constData(), int(columns.size()));
    EXPECT_EQ(model.Shown(), (QList<int>{0, 2, 4}));
    EXPECT_EQ(model.Hidden(), (QList<int>{1, 3}));
    // The "* " prefix marks a column that must be shown: column 0 is fixed, column 2 is not.
    EXPECT_EQ(model.EntryText(0), QStringLiteral("* 日期"));
    EXPECT_EQ(model.EntryText(2), QStringLiteral("金额"));

    // The steps share one model, so each starts from the lists the step before it left and they
    // cannot be reordered.
    struct Step
    {
        const char* name;
        bool show;
        int column;
        // Row the column takes in the list that receives it, or -1 when nothing moves. Showing 3
        // with {0, 2, 4} shown gives {0, 2, 3, 4}, so 2.
        int position;
        QList<int> shown;
        QList<int> hidden;
    };
    const Step steps[] = {
        {"show a middle column", true, 3, 2, {0, 2, 3, 4}, {1}},
        {"hide it again", false, 3, 1, {0, 2, 4}, {1, 3}},
        {"hide the last", false, 4, 2, {0, 2}, {1, 3, 4}},
        {"show the first hidden", true, 1, 1, {0, 1, 2}, {3, 4}},
        {"a column that must be shown stays", false, 0, -1, {0, 1, 2}, {3, 4}},
        {"a column not hidden is not shown twice", true, 2, -1, {0, 1, 2}, {3, 4}},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(s.show ? model.Show(s.column) : model.Hide(s.column), s.position) << s.name;
        EXPECT_EQ(model.Shown(), s.shown) << s.name;
        EXPECT_EQ(model.Hidden(), s.hidden) << s.name;
    }
    model.HideAll();
    // The braces hold a single column: HideAll leaves the fixed column 0 in place.
    EXPECT_EQ(model.Shown(), QList<int>{0});
    model.ShowAll();
    EXPECT_EQ(model.Shown(), (QList<int>{0, 1, 2, 3, 4}));
}

TEST(ColumnDisplayModelTest, HidingAllWhenEveryColumnMustShowChangesNothing)
{
    QList<ListColumn> columns = sampleColumns();
    for (ListColumn& c : columns)
        c.fixed = true;
    columns[1].visible = false; // must be shown even so
    ColumnDisplayModel model(columns.constData(), int(columns.size()));
    model.HideAll();
    EXPECT_EQ(model.Shown(), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(model.Hidden().isEmpty());
    // Column 1 went in with its flag off. The model counted it as shown because it is fixed, so
    // writing back turns the flag on.
    model.WriteVisible(columns.data(), int(columns.size()));
    EXPECT_TRUE(columns[1].visible);
}

TEST(CDisplaySettingTest, OkWritesTheVisibleFlagsOnly)
{
    QList<ListColumn> columns = sampleColumns();
    CDisplaySetting dialog(columns.data(), int(columns.size()));
    MessageBoxScript boxes;
    DialogScript script;
    // Everything is captured by reference, so the dialog and the boxes must outlive the DoModal
    // call that runs this.
    script.next([&](COwnDialog&) {
        EXPECT_EQ(entries(dialog.ShownList()), (QStringList{"* 日期", "金额", "摘要"}));
        EXPECT_EQ(entries(dialog.HiddenList()), (QStringList{"Place", "Who"}));
        // Without a selection.
        dialog.findChild<CButtonST*>(QStringLiteral("788"))->click();
        EXPECT_EQ(boxes.last().text, QStringLiteral("请先选择一条记录，再进行操作。"));
        EXPECT_EQ(boxes.last().caption, QStringLiteral("操作错误"));
        // The mask leaves the icon bits, so the check does not depend on the buttons of the box.
        EXPECT_EQ(boxes.last().type & MB_ICONMASK, MB_ICONERROR);
        // A column that must be shown.
        dialog.ShownList()->setCurrentRow(0);
        dialog.findChild<CButtonST*>(QStringLiteral("788"))->click();
        EXPECT_EQ(boxes.last().text, QStringLiteral("日期是必须显示的列，不能删除。"));
        // Who moves between Amount and Note, selected there; the hidden box loses its selection.
        dialog.HiddenList()->setCurrentRow(1);
        dialog.findChild<CButtonST*>(QStringLiteral("790"))->click();
        EXPECT_EQ(entries(dialog.ShownList()), (QStringList{"* 日期", "金额", "Who", "摘要"}));
        // Who is column 3 and comes after columns 0 and 2, hence row 2.
        EXPECT_EQ(dialog.ShownList()->currentRow(), 2);
        EXPECT_EQ(dialog.HiddenList()->currentItem(), nullptr);
        // Amount goes by a double click.
        dialog.ShownList()->setCurrentRow(1);
        // The signal is emitted by hand, with the row made current first, as a real double click
        // would do.
        emit dialog.ShownList()->itemDoubleClicked(dialog.ShownList()->item(1));
        EXPECT_EQ(entries(dialog.HiddenList()), (QStringList{"Place", "金额"}));
        saveScreenshot(&dialog, QStringLiteral("display_setting_dialog"));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // One box for the missing selection and one for the fixed column; the two moves and OK add
    // none.
    EXPECT_EQ(boxes.shown().size(), 2);
    const QList<bool> visible = {columns[0].visible, columns[1].visible, columns[2].visible, columns[3].visible,
                                 columns[4].visible};
    // Column 2 went by the double click and column 3 came from the hidden list; 0, 1 and 4 kept
    // their flags.
    EXPECT_EQ(visible, (QList<bool>{true, false, false, true, true}));
    EXPECT_EQ(columns[2].width, 80);
    EXPECT_EQ(columns[2].title, QStringLiteral("金额"));
}

TEST(CDisplaySettingTest, CancelAfterMovesKeepsEveryFlag)
{
    QList<ListColumn> columns = sampleColumns();
    CDisplaySetting dialog(columns.data(), int(columns.size()));
    DialogScript script;
    script.next([&](COwnDialog&) {
        // 791 shows every column, then 789 hides all but the fixed one. Columns 2 and 4 are now
        // hidden in the dialog, so a Cancel that wrote its lists would be noticed.
        dialog.findChild<CButtonST*>(QStringLiteral("791"))->click();
        EXPECT_TRUE(dialog.HiddenList()->count() == 0);
        dialog.findChild<CButtonST*>(QStringLiteral("789"))->click();
        EXPECT_EQ(entries(dialog.ShownList()), QStringList{"* 日期"});
        dialog.findChild<CButtonST*>(QStringLiteral("2"))->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const QList<ListColumn> before = sampleColumns();
    for (int i = 0; i < columns.size(); ++i)
        EXPECT_EQ(columns[i].visible, before[i].visible) << i;
}
