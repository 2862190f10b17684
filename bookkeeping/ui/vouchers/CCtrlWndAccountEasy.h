#pragma once
// The ledger panel: the entry views 32900-32908 and the search result 32999 in one list. The
// rows come from a LedgerModel over the loaded range; the list only shows them. The range
// (this month, the last three months, this year, or months the user chose) survives view
// changes and is kept in the history steps.
#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/ItemEntry.h"
#include "bookkeeping/LedgerModel.h"
#include "bookkeeping/LedgerRange.h"

#include "controls/lists/CListWnd.h"
#include "foundation/ColorRef.h"
#include "shell/CCkCtrlWnd.h"

#include <QPointer>
#include <optional>

class InitialPropertyCommands;
class LedgerCommands;

class CCtrlWndAccountEasy : public CCkCtrlWnd
{
    Q_OBJECT
    // Adds, changes, deletes and audits entries on the model, the range and the list.
    friend class LedgerCommands;

public:
    static constexpr int ContentId = 100;
    // The task pane's range choices send it with the kind (1 to 4) as their value.
    static constexpr unsigned RangeMessage = 0x400 + 173;
    // The caption link "(更改)": the range chosen with the range dialog.
    static constexpr int ChangeRangeCommand = 1185;
    static constexpr int PlanListCommand = 771; // the plans of the ledger's view
    static constexpr int CardListCommand = 779;
    // Sent when the scheduled bookkeeping is done: its bookings may have renumbered vouchers.
    static constexpr int BookChangedCommand = 1199;
    // Top-level groups of the task pane; the related detail tables go at RelatedTablesPosition.
    static constexpr int ViewsPosition = 0;
    static constexpr int RangePosition = 1;
    static constexpr int RelatedTablesPosition = 3;
    static constexpr int ViewIcon = 221;
    static constexpr COLORREF StatisticsColor = RGB(200, 255, 180);
    static constexpr COLORREF GeneratedColor = RGB(215, 230, 250);

    CCtrlWndAccountEasy();
    ~CCtrlWndAccountEasy() override;

    // ---- Views ----
    bool OpenView(int command, bool historyNavigation) override;
    // Shows a view; false when it is shown already and force is false, or when it is none of
    // the panel's.
    bool SetView(int command, bool force);
    int CurrentView() const { return m_view; }
    int PreviousView() const { return m_previousView; }
    // The entry view the search view was opened from; 0 outside the search view.
    int SearchOrigin() const { return m_searchOrigin; }
    // The entry view whose rows the list shows: the search origin in the search view.
    int LedgerView() const { return m_view == AccountCommand::SearchResult ? m_searchOrigin : m_view; }
    bool IsSearchView() const { return m_view == AccountCommand::SearchResult; }
    int LedgerCommand() const override { return IsSearchView() ? m_searchOrigin : 0; }

    // ---- Loading ----
    // Rebuilds the model and the list of a view for the loaded range.
    void LoadLedger(int view);
    // The current view again, for the loaded range.
    void Reload() { LoadLedger(m_view); }
    const LedgerModel& Model() const { return m_model; }
    // The model's rows into the list, coloured by kind; statistics rows get no check box.
    static void ShowRows(CListWnd* list, const QList<LedgerRow>& rows);
    // Brings a list that shows `shown` to `rows`, touching only the rows that came, went or
    // changed.
    static void SyncRows(CListWnd* list, const QList<LedgerRow>& shown, const QList<LedgerRow>& rows);

    // ---- Search ----
    // Shows the search result of the criteria (their view, or else this one's entry view) as a
    // new step of the history; the step keeps the criteria, so going back repeats the search.
    void ShowSearch(const SearchCriteria& criteria);
    const SearchCriteria& Criteria() const { return m_criteria; }

    // ---- Range ----
    const LedgerRange& Range() const { return m_range; }
    // Sets the range (its kind included) without reloading.
    void SetRange(const LedgerRange& range) { m_range = range; }
    // The task pane's range choice: kinds 1 to 3 from today's month, 4 through the range
    // dialog (Cancel keeps the range and the pane's choice). Nothing when the kind is the
    // current one, unless it is 4. Reloads the view.
    void OnSelectScope(int kind);

    // ---- Rows ----
    CListWnd* List() const { return m_list.data(); }
    // A row's key as a number ("0" opening, below 300000 statistics, negative generated).
    int RowKey(int row) const;
    // Rows that carry a voucher: entry keys of at least 300001.
    static bool IsEntryKey(int key) { return key >= 300001; }
    int CurrentRow() const;
    int RightClickRow() const;
    QList<int> CheckedRows() const;

    // ---- The frame's panel interface ----
    void GetCaption(CaptionInfo* out) override;
    void SaveState(HistoryEntry* entry) override;
    int GetPrintColumns(std::vector<PrintColumn>* columns) override;
    void SetScrollBarColor(COLORREF colour) override;
    void GetColors(COLORREF* back, COLORREF* header) const override;
    void SetColors(COLORREF back, COLORREF header, bool redraw) override;
    QString GetCommandTitle(int command) const override;
    void PrintSubHeader(PrintSurface* dc, TwipRect* area, int page, bool draw) override;
    void PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                      std::vector<PrintColumn>* columns) override;
    QFont ApplyFont(const QFont& font) override;
    CListWnd* ExportedList() const override;
    QString ExportTitle() const override { return printTitle(); }
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;
    // Leaving the opening-property grid with unsaved rows asks first.
    bool CanExecuteCommand(int id) override;
    // The grid of the opening-property view.
    InitialPropertyCommands* InitialProperty() const { return m_initial; }

signals:
    // The list was rebuilt (a view shown, the range changed, a reload).
    void ledgerLoaded();

protected:
    void OnPaneMessage(const PaneItemMessage& message) override;

private:
    bool isLedgerCommand(int command) const;
    void prepareList();
    void setupColumns();
    void saveLayout();
    void buildViewsGroup();
    void buildRangeGroup();
    void checkRangeChoice();
    // The list, the pane and the caption for the rows the model holds now, without reading them again.
    void showLoadedLedger(int view);
    void showSearchInfo();
    QString printTitle() const;
    int todayMonth() const;

    int m_view = 0;
    int m_previousView = 0;
    int m_searchOrigin = 0;
    int m_layoutView = 0; // the view whose column layout the list shows
    SearchCriteria m_criteria; // of the search view
    std::optional<SearchCriteria> m_pendingSearch; // while the frame opens the search view
    LedgerRange m_range;
    LedgerModel m_model;
    QPointer<CListWnd> m_list;
    QFont m_font; // the list keeps a pointer to it
    LedgerCommands* m_commands; // child
    InitialPropertyCommands* m_initial; // child
};
