// The address book's panel: the table, categories from the task pane, deleting persons and
// categories, and the panel in the real frame on the sample database.
#include "pim/ui/AddressDateField.h"
#include "pim/ui/CAddressColInput.h"
#include "pim/ui/CAddressColWnd.h"
#include "pim/ui/CAddressInput.h"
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
#include "foundation/db/PlainMessage.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/settings/RegistrySettings.h"
#include "foundation/sheets/XlsReaderProcess.h"
#include "shell/CMainFrame.h"
#include "shell/CUserLogon.h"
#include "shell/HistoryEntry.h"
#include "shell/ListLayoutStore.h"
#include "support/Eventually.h"
#include "support/Screenshot.h"
#include "SamplePimTest.h"
#include "support/TestDatabase.h"
#include "shell/RecordingPrintSurface.h"
#include "shell/DesktopLauncher.h"
#include "shell/CExcelWrapper.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "controls/fields/CComboEx.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <zip.h>

namespace {
// Drives the address book's panel by its commands, with scripts standing in for the user at
// dialogs, message boxes and file choosers, and checks the list, the messages and the stored rows.
// The first fixture puts four persons in a test database and hosts the panel in a bare widget with
// a session made by hand. The tests on the sample data log on through the main frame and work on
// its current panel. Callbacks for dialogs must be queued before the command that opens them,
// because the dialog runs modally inside it.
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
        // Users 1 and 2 are visible, so three of the four persons are listed; the fourth shows up
        // only in counts taken from the database.
        session.shareFilter = [](int) { return QStringLiteral("(Person_No=1 OR Person_No=2)"); };
        // Flag 1 shares another user's persons for reading, without the right to change or delete
        // them.
        session.shareFlag = [](int, int) { return 1; };
        panel->SetSessionForTesting(session);
        host.show();
    }
    void TearDown() override
    {
        // Must go before the database is closed and while the host, a member of the fixture, still
        // exists.
        delete panel;
        DatabaseTest::TearDown();
    }
    // Sorts by code unit and not as the list does, so expected values are written in that order: 张
    // (U+5F20), 李 (U+674E), 王 (U+738B).
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 0; r < panel->List()->GetItemCount(); ++r)
            out.append(panel->List()->GetItemText(r, col));
        out.sort();
        return out;
    }
    // Places the list beside the panel by hand, from x 205 to 895 of the host's 900, as there is
    // no frame to do it.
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
    // The stored date is Gregorian in both cases, and IsSolar chooses how it is shown: 1982-10-01
    // with 0 appears as the lunar 八月十五. 王五 has no birthday, and the empty text sorts first.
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
    // Category 3 holds 李四 of user 1 and 王五 of user 2, so the choice is made within the shared
    // persons and not just the user's own.
    panel->OnCategorySelected(3);
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("李四"), QStringLiteral("王五")}));
    panel->OnCategorySelected(CCkCtrlWnd::AllCategories);
    EXPECT_EQ(panel->List()->GetItemCount(), 3);
}

TEST_F(PersonPanelTest, DeletingAnotherUsersPersonWithoutTheRightSaysSo)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    CListWnd* list = panel->List();
    // Checks the three visible rows; 赵六 isn't listed and so can't be reached by the deletion.
    list->SetAllChecked(true);
    boxes.answer(IDYES);
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::DeleteChecked));
    // Own rows go, 王五 (user 2 shares with flag 1) stays with one message.
    EXPECT_EQ(column(0), QStringList{QStringLiteral("王五")});
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("资料删除"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("这条记录属于其他用户，该用户没有允许您更改或删除它。"));
    CDBPack rs;
    // Of four stored persons the two own ones are gone; 王五, who was refused, and 赵六, who was
    // hidden, remain.
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Address"));
    EXPECT_EQ(rs.GetLong("N"), 2);
}

TEST_F(PersonPanelTest, ListCommandsWithoutRowsExplainWhy)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    // This command needs a row under the mouse, while the next two go by the check marks, hence
    // the different messages. None of them may open a dialog or ask for confirmation here.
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
    // The layout has to exist before the column is added, so that the test can see the new width
    // join the stored ones.
    store.SaveWidths({80, 60, 70}, {false, false, false});
    ASSERT_TRUE(panel->AddUserColumn(QStringLiteral("微信"), AddressField::TextType));
    const int order = panel->Schema().Fields().last().DisplayOrder;
    EXPECT_EQ(order, 12);
    // Orders 0 to 12 need 13 entries. The defaults are 1, so a width that wasn't stored would come
    // back as 1 and not as 100.
    const QList<int> widths = store.LoadWidths(QList<int>(13, 1));
    EXPECT_EQ(widths[order], 100);
    EXPECT_EQ(widths[0], 80); // the others keep theirs
}

TEST_F(PersonPanelTest, AddingAPersonShowsItInTheTable)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    DialogScript script;
    // The dialog's controls are found by object name: "201" is the name field, "1" the OK button.
    script.next([](COwnDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("201"))->setText(QStringLiteral("新朋友"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::Add));
    EXPECT_TRUE(column(0).contains(QStringLiteral("新朋友")));
    // After the save the list is filled again and the new person is the selected row, wherever the
    // sorting puts it.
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
        // 朋友 is used by two persons and 同学 by none, so one deletion must fail and the other
        // succeed in the same command.
        if (list->GetItemText(r, 0) == QStringLiteral("朋友") || list->GetItemText(r, 0) == QStringLiteral("同学"))
            rows.append(r);
    }
    list->SetItemsChecked(rows, true);
    boxes.answer(IDYES);
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::DeleteChecked));
    // The refusal doesn't stop the rest: 同学 is gone, although 朋友 was checked along with it.
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("亲戚"), QStringLiteral("同事"), QStringLiteral("家人"),
                                      QStringLiteral("朋友")}));
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("此类别已经使用，不能删除。"));
}

TEST_F(PersonPanelTest, ASearchResultComesBackFromItsHistoryStep)
{
    // The stored query is extended with a further AND condition. The name travels as a bound value
    // beside the text, not inside it.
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
    // The text holds just a place for the name, so without its bindings the kept statement
    // couldn't repeat the search.
    EXPECT_EQ(kept.bindings(), search.bindings());
}

TEST_F(PersonPanelTest, PrintingASearchResultPrintsItsConditionAndRows)
{
    SqlStatement search(LoadSqlText(285));
    search.append(QStringLiteral(" AND Name LIKE %s"), {SqlArg::Like(QStringLiteral("李"))});
    panel->ShowSearchResult(search, QStringLiteral("姓名包含“李”"));
    std::vector<PrintColumn> columns;
    // Fills the vector and returns the number of columns, which matches the list; Print below is
    // given the same vector.
    EXPECT_EQ(panel->GetPrintColumns(&columns), panel->List()->GetColumnCount());
    RecordingPrintSurface surface;
    panel->Print(&surface, 1, 1, 10, 10, 10, 10, &columns);
    QStringList texts;
    for (const PrintOp& op : surface.ops)
        if (op.kind == PrintOp::Text)
            texts << op.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("李四")));
    EXPECT_TRUE(texts.contains(QStringLiteral("姓名")));
    // Searched in the joined texts, because the count may stand inside a longer text. The names
    // above must match a whole text.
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
    // The return value says that the panel knows the command; whether it can be used now is in the
    // state.
    ASSERT_TRUE(panel->OnUpdateCommand(CCtrlWndPerson::ExportCommand, state));
    EXPECT_TRUE(state.enabled);
    EXPECT_TRUE(panel->OnCommand(CCtrlWndPerson::ExportCommand));
    ASSERT_EQ(launcher.requests().size(), 1);
    const CExcelWrapper sheet(path);
    EXPECT_EQ(sheet.GetCellText(0, 0), QStringLiteral("通 讯 录"));
    EXPECT_EQ(sheet.GetCellText(1, 0), QStringLiteral("姓名"));
    QStringList names;
    // The title is in row 0 and the headings in row 1, so the three persons stand in rows 2 to 4.
    // They are sorted before the comparison, as their order isn't the subject here.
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
    // A conspicuous width for two columns: if it survived the import, the LoadWidths below would
    // return 333 instead of its defaults of 10.
    layout.SaveWidths({333, 333}, {false, false});
    CommandState state;
    ASSERT_TRUE(panel->OnUpdateCommand(CCtrlWndPerson::ImportCommand, state));
    EXPECT_TRUE(state.enabled);

    SystemDialogScript dialogs;
    dialogs.chooseFile(QStringLiteral(TEST_FIXTURE_DIR "/address-import.xlsx"));
    EXPECT_TRUE(panel->OnCommand(CCtrlWndPerson::ImportCommand));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("请输入导入的文件名"));
    EXPECT_EQ(dialogs.last().filter, QStringLiteral("Excel电子表格 (*.xls *.xlsx)"));
    ASSERT_EQ(boxes.shown().size(), 1);
    // Three persons are added to the three already listed, which gives the six rows below.
    EXPECT_EQ(boxes.last().text, QStringLiteral("成功导入了3个人的资料。"));
    EXPECT_EQ(layout.LoadWidths({10, 10}), (QList<int>{10, 10})) << "the old widths are forgotten";
    CListWnd* list = panel->List();
    EXPECT_EQ(list->GetItemCount(), 6);
    QStringList header;
    // The columns of the workbook now lead the table, ahead of 类别, which was the second column
    // before. That is why widths stored by position can't be kept.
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
    // Begins with the signature of a zip archive, as a workbook does, so the damage shows up only
    // when the archive is read.
    file.write("PK\x03\x04 not really a workbook");
    file.close();
    dialogs.chooseFile(damaged);
    // Called directly, because its result tells whether the import succeeded.
    EXPECT_FALSE(panel->Commands().OnImportExcel());
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.last().caption, QStringLiteral("操作错误"));
    EXPECT_FALSE(boxes.last().text.isEmpty());
    EXPECT_EQ(list->GetItemCount(), 6);
}

// A small .xlsx with a cell at the sheet's far corner once froze the window for minutes: it is
// refused in words and the book keeps its persons.
TEST_F(PersonPanelTest, AHostileWorkbookIsRefusedAtOnce)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    place();
    CListWnd* list = panel->List();
    // Taken before the import, so that the check at the end doesn't depend on the number of rows
    // in the fixture.
    const int persons = list->GetItemCount();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("远处.xlsx"));
    {
        int error = 0;
        zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(zip, nullptr);
        // Three cells, the last one at the format's far corner. The range they span is 16384
        // columns by 1048576 rows, about 17 billion cells, so it can't be laid out as a full
        // table. The array is static because libzip doesn't copy the buffer: it must stay alive
        // until zip_close reads it.
        static const QByteArray sheet =
            R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>姓名</t></is></c>)"
            R"(<c r="XFD1" t="inlineStr"><is><t>电话</t></is></c></row>)"
            R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row></sheetData></worksheet>)";
        // The final 0 leaves the buffer with its owner, so libzip doesn't try to free memory that
        // belongs to the QByteArray.
        zip_source_t* source = zip_source_buffer(zip, sheet.constData(), zip_uint64_t(sheet.size()), 0);
        ASSERT_GE(zip_file_add(zip, "xl/worksheets/sheet1.xml", source, ZIP_FL_ENC_UTF_8), 0);
        // The archive is written to disk here and not earlier, so this has to succeed before the
        // import opens the file.
        ASSERT_EQ(zip_close(zip), 0);
    }
    SystemDialogScript dialogs;
    dialogs.chooseFile(path);
    EXPECT_FALSE(panel->Commands().OnImportExcel());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("电子表格中的数据范围太大，无法导入。"));
    EXPECT_EQ(list->GetItemCount(), persons);
}

// The read runs beside the window with a progress bar: "取消" ends it without a word, and the
// book is as it was.
TEST_F(PersonPanelTest, AReadThatTakesLongShowsProgressAndCanBeCancelled)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    place();
    CListWnd* list = panel->List();
    const int persons = list->GetItemCount();
    QTemporaryDir folder;
    const QString slow = folder.filePath(QStringLiteral("helper"));
    QFile script(slow);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // exec turns the shell itself into the sleep, so ending the helper's process ends the sleep
    // too and leaves no child behind.
    script.write("#!/bin/sh\nexec sleep 60\n");
    script.close();
    // Without the right to execute, the script couldn't be started and the test would meet a
    // different failure.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const XlsReaderProgramOverride helper(slow);
    SystemDialogScript dialogs;
    dialogs.chooseFile(QStringLiteral(TEST_FIXTURE_DIR "/address-import.xls"));
    bool shown = false;
    // OnImportExcel returns only when the read has ended, so the progress window has to be looked
    // for from a timer that fires while the import is running.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(widget);
            if (progress && progress->objectName() == QLatin1String("SheetReadProgress") && progress->isVisible()) {
                // The timer may fire again before the window has gone; the picture is taken once.
                if (!shown)
                    saveScreenshot(progress, QStringLiteral("sheet_read_progress"));
                shown = true;
                auto* cancel = progress->findChild<QPushButton*>();
                // Inside the lambda a failed ASSERT leaves just this callback, not the test.
                ASSERT_NE(cancel, nullptr);
                EXPECT_EQ(cancel->text(), QStringLiteral("取消"));
                cancel->click();
            }
        }
    });
    look.start(50);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(panel->Commands().OnImportExcel());
    look.stop();
    // Without this check the test could pass although no progress window ever appeared.
    EXPECT_TRUE(shown);
    // The helper would sleep for 60 seconds, so anything under 20 means that the cancel ended the
    // read.
    EXPECT_LT(clock.elapsed(), 20000) << "cancelled, not waited out";
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(list->GetItemCount(), persons);
}

TEST_F(PersonPanelTest, AnXlsImportGoesThroughTheHelperAndAHelperThatCrashesKeepsTheBook)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::TableView, false));
    place();
    CListWnd* list = panel->List();
    const int persons = list->GetItemCount();
    const int columns = list->GetColumnCount();
    // Reads the whole database file, or returns an empty array if it can't be opened.
    const auto databaseBytes = [] {
        QFile file(GetDatabaseFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = databaseBytes();
    // Two failed reads would compare as equal, so the first one must have content.
    ASSERT_FALSE(before.isEmpty());

    QTemporaryDir folder;
    const QString crashing = folder.filePath(QStringLiteral("helper"));
    QFile script(crashing);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script sends itself the signal of a memory fault, so its caller sees a crashed process
    // and not an ordinary exit code.
    script.write("#!/bin/sh\nkill -SEGV $$\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SystemDialogScript dialogs;
    {
        // The override applies within this block, so the import further down uses the normal
        // helper again.
        const XlsReaderProgramOverride helper(crashing);
        dialogs.chooseFile(QStringLiteral(TEST_FIXTURE_DIR "/address-import.xls"));
        EXPECT_FALSE(panel->Commands().OnImportExcel());
    }
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().caption, QStringLiteral("操作错误"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("电子表格文件已损坏"));
    EXPECT_EQ(list->GetItemCount(), persons);
    EXPECT_EQ(list->GetColumnCount(), columns);
    // Comparing the file byte by byte also finds writes that the list wouldn't show, such as a
    // column added before the crash.
    EXPECT_EQ(databaseBytes(), before);

    // The helper built next to the programs reads the same file.
    dialogs.chooseFile(QStringLiteral(TEST_FIXTURE_DIR "/address-import.xls"));
    EXPECT_TRUE(panel->Commands().OnImportExcel());
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.last().text, QStringLiteral("成功导入了3个人的资料。"));
    // The list still has its former rows after the failed try, so exactly the three imported
    // persons are added.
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
        // A lunar birthday is written out in characters and contains 年, while a Gregorian one is
        // digits and dashes.
        lunar += list->GetItemText(r, 2).contains(QStringLiteral("年")) ? 1 : 0;
    }
    EXPECT_GE(categories.size(), 4);
    EXPECT_EQ(lunar, 1);
    saveScreenshot(&frame, QStringLiteral("address_book_sample_frame"));
    frame.ExecuteCommand(CCtrlWndPerson::CategoryView);
    EXPECT_EQ(panel->List()->GetItemCount(), 5);
    frame.EndUserSession();
}
// Asks the database and not the list, so 0 means that the person isn't stored at all, whatever the
// panel shows.
int addressCount(int addressNo)
{
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Address WHERE Address_No = %1").arg(addressNo));
    return int(rs.GetLong("N"));
}

TEST_F(SampleAddressBookTest, APersonDeletedByAnotherMemberIsNotEditedAsEmpty)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndPerson::TableView);
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->List();
    const int persons = list->GetItemCount();

    // Gone before the editor opens: refused with its message, no dialog, the list refreshed.
    const int gone = list->GetItemDataInt(0);
    // Goes past the panel, as a deletion by another user would: the list still shows the person in
    // row 0.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Address WHERE Address_No = %1").arg(gone)));
    DialogScript script;
    EXPECT_FALSE(panel->Commands().EditPerson(0));
    // Nothing has been queued so far, and the empty record shows that no editor was opened.
    EXPECT_TRUE(script.ran().isEmpty());
    EXPECT_EQ(boxes.last().text, QStringLiteral("该联系人的资料已不存在，可能已被其他用户删除。"));
    EXPECT_EQ(list->GetItemCount(), persons - 1);

    // Gone while the editor is open: OK tells no success, writes nothing back, and the
    // dialog closes over a refreshed list.
    const int second = list->GetItemDataInt(0);
    // Row 0 is now the next person. The callback runs while the editor is open, so this deletion
    // falls between loading and saving.
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CAddressInput&>(d);
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Address WHERE Address_No = %1").arg(second)));
        dialog.OkButton()->click();
        EXPECT_EQ(boxes.last().text, QStringLiteral("该联系人的资料已不存在，可能已被其他用户删除。"));
    });
    // False although OK was clicked, since nothing was saved.
    EXPECT_FALSE(panel->Commands().EditPerson(0));
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CAddressInput")});
    // The save must not bring the deleted person back as a new row.
    EXPECT_EQ(addressCount(second), 0);
    // Both deletions have reached the list, the second one through the refresh after the dialog
    // closed.
    EXPECT_EQ(list->GetItemCount(), persons - 2);
    frame.EndUserSession();
}

TEST_F(SampleAddressBookTest, TabAndEnterGoThroughTheListsOfALunarDate)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndPerson::TableView);
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CAddressInput&>(d);
        dialog.activateWindow();
        // Qt reports no focus widget while the application has no active window, so the key
        // strokes would have no target without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        CAddressColWnd* editor = dialog.Editor();
        auto* birthday = qobject_cast<AddressDateField*>(editor->ControlOf(QStringLiteral("Birthday")));
        ASSERT_NE(birthday, nullptr);
        // Choosing the lunar calendar gives the field separate lists for year, month and day; the
        // steps below go through them.
        editor->LunarRadioOf(QStringLiteral("Birthday"))->click();
        ASSERT_FALSE(birthday->IsSolar());
        QWidget* radio = editor->SolarRadioOf(QStringLiteral("Birthday"));
        // The order in which the focus should move; after the day it reaches the button for the
        // Gregorian calendar.
        const QList<QWidget*> forward{birthday->YearCombo(), birthday->MonthCombo(), birthday->DayCombo(), radio};
        birthday->YearCombo()->setFocus();
        for (qsizetype i = 1; i < forward.size(); ++i) {
            // Tab and Enter alternate: step 1 goes from year to month by Tab, step 2 to the day by
            // Enter, step 3 to the radio button by Tab.
            QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Tab : Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), forward[i]) << "step " << i;
        }
        // Starts at the radio button, where the loop above ended, and goes back over day, month
        // and year.
        for (qsizetype i = forward.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            // Going backwards the focus may land on a widget inside the combo box, which counts as
            // the box itself.
            EXPECT_TRUE(forward[i] == QApplication::focusWidget() || forward[i]->isAncestorOf(QApplication::focusWidget()))
                << "back to " << i;
        }
        dialog.CancelButton()->click();
    });
    panel->Commands().AddPerson();
    // Proves that the callback ran; otherwise the checks inside it would have been skipped
    // unnoticed.
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CAddressInput")});
    frame.EndUserSession();
}

TEST_F(SampleAddressBookTest, ACategoryChosenInTheTaskPaneNarrowsTheSearchResult)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndPerson::TableView);
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    SqlStatement search(LoadSqlText(285));
    // The share filter is a piece of SQL and goes into the statement as it is; bound as a value it
    // would be a plain string and no condition.
    search.append(QStringLiteral(" AND %s"), {SqlArg::Raw(frame.GetShareFilter(0))});
    panel->ShowSearchResult(search, QStringLiteral("全部"));
    // Waits for the search view to become current before the list is read.
    ASSERT_EVENTUALLY(panel->CurrentCommand() == CCtrlWndPerson::SearchView);
    CListWnd* list = panel->List();
    const int all = list->GetItemCount();
    ASSERT_GT(all, 0);
    const QString category = list->GetItemText(0, 1);
    CDBPack rs;
    // The list shows the name of the category, but the selection takes its number, so the number
    // is looked up here.
    rs.Open(QStringLiteral("SELECT ClassID FROM Person_Class WHERE Class = '%1'").arg(category));
    const int classId = int(rs.GetLong("ClassID"));
    rs.Close();

    panel->OnCategorySelected(classId);
    // Must be fewer than before: if the result held a single category, the loop below would pass
    // without any narrowing.
    ASSERT_LT(list->GetItemCount(), all);
    for (int r = 0; r < list->GetItemCount(); ++r)
        EXPECT_EQ(list->GetItemText(r, 1), category);
    EXPECT_EQ(panel->GetCommandTitle(CCtrlWndPerson::SearchView), QStringLiteral("通讯录查找结果 - 全部"));
    // 255 takes the restriction away again. The count returns to that of the search result, and
    // its title has stayed the same throughout.
    panel->OnCategorySelected(255);
    EXPECT_EQ(list->GetItemCount(), all);
    frame.EndUserSession();
}

TEST_F(SampleAddressBookTest, ANewDateFieldIsEmptyAndGregorianForThePersonsThereBefore)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndPerson::TableView);
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->AddUserColumn(QStringLiteral("纪念日"), AddressField::DateType));
    // The caption is what the user typed; the editor finds its controls by the column name, which
    // is taken from the schema.
    const QString column = panel->Schema().Fields().last().ColName;
    // Leaves the table and opens it again, so that the editor starts from a view loaded after the
    // column was added.
    frame.ExecuteCommand(CCtrlWndPerson::FieldView);
    frame.ExecuteCommand(CCtrlWndPerson::TableView);
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CAddressInput&>(d);
        auto* field = qobject_cast<AddressDateField*>(dialog.Editor()->ControlOf(column));
        ASSERT_NE(field, nullptr);
        QDate date;
        // True with an invalid date is the answer of an empty field, so a caller has to check the
        // date as well as the result.
        EXPECT_TRUE(field->GetDate(&date));
        EXPECT_FALSE(date.isValid());
        EXPECT_TRUE(field->IsSolar());
        EXPECT_TRUE(dialog.Editor()->SolarRadioOf(column)->isChecked());
        dialog.CancelButton()->click();
    });
    panel->Commands().EditPerson(0);
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CAddressInput")});
    frame.EndUserSession();
}
TEST_F(SampleAddressBookTest, ListLayoutsAreFiledByDatabaseAndTheUserDatabaseKeepsItsOwn)
{
    // 管理员 of the user database, person 1 like the sample's 张明, widened the name column
    // before layouts were filed by database: the value stays where it is.
    RegSetDWord(OpenAppRegKey(QStringLiteral("User1\\T150")), QStringLiteral("Col0"), 222);
    MessageBoxScript boxes;
    {
        // The block ends the first frame before another database is opened below.
        CMainFrame frame;
        LogOnAndOpen(frame, CCtrlWndPerson::TableView);
        auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
        ASSERT_NE(panel, nullptr);
        // The sample must not pick up the width stored under the key without a database name.
        EXPECT_NE(panel->List()->GetColumnWidth(0), 222);
        panel->List()->SetColumnWidth(0, 155);
        frame.EndUserSession();
    }
    // The width set in the sample went to its own key, while the older key for the same person
    // number still holds 222.
    EXPECT_EQ(RegGetDWord(OpenAppRegKey(QStringLiteral("Sample\\User1\\T150")), QStringLiteral("Col0")), 155u);
    EXPECT_EQ(RegGetDWord(OpenAppRegKey(QStringLiteral("User1\\T150")), QStringLiteral("Col0")), 222u);

    // Replaces the sample by a fresh user database. From here on the frame is set up by hand,
    // because LogOnAndOpen is for the sample.
    ASSERT_TRUE(CreateTestDatabase(0));
    ASSERT_TRUE(OpenDatabase(0));
    CMainFrame frame;
    RegisterPimModule(frame.Modules());
    frame.resize(1100, 640);
    frame.show();
    // The kind of database and the user have to be known before the session starts, since together
    // they decide which key the layouts are read from.
    frame.SetDemoDatabase(false);
    frame.SetRequestedUser(1);
    frame.StartUserSession();
    frame.ExecuteCommand(CCtrlWndPerson::TableView);
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    // The older value is read from where it always was, so a user's widths survive the filing by
    // database.
    EXPECT_EQ(panel->List()->GetColumnWidth(0), 222);
    frame.EndUserSession();
}
TEST_F(SampleAddressBookTest, AnEmojiEndingANameAtItsLimitIsStoredWhole)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndPerson::CategoryView);
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    // Twenty characters but 21 UTF-16 units, as the emoji takes two. A limit of 20 units would cut
    // the pair in half and store a broken character.
    const QString kept = QString(19, QChar(u'甲')) + QStringLiteral("\U0001F600");
    DialogScript script;
    script.next([&](COwnDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("1157"))->setText(kept);
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->Commands().AddCategory());
    CDBPack rs;
    // The newest category has the highest number, so this is the one just added.
    rs.Open(QStringLiteral("SELECT Class FROM Person_Class ORDER BY ClassID DESC LIMIT 1"));
    EXPECT_EQ(rs.GetString("Class"), kept);
    frame.EndUserSession();
}

// The printed book squeezed all its columns onto the page and cut phone numbers ("013912").
TEST_F(SampleAddressBookTest, ThePrintedBookLosesNoCharacterOfAnyCell)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndPerson::TableView, {1000, 640});
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    std::vector<PrintColumn> columns;
    ASSERT_GT(panel->GetPrintColumns(&columns), 10);
    RecordingPrintSurface surface(TwipRect{0, 0, 11905, 16837}); // A4 portrait
    panel->Print(&surface, 1, 1, 10, 10, 10, 10, &columns);
    // The recorded operations by page; the checks below look at the first one.
    const QList<QList<PrintOp>> pages = surface.pages();
    ASSERT_FALSE(pages.isEmpty());
    int cells = 0;
    bool phone = false;
    for (const PrintOp& op : pages.first()) {
        if (op.kind != PrintOp::Text || op.text.isEmpty())
            continue;
        // The width of a text depends on the height set in the surface, so the height the text was
        // printed with is restored before measuring.
        surface.SetFontHeight(op.fontHeight);
        EXPECT_LE(surface.TextWidth(op.text), op.rect.width()) << op.text.toStdString();
        ++cells;
        // The start of a mobile number has to survive: a text that lost its leading digits
        // wouldn't begin with 139.
        phone = phone || op.text.startsWith(QStringLiteral("139"));
    }
    // More texts than the sample has persons, so the width check can't have passed on a nearly
    // empty page.
    EXPECT_GT(cells, 12);
    EXPECT_TRUE(phone) << "the mobile numbers are printed";

    // The page as paper shows it, a twentieth of a twip a pixel.
    QImage paper(596, 842, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    // The operations are drawn in twips and scaled down: 11905 × 0.05 is 595.25 and 16837 × 0.05
    // is 841.85, which fits the 596 by 842 pixels.
    painter.scale(0.05, 0.05);
    painter.setPen(QPen(Qt::black, 15));
    for (const PrintOp& op : pages.first()) {
        // QRect takes a width and a height, while the recorded rectangle holds its four edges.
        const QRect rect(op.rect.left, op.rect.top, op.rect.right - op.rect.left, op.rect.bottom - op.rect.top);
        if (op.kind == PrintOp::Line) {
            painter.drawLine(op.rect.left, op.rect.top, op.rect.right, op.rect.bottom);
        } else if (op.kind == PrintOp::Rect) {
            painter.drawRect(rect);
        } else if (op.kind == PrintOp::Text) {
            QFont face(QStringLiteral("Noto Serif CJK SC"));
            // The lower bound of 1 is needed because QFont doesn't accept a pixel size of zero.
            face.setPixelSize(qMax(1, op.fontHeight * 3 / 4));
            painter.setFont(face);
            painter.drawText(rect, int(op.align) | Qt::TextSingleLine, op.text);
        }
    }
    // The painter has to release the image before it is saved.
    painter.end();
    const QString dir = QStringLiteral(SCREENSHOT_DIR);
    QDir().mkpath(dir);
    EXPECT_TRUE(paper.save(QDir(dir).filePath(QStringLiteral("fit-printed-address-book.png"))));
    frame.EndUserSession();
}

TEST_F(SampleAddressBookTest, AFieldWhoseWriteIsRefusedKeepsTheDialogOpenWithWhatWasTyped)
{
    MessageBoxScript boxes;
    // Counts the messages that come from the database, apart from the boxes the dialog shows
    // itself.
    PlainMessageRecorder plain;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndPerson::FieldView);
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    const int rows = panel->List()->GetItemCount();
    // The trigger lets reading go on as usual and refuses just the insert, so the failure comes
    // after the dialog has accepted its input.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Address_Col "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CAddressColInput&>(d);
        dialog.captionField()->setText(QStringLiteral("爱好"));
        // Entry 1 is the integer type, as the check of the type's name after the save shows.
        dialog.typeField()->SetCurSel(1);
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
        // Refused while the dialog is still there to keep what was typed.
        EXPECT_EQ(boxes.last().text, QStringLiteral("新项目没有保存。"));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.captionField()->text(), QStringLiteral("爱好"));
        EXPECT_EQ(dialog.typeField()->GetCurSel(), 1);
        EXPECT_EQ(panel->List()->GetItemCount(), rows);

        // Removed while the dialog is still open, so the second click saves the same input without
        // anything being typed again.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TRIGGER refuse")));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(panel->OnCommand(CPimCtrlWnd::Add));
    // One run covers both tries: the refusal neither closed the dialog nor opened a new one.
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CAddressColInput")});
    EXPECT_EQ(plain.texts().size(), 1);
    // The new field is the last row, at index rows, because the count before the test was rows.
    ASSERT_EQ(panel->List()->GetItemCount(), rows + 1);
    EXPECT_EQ(panel->List()->GetItemText(rows, 0), QStringLiteral("爱好"));
    EXPECT_EQ(panel->List()->GetItemText(rows, 1), AddressSchema::GetColTypeName(AddressField::IntType));

    // Renaming it, refused the same way.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Address_Col "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CAddressColInput&>(d);
        dialog.captionField()->setText(QStringLiteral("兴趣"));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
        // The second message since the recorder was set up; the first came from the refused
        // insert.
        EXPECT_EQ(plain.texts().size(), 2);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.captionField()->text(), QStringLiteral("兴趣"));
        // The list keeps the old caption until the write has succeeded.
        EXPECT_EQ(panel->List()->GetItemText(rows, 0), QStringLiteral("爱好"));

        ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TRIGGER refuse")));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    // Clears earlier check marks first, since this command changes one record and has to find just
    // the new field checked.
    panel->List()->SetAllChecked(false);
    panel->List()->SetItemsChecked({rows}, true);
    EXPECT_TRUE(panel->OnCommand(CPimCtrlWnd::ChangeChecked));
    // The script keeps its record over both parts of the test: one dialog for adding, one for
    // renaming.
    EXPECT_EQ(script.ran().size(), 2);
    EXPECT_EQ(panel->List()->GetItemText(rows, 0), QStringLiteral("兴趣"));
    // Looks the new caption up in the stored fields and compares the result with the panel's
    // schema, so database and memory must agree on the column.
    EXPECT_EQ(AddressSchema::FindStoredCaption(QStringLiteral("兴趣")), panel->Schema().Fields().last().ColName);
    frame.EndUserSession();
}
} // namespace
