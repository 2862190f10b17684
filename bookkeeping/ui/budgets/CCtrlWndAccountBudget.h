#pragma once
// The budget panel: the income and expense budgets per period with the actual figures beside
// them (views 32960, 32961), and the forecast items with the household property forecast
// (view 32962), all in one list.
#include "bookkeeping/HomeBudgetItem.h"
#include "controls/lists/CListWnd.h"
#include "shell/CCkCtrlWnd.h"

#include <QPointer>

#include <memory>

class BudgetCommands;

class CCtrlWndAccountBudget : public CCkCtrlWnd
{
    Q_OBJECT

public:
    enum View { IncomeView = 32960, ExpenseView = 32961, PropertyView = 32962 };
    enum Command {
        Add = 701, ChangeChecked = 702, DeleteChecked = 703, ShowActual = 775, Forecast = 747,
        ChangeRow = 32887, DeleteRow = 32888, Find = 709, Unused = 1185,
    };
    // Pane messages: the actual rows on or off, the forecast's details on or off.
    static constexpr unsigned ToggleActualMessage = 0x400 + 168;
    static constexpr unsigned ForecastDetailsMessage = 0x400 + 169;
    static constexpr COLORREF ActualRowColor = 0xFAE6D7;
    static constexpr int ContentId = 100;

    CCtrlWndAccountBudget();
    ~CCtrlWndAccountBudget() override;

    bool OpenView(int command, bool historyNavigation) override;
    void GetCaption(CaptionInfo* out) override;
    void SaveState(HistoryEntry* entry) override;
    bool IsCommandViewShown(int command) const override;
    QString GetCommandTitle(int id) const override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;
    void GetColors(COLORREF* back, COLORREF* header) const override;
    void SetColors(COLORREF back, COLORREF header, bool redraw) override;
    void SetScrollBarColor(COLORREF colour) override;
    QFont ApplyFont(const QFont& font) override;
    int GetPrintColumns(std::vector<PrintColumn>* columns) override;
    void PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                      std::vector<PrintColumn>* columns) override;
    CListWnd* ExportedList() const override { return m_list.data(); }

    CListWnd* List() const { return m_list.data(); }
    bool IsBudgetView() const { return CurrentCommand() == IncomeView || CurrentCommand() == ExpenseView; }
    bool IsActualShown(int view) const { return m_showActual[view == ExpenseView ? 1 : 0]; }
    bool IsForecastShown() const { return m_forecastShown; }
    const QList<HomeBudgetItem>& ForecastItems() const { return m_homeItems; }

    // ---- Budget views ----
    void LoadBudgetList(bool expense, bool showActual);
    // The row of the period code: forInsert false its budget row (-1 none), true where a new
    // budget row of the code goes.
    int FindBudgetRow(int code, bool forInsert) const;
    // After the period's budget was written: its row (inserted when row is -1) and actual row.
    void RefreshPeriod(int code, int row);
    void RefreshPeriodOf(int code);
    const ListCellStyle* BudgetCellColour(int row, int col) const;
    // Flips the actual rows of the current budget view.
    void ToggleActual();

    // ---- Forecast items ----
    void LoadHomeBudgetList();
    void SetHomeBudgetRow(const HomeBudgetItem& item, int row);
    int FindHomeBudgetRow(int typeId, const CDateTime& start, const CDateTime& end) const;

    // ---- Forecast ----
    // Asks the cut-off month, then shows the table as a step of the frame's history.
    void OnBudgetDetails();
    void OnForecastDetails(bool details);
    // False (after a message) for a cut-off before this month.
    bool ShowForecastTable(const CDateTime& end);
    CDateTime ForecastEnd() const { return m_forecastEnd; }

    // What the commands do to the budgets and forecast items.
    BudgetCommands& Commands() const { return *m_commands; }

protected:
    void OnPaneMessage(const PaneItemMessage& message) override;

private:
    friend class BudgetCommands;

    CListWnd* CreateBudgetList(unsigned menuId, int layoutView);
    void SaveLayout();
    void SetBudgetRow(int row, int part, int code, double value, const QString& itemNo, bool budgetRow);
    void WriteFigures(int row, int code, const QMap<QString, double>& items, double total, bool budgetRow);
    int ItemColumn(const QString& itemNo) const;
    int Side() const;
    void InsertActualRow(int at, int code);
    void SetupPane();
    // The rows a change or delete command acts on, after its message when there is none.
    QList<int> ChooseRows(int command) const;
    void OnRowActivated(int row);
    // The forecast table up to the cut-off in place of the items; false (after a message) for a
    // cut-off before this month.
    bool showForecastView(const CDateTime& end, bool details);
    bool acceptsForecastEnd(const CDateTime& end) const;
    // 新增 while the table shows.
    void AddItemToForecast();

    CDateTime m_forecastEnd = CDateTime::Invalid();
    bool m_showActual[2] = {false, false};
    bool m_forecastDetails = false;
    bool m_forecastShown = false;
    QList<HomeBudgetItem> m_homeItems;
    QPointer<CListWnd> m_list;
    int m_layoutView = 0;
    QFont m_font;
    ListCellStyle m_marked;
    std::unique_ptr<BudgetCommands> m_commands;
};
