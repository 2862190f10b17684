#pragma once
// The statistics panel: the income and expense table (32920), the income and expense category
// tables (32921, 32922) and the balance sheet (32951), each a list with its chart beside it.
// Every range step (a drill-down, a range choice, a new kind of periods) opens the view again
// through the history, so back and forward walk the ranges.
#include "bookkeeping/BalanceSheet.h"
#include "bookkeeping/ItemEntry.h"
#include "bookkeeping/StatisticsScope.h"
#include "bookkeeping/StatisticsTable.h"

#include "controls/charts/CCurveWnd.h"
#include "controls/charts/CPieWnd.h"
#include "controls/charts/CRectWnd.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/DateTime.h"
#include "shell/CCkCtrlWnd.h"

#include <QPointer>

class CCtrlWndAccountGraph : public CCkCtrlWnd
{
    Q_OBJECT

public:
    static constexpr int ContentId = 100;
    static constexpr int ChooseRangeCommand = 709;
    static constexpr int DetailsCommand = 715;
    static constexpr int CategoryPieCommand = 720;
    static constexpr int CurveChartCommand = 751;
    static constexpr int CaptionLinkCommand = 1185;
    static constexpr unsigned ScopeModeMessage = 0x400 + 170;
    static constexpr unsigned HideEmptyPeriodsMessage = 0x400 + 171;
    static constexpr unsigned HideEmptyCategoriesMessage = 0x400 + 172;
    static constexpr unsigned SplitModeMessage = 0x400 + 174;
    // Top-level groups of the task pane.
    static constexpr int ViewsPosition = 0;
    static constexpr int OptionsPosition = 1;
    static constexpr int ModesPosition = 2;

    CCtrlWndAccountGraph();
    ~CCtrlWndAccountGraph() override;

    bool OpenView(int command, bool historyNavigation) override;
    int CurrentView() const { return m_view; }
    // 5 income and expense, 6 categories, 7 balance sheet; 0 outside the four views.
    int ViewKind() const;

    const StatisticsScope& Scope() const { return m_scope; }
    const StatisticsScope& NextScope() const { return m_nextScope; }
    const BalanceMonths& Balance() const { return m_balance; }
    const StatisticsTable& Table() const { return m_table; }
    CListWnd* GetStatisticsList() const;
    CCurveWnd* Curve() const { return m_curve.data(); }
    CRectWnd* Bars() const { return m_bars.data(); }
    CPieWnd* Pie() const { return m_pie.data(); }

    // ---- Operations of the views ----
    QString GetScopeText() const { return m_scope.Text(); }
    void RefreshTable();
    // The range dialog for a kind of periods; false when cancelled (or no such kind).
    bool SelectScope(int mode);
    void ChooseRange();
    void OnScopeModeChanged(int mode);
    void OnHideEmptyPeriods(bool hide);
    void OnHideEmptyCategories(bool hide);
    void OnSetSplitMode(bool vertical);
    void OnDetails();
    void OnCategoryPie();
    void OnCurveChart();

    // ---- The frame's panel interface ----
    void GetCaption(CaptionInfo* out) override;
    void SaveState(HistoryEntry* entry) override;
    int GetPrintColumns(std::vector<PrintColumn>* columns) override;
    void SetScrollBarColor(COLORREF colour) override;
    void GetColors(COLORREF* back, COLORREF* header) const override;
    void SetColors(COLORREF back, COLORREF header, bool redraw) override;
    QString GetCommandTitle(int command) const override;
    void FillExportColumns(CExcelWrapper* sheet, CListWnd* list) override;
    void PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                      std::vector<PrintColumn>* columns) override;
    QFont ApplyFont(const QFont& font) override;
    CListWnd* ExportedList() const override { return GetStatisticsList(); }
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

protected:
    void OnPaneMessage(const PaneItemMessage& message) override;

private:
    void createViewWindows();
    void buildPane();
    void checkModeRadio();
    void showTable();
    void fillBalanceSheet();
    void reopenView();
    QList<QWidget*> charts() const;

    int m_view = 0;
    BalanceMonths m_balance;
    bool m_scopePending = false;
    StatisticsScope m_scope;
    StatisticsScope m_nextScope;
    StatisticsTable m_table;
    QPointer<CListWnd> m_list;
    QPointer<CPieWnd> m_pie;
    QPointer<CCurveWnd> m_curve;
    QPointer<CRectWnd> m_bars;
    QFont m_font;
};
