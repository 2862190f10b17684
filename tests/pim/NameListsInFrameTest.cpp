// The lists of names on the sample database, through the real panels: each opens sorted by the
// column and in the direction its panel names, Chinese text in pinyin order; and the goods list
// exported reads back with values that add up to the panel's total.
#include "pim/ui/CCtrlWndDiary.h"
#include "pim/ui/CCtrlWndGoods.h"
#include "pim/ui/CCtrlWndNoteBook.h"
#include "pim/ui/CCtrlWndPerson.h"

#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "controls/lists/CListWnd.h"
#include "shell/CExcelWrapper.h"
#include "shell/CMainFrame.h"
#include "shell/PaneItem.h"
#include "shell/DesktopLauncher.h"
#include "shell/ExportFiles.h"
#include "SamplePimTest.h"

#include <QCollator>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Logs on to the sample database in a main frame, opens one panel per test and reads its list or
// task pane back row by row. A parameter row gives the sort test the view to open and the column
// expected to be sorted. The other tests check the category links, show that the sample's goods
// can tell pinyin order from code point order, and compare an exported workbook with the panel's
// statistics. The message box script is set up before the frame, and the user session is ended
// last.
struct NameList
{
    const char* name;
    int view;
    int column; // sorted by, ascending
};
// GoogleTest finds this overload by argument-dependent lookup, so a failing case is printed by its
// name instead of as the raw bytes of the struct.
void PrintTo(const NameList& c, std::ostream* os) { *os << c.name; }

class NameListsInFrameTest : public SamplePimTest, public ::testing::WithParamInterface<NameList>
{
};

} // namespace

TEST_P(NameListsInFrameTest, OpensAscendingInPinyinOrder)
{
    const NameList& c = GetParam();
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, c.view);
    auto* panel = qobject_cast<CCkCtrlWnd*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->ExportedList();
    ASSERT_NE(list, nullptr);
    // Three rows give at least two neighbouring pairs; an empty or one-row list would pass the
    // order check below without testing anything.
    ASSERT_GT(list->GetItemCount(), 2);
    // These start values can't satisfy the checks below, so a GetSort that leaves them untouched
    // fails the test.
    int column = -1;
    bool ascending = false;
    list->GetSort(&column, &ascending);
    EXPECT_TRUE(list->IsSortEnabled());
    EXPECT_EQ(column, c.column);
    EXPECT_TRUE(ascending);

    QCollator pinyin(QLocale(QLocale::Chinese, QLocale::China));
    QStringList texts;
    for (int r = 0; r < list->GetItemCount(); ++r)
        texts << list->GetItemText(r, c.column);
    // Neighbouring pairs are enough to prove the order. Equal texts compare as 0 and pass, which
    // matters where a column repeats a category name.
    for (int r = 1; r < texts.size(); ++r)
        EXPECT_LE(pinyin.compare(texts.at(r - 1), texts.at(r)), 0)
            << texts.at(r - 1).toStdString() << " before " << texts.at(r).toStdString();
    frame.EndUserSession();
}

// Column 1 of the address book and the notebook holds the category, so those rows are expected
// grouped by category and not by name.
INSTANTIATE_TEST_SUITE_P(
    Sample, NameListsInFrameTest,
    ::testing::Values(NameList{"AddressBook", CCtrlWndPerson::TableView, 1},
                      NameList{"AddressCategories", CCtrlWndPerson::CategoryView, 0},
                      NameList{"Goods", CCtrlWndGoods::GoodsView, 1},
                      NameList{"GoodsCategories", CCtrlWndGoods::CategoryView, 0},
                      NameList{"Notebook", CCtrlWndNoteBook::MemoView, 1},
                      NameList{"NotebookCategories", CCtrlWndNoteBook::CategoryView, 0},
                      NameList{"DiaryCategories", CCtrlWndDiary::CategoryView, 0}),
    [](const ::testing::TestParamInfo<NameList>& info) { return std::string(info.param.name); });

TEST_F(SamplePimTest, TheCategoryLinksOfTheTaskPaneStandInPinyinOrder)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndGoods::GoodsView);
    auto* panel = qobject_cast<CCtrlWndGoods*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    PaneItem* group = panel->FindItem(nullptr, CPimListPanel::CategoryNavPosition);
    ASSERT_NE(group, nullptr);
    // Collected in display order and not sorted, since the order is what is tested: jiaju,
    // jiayong, qita, shuma, suoyou.
    QStringList links;
    for (const auto& item : group->children)
        links << item->text;
    // By code point 其 (U+5176) would come before 家 (U+5BB6).
    EXPECT_EQ(links, (QStringList{"家具", "家用电器", "其他", "数码产品", "所有类别"}));
    frame.EndUserSession();
}

TEST_F(SamplePimTest, TheSamplesNamesInPinyinOrderAreNotInCodePointOrder)
{
    // Otherwise the lists above would pass with an ordinal sort too.
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndGoods::GoodsView);
    CListWnd* list = qobject_cast<CCkCtrlWnd*>(frame.CurrentPanel())->ExportedList();
    QStringList texts;
    for (int r = 0; r < list->GetItemCount(); ++r)
        texts << list->GetItemText(r, 1);
    // QString's operator< compares UTF-16 code units, which is the ordinal order that has to fail
    // here.
    EXPECT_FALSE(std::is_sorted(texts.begin(), texts.end())) << texts.join(u' ').toStdString();
    frame.EndUserSession();
}

TEST_F(SamplePimTest, AnExportedGoodsListReadsBackWithValuesThatAddUpToItsTotal)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndGoods::GoodsView);
    auto* panel = qobject_cast<CCtrlWndGoods*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    QTemporaryDir folder;
    SystemDialogScript dialogs;
    // The name has no extension, so the file to read back is taken from the launcher's request and
    // not from this path.
    dialogs.chooseSaveFile(folder.filePath(QStringLiteral("家庭物品")));
    LauncherScript launcher;
    frame.ExecuteCommand(CCkCtrlWnd::ExportCommand);
    ASSERT_EQ(launcher.requests().size(), 1);
    const QHash<QString, XlsxCell> cells = XlsxCells(launcher.requests().first().url.toLocalFile());

    CListWnd* list = panel->List();
    double sum = 0;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        // Two rows precede the goods in the sheet, so list row 0 is looked up at row index 2.
        const XlsxCell value = cells.value(CExcelWrapper::GetCellRef(r + 2, 3));
        EXPECT_TRUE(value.number) << value.text.toStdString();
        sum += value.value;
        const XlsxCell bought = cells.value(CExcelWrapper::GetCellRef(r + 2, 2));
        // A row without a date in the list makes no demand on its cell.
        if (!list->GetItemText(r, 2).isEmpty()) {
            EXPECT_TRUE(bought.isDate()) << bought.text.toStdString();
        }
    }
    EXPECT_NEAR(sum, panel->Statistics().value, 0.005);
    // Two zeros would agree as well, so the sum must also be positive.
    EXPECT_GT(sum, 0);
    frame.EndUserSession();
}
