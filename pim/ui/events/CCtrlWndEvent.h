#pragma once
// The event reminders' panel: every event the user may see (33100) or a search result
// (33101) in one list of text, date rule, lead time and state; adding, changing and
// deleting events through the event dialog, the search, sorting, printing and export.
#include "pim/EventSearch.h"
#include "pim/ui/CPimCtrlWnd.h"

#include "controls/lists/CListWnd.h"

#include <optional>

class CCtrlWndEvent : public CPimCtrlWnd
{
    Q_OBJECT

public:
    enum View { ListView = 33100, SearchView = 33101 };
    enum Command { FindCommand = 709, SortCommand = 744, PrintCommand = 745, ExportCommand = 769 };
    // The list's stored layout and its context menu.
    static constexpr int LayoutTable = 33100;
    static constexpr int MenuId = 33100;
    enum Column { TextColumn, DateColumn, LeadColumn, StateColumn };
    static constexpr int EventGoneText = 38014;

    CCtrlWndEvent();
    ~CCtrlWndEvent() override;

    bool OpenView(int command, bool historyNavigation) override;
    void GetCaption(CaptionInfo* out) override;
    QString GetCommandTitle(int id) const override;
    void SaveState(HistoryEntry* entry) override;
    void GetColors(COLORREF* back, COLORREF* header) const override;
    void SetColors(COLORREF back, COLORREF header, bool redraw) override;
    void SetScrollBarColor(COLORREF colour) override;
    QFont ApplyFont(const QFont& font) override;
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    QString GetPrintTitle() const;
    QString GetPrintSubHeader() const;
    int GetPrintColumns(std::vector<PrintColumn>* columns) override;
    void PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                      std::vector<PrintColumn>* columns) override;
    void PrintSubHeader(PrintSurface* dc, TwipRect* area, int page, bool draw) override;
    CListWnd* ExportedList() const override { return m_list.data(); }
    QString ExportTitle() const override { return GetPrintTitle(); }

    // Fills the list from the statement's rows that pass the text and state conditions;
    // returns the number of rows.
    int LoadEvents(const SqlStatement& statement, const QString& storedText, int stateFilter);
    // Shows a search's rows as view 33101, a step of the frame's history.
    void ShowSearchResult(const EventSearch& search);
    const EventSearch& CurrentSearch() const { return m_search; }

    // The operations behind the commands, for the frame and tests.
    bool AddEvent();
    // Writes a new event and shows its row; false when it was not written.
    bool InsertEvent(const EventRecord& event);
    bool EditEvent(int row);
    void DeleteEvents(const QList<int>& rows);
    bool Find();
    CListWnd* List() const { return m_list.data(); }

private:
    void createList();
    void fillRow(int row, int eventNo, const EventRecord& event, const CDateTime& now);
    void showRow(int eventNo);

    QPointer<CListWnd> m_list; // a child of the frame's data area
    EventSearch m_search;
    std::optional<EventSearch> m_pendingSearch; // the search just made, until its view opens
    QFont m_font; // the list keeps a pointer to it
};
