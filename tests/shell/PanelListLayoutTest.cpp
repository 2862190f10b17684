/*
 * Checks how a panel stores a list's column widths, hidden columns and sort in the registry and
 * applies them again, and how it treats the list's position. The panel stands outside a frame, so
 * its keys lie under User0, and a command id picks the subkey: 33200 uses T200, while 1150 and
 * 33150 both use T150.
 */
#include "shell/CCkCtrlWnd.h"

#include "controls/lists/CListWnd.h"
#include "foundation/settings/RegistrySettings.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace {
struct PanelListLayoutTest : ProgramTest
{
    CCkCtrlWnd panel; // outside a frame: user 0
    CListWnd list;
    PanelListLayoutTest()
    {
        list.SetColumnCount(3, false, false);
        for (int i = 0; i < 3; ++i)
            list.SetColumn(i, 80, QStringLiteral("列%1").arg(i));
        for (int r = 0; r < 4; ++r)
            list.SetItemText(list.AddItem(), 0, QString::number(r));
    }
};
} // namespace

TEST_F(PanelListLayoutTest, StoredWidthsAndSortAreAppliedToTheList)
{
    const AppRegKey key = OpenAppRegKey(QStringLiteral("User0\\T200"));
    // Loading limits a stored width to 20..500, so 10 comes back as 20 and 800 as 500. Col2 is not
    // stored, and that column keeps the fixture's 80.
    RegSetDWord(key, QStringLiteral("Col0"), 10);
    RegSetDWord(key, QStringLiteral("Col1"), 800);
    RegSetDWord(key, QStringLiteral("SortCol"), 2);
    RegSetDWord(key, QStringLiteral("Ascending"), 1);
    list.SetSort(true, 0, false);
    panel.LoadListColumns(&list, 33200, true);
    EXPECT_EQ(list.GetColumnWidth(0), 20);
    EXPECT_EQ(list.GetColumnWidth(1), 500);
    EXPECT_EQ(list.GetColumnWidth(2), 80);
    int column = -1;
    bool ascending = false;
    list.GetSort(&column, &ascending);
    EXPECT_EQ(column, 2);
    EXPECT_TRUE(ascending);
}

TEST_F(PanelListLayoutTest, SavedLayoutComesBackOnAnotherList)
{
    list.SetColumnWidth(1, 150);
    list.SetColumnVisible(2, false);
    panel.SaveListColumns(&list, 1150);
    panel.SaveHiddenColumns(&list, 1150);
    // A hidden column is stored with width 0, which is why it must be hidden before the save.
    EXPECT_EQ(RegGetDWord(OpenAppRegKey(QStringLiteral("User0\\T150")), QStringLiteral("Col2")), 0u);

    // Starts with widths of 60, so the 80 and 150 read back below can come only from the registry.
    CListWnd other;
    other.SetColumnCount(3, false, false);
    for (int i = 0; i < 3; ++i)
        other.SetColumn(i, 60, QString());
    panel.LoadListColumns(&other, 33150, false);
    panel.LoadHiddenColumns(&other, 33150);
    EXPECT_EQ(other.GetColumnWidth(0), 80);
    EXPECT_EQ(other.GetColumnWidth(1), 150);
    EXPECT_EQ(other.GetColumnWidth(2), 0); // hidden
    panel.LoadListColumns(nullptr, 33150, true); // nothing happens
}

TEST_F(PanelListLayoutTest, WithoutAHistoryStepThePositionIsLeftAlone)
{
    list.SetCurSel(2);
    panel.RestoreListPosition(0, &list, 0);
    EXPECT_EQ(list.GetCurSel(), 2);
    int x = 0, y = 0, row = 0;
    CControlWnd::SaveListPosition(&list, false, &x, &y, &row);
    // Without the flag the row comes back as -2 even though row 2 is selected; with it, the
    // selected index is returned.
    EXPECT_EQ(row, -2);
    CControlWnd::SaveListPosition(&list, true, &x, &y, &row);
    EXPECT_EQ(row, 2);
    EXPECT_TRUE(panel.GetHistoryTextList().isEmpty());
    EXPECT_EQ(panel.GetMainFrame(), nullptr);
}
