/*
 * Checks that a cell's modified record is keyed by list, then by two ordered numbers, and that
 * clearing one list leaves the other's records alone.
 */
#include "controls/lists/ModifiedCells.h"

#include <gtest/gtest.h>

TEST(ModifiedCells, MarkFindAndClearPerList)
{
    // Made-up addresses that serve as keys; code reading through either would crash.
    const auto* first = reinterpret_cast<const CListWnd*>(0x1000);
    const auto* second = reinterpret_cast<const CListWnd*>(0x2000);
    ModifiedCell* cell = MarkCellModified(first, 2, 3);
    EXPECT_EQ(MarkCellModified(first, 2, 3), cell); // marking again finds the same record
    MarkCellModified(second, 2, 3);
    EXPECT_EQ(FindModifiedCell(first, 2, 3), cell);
    EXPECT_EQ(FindModifiedCell(first, 3, 2), nullptr);
    ClearModifiedCells(first);
    EXPECT_EQ(FindModifiedCell(first, 2, 3), nullptr);
    ASSERT_NE(FindModifiedCell(second, 2, 3), nullptr);
    ClearModifiedCells(second);
    EXPECT_EQ(FindModifiedCell(second, 2, 3), nullptr);
}
