// The bookkeeping lists exported through the real panels on the sample database: amounts come
// back from the spreadsheet as numbers that add up to the list's own totals, dates as dates,
// the file gets the suffix of what it holds, and a ledger sorts by an amount's value.
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/StatRowCaptions.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/CCtrlWndAccountBudget.h"
#include "bookkeeping/ui/CCtrlWndAccountQuery.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dates/CSelectDate.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/CExcelWrapper.h"
#include "shell/CMainFrame.h"
#include "shell/DesktopLauncher.h"
#include "shell/ExportFiles.h"
#include "SampleBookFrame.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ExportInFrameTest : public SampleBookFrameTest
{
protected:
    void SetUp() override
    {
        // The sample's entries fall in September 2008: it is the current month.
        openSample(QDateTime(QDate(2008, 9, 25), QTime(9, 0)), QSize(1100, 640));
        frame.SetDemoDatabase(true);
        logOn();
    }

    // The export command of the current view into `name` in the test's folder; the path written.
    QString exportAs(const QString& name)
    {
        SystemDialogScript dialogs;
        dialogs.chooseSaveFile(folder.filePath(name));
        LauncherScript launcher;
        frame.ExecuteCommand(CCkCtrlWnd::ExportCommand);
        EXPECT_TRUE(boxes.shown().isEmpty());
        return launcher.requests().isEmpty() ? QString() : launcher.requests().first().url.toLocalFile();
    }
    CListWnd* exportedList() const
    {
        auto* panel = qobject_cast<CCkCtrlWnd*>(frame.CurrentPanel());
        return panel ? panel->ExportedList() : nullptr;
    }

    // The sum of the column's number cells over the list rows `rows` (row r is sheet row r + 2).
    static double sheetSum(const QHash<QString, XlsxCell>& cells, const QList<int>& rows, int column)
    {
        double sum = 0;
        for (int r : rows) {
            const XlsxCell cell = cells.value(CExcelWrapper::GetCellRef(r + 2, column));
            EXPECT_TRUE(cell.number || cell.text.isEmpty()) << "row " << r << ": " << cell.text.toStdString();
            sum += cell.value;
        }
        return sum;
    }

    QTemporaryDir folder;
    MessageBoxScript boxes;
};

TEST_F(ExportInFrameTest, AnExportedLedgerReadsBackWithAmountsThatAddUpToItsMonthRow)
{
    frame.ExecuteCommand(32900);
    CListWnd* list = exportedList();
    ASSERT_NE(list, nullptr);
    const QString path = exportAs(QStringLiteral("收支账目"));
    ASSERT_EQ(path, folder.filePath(QStringLiteral("收支账目.xlsx")));
    const QHash<QString, XlsxCell> cells = XlsxCells(path);

    QList<int> entries;
    int monthRow = -1;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        if (!list->GetItemText(r, 0).isEmpty()) // an entry, its own or one another view made
            entries << r;
        if (list->GetItemText(r, 1) == MonthStatCaption(9))
            monthRow = r;
    }
    ASSERT_GT(entries.size(), 5);
    ASSERT_GE(monthRow, 0);
    for (int column : {4, 5}) { // 收入, 支出
        SCOPED_TRACE(list->GetColumnArray()[column].title.toStdString());
        const XlsxCell total = cells.value(CExcelWrapper::GetCellRef(monthRow + 2, column));
        ASSERT_TRUE(total.number);
        EXPECT_EQ(total.format, "0.00");
        EXPECT_NEAR(sheetSum(cells, entries, column), total.value, 0.005);
        EXPECT_NEAR(total.value, list->GetItemText(monthRow, column).toDouble(), 0.005);
    }
    // The day of an entry is a date, shown as the list shows it.
    const XlsxCell day = cells.value(CExcelWrapper::GetCellRef(entries.first() + 2, 0));
    EXPECT_TRUE(day.isDate());
    EXPECT_EQ(day.format, "yyyy-mm-dd");
    EXPECT_EQ(QDate(1899, 12, 30).addDays(qint64(day.value)).toString(Qt::ISODate), list->GetItemText(entries.first(), 0));
}

TEST_F(ExportInFrameTest, AnExportedDetailTableReadsBackWithAmountsThatAddUpToItsPeriodRow)
{
    frame.ExecuteCommand(32935); // the cash item's detail table
    CListWnd* list = exportedList();
    ASSERT_NE(list, nullptr);
    const QHash<QString, XlsxCell> cells = XlsxCells(exportAs(QStringLiteral("现金明细2008.09")));
    ASSERT_FALSE(cells.isEmpty()) << "written as 现金明细2008.09.xlsx";
    ASSERT_TRUE(QFile::exists(folder.filePath(QStringLiteral("现金明细2008.09.xlsx"))));

    // The entries of the month, then its row of totals.
    QList<int> entries;
    int totalRow = -1;
    for (int r = 0; r < list->GetItemCount() && totalRow < 0; ++r) {
        if (!list->GetItemText(r, 0).isEmpty())
            entries << r;
        else if (!entries.isEmpty())
            totalRow = r;
    }
    ASSERT_GT(entries.size(), 2);
    ASSERT_GE(totalRow, 0);
    for (int column : {2, 3}) {
        SCOPED_TRACE(list->GetColumnArray()[column].title.toStdString());
        const XlsxCell total = cells.value(CExcelWrapper::GetCellRef(totalRow + 2, column));
        ASSERT_TRUE(total.number) << list->GetItemText(totalRow, column).toStdString();
        EXPECT_NEAR(sheetSum(cells, entries, column), total.value, 0.005);
    }
    // The balance column holds numbers too.
    EXPECT_TRUE(cells.value(CExcelWrapper::GetCellRef(entries.last() + 2, 4)).number);
}

// The forecast table's months go out as dates and its figures as numbers; the opening row's
// caption stays a text.
TEST_F(ExportInFrameTest, TheForecastTableExportsItsMonthsAsDates)
{
    frame.ExecuteCommand(CCtrlWndAccountBudget::PropertyView);
    DialogScript dialogs;
    dialogs.next([](COwnDialog& d) {
        static_cast<CSelectDate&>(d).DateField()->SetDate(CDateTime(2009, 6, 1));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    frame.ExecuteCommand(CCtrlWndAccountBudget::Forecast);
    auto* panel = qobject_cast<CCtrlWndAccountBudget*>(frame.CurrentPanel());
    ASSERT_TRUE(panel && panel->IsForecastShown());
    CListWnd* list = exportedList();
    ASSERT_EQ(list->GetItemCount(), 1 + 10);
    const QHash<QString, XlsxCell> cells = XlsxCells(exportAs(QStringLiteral("家庭财产预算")));
    ASSERT_FALSE(cells.isEmpty());

    EXPECT_EQ(cells.value(CExcelWrapper::GetCellRef(2, 0)).text, QStringLiteral("期初财产余额"));
    for (int r = 1; r < list->GetItemCount(); ++r) {
        const XlsxCell month = cells.value(CExcelWrapper::GetCellRef(r + 2, 0));
        ASSERT_TRUE(month.isDate()) << r << " " << month.text.toStdString();
        EXPECT_EQ(QDate(1899, 12, 30).addDays(qint64(month.value)).toString(Qt::ISODate), list->GetItemText(r, 0));
        const XlsxCell accumulated = cells.value(CExcelWrapper::GetCellRef(r + 2, list->GetColumnCount() - 2));
        EXPECT_TRUE(accumulated.number && !accumulated.isDate()) << r;
    }
}

TEST_F(ExportInFrameTest, ATypedNameGetsTheSuffixOfWhatTheFileHolds)
{
    frame.ExecuteCommand(32900);
    struct Case
    {
        const char* typed;
        const char* written;
    };
    for (const Case& c : {Case{"2024.03账目", "2024.03账目.xlsx"}, Case{"账目.xls", "账目.xls.xlsx"},
                          Case{"账目.XLSX", "账目.XLSX"}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(exportAs(QString::fromUtf8(c.typed)), folder.filePath(QString::fromUtf8(c.written)));
        EXPECT_TRUE(CExcelWrapper(folder.filePath(QString::fromUtf8(c.written))).IsReady());
    }
}

TEST_F(ExportInFrameTest, ALedgerSortedByAnAmountOrdersItByValue)
{
    frame.ExecuteCommand(32900);
    CListWnd* list = exportedList();
    ASSERT_NE(list, nullptr);
    const int expense = 5;
    list->SetSort(true, expense, true);
    list->Refresh();
    QList<double> values;
    QStringList texts;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        const QString text = list->GetItemText(r, expense);
        if (!text.isEmpty()) {
            values << text.toDouble();
            texts << text;
        }
    }
    ASSERT_GT(values.size(), 5);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << texts.join(u' ').toStdString();
    // The sample's amounts differ in their number of digits, so text order would differ.
    QStringList asText = texts;
    std::sort(asText.begin(), asText.end());
    EXPECT_NE(asText, texts);
}

} // namespace
