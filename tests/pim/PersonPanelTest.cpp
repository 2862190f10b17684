// The address book's panel: the table, categories from the task pane, deleting persons and
// categories, and the panel in the real frame on the sample database.
#include "pim/ui/CCtrlWndPerson.h"
#include "pim/ui/PersonCommands.h"
#include "pim/ui/PimModule.h"

#include "controls/buttons/ButtonST.h"
#include "controls/lists/CListWnd.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/sheets/XlsReaderProcess.h"
#include "shell/CMainFrame.h"
#include "shell/CUserLogon.h"
#include "shell/HistoryEntry.h"
#include "shell/ListLayoutStore.h"
#include "support/Screenshot.h"
#include "SamplePimTest.h"
#include "support/TestDatabase.h"
#include "shell/RecordingPrintSurface.h"
#include "shell/DesktopLauncher.h"
#include "shell/CExcelWrapper.h"
#include "controls/dialogs/SystemDialogScript.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class PersonPanelTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Categories: 1 家人, 2 亲戚, 3 朋友, 4 同学, 5 同事.
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Address (Address_No, Person_No, ClassID, Name, Birthday, IsSolar, Mobile) VALUES "
            "(1, 1, 1, '张三', '1980-05-06', 1, '1381'), (2, 1, 3, '李四', '1982-10-01', 0, '1392'), "
            "(3, 2, 3, '王五', NULL, 1, ''), (4, 3, 1, '赵六', NULL, 1, '')")));
        host.resize(900, 500);
        panel = new CCtrlWndPerson;
        panel->Create(0, 0, 200, 500, &host);
        session.currentUser = 1;
        session.shareFilter = [](int) { return QStringLiteral("(Person_No=1 OR Person_No=2)"); };
        session.shareFlag = [](int, int) { return 1; };
        panel->SetSessionForTesting(session);
        host.show();
    }
    void TearDown() override
    {
        delete panel;
        DatabaseTest::TearDown();
    }
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 0; r < panel->List()->GetItemCount(); ++r)
            out.append(panel->List()->GetItemText(r, col));
        out.sort();
        return out;
    }
    void place()
    {
        panel->List()->setGeometry(205, 0, 690, 500);
        panel->setGeometry(0, 0, 200, 500);
    }
    QWidget host;
    CCtrlWndPerson* panel = nullptr;
    PimSession session;
    MessageBoxScript boxes;
};

TEST_F(PersonPanelTest, TableShowsTheSharedPersonsWithTheirFields)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    place();
    CListWnd* list = panel->List();
    EXPECT_EQ(list->GetItemCount(), 3); // 赵六 belongs to a user who does not share
    EXPECT_EQ(list->GetColumnArray()[0].title, QStringLiteral("姓名"));
    EXPECT_EQ(list->GetColumnArray()[1].title, QStringLiteral("类别"));
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("张三"), QStringLiteral("李四"), QStringLiteral("王五")}));
    EXPECT_EQ(column(2), (QStringList{QString(), QStringLiteral("1980-05-06"), QStringLiteral("一九八二年八月十五")}));
    CaptionInfo caption;
    panel->GetCaption(&caption);
    EXPECT_EQ(caption.title, QStringLiteral("通讯录 - 表格显示"));
    EXPECT_EQ(panel->GetPrintTitle(), QStringLiteral("通 讯 录"));
    EXPECT_EQ(panel->GetPrintList(), list);
    saveScreenshot(&host, QStringLiteral("address_table_view"));
}

TEST_F(PersonPanelTest, TaskPaneCategoryShowsItsPersonsAndAllShowsEveryone)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    PaneItem* group = panel->FindItem(nullptr, CCtrlWndPerson::CategoryNavPosition);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text, QStringLiteral("按类别显示"));
    panel->OnCategorySelected(3);
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("李四"), QStringLiteral("王五")}));
    panel->OnCategorySelected(CCkCtrlWnd::AllCategories);
    EXPECT_EQ(panel->List()->GetItemCount(), 3);
}

TEST_F(PersonPanelTest, DeletingAnotherUsersPersonWithoutTheRightSaysSo)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    CListWnd* list = panel->List();
    list->SetAllChecked(true);
    boxes.answer(IDYES);
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::DeleteChecked));
    // Own rows go, 王五 (user 2 shares with flag 1) stays with one message.
    EXPECT_EQ(column(0), QStringList{QStringLiteral("王五")});
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("资料删除"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("这条记录属于其他用户，该用户没有允许您更改或删除它。"));
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Address"));
    EXPECT_EQ(rs.GetLong("N"), 2);
}

TEST_F(PersonPanelTest, ListCommandsWithoutRowsExplainWhy)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    panel->OnCommand(CCtrlWndPerson::ChangeRow);
    panel->OnCommand(CCtrlWndPerson::ChangeChecked);
    panel->OnCommand(CCtrlWndPerson::DeleteChecked);
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("鼠标不在有效行上，请重新选择。"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("请先从表格中勾选一条记录，再进行操作。"));
    EXPECT_EQ(boxes.shown()[2].text, QStringLiteral("请先从表格中勾选一条或多条记录，再进行操作。"));
}

TEST_F(PersonPanelTest, ANewFieldIsAHundredPixelsWideInTheStoredLayout)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    const ListLayoutStore store(0, CCtrlWndPerson::TableView); // no frame: user 0
    store.SaveWidths({80, 60, 70}, {false, false, false});
    ASSERT_TRUE(panel->AddUserColumn(QStringLiteral("微信"), AddressField::TextType));
    const int order = panel->Schema().Fields().last().DisplayOrder;
    EXPECT_EQ(order, 12);
    const QList<int> widths = store.LoadWidths(QList<int>(13, 1));
    EXPECT_EQ(widths[order], 100);
    EXPECT_EQ(widths[0], 80); // the others keep theirs
}

TEST_F(PersonPanelTest, AddingAPersonShowsItInTheTable)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    DialogScript script;
    script.next([](COwnDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("201"))->setText(QStringLiteral("新朋友"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::Add));
    EXPECT_TRUE(column(0).contains(QStringLiteral("新朋友")));
    const int row = panel->List()->GetCurSel();
    ASSERT_GE(row, 0);
    EXPECT_EQ(panel->List()->GetItemText(row, 0), QStringLiteral("新朋友"));
}

TEST_F(PersonPanelTest, DeletingTwoCategoriesRefusesTheOneInUse)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::CategoryView, false));
    place();
    CListWnd* list = panel->List();
    ASSERT_EQ(list->GetItemCount(), 5);
    saveScreenshot(&host, QStringLiteral("address_categories_view"));
    QList<int> rows;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        if (list->GetItemText(r, 0) == QStringLiteral("朋友") || list->GetItemText(r, 0) == QStringLiteral("同学"))
            rows.append(r);
    }
    list->SetItemsChecked(rows, true);
    boxes.answer(IDYES);
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::DeleteChecked));
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("亲戚"), QStringLiteral("同事"), QStringLiteral("家人"),
                                      QStringLiteral("朋友")}));
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("此类别已经使用，不能删除。"));
}

TEST_F(PersonPanelTest, ASearchResultComesBackFromItsHistoryStep)
{
    SqlStatement search(LoadSqlText(285));
    search.append(QStringLiteral(" AND Name LIKE %s"), {SqlArg::Like(QStringLiteral("李"))});
    panel->ShowSearchResult(search, QStringLiteral("姓名包含“李”"));
    EXPECT_EQ(column(0), QStringList{QStringLiteral("李四")});
    EXPECT_EQ(panel->GetCommandTitle(CCtrlWndPerson::SearchView), QStringLiteral("通讯录查找结果 - 姓名包含“李”"));
    EXPECT_EQ(panel->GetPrintSubHeader(), QStringLiteral("查找条件：姓名包含“李”\n查找结果：找到1个人的资料"));
    HistoryEntry entry;
    panel->SaveState(&entry);
    ASSERT_EQ(entry.extras.size(), 1);
    const SqlStatement kept = entry.extras.first().value<SqlStatement>();
    EXPECT_EQ(kept.text(), search.text());
    EXPECT_EQ(kept.bindings(), search.bindings());
}

TEST_F(PersonPanelTest, PrintingASearchResultPrintsItsConditionAndRows)
{
    SqlStatement search(LoadSqlText(285));
    search.append(QStringLiteral(" AND Name LIKE %s"), {SqlArg::Like(QStringLiteral("李"))});
    panel->ShowSearchResult(search, QStringLiteral("姓名包含“李”"));
    std::vector<PrintColumn> columns;
    EXPECT_EQ(panel->GetPrintColumns(&columns), panel->List()->GetColumnCount());
    RecordingPrintSurface surface;
    panel->Print(&surface, 1, 1, 10, 10, 10, 10, &columns);
    QStringList texts;
    for (const PrintOp& op : surface.ops)
        if (op.kind == PrintOp::Text)
            texts << op.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("李四")));
    EXPECT_TRUE(texts.contains(QStringLiteral("姓名")));
    EXPECT_TRUE(texts.join('|').contains(QStringLiteral("查找结果：找到1个人的资料")));
    EXPECT_FALSE(texts.contains(QStringLiteral("张三")));
}

TEST_F(PersonPanelTest, ExportWritesTheShownTableAndOpensIt)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    place();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("通讯录.xlsx"));
    SystemDialogScript dialogs;
    dialogs.chooseSaveFile(path);
    LauncherScript launcher;
    CommandState state;
    ASSERT_TRUE(panel->OnUpdateCommand(CCtrlWndPerson::ExportCommand, state));
    EXPECT_TRUE(state.enabled);
    EXPECT_TRUE(panel->OnCommand(CCtrlWndPerson::ExportCommand));
    ASSERT_EQ(launcher.requests().size(), 1);
    const CExcelWrapper sheet(path);
    EXPECT_EQ(sheet.GetCellText(0, 0), QStringLiteral("通 讯 录"));
    EXPECT_EQ(sheet.GetCellText(1, 0), QStringLiteral("姓名"));
    QStringList names;
    for (int row = 2; row < 5; ++row)
        names << sheet.GetCellText(row, 0);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("张三"), QStringLiteral("李四"), QStringLiteral("王五")}));
}

TEST_F(PersonPanelTest, ImportFromASpreadsheetAddsThePersonsAndItsColumns)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    place();
    const ListLayoutStore layout(0, CCtrlWndPerson::TableView); // the layouts of the panel without a frame
    layout.SaveWidths({333, 333}, {false, false});
    CommandState state;
    ASSERT_TRUE(panel->OnUpdateCommand(CCtrlWndPerson::ImportCommand, state));
    EXPECT_TRUE(state.enabled);

    SystemDialogScript dialogs;
    dialogs.chooseFile(QStringLiteral(TEST_FIXTURE_DIR "/address-import.xlsx"));
    EXPECT_TRUE(panel->OnCommand(CCtrlWndPerson::ImportCommand));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("请输入导入的文件名"));
    EXPECT_EQ(dialogs.last().filter, QStringLiteral("Excel电子表格 (*.xls *.xlsx)"));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(layout.LoadWidths({10, 10}), (QList<int>{10, 10})) << "the old widths are forgotten";
    CListWnd* list = panel->List();
    EXPECT_EQ(list->GetItemCount(), 6);
    QStringList header;
    for (int c = 0; c < 5; ++c)
        header.append(list->GetColumnArray()[c].title);
    EXPECT_EQ(header, (QStringList{QStringLiteral("姓名"), QStringLiteral("电话"), QStringLiteral("生日"),
                                   QStringLiteral("备注"), QStringLiteral("年龄")}));
    EXPECT_TRUE(column(0).contains(QStringLiteral("王五")));
    saveScreenshot(&host, QStringLiteral("address_import_table_view"));

    QTemporaryDir folder;
    const QString damaged = folder.filePath(QStringLiteral("坏的.xlsx"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK\x03\x04 not really a workbook");
    file.close();
    dialogs.chooseFile(damaged);
    EXPECT_FALSE(panel->Commands().OnImportExcel());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().caption, QStringLiteral("操作错误"));
    EXPECT_FALSE(boxes.last().text.isEmpty());
    EXPECT_EQ(list->GetItemCount(), 6);
}

TEST_F(PersonPanelTest, AnXlsImportGoesThroughTheHelperAndAHelperThatCrashesKeepsTheBook)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    place();
    CListWnd* list = panel->List();
    const int persons = list->GetItemCount();
    const int columns = list->GetColumnCount();
    const auto databaseBytes = [] {
        QFile file(GetDatabaseFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = databaseBytes();
    ASSERT_FALSE(before.isEmpty());

    QTemporaryDir folder;
    const QString crashing = folder.filePath(QStringLiteral("helper"));
    QFile script(crashing);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nkill -SEGV $$\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SystemDialogScript dialogs;
    {
        const XlsReaderProgramOverride helper(crashing);
        dialogs.chooseFile(QStringLiteral(TEST_FIXTURE_DIR "/address-import.xls"));
        EXPECT_FALSE(panel->Commands().OnImportExcel());
    }
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().caption, QStringLiteral("操作错误"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("电子表格文件已损坏"));
    EXPECT_EQ(list->GetItemCount(), persons);
    EXPECT_EQ(list->GetColumnCount(), columns);
    EXPECT_EQ(databaseBytes(), before);

    // The helper built next to the programs reads the same file.
    dialogs.chooseFile(QStringLiteral(TEST_FIXTURE_DIR "/address-import.xls"));
    EXPECT_TRUE(panel->Commands().OnImportExcel());
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(list->GetItemCount(), persons + 3);
    EXPECT_EQ(column(0).count(QStringLiteral("张三")), 2) << "the sample's and the imported one";
}

class SampleAddressBookTest : public SamplePimTest
{
};

TEST_F(SampleAddressBookTest, AfterLogonTheAddressBookShowsADozenPersons)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndPerson::TableView, {1000, 640});
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->List();
    ASSERT_EQ(list->GetItemCount(), 12);
    QSet<QString> categories;
    int lunar = 0;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        categories.insert(list->GetItemText(r, 1));
        lunar += list->GetItemText(r, 2).contains(QStringLiteral("年")) ? 1 : 0;
    }
    EXPECT_GE(categories.size(), 4);
    EXPECT_EQ(lunar, 1);
    saveScreenshot(&frame, QStringLiteral("address_book_sample_frame"));
    frame.ExecuteCommand(CCtrlWndPerson::CategoryView);
    EXPECT_EQ(panel->List()->GetItemCount(), 5);
    frame.EndUserSession();
}
} // namespace
