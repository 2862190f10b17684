#pragma once
// The calendar's panel: the perpetual calendar's month (33000) with notes on the month's
// festivals in the task pane, and the list of festivals, birthdays and anniversaries (33001).
#include "pim/ui/CCalendarWnd.h"
#include "pim/ui/CPimCtrlWnd.h"
#include "pim/ui/FestivalNotes.h"

#include "controls/lists/CListWnd.h"

#include <QPointer>

class CCtrlWndCalendar : public CPimCtrlWnd
{
    Q_OBJECT

public:
    enum View { MonthView = 33000, ListView = 33001 };
    enum Command {
        PreviousYear = 732, NextYear = 733, PreviousMonth = 734, NextMonth = 735, FindCommand = 709,
        BackgroundCommand = 743, SortCommand = 744, CaptionLink = 1185,
    };
    // A note item of the pane sends this with the festival text.
    static constexpr unsigned NoteMessage = 0x400 + 178;
    static constexpr int NotesPosition = 2;

    CCtrlWndCalendar();
    ~CCtrlWndCalendar() override;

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
    int GetPrintColumns(std::vector<PrintColumn>* columns) override;
    void PrintContent(PrintSurface* dc, int fromPage, int toPage, const TwipRect& page,
                      std::vector<PrintColumn>* columns) override;
    CListWnd* ExportedList() const override;
    QString ExportTitle() const override { return QStringLiteral("节日、生日、纪念日列表"); }

    // Moves the month shown, kept within January 1901 to December 2050.
    void ShowMonth(int year, int month);
    int Year() const { return m_year; }
    int Month() const { return m_month; }
    CCalendarWnd* Calendar() const { return m_calendar.data(); }
    CListWnd* List() const { return m_list.data(); }
    FestivalNotes& Notes() { return m_notes; }

    bool AddFestival();
    bool EditFestival(int row);
    void DeleteFestivals(const QList<int>& rows);
    // The notes of the month's festival texts in the pane.
    void ShowMonthNotes(const QStringList& festivalTexts);
    void ShowKnowledge(const QString& title);

protected:
    void OnPaneMessage(const PaneItemMessage& message) override;

private:
    void showMonthView();
    void showListView();
    void loadList();
    void fillRow(int row, const struct FestivalRow& festival);
    void dropContent();
    void chooseMonth();

    QPointer<CCalendarWnd> m_calendar;
    QPointer<CListWnd> m_list;
    FestivalNotes m_notes;
    int m_year;
    int m_month;
    QFont m_font;
};
