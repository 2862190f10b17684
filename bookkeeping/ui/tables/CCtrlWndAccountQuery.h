#pragma once
// The tables panel: the detail table ("明细表") of one item and the balance table ("余额表") of
// all items of one type, each over a range of months, for the eight item types (views 32930
// to 32937 and 32940 to 32947).
#include "CBalanceEasyWnd.h"

#include "bookkeeping/ItemEntry.h"
#include "controls/lists/CListWnd.h"
#include "shell/CCkCtrlWnd.h"

#include <QFont>
#include <QList>
#include <QPointer>

class CCtrlWndAccountQuery : public CCkCtrlWnd
{
    Q_OBJECT
public:
    // Commands of the tables' menus.
    enum Command {
        FirstItem = 705,
        PreviousItem = 706,
        NextItem = 707,
        LastItem = 708,
        Find = 709,
        Details = 715,
        ChangeScope = 1185,
    };
    // The pane message of the item links: show that item's detail table.
    static constexpr unsigned ShowItemDetailMessage = 0x400 + 180;
    static constexpr int ContentId = 100;
    static constexpr int ItemLinksPosition = 2;

    CCtrlWndAccountQuery();
    ~CCtrlWndAccountQuery() override;

    // The frame's open routine; a history step (or a link's step) brings its item and range.
    bool OpenView(int command, bool historyNavigation) override;
    // Shows a view; the current view again only with force or after a requested item.
    bool SetView(int view, bool force);

    void GetCaption(CaptionInfo* out) override;
    void SaveState(HistoryEntry* entry) override;
    int GetPrintColumns(std::vector<PrintColumn>* columns) override;
    void SetScrollBarColor(COLORREF colour) override;
    void GetColors(COLORREF* back, COLORREF* header) const override;
    void SetColors(COLORREF back, COLORREF header, bool redraw) override;
    QString GetCommandTitle(int view) const override;
    void FillExportColumns(CExcelWrapper* sheet, CListWnd* list) override;
    void PrintSubHeader(PrintSurface* dc, TwipRect* area, int page, bool draw) override;
    void PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                      std::vector<PrintColumn>* columns) override;
    QFont ApplyFont(const QFont& font) override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;
    CListWnd* ExportedList() const override { return CurrentTable(); }

    // The table of the view: the list for detail views and 32940, 32941, else the balance window.
    void CreateTable(int view);
    CListWnd* CurrentTable() const;
    CListWnd* List() const { return m_list.data(); }
    CBalanceEasyWnd* BalanceWnd() const { return m_balanceWnd.data(); }

    void ShowNeighbourItem(int view, int step);
    void LoadDetailTable(const QString& itemNo, int startKey, int endKey);
    void BuildBalanceTable(int view);
    // The caption link "(更改)": the month range (detail views) or item and range (balance).
    void OnChangeScope();
    // Command 709: item and range (detail views, CSelectDetailScope) or range (balance views).
    void OnFind();
    // Command 715 and a double click: an entry row's voucher, a balance row's detail table.
    void OnDetails();
    // Opens the item's detail table over the range now shown, as a new history step.
    void OnShowItemDetail(const QString& itemNo);

    int StartKey() const { return m_startKey; }
    int EndKey() const { return m_endKey; }
    const QString& ItemNo() const { return m_itemNo; }
    int PreviousView() const { return m_previousView; }

protected:
    void OnPaneMessage(const PaneItemMessage& message) override;

private:
    void loadView(int view, bool historyNavigation);
    void setDetailColumns(int view);
    void setBalanceColumns(int view);
    void fillPane(int view);
    void markItemLink();
    // Opens the view with an item and range as a history step of its own.
    void openStep(int view, const QString& itemNo, int startKey, int endKey);
    QString rangeText(const char* format) const;
    void saveLayout();

    int m_startKey = 0;
    int m_endKey = 0;
    QString m_itemNo;
    int m_pendingStart = 0;
    int m_pendingEnd = 0;
    QString m_pendingItemNo;
    int m_previousView = 0;
    bool m_viewPending = false;
    int m_layoutView = 0; // the view whose layout the table shows
    QPointer<CListWnd> m_list;
    QPointer<CBalanceEasyWnd> m_balanceWnd;
    QFont m_font; // the tables keep a pointer to it
    bool m_fontSet = false;
};

class ModuleRegistry;
// The panel of the views 32930 to 32947 and the tables' context menus.
void RegisterTablesPanel(ModuleRegistry& registry);
