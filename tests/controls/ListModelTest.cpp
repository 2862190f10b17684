/*
 * Checks ListModel, the data behind a list: columns, rows with cells and keys, a tree made by row
 * levels, check marks, a current row and sorting. The tests set the columns first, add rows,
 * change the model and then compare row indexes or texts. Much of the checking is about identity:
 * after an insert, delete or sort, a row's texts, its key and the current row must still belong to
 * the same record. Keys serve as the marker for that, because they travel with the row.
 */
#include "controls/lists/ListModel.h"

#include <QRandomGenerator>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Rows are nested by level alone: a row's children are the deeper rows that directly follow it, so
// the order of the list is the shape of the tree.
ListModel modelWithLevels(const QList<int>& levels, bool checkBoxes = false)
{
    ListModel model;
    model.setColumnCount(2, false, checkBoxes);
    for (int level : levels)
        model.addRow(ListDefaultColor, level, -1, true);
    return model;
}

// Maps each visible position back to its row index, so the result shows which rows a collapse has
// hidden.
QList<int> visibleRows(const ListModel& model)
{
    QList<int> rows;
    for (int i = 0; i < model.visibleCount(); ++i)
        rows.append(model.rowAtVisible(i));
    return rows;
}

} // namespace

TEST(ListModel, SetColumnCountOnlyWorksOnAnEmptyList)
{
    ListModel model;
    EXPECT_TRUE(model.setColumnCount(3, true, false));
    // Refused because columns exist already, although there are no rows yet. Nothing of the
    // refused call sticks: the count stays 3 and no check-box width appears. Only removeColumns()
    // makes a new count possible.
    EXPECT_FALSE(model.setColumnCount(5, false, true));
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.rowNumberWidth(), 35);
    EXPECT_EQ(model.checkWidth(), 0);
    model.removeColumns();
    EXPECT_TRUE(model.setColumnCount(5, false, true));
    EXPECT_EQ(model.checkWidth(), 20);
    EXPECT_EQ(model.rowNumberWidth(), 0);
}

TEST(ListModel, FixedColumnsStayVisibleAndHiddenColumnsHaveNoWidth)
{
    ListModel model;
    model.setColumnCount(2, false, false);
    // Asks for a hidden column that is also fixed; fixed wins, here and in setColumnVisible()
    // below.
    model.setColumn(0, 80, QStringLiteral("日期"), 0, false, 0, true);
    model.setColumn(1, 60, QStringLiteral("金额"), 2, true, 1, false);
    EXPECT_TRUE(model.column(0)->visible);
    model.setColumnVisible(0, false);
    model.setColumnVisible(1, false);
    EXPECT_TRUE(model.column(0)->visible);
    EXPECT_EQ(model.columnWidth(0), 80);
    EXPECT_EQ(model.columnWidth(1), 0);
    // An index past the last column gives 0, the same as a hidden column.
    EXPECT_EQ(model.columnWidth(7), 0);
    QStringList titles;
    QList<int> indexes;
    model.getColumns(true, titles, indexes);
    EXPECT_EQ(titles, QStringList{QStringLiteral("日期")});
    EXPECT_EQ(indexes, QList<int>{0});
}

TEST(ListModel, RowsGetCellsCheckBoxesAndKeys)
{
    ListModel model;
    model.setColumnCount(3, false, true);
    const int row = model.addRow(0x00FF00, 0, -1, true);
    // The row gets a cell in every column as soon as it is added, before any text is set. Column 3
    // does not exist and gives an empty result.
    EXPECT_EQ(model.columnTexts(2).count, 1);
    EXPECT_EQ(model.columnTexts(3).count, 0);
    EXPECT_TRUE(model.row(row)->checkable);
    EXPECT_EQ(model.row(row)->back, 0x00FF00u);
    model.setKey(row, QStringLiteral("  42"));
    EXPECT_EQ(model.keyText(row), QStringLiteral("  42"));
    // The text form keeps its leading blanks, while the number form reads past them.
    EXPECT_EQ(model.keyInt(row), 42);
    model.setKey(row, 7);
    EXPECT_EQ(model.keyText(row), QStringLiteral("7"));
    EXPECT_EQ(model.keyInt(row), 7);
    // From here on the row or column does not exist. Reads answer with -1 or an empty text and the
    // write reports false.
    EXPECT_EQ(model.keyInt(5), -1);
    EXPECT_EQ(model.text(row, 9), QString());
    EXPECT_EQ(model.level(-1), -1);
    EXPECT_FALSE(model.setRowColor(3, 0));
}

TEST(ListModel, CollapsedRootHidesDeeperRowsUntilALevelNoDeeper)
{
    //                               0  1  2  3  4  5  6  7
    ListModel model = modelWithLevels({1, 2, 3, 2, 0, 1, 2, -1});
    EXPECT_EQ(visibleRows(model), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(model.hasChildren(0));
    EXPECT_TRUE(model.hasChildren(1));
    EXPECT_FALSE(model.hasChildren(2));
    // Level 0 is a plain row, so the deeper row after it is not its child.
    EXPECT_FALSE(model.hasChildren(4));

    model.toggleExpanded(1);
    // Row 1 has level 2 and hides row 2 (level 3); row 3 is level 2 again and ends the hidden
    // part.
    EXPECT_EQ(visibleRows(model), (QList<int>{0, 1, 3, 4, 5, 6, 7}));
    model.toggleExpanded(0);
    // Row 0 has level 1, so rows 1 to 3 disappear and row 4 with level 0 ends it. Rows 5 and 6 are
    // beyond that end and stay.
    EXPECT_EQ(visibleRows(model), (QList<int>{0, 4, 5, 6, 7}));
    EXPECT_EQ(model.visiblePosition(2), -1);
    EXPECT_EQ(model.visiblePosition(5), 2);
    EXPECT_EQ(model.nextVisibleRow(0), 4);
    EXPECT_EQ(model.previousVisibleRow(4), 0);
    EXPECT_EQ(model.previousVisibleRow(0), -1);
    EXPECT_EQ(model.nextVisibleRow(7), -1);

    // Expanding the root shows the child again, which is still collapsed itself.
    model.toggleExpanded(0);
    EXPECT_EQ(visibleRows(model), (QList<int>{0, 1, 3, 4, 5, 6, 7}));
}

TEST(ListModel, PlainRowsNeverHideRows)
{
    ListModel model = modelWithLevels({0, 1, -1, 2});
    // Rows 0 and 2 have levels 0 and -1. Each is followed by a deeper row, yet toggling them must
    // hide nothing.
    model.toggleExpanded(0);
    model.toggleExpanded(2);
    EXPECT_EQ(model.visibleCount(), 4);
}

// One click on seven unchecked rows, of which row 3 cannot be checked, with an optional plain
// click before it.
struct CheckCase
{
    const char* name;
    int anchorClick;  // a plain click that sets the anchor first, -1 none
    int click;
    bool shift;
    // The expected rows in ascending order, including the one checked by the anchor click.
    QList<int> checked;
};
// Keeps gtest from printing the struct as raw bytes when a case fails; it must share the namespace
// of CheckCase to be found.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class ListModelChecks : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(ListModelChecks, ClickTogglesRowOrRangeOfCheckableRows)
{
    const CheckCase& c = GetParam();
    ListModel model = modelWithLevels({0, 0, 0, 0, 0, 0, 0}, true);
    model.setCheckable(3, false);
    // This click also toggles the anchor row itself, so the range that follows must leave that row
    // out or it would be unchecked again.
    if (c.anchorClick >= 0)
        model.clickCheck(c.anchorClick, false);
    model.clickCheck(c.click, c.shift);
    EXPECT_EQ(model.checkedRows(), c.checked);
    // The anchor moves to the clicked row after every kind of click, even when that row cannot be
    // checked.
    EXPECT_EQ(model.checkAnchor(), c.click);
}

// For the downward case the click on 1 checks row 1, then the range toggles 2 to 5 without 3,
// which gives 1, 2, 4, 5. Upwards from 6 the range is 1 to 5, again without 3, and row 6 keeps its
// mark.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ListModelChecks,
    ::testing::Values(CheckCase{"PlainClick", -1, 2, false, {2}},
                      CheckCase{"ShiftWithoutAnchorTogglesOnlyTheRow", -1, 4, true, {4}},
                      CheckCase{"ShiftDownwardsStartsAfterAnchor", 1, 5, true, {1, 2, 4, 5}},
                      CheckCase{"ShiftUpwardsStopsBeforeAnchor", 6, 1, true, {1, 2, 4, 5, 6}},
                      CheckCase{"UncheckableRowIsNotToggled", -1, 3, false, {}},
                      CheckCase{"ClickOnCheckedRowUnchecks", 2, 2, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListModel, CheckAllReachesCheckableRowsAndClearsAnchor)
{
    ListModel model = modelWithLevels({0, 0, 0}, true);
    model.setCheckable(1, false);
    model.clickCheck(0, false);
    // Row 0 is checked and row 2 is not. A mixed state is completed, not inverted; only when every
    // checkable row is checked does the next call clear them.
    model.toggleCheckAll();
    EXPECT_EQ(model.checkedRows(), (QList<int>{0, 2}));
    EXPECT_EQ(model.checkAnchor(), -1);
    model.toggleCheckAll();
    EXPECT_TRUE(model.checkedRows().isEmpty());
    // Row 9 does not exist and row 1 cannot be checked, so both are skipped. The order of the
    // given rows does not show in the result.
    model.setRowsChecked({2, 0, 9, 1}, true);
    EXPECT_EQ(model.checkedRows(), (QList<int>{0, 2}));
}

class ListModelCurrentRow : public ::testing::Test
{
protected:
    ListModelCurrentRow()
    {
        model.setColumnCount(1, false, false);
        for (const char* name : {"d", "a", "c", "b"}) {
            const int row = model.addRow(ListDefaultColor, 0, -1, true);
            model.setText(row, 0, QString::fromLatin1(name));
            model.setKey(row, QString::fromLatin1(name));
        }
        // Connected after the rows are in, so reports holds only what the tests themselves cause.
        // The callback captures this, which is sound because model and reports live in the same
        // fixture.
        model.currentRowChanged = [this](int row) { reports.append(row); };
    }
    QString currentText() const { return model.text(model.currentRow(), 0); }

    ListModel model;
    QList<int> reports;
};

TEST_F(ListModelCurrentRow, SetCurrentRowAcceptsMinusOneUpToLastRowAndReportsEach)
{
    EXPECT_FALSE(model.setCurrentRow(4));
    EXPECT_FALSE(model.setCurrentRow(-2));
    EXPECT_TRUE(model.setCurrentRow(2));
    EXPECT_TRUE(model.setCurrentRow(2));
    EXPECT_TRUE(model.setCurrentRow(-1));
    // Setting row 2 twice reports it twice, while the two refused calls report nothing.
    EXPECT_EQ(reports, (QList<int>{2, 2, -1}));
}

TEST_F(ListModelCurrentRow, SortKeepsCurrentRowOnItsRecord)
{
    model.setCurrentRow(2); // "c"
    reports.clear();
    model.setSort(true, 0, true);
    EXPECT_TRUE(model.sortIfDue());
    EXPECT_EQ(currentText(), QStringLiteral("c"));
    EXPECT_EQ(model.currentRow(), 2);
    EXPECT_TRUE(reports.isEmpty()); // "c" stays at index 2
    // Clicking the column that is already the sort column turns the direction round: a, b, c, d
    // becomes d, c, b, a. "c" goes from index 2 to 1, and that index change is what gets reported.
    model.clickSortColumn(0);       // descending
    EXPECT_TRUE(model.sortIfDue());
    EXPECT_EQ(currentText(), QStringLiteral("c"));
    EXPECT_EQ(reports, QList<int>{1});
    EXPECT_FALSE(model.sortIfDue()); // already in order
}

TEST_F(ListModelCurrentRow, DeleteKeepsCurrentRowOnItsRecord)
{
    model.setCurrentRow(2); // "c"
    reports.clear();
    model.deleteRow(3);
    EXPECT_EQ(currentText(), QStringLiteral("c"));
    model.deleteRow(0);
    EXPECT_EQ(model.currentRow(), 1);
    EXPECT_EQ(currentText(), QStringLiteral("c"));
    model.deleteRow(1);
    EXPECT_EQ(model.currentRow(), -1);
    // Deleting row 3 lies below the current row and reports nothing. Deleting row 0 shifts "c"
    // from 2 to 1, and deleting "c" itself leaves no current row.
    EXPECT_EQ(reports, (QList<int>{1, -1}));
    EXPECT_FALSE(model.deleteRow(5));
}

TEST_F(ListModelCurrentRow, InsertAboveKeepsCurrentRowOnItsRecord)
{
    model.setCurrentRow(1); // "a"
    model.insertRow(-5, ListDefaultColor, 0, -1, true); // clamped to 0
    EXPECT_EQ(currentText(), QStringLiteral("a"));
    model.insertRow(99, ListDefaultColor, 0, -1, true); // at the end
    // "a" went from 1 to 2 with the insert at the top; the row added at the end did not move it.
    EXPECT_EQ(model.currentRow(), 2);
    EXPECT_EQ(model.rowCount(), 6);
}

TEST_F(ListModelCurrentRow, SortColumnClicksAndChangedTextsMarkTheOrder)
{
    model.clickSortColumn(0); // sorting off: nothing
    EXPECT_EQ(model.sortColumn(), 0);
    EXPECT_TRUE(model.sortAscending());
    model.setSort(true, 5, false); // out of range: becomes column 0
    EXPECT_TRUE(model.sortIfDue());
    EXPECT_EQ(model.sortColumn(), 0);
    EXPECT_EQ(model.text(0, 0), QStringLiteral("d"));
    EXPECT_TRUE(model.isSorted());
    // A changed text only marks the order as stale; the rows stay in place until sortIfDue() is
    // called.
    model.setText(0, 0, QStringLiteral("0"));
    EXPECT_FALSE(model.isSorted());
    model.deleteAllRows();
    EXPECT_EQ(model.currentRow(), -1);
}

// A sort moves rows in place along the order's cycles; long and short cycles, fixed rows and a
// second sort of the same rows all keep each row whole.
TEST(ListModel, ASortOfManyRowsKeepsEveryRowWholeInBothDirections)
{
    constexpr int Rows = 2000;
    constexpr int Columns = 4;
    ListModel model;
    model.setColumnCount(Columns, false, false);
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    QRandomGenerator random(66);
    QList<int> values;
    for (int i = 0; i < Rows; ++i)
        values.append(i % 3 == 0 ? i : int(random.bounded(1000000))); // every third row is sorted already
    for (int i = 0; i < Rows; ++i) {
        const int row = model.insertRow(i, ListDefaultColor, 0, -1, true);
        // Padded with zeros to seven digits, because then the order of the texts is also the order
        // of the numbers. Unpadded, "10" would sort before "9".
        model.setText(row, 0, QStringLiteral("%1").arg(values[i], 7, 10, QLatin1Char('0')));
        for (int col = 1; col < Columns; ++col)
            model.setText(row, col, QStringLiteral("r%1c%2").arg(i).arg(col));
        // The key holds the row's first index. After a sort it tells which record the row was, so
        // its other cells can be checked against it.
        model.setKey(row, i);
    }
    for (const bool ascending : {true, false}) {
        model.setSort(true, 0, ascending);
        // The second round sorts rows already in ascending order; the changed direction alone must
        // make a sort due.
        ASSERT_TRUE(model.sortIfDue());
        QSet<int> seen;
        for (int row = 0; row < Rows; ++row) {
            const int original = model.keyText(row).toInt();
            seen.insert(original);
            EXPECT_EQ(model.text(row, 0).toInt(), values[original]) << row;
            for (int col = 1; col < Columns; ++col)
                EXPECT_EQ(model.text(row, col), QStringLiteral("r%1c%2").arg(original).arg(col)) << row;
            if (row > 0) {
                const int before = model.text(row - 1, 0).toInt(), here = model.text(row, 0).toInt();
                // Equal values are allowed side by side, since the random numbers may repeat.
                EXPECT_TRUE(ascending ? before <= here : before >= here) << row;
            }
        }
        // 2000 rows with 2000 different keys mean that no row was lost or written twice.
        EXPECT_EQ(seen.size(), Rows);
    }
}

TEST(ListModel, EveryColumnsTextStaysWithItsRowThroughInsertDeleteAndSort)
{
    ListModel model;
    model.setColumnCount(3, false, false);
    // Each text is the row's name plus its column number, so a cell that ends up in the wrong row
    // or column can be recognised.
    auto add = [&](int at, const QString& name) {
        const int row = model.insertRow(at, ListDefaultColor, 0, -1, true);
        for (int col = 0; col < 3; ++col)
            model.setText(row, col, name + QString::number(col));
        model.setKey(row, name);
    };
    add(0, "c");
    add(0, "a");
    add(1, "d"); // between a and c
    add(3, "b");
    // The list was a, d, c, b at this point, so a, c, b remain.
    model.deleteRow(1); // d
    auto rowsAsText = [&] {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.append(model.text(row, 0) + model.text(row, 1) + model.text(row, 2) + "/" + model.keyText(row));
        return out;
    };
    EXPECT_EQ(rowsAsText(), (QStringList{"a0a1a2/a", "c0c1c2/c", "b0b1b2/b"}));
    model.setSort(true, 2, false);
    ASSERT_TRUE(model.sortIfDue());
    EXPECT_EQ(rowsAsText(), (QStringList{"c0c1c2/c", "b0b1b2/b", "a0a1a2/a"}));
    // Column 3 and, on the next line, row 3 are both one past the end and give an empty text.
    EXPECT_TRUE(model.text(0, 3).isEmpty());
    EXPECT_TRUE(model.text(3, 0).isEmpty());
    // A copy sorts on its own cells.
    ListModel copy = model;
    copy.setSort(true, 0, true);
    ASSERT_TRUE(copy.sortIfDue());
    EXPECT_EQ(copy.text(0, 1), QStringLiteral("a1"));
    // If the copy shared its cells with the original, sorting it would have put "a1" here.
    EXPECT_EQ(model.text(0, 1), QStringLiteral("c1"));
}
