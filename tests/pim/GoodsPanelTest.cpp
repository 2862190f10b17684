// The household goods' panel and dialogs offscreen: totals, saving and continuing, editing,
// categories, the search with its own layout, failures, and the sample in the real frame.
#include "pim/GoodsStore.h"
#include "pim/ui/CCtrlWndGoods.h"
#include "pim/ui/CGoodsInput.h"
#include "pim/ui/CSelectGoods.h"
#include "pim/ui/PimModule.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/editor/CImageEdit.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/CNumberEdit.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "shell/CMainFrame.h"
#include "shell/HistoryEntry.h"
#include "shell/ListLayoutStore.h"
#include "support/Screenshot.h"
#include "SamplePimTest.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include "shell/ExportFiles.h"
#include "shell/DesktopLauncher.h"
#include "controls/dialogs/SystemDialogScript.h"
#include <QTemporaryDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Runs the goods panel and its dialogs against a small test database, and at the end against the
// sample data in the real frame. The first fixture puts three items into the table, fixes the date
// and hosts the panel in a plain widget; its tests open a view, run a command and then read the
// list's cells and the summary lines of the pane. Dialogs are modal, so the clicks and typing for
// them are queued as script steps before the command that opens them. Message boxes and plain
// database messages are recorded separately, which lets a test tell a refusal by the dialog from a
// failed statement.
class GoodsPanelTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // New items take this day as their purchase date, so the tests can expect 2012-05-10.
        Clock::setNowForTesting(QDateTime(QDate(2012, 5, 10), QTime(9, 0)));
        // Categories: 1 家用电器, 2 家具, 3 数码产品, 4 其他.
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Goods (Goods_No, Name, ClassID, BuyDate, Cash, HaveInvoice) VALUES "
            "(1, '电视', 1, '2011-01-02', 3000.5, 1), (2, '沙发', 2, '2010-03-04', 2000, 0), "
            "(3, '相机', 3, NULL, 999.25, 1)")));
        host.resize(1000, 500);
        // Created after the rows are inserted, on a database the base fixture has already opened.
        panel = new CCtrlWndGoods;
        panel->Create(0, 0, 200, 500, &host);
        host.show();
    }
    void TearDown() override
    {
        // The panel goes first, while the database is still open and before the host widget is
        // destroyed.
        delete panel;
        // A null time takes the place of the fixed one, so that 2012-05-10 does not carry over
        // into later tests.
        Clock::setNowForTesting(QDateTime());
        DatabaseTest::TearDown();
    }
    // There is no frame here to arrange the two, so the list is placed beside the pane by hand:
    // the pane ends at 200 and the list starts at 205.
    void place()
    {
        panel->List()->setGeometry(205, 0, 790, 500);
        panel->setGeometry(0, 0, 200, 500);
    }
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 0; r < panel->List()->GetItemCount(); ++r)
            out.append(panel->List()->GetItemText(r, col));
        return out;
    }
    // Gives an empty text when the group or the line is missing, so a comparison fails with a
    // readable message and no null pointer is followed.
    QString paneLine(int position) const
    {
        PaneItem* group = panel->FindItem(nullptr, CPimListPanel::InfoGroupPosition);
        PaneItem* line = group ? panel->FindItem(group, position) : nullptr;
        return line ? line->text : QString();
    }
    // Gives -1 when no row has the name. A caller that goes on to read cells should check for that
    // first.
    int rowOf(const QString& name) const { return int(column(0).indexOf(name)); }
    int goodsCount() const
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Goods"));
        return int(rs.GetLong("N"));
    }
    QWidget host;
    CCtrlWndGoods* panel = nullptr;
    MessageBoxScript boxes;
};

// The pane's totals follow the rows on show: 3000.50 + 2000 + 999.25 = 5999.75 for all three,
// 2000.00 for category 2 alone. The camera without a purchase date counts as well.
TEST_F(GoodsPanelTest, TheListShowsNineColumnsAndThePaneItsTotals)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndGoods::GoodsView, false));
    place();
    CListWnd* list = panel->List();
    ASSERT_EQ(list->GetColumnCount(), 9);
    const int tv = rowOf(QStringLiteral("电视"));
    ASSERT_GE(tv, 0);
    QStringList cells;
    for (int c = 0; c < 9; ++c)
        cells << list->GetItemText(tv, c);
    EXPECT_EQ(cells, (QStringList{QStringLiteral("电视"), QStringLiteral("家用电器"), QStringLiteral("2011-01-02"),
                                  QStringLiteral("3000.50"), QString(), QString(), QString(), QStringLiteral("有"), QString()}));
    EXPECT_EQ(list->GetItemText(rowOf(QStringLiteral("沙发")), 7), QStringLiteral("无"));
    // The item data is the record's key as text, not the row number.
    EXPECT_EQ(list->GetItemData(tv), QStringLiteral("1"));
    EXPECT_EQ(panel->FindItem(nullptr, CPimListPanel::InfoGroupPosition)->text, QStringLiteral("家庭物品统计"));
    EXPECT_EQ(paneLine(5), QStringLiteral("数量：3件"));
    EXPECT_EQ(paneLine(6), QStringLiteral("价值：5999.75元"));
    saveScreenshot(&host, QStringLiteral("goods_list_view"));

    panel->OnCategorySelected(2);
    EXPECT_EQ(column(0), QStringList{QStringLiteral("沙发")});
    EXPECT_EQ(paneLine(6), QStringLiteral("价值：2000.00元"));
    panel->OnCategorySelected(CCkCtrlWnd::AllCategories);
    EXPECT_EQ(list->GetItemCount(), 3);

    // The rows are deleted behind the panel's back, so the category is chosen again to make it
    // read them. An empty table must still give 0 and 0.00, not blank lines.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Goods")));
    panel->OnCategorySelected(CCkCtrlWnd::AllCategories);
    EXPECT_EQ(paneLine(5), QStringLiteral("数量：0件"));
    EXPECT_EQ(paneLine(6), QStringLiteral("价值：0.00元"));
}

// Three items are saved from one open dialog and a fourth is typed but cancelled. The list must
// end at 3 + 3 = 6.
TEST_F(GoodsPanelTest, SavingAndContinuingThreeTimesListsThreeItemsWhileTheDialogStaysOpen)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndGoods::GoodsView, false));
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CGoodsInput&>(d);
        // A new item starts with the first category chosen, and the order is by pinyin, so that is
        // "家具" and not category 1.
        EXPECT_EQ(dialog.CategoryField()->GetCurSel(), 0);
        QString category;
        dialog.CategoryField()->GetCurSelText(category);
        EXPECT_EQ(category, QStringLiteral("家具")); // by pinyin
        saveScreenshot(&dialog, QStringLiteral("goods_input_new_empty"));
        for (const char* name : {"书桌", "椅子", "台灯"}) {
            dialog.NameField()->setText(QString::fromUtf8(name));
            dialog.ValueField()->SetValue(120.5, 2);
            dialog.Buttons().saveAndNew->click();
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.ValueField()->text(), QStringLiteral("0.00"));
            // A key of 0 marks the next input as a new record. If the saved key stayed, the second
            // item would overwrite the first.
            EXPECT_EQ(dialog.m_nGoodsNo, 0);
        }
        // The fourth item is complete on purpose: only Cancel keeps it out of the table.
        dialog.NameField()->setText(QStringLiteral("书柜"));
        dialog.ValueField()->SetValue(800, 2);
        dialog.findChild<QLineEdit*>(QStringLiteral("1074"))->setText(QStringLiteral("宜家"));
        dialog.RemarkField()->SetText(QStringLiteral("四层"));
        saveScreenshot(&dialog, QStringLiteral("goods_input_new"));
        dialog.Buttons().cancel->click();
    });
    // False, because the dialog ended with Cancel, even though three items were saved on the way.
    EXPECT_FALSE(panel->AddGoods());
    EXPECT_EQ(panel->List()->GetItemCount(), 6);
    // A set drops duplicates, so a size of 3 proves that the new rows carry three different keys.
    QSet<QString> keys;
    for (const char* name : {"书桌", "椅子", "台灯"}) {
        const int row = rowOf(QString::fromUtf8(name));
        ASSERT_GE(row, 0);
        EXPECT_EQ(panel->List()->GetItemText(row, 1), QStringLiteral("家具"));
        EXPECT_EQ(panel->List()->GetItemText(row, 2), QStringLiteral("2012-05-10"));
        keys.insert(panel->List()->GetItemData(row));
    }
    EXPECT_EQ(keys.size(), 3);
    EXPECT_EQ(paneLine(5), QStringLiteral("数量：6件"));
    // One success message for each saved item, and none for the cancelled one.
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_EQ(boxes.shown()[2].text, QStringLiteral("数据添加成功，请继续输入。"));
    EXPECT_EQ(goodsCount(), 6);
}

TEST_F(GoodsPanelTest, NoNameAndNoValueAreRefusedAndTheValueTakesNoMinus)
{
    // The dialog is run without a panel, so the test can read the saved key from it after it
    // closes.
    CGoodsInput dialog;
    DialogScript script;
    script.next([&](COwnDialog&) {
        dialog.Buttons().ok->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.NameField()->setText(QStringLiteral("台灯"));
        // With a name given, the check gets as far as the value. 0.00 is refused, as the value
        // must be greater than 0.
        dialog.ValueField()->setText(QStringLiteral("0.00"));
        dialog.Buttons().ok->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.ValueField()->clear();
        dialog.ValueField()->setFocus();
        // Typed key by key and not set as text, so that the field's own input handling sees the
        // minus and leaves it out: "-12.5" becomes "12.5".
        QTest::keyClicks(dialog.ValueField(), QStringLiteral("-12.5"));
        EXPECT_EQ(dialog.ValueField()->text(), QStringLiteral("12.5"));
        dialog.Buttons().ok->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("您没有输入物品名称，请输入。"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("请输入一个大于0的金额！"));
    // Read back from the table, to show that the value was stored and not just displayed.
    GoodsRecord saved;
    ASSERT_TRUE(GoodsStore::Load(dialog.m_nGoodsNo, &saved));
    EXPECT_DOUBLE_EQ(saved.cash, 12.5);
}

// After the edit the row must be read again, sorted to its new place and stay selected. Renaming
// "电视" to "冰箱" moves it to the top.
TEST_F(GoodsPanelTest, AnEditedRowIsReadAgainAndSortedIntoPlace)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndGoods::GoodsView, false));
    place();
    panel->List()->SetSort(true, 0, true); // by name
    panel->List()->Refresh();
    const int row = rowOf(QStringLiteral("电视"));
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CGoodsInput&>(d);
        // An existing record has no "save and continue", so the button is hidden and OK and Cancel
        // stand 200 pixels apart.
        EXPECT_FALSE(dialog.Buttons().saveAndNew->isVisible());
        EXPECT_EQ(dialog.NameField()->text(), QStringLiteral("电视"));
        EXPECT_EQ(dialog.ValueField()->text(), QStringLiteral("3000.50"));
        // The television has an invoice, so this choice is set on loading. Choosing 1034 below
        // turns the invoice cell into "无".
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("1033"))->isChecked());
        EXPECT_EQ(dialog.Buttons().cancel->x() - dialog.Buttons().ok->x(), 200);
        saveScreenshot(&dialog, QStringLiteral("goods_input_edit"));
        dialog.NameField()->setText(QStringLiteral("冰箱"));
        dialog.findChild<QRadioButton*>(QStringLiteral("1034"))->setChecked(true);
        dialog.Buttons().ok->click();
    });
    ASSERT_TRUE(panel->EditGoods(row));
    // 冰箱 sorts before 沙发 and 相机 by its code points.
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("冰箱"), QStringLiteral("沙发"), QStringLiteral("相机")}));
    // The selection follows the record to row 0 after sorting.
    EXPECT_EQ(panel->List()->GetCurSel(), 0);
    EXPECT_EQ(panel->List()->GetItemText(0, 7), QStringLiteral("无"));
    EXPECT_EQ(paneLine(5), QStringLiteral("数量：3件"));
}

TEST_F(GoodsPanelTest, AFailedInsertSaysSoAndChangesNothing)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndGoods::GoodsView, false));
    // The trigger aborts any insert into Goods, which gives a real database error without touching
    // the program's own code.
    ASSERT_TRUE(ExecuteSql(QStringLiteral(
        "CREATE TRIGGER NoMoreGoods BEFORE INSERT ON Goods BEGIN SELECT RAISE(ABORT, 'full'); END")));
    // Database errors are reported as plain messages and not through the scripted boxes, so they
    // need a recorder of their own.
    PlainMessageRecorder plain;
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CGoodsInput&>(d);
        dialog.NameField()->setText(QStringLiteral("书桌"));
        dialog.ValueField()->SetValue(300, 2);
        dialog.Buttons().saveAndNew->click();
        EXPECT_EQ(dialog.NameField()->text(), QStringLiteral("书桌")); // the input stays
        // The second attempt, this time with OK: it must fail the same way and leave the dialog
        // open. Together with the first that makes the two messages counted below.
        dialog.Buttons().ok->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.Buttons().cancel->click();
    });
    EXPECT_FALSE(panel->AddGoods());
    EXPECT_TRUE(boxes.shown().isEmpty()); // never "数据添加成功"
    ASSERT_EQ(plain.texts().size(), 2);
    EXPECT_TRUE(plain.texts()[0].startsWith(QStringLiteral("数据库操作失败！")));
    EXPECT_EQ(panel->List()->GetItemCount(), 3);
    EXPECT_EQ(goodsCount(), 3);
}

// Of three ticked rows only the sofa's deletion fails. The other two must still go, the sofa stays
// listed, and the totals are those of the one remaining item.
TEST_F(GoodsPanelTest, AFailedDeleteKeepsItsRow)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndGoods::GoodsView, false));
    // The WHEN condition limits the trigger to record 2, so the other deletions go through.
    ASSERT_TRUE(ExecuteSql(QStringLiteral(
        "CREATE TRIGGER KeepSofa BEFORE DELETE ON Goods WHEN OLD.Goods_No = 2 BEGIN SELECT RAISE(ABORT, 'no'); END")));
    PlainMessageRecorder plain;
    panel->List()->SetAllChecked(true);
    boxes.answer(IDYES);
    ASSERT_TRUE(panel->OnCommand(CPimCtrlWnd::DeleteChecked));
    EXPECT_EQ(column(0), QStringList{QStringLiteral("沙发")});
    EXPECT_EQ(plain.texts().size(), 1);
    EXPECT_EQ(paneLine(5), QStringLiteral("数量：1件"));
    EXPECT_EQ(paneLine(6), QStringLiteral("价值：2000.00元"));
}

// Deleting a category leaves its goods in place: the sofa is still listed afterwards, with an
// empty category cell.
TEST_F(GoodsPanelTest, ACategoryIsRenamedAndDeletedWhileItsGoodsStayListed)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndGoods::CategoryView, false));
    place();
    EXPECT_EQ(panel->List()->GetItemCount(), 4);
    const int row = int(column(0).indexOf(QStringLiteral("家具")));
    DialogScript script;
    script.next([](COwnDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("1157"))->setText(QStringLiteral("家私"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->RenameCategory(row));
    EXPECT_TRUE(column(0).contains(QStringLiteral("家私")));
    saveScreenshot(&host, QStringLiteral("goods_categories_view"));

    // The row is looked up again by its new name, since the rename may have moved it in the list.
    panel->List()->SetItemsChecked({int(column(0).indexOf(QStringLiteral("家私")))}, true);
    boxes.answer(IDYES);
    ASSERT_TRUE(panel->OnCommand(CPimCtrlWnd::DeleteChecked));
    EXPECT_EQ(panel->List()->GetItemCount(), 3);
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("资料删除"));

    ASSERT_TRUE(panel->OpenView(CCtrlWndGoods::GoodsView, false));
    EXPECT_EQ(panel->List()->GetItemCount(), 3);
    EXPECT_EQ(panel->List()->GetItemText(rowOf(QStringLiteral("沙发")), 1), QString());
}

// OK is clicked three times in one dialog: with no text, with a text that matches nothing, and
// with one that matches "电视". Only the third closes it and opens the result view.
TEST_F(GoodsPanelTest, TheSearchRefusesAnEmptyTextAndNoResultThenShowsItsRows)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndGoods::GoodsView, false));
    place();
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CSelectGoods&>(d);
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.NameField()->setText(QStringLiteral("冰箱"));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.NameField()->setText(QStringLiteral("视"));
        saveScreenshot(&dialog, QStringLiteral("goods_search_dialog"));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->OnCommand(CCtrlWndGoods::FindCommand));
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("您没有输入物品名称，请输入。"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("没有查找到满足条件的记录。"));
    // The result is a view of its own, with its own title and pane heading, and not a filtered
    // goods list.
    EXPECT_EQ(panel->CurrentCommand(), CCtrlWndGoods::SearchView);
    EXPECT_EQ(column(0), QStringList{QStringLiteral("电视")});
    EXPECT_EQ(panel->GetCommandTitle(CCtrlWndGoods::SearchView), QStringLiteral("家庭物品查找结果 - 物品名称中包含“视”"));
    EXPECT_EQ(panel->FindItem(nullptr, CPimListPanel::InfoGroupPosition)->text, QStringLiteral("说明"));
    EXPECT_EQ(paneLine(1), QStringLiteral("查找条件：物品名称中包含“视”"));
    EXPECT_EQ(paneLine(5), QStringLiteral("数量：1件"));
    saveScreenshot(&host, QStringLiteral("goods_search_result"));

    // The saved state carries the search as a statement with its bound value, so going back in the
    // history can run it again without the dialog. The value is "%视%", which finds the text
    // anywhere in the name.
    HistoryEntry entry;
    panel->SaveState(&entry);
    ASSERT_EQ(entry.extras.size(), 1);
    const SqlStatement kept = entry.extras.first().value<SqlStatement>();
    EXPECT_FALSE(kept.text().contains(QStringLiteral("视"))); // the text stays a bound value
    EXPECT_EQ(kept.bindings(), QList<QVariant>{QStringLiteral("%视%")});
}

TEST_F(GoodsPanelTest, TheSearchResultKeepsItsOwnLayoutAndLeavesTheEventListsAlone)
{
    // A layout stored under another view number, with widths nobody else uses. If the search wrote
    // to that number, the comparison below would show it.
    const ListLayoutStore events(0, 33100); // no frame: user 0
    events.SaveWidths({111, 122, 133}, {false, false, false});
    // Sets the search directly, so the view can open without the dialog.
    panel->SetSearch(GoodsSearch::ByName(QStringLiteral("视")).statement, QStringLiteral("物品名称中包含“视”"));
    ASSERT_TRUE(panel->OpenView(CCtrlWndGoods::SearchView, false));
    panel->List()->SetColumnWidth(0, 210);
    ASSERT_TRUE(panel->OpenView(CCtrlWndGoods::GoodsView, false)); // saves the search's layout
    EXPECT_EQ(events.LoadWidths({1, 1, 1}), (QList<int>{111, 122, 133}));
    // The default widths passed in are all 1, so 210 can only come from what was stored.
    EXPECT_EQ(ListLayoutStore(0, CCtrlWndGoods::SearchView).LoadWidths(QList<int>(9, 1)).first(), 210);
    EXPECT_NE(panel->List()->GetColumnWidth(0), 210); // the goods list keeps its own
    // Opening the search once more shows that the stored width is also applied to the list, not
    // just saved.
    ASSERT_TRUE(panel->OpenView(CCtrlWndGoods::SearchView, false));
    EXPECT_EQ(panel->List()->GetColumnWidth(0), 210);
}

class SampleGoodsTest : public SamplePimTest
{
};

// Checks the totals against the sample data, then walks through list, search, back and forward in
// the frame's history.
TEST_F(SampleGoodsTest, AfterLogonTheGoodsPanelShowsTwentyItemsAndTheirTotal)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndGoods::GoodsView);
    auto* panel = qobject_cast<CCtrlWndGoods*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->List();
    ASSERT_EQ(list->GetItemCount(), 20);
    QSet<QString> categories;
    double total = 0;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        categories.insert(list->GetItemText(r, 1));
        // Adds up the cell texts, so what the user sees is compared with the sum in the database.
        // The tolerance of 0.001 allows for rounding in floating point but not for a difference of
        // one cent.
        total += list->GetItemText(r, 3).toDouble();
    }
    EXPECT_EQ(categories.size(), 4);
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT SUM(Cash) AS S FROM Goods"));
    EXPECT_NEAR(total, rs.GetDouble("S"), 0.001);
    PaneItem* group = panel->FindItem(nullptr, CPimListPanel::InfoGroupPosition);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(panel->FindItem(group, 5)->text, QStringLiteral("数量：20件"));
    EXPECT_EQ(panel->FindItem(group, 6)->text, QStringLiteral("价值：") + QString::asprintf("%.2f", total) + QStringLiteral("元"));
    saveScreenshot(&frame, QStringLiteral("goods_sample_frame"));

    // A search through the frame is a history step: back returns to the list.
    DialogScript script;
    script.next([](COwnDialog& d) {
        static_cast<CSelectGoods&>(d).NameField()->setText(QStringLiteral("电"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    // Run through the frame and not the panel, because the frame keeps the history that the back
    // and forward commands use.
    frame.ExecuteCommand(CCtrlWndGoods::FindCommand);
    EXPECT_EQ(panel->CurrentCommand(), CCtrlWndGoods::SearchView);
    EXPECT_EQ(list->GetItemCount(), 3); // 液晶电视, 电饭煲, 笔记本电脑
    frame.ExecuteCommand(32757); // back
    EXPECT_EQ(panel->CurrentCommand(), CCtrlWndGoods::GoodsView);
    EXPECT_EQ(list->GetItemCount(), 20);
    frame.ExecuteCommand(32759); // forward: the search comes back from its step
    EXPECT_EQ(panel->CurrentCommand(), CCtrlWndGoods::SearchView);
    EXPECT_EQ(list->GetItemCount(), 3);
    frame.EndUserSession();
}

// Exports the goods list to a spreadsheet and looks at the XML of one value cell.
TEST_F(SampleGoodsTest, TheExportKeepsTheValuesAsNumbers)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndGoods::GoodsView);
    auto* panel = qobject_cast<CCtrlWndGoods*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    QTemporaryDir folder;
    // The file goes into a temporary folder that is removed when the test ends.
    const QString path = folder.filePath(QStringLiteral("物品.xlsx"));
    // Answers the system's save dialog with the path. It has to be set up before the export
    // command, which would otherwise find no answer.
    SystemDialogScript dialogs;
    dialogs.chooseSaveFile(path);
    LauncherScript launcher;
    frame.ExecuteCommand(CCkCtrlWnd::ExportCommand);
    // The export makes one launch request. The launcher script records it, so the test can count
    // it.
    ASSERT_EQ(launcher.requests().size(), 1);
    // Row 3 holds the first item; D is the value. A number cell carries no type attribute.
    const QString sheet = QString::fromUtf8(ReadZipPart(path, "xl/worksheets/sheet1.xml"));
    // Captures the attributes inside the opening tag of cell D3. In this format a text cell would
    // carry a t attribute there, so its absence shows that the value was written as a number.
    const QRegularExpressionMatch value = QRegularExpression(QStringLiteral("<c r=\"D3\"([^>]*)>")).match(sheet);
    ASSERT_TRUE(value.hasMatch()) << sheet.left(400).toStdString();
    EXPECT_FALSE(value.captured(1).contains(QStringLiteral("t="))) << value.captured(0).toStdString();
    frame.EndUserSession();
}
} // namespace
