// Where the record editor places its fields.
#include "pim/AddressEditorLayout.h"

#include <gtest/gtest.h>

namespace {
// Checks the record editor's geometry as plain arithmetic, without a window. A list of flags, true
// for a date field, goes in, and rows, columns and pixel rectangles come out. Two texts share a
// row, but a date keeps a row to itself because its calendar cell takes the second column.
TEST(AddressEditorLayout, NameBirthdayPhoneTakeThreeRows)
{
    const QList<bool> dates{false, true, false};
    const QList<EditorCell> cells = AddressEditorLayout::Place(dates, 540);
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ((QList<int>{cells[0].row, cells[0].column, cells[1].row, cells[1].column, cells[2].row, cells[2].column}),
              (QList<int>{0, 0, 1, 0, 2, 0}));
    // Cells: (540 - 8) / 2 = 266 apart, 256 wide, rows 30 high from y 5.
    EXPECT_EQ(cells[0].cell, QRect(4, 5, 256, 30));
    EXPECT_EQ(cells[1].calendarCell, QRect(270, 35, 256, 30));
    EXPECT_TRUE(cells[2].calendarCell.isNull());
    EXPECT_EQ(AddressEditorLayout::ContentHeight(dates), 100);
}

TEST(AddressEditorLayout, DateFirstTakesRowZeroAndTextsPairUp)
{
    const QList<EditorCell> cells = AddressEditorLayout::Place({true, false, false, false}, 540);
    EXPECT_EQ(cells[0].row, 0);
    EXPECT_EQ((QList<int>{cells[1].row, cells[1].column, cells[2].row, cells[2].column, cells[3].row}),
              (QList<int>{1, 0, 1, 1, 2}));
}

TEST(AddressEditorLayout, TwelveRowsScrollInA350PixelEditor)
{
    QList<bool> dates(12, true);
    const int content = AddressEditorLayout::ContentHeight(dates);
    // 12 rows of 30 and 10 more make 370. The editor stops at 350, so the rest has to scroll.
    EXPECT_EQ(content, 370);
    EXPECT_EQ(AddressEditorLayout::EditorHeight(content), 350);
    EXPECT_EQ(AddressEditorLayout::DialogClientSize(content), QSize(560, 410));
    EXPECT_EQ(AddressEditorLayout::RowCount(QList<bool>(23, false)), 12);
}

TEST(AddressEditorLayout, LabelTakesTheLeftThird)
{
    const QRect cell(4, 5, 256, 30);
    EXPECT_EQ(AddressEditorLayout::LabelRect(cell), QRect(4, 11, 85, 18));
    // QRect built from two points includes both, so the right edge is 4 + 256 - 1 = 259 and the
    // bottom 11 + 18 - 1 = 28, level with the label.
    EXPECT_EQ(AddressEditorLayout::ControlRect(cell), QRect(QPoint(91, 11), QPoint(259, 28)));
}
} // namespace
