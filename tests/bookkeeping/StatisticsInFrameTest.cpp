/*
 * Drives the statistics panel through the main frame, the way menu commands and toolbar options
 * do, on the sample book with a fixed date. A command opens a view, the view fills its table from
 * the scope, and the charts and the subtitle have to agree with that table. Changing the scope by
 * a row or a dialog opens the view again a little later, so such steps wait in the event loop
 * before they look. Modal dialogs are answered by a script that must be queued before the command
 * that opens them.
 */
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/CChargeupDailyRecord.h"
#include "bookkeeping/ui/CCtrlWndAccountGraph.h"
#include "bookkeeping/ui/CCurveDialog.h"
#include "bookkeeping/ui/CPieDialog.h"
#include "bookkeeping/ui/CSelectScope.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "shell/PanelCommands.h"
#include "shell/SampleDateShift.h"
#include "shell/TestFrame.h"
#include "support/Screenshot.h"
#include "SampleBookFrame.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QTest>

namespace {

// The sample database in the real frame after logon, with today on 14 March 2026: the
// sample's entries were moved into this month, as its first open does.
class StatisticsInFrameTest : public SampleBookFrameTest
{
protected:
    // The clock is fixed when the sample opens, and the entries are moved before the logon, so the
    // session already starts on the shifted data. With 14 March 2026 as today, the default range
    // is October 2025 to March 2026.
    void SetUp() override
    {
        openSample(QDateTime(QDate(2026, 3, 14), QTime(10, 0)), {1200, 720});
        ASSERT_TRUE(SampleDateShift().Run(CDateTime(2026, 3, 14)));
        logOn();
    }
    // Asks the frame on every call, so it follows a change of panel. It gives null while some
    // other panel is shown; tests assert on it before they use list() or subtitle(), which do not
    // check.
    CCtrlWndAccountGraph* panel() { return qobject_cast<CCtrlWndAccountGraph*>(frame.CurrentPanel()); }
    CListWnd* list() { return panel()->GetStatisticsList(); }
    // Period rows carry their key as item data, for example 202603 for March 2026. Gives -1 if the
    // period has no row, which happens when empty periods are hidden.
    int rowOfKey(const QString& key)
    {
        for (int r = 0; r < list()->GetItemCount(); ++r)
            if (list()->GetItemData(r) == key)
                return r;
        return -1;
    }
    QString subtitle()
    {
        CaptionInfo info;
        panel()->GetCaption(&info);
        return info.subtitle;
    }
    // Selects the row and asks for its details; waits for the view to open again.
    void drillDown(const QString& key)
    {
        const int row = rowOfKey(key);
        // A failed assertion in a helper leaves the helper but not the test that called it.
        ASSERT_GE(row, 0) << key.toStdString();
        list()->SetCurSel(row);
        // The copy is taken before the command, because the panel's own scope changes under it.
        // The wait then ends as soon as the two differ.
        const StatisticsScope before = panel()->Scope();
        frame.ExecuteCommand(CCtrlWndAccountGraph::DetailsCommand);
        QTRY_VERIFY(!(panel()->Scope() == before));
    }

};

TEST_F(StatisticsInFrameTest, TheFourViewsShowTheSampleMonthWithTheirCharts)
{
    // The first view is income against expense with bars, the other two are categories of income
    // and of expense with a curve. They share the range, so one loop can check them.
    for (int view : {32920, 32921, 32922}) {
        frame.ExecuteCommand(view);
        ASSERT_NE(panel(), nullptr) << view;
        EXPECT_EQ(panel()->CurrentView(), view);
        EXPECT_EQ(subtitle(), QStringLiteral("日期范围：2025年10月 - 2026年3月"));
        const int row = rowOfKey(QStringLiteral("202603"));
        ASSERT_GE(row, 0) << view;
        EXPECT_NE(list()->GetItemText(row, 1), QStringLiteral("0.00")) << view;
        // The chart shows the table's month with the same figure.
        const CurveChartData chart = view == 32920 ? panel()->Bars()->GetData() : panel()->Curve()->GetData();
        // The income and expense view ends with two summary rows, the category views with three,
        // and none of them is drawn. Since they come last, the row number of a month is also the
        // number of its point.
        ASSERT_EQ(chart.points.size(), list()->GetItemCount() - (view == 32920 ? 2 : 3));
        EXPECT_EQ(chart.points[row].label, QStringLiteral("2026.3"));
        EXPECT_DOUBLE_EQ(chart.points[row].values[0], list()->GetItemText(row, 1).toDouble());
        saveScreenshot(&frame, QStringLiteral("statistics-%1").arg(view));
    }
    // The balance sheet has a closing month instead of a range, and its rows carry item codes: 1
    // heads the assets and 3 is the net worth at the end.
    frame.ExecuteCommand(32951);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(subtitle(), QStringLiteral("截止月份：2026年3月"));
    EXPECT_EQ(list()->GetItemData(0), QStringLiteral("1"));
    EXPECT_EQ(list()->GetItemData(list()->GetItemCount() - 1), QStringLiteral("3"));
    EXPECT_GT(panel()->Pie()->GetItemCount(), 0);
    saveScreenshot(&frame, QStringLiteral("statistics-32951"));
}

TEST_F(StatisticsInFrameTest, DrillingDownStepsThroughTheHistory)
{
    frame.ExecuteCommand(32921);
    ASSERT_NE(panel(), nullptr);
    const StatisticsScope months = panel()->Scope();
    drillDown(QStringLiteral("202603"));
    EXPECT_EQ(panel()->Scope().mode, StatisticsScope::Days);
    EXPECT_EQ(subtitle(), QStringLiteral("日期范围：2026年3月1日 - 2026年3月31日"));
    // Three of the rows are summaries, so more than three means that at least one day of March has
    // an entry.
    ASSERT_GT(list()->GetItemCount(), 3);
    EXPECT_TRUE(list()->GetItemData(0).startsWith(QLatin1String("202603"))) << list()->GetItemData(0).toStdString();
    EXPECT_EQ(panel()->Curve()->GetData().points.size(), list()->GetItemCount() - 3);
    saveScreenshot(&frame, QStringLiteral("statistics-32921-days"));
    const StatisticsScope days = panel()->Scope();

    // Going back has to restore the scope and not merely the view, since both steps show 32921.
    // The comparison with the saved scopes tells them apart.
    frame.ExecuteCommand(PanelCommands::Back);
    QTRY_VERIFY(panel()->Scope() == months);
    EXPECT_GE(rowOfKey(QStringLiteral("202603")), 0);
    frame.ExecuteCommand(PanelCommands::Forward);
    QTRY_VERIFY(panel()->Scope() == days);

    // A day row opens that day's entries: income ones in the income view.
    list()->SetCurSel(0);
    const QString dayKey = list()->GetItemData(0);
    // The dialog is modal and keeps the command from returning until it closes, so the answer is
    // queued first and has to end with accept().
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        // The cast is unchecked; the list of dialogs that ran, compared at the end, confirms the
        // class.
        auto& record = static_cast<CChargeupDailyRecord&>(dialog);
        EXPECT_EQ(record.Kind(), 0);
        // The row key is the date without hyphens: 2026-03-05 would be 20260305.
        EXPECT_EQ(record.Day().ToIsoDate().remove(QLatin1Char('-')), dayKey);
        EXPECT_GT(record.List()->GetItemCount(), 0);
        saveScreenshot(&record, QStringLiteral("statistics-day-entries"));
        record.accept();
    });
    frame.ExecuteCommand(CCtrlWndAccountGraph::DetailsCommand);
    EXPECT_EQ(dialogs.ran(), QStringList{"CChargeupDailyRecord"});
}

// Right after the view opens no row is selected, which gives the first message. The last two rows
// are the total and the average; they stand for no period, so there is nothing to open.
TEST_F(StatisticsInFrameTest, SummaryRowsAndNoRowRefuseDetails)
{
    frame.ExecuteCommand(32920);
    ASSERT_NE(panel(), nullptr);
    MessageBoxScript boxes;
    frame.ExecuteCommand(CCtrlWndAccountGraph::DetailsCommand);
    for (int row : {list()->GetItemCount() - 2, list()->GetItemCount() - 1}) {
        list()->SetCurSel(row);
        frame.ExecuteCommand(CCtrlWndAccountGraph::DetailsCommand);
    }
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("请先选择一条记录，再进行操作。"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("不能对统计行（背景色为绿色）进行操作。"));
    EXPECT_EQ(boxes.shown()[2].caption, QStringLiteral("操作错误"));
}

// The mode button calls OnScopeModeChanged, which asks for a range before anything changes. If the
// dialog is cancelled, the scope must stay and the button must return to the old mode, or the two
// would disagree.
TEST_F(StatisticsInFrameTest, ACancelledRangeKeepsTheRangeAndTheRadio)
{
    frame.ExecuteCommand(32920);
    ASSERT_NE(panel(), nullptr);
    const StatisticsScope before = panel()->Scope();
    DialogScript dialogs;
    dialogs.next([](COwnDialog& dialog) { dialog.reject(); });
    panel()->OnScopeModeChanged(StatisticsScope::Years);
    EXPECT_EQ(dialogs.ran(), QStringList{"CSelectScope"});
    // Lets waiting events run, so that a view opened again by mistake would show up in the next
    // check.
    QTest::qWait(0);
    EXPECT_EQ(panel()->Scope(), before);
    PaneItem* modes = panel()->FindItem(nullptr, CCtrlWndAccountGraph::ModesPosition);
    ASSERT_NE(modes, nullptr);
    EXPECT_TRUE(panel()->FindItem(modes, 2)->checked);
    EXPECT_FALSE(panel()->FindItem(modes, 1)->checked);

    // Chosen years: one row per year.
    dialogs.next([](COwnDialog& dialog) {
        auto& scope = static_cast<CSelectScope&>(dialog);
        // The date members and the year edits are set to the same years, so accept() finds one
        // range whichever it reads.
        scope.m_fromDate = CDateTime(2025, 1, 1);
        scope.m_toDate = CDateTime(2026, 1, 1);
        scope.FromYearEdit()->setText(QStringLiteral("2025"));
        scope.ToYearEdit()->setText(QStringLiteral("2026"));
        scope.accept();
    });
    panel()->OnScopeModeChanged(StatisticsScope::Years);
    QTRY_VERIFY(panel()->Scope().mode == StatisticsScope::Years);
    EXPECT_EQ(subtitle(), QStringLiteral("日期范围：2025年 - 2026年"));
    EXPECT_GE(rowOfKey(QStringLiteral("2026")), 0);
}

// Days of a range the book has no entry in: no row, and none dated today.
TEST_F(StatisticsInFrameTest, ADaysTableOfARangeWithoutEntriesIsEmpty)
{
    // Both category views are tried because each loads its own side's totals.
    for (int view : {32921, 32922}) {
        SCOPED_TRACE(view);
        frame.ExecuteCommand(view);
        ASSERT_NE(panel(), nullptr);
        DialogScript dialogs;
        dialogs.next([](COwnDialog& dialog) {
            auto& scope = static_cast<CSelectScope&>(dialog);
            scope.FromField()->SetDate(CDateTime(2024, 1, 1));
            scope.ToField()->SetDate(CDateTime(2024, 1, 10));
            scope.accept();
        });
        panel()->OnScopeModeChanged(StatisticsScope::Days);
        QTRY_VERIFY(panel()->Scope().mode == StatisticsScope::Days);
        // Summary rows may remain, so the check is on content and not on the count. A first day
        // that was not set and fell back to today would show as 2026 in the key or the first two
        // cells.
        for (int r = 0; r < list()->GetItemCount(); ++r) {
            EXPECT_FALSE(list()->GetItemData(r).contains(QStringLiteral("2026"))) << list()->GetItemData(r).toStdString();
            for (int c = 0; c < 2; ++c)
                EXPECT_FALSE(list()->GetItemText(r, c).contains(QStringLiteral("2026"))) << list()->GetItemText(r, c).toStdString();
        }
    }
}

TEST_F(StatisticsInFrameTest, ChartDialogsActOnlyInTheirViews)
{
    frame.ExecuteCommand(32920);
    ASSERT_NE(panel(), nullptr);
    DialogScript dialogs;
    dialogs.next([](COwnDialog& dialog) {
        auto& curve = static_cast<CCurveDialog&>(dialog);
        EXPECT_EQ(curve.windowTitle(), QStringLiteral("盈余曲线图"));
        EXPECT_EQ(curve.Chart()->GetData().series.size(), 1);
        saveScreenshot(&curve, QStringLiteral("statistics-surplus-dialog"));
        curve.accept();
    });
    frame.ExecuteCommand(CCtrlWndAccountGraph::CurveChartCommand);
    // The command has to be ignored in this view. If a dialog opened, its name would appear in
    // ran() beside CCurveDialog.
    frame.ExecuteCommand(CCtrlWndAccountGraph::CategoryPieCommand); // no categories here
    EXPECT_EQ(dialogs.ran(), QStringList{"CCurveDialog"});

    frame.ExecuteCommand(32922);
    // The category pie is drawn for the selected row, so a month with expenses is selected first.
    list()->SetCurSel(rowOfKey(QStringLiteral("202603")));
    dialogs.next([](COwnDialog& dialog) {
        auto& pie = static_cast<CPieDialog&>(dialog);
        EXPECT_EQ(pie.windowTitle(), QStringLiteral("支出分类图"));
        EXPECT_GT(pie.Pie()->GetItemCount(), 0);
        saveScreenshot(&pie, QStringLiteral("statistics-category-pie-dialog"));
        pie.accept();
    });
    frame.ExecuteCommand(CCtrlWndAccountGraph::CategoryPieCommand);
    frame.ExecuteCommand(CCtrlWndAccountGraph::CurveChartCommand); // no surplus column here
    // ran() keeps growing over the whole test, so one more name than before means that just the
    // pie dialog opened.
    EXPECT_EQ(dialogs.ran(), (QStringList{"CCurveDialog", "CPieDialog"}));
}

// These options take effect without a wait, unlike a new scope, so the table is compared straight
// after each call.
TEST_F(StatisticsInFrameTest, SplitFlipsAndHideOptionsActAtOnce)
{
    frame.ExecuteCommand(32921);
    ASSERT_NE(panel(), nullptr);
    const int rows = list()->GetItemCount();
    panel()->OnHideEmptyPeriods(false);
    // Six months and three summary rows. That this is more than before shows that the sample has
    // an empty month in the range.
    EXPECT_EQ(list()->GetItemCount(), 6 + 3); // every month of the range
    EXPECT_GT(list()->GetItemCount(), rows);
    // Counted after the first option, so the drop in columns comes from hiding categories alone.
    const int columns = list()->GetColumnCount();
    panel()->OnHideEmptyCategories(true);
    EXPECT_LT(list()->GetColumnCount(), columns);
    panel()->OnSetSplitMode(true);
    EXPECT_TRUE(panel()->IsStacked());
    bool vertical = false;
    frame.GetDataWndAlign(&vertical, nullptr);
    EXPECT_TRUE(vertical);
    // Stacked means that the chart lies below the table, which the positions confirm independently
    // of the flag.
    EXPECT_GT(panel()->SecondContent()->y(), panel()->MainContent()->y());
    saveScreenshot(&frame, QStringLiteral("statistics-32921-stacked"));
}

} // namespace
