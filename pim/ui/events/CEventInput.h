#pragma once
// "事件提醒": enters a new event (mode 0), changes one (1) or shows one (2). A single event
// takes a Gregorian date from the date field or a lunar year, month (leap months included)
// and day from the lists; a repeating event takes its year, month and day or weekday from
// the lists with their "every" entries. "保存新增" hands the event to the owner and stays open.
#include "pim/EventChoiceLists.h"
#include "pim/EventRecord.h"
#include "pim/ui/PimSession.h"

#include "controls/dialogs/OwnDialog.h"

#include <functional>

class CButtonST;
class CComboEx;
class CDateEdit;
class CDateEditEx;
class CImageEdit;
class QCheckBox;
class QLabel;
class QRadioButton;

class CEventInput : public COwnDialog
{
    Q_OBJECT

public:
    enum Mode { NewEvent = 0, ChangeEvent = 1, ShowEvent = 2 };
    enum Id {
        SingleId = 1245, RepeatingId = 1246, CalendarId = 1097, SolarDateId = 1171, YearId = 1094, MonthId = 1095,
        DayId = 1096, HaveTimeId = 1068, TimeId = 1149, LeadId = 1100, TextId = 1180, SaveAndNewId = 787,
    };
    static constexpr int TextLimit = 512;

    CEventInput(int mode, const PimSession& session, QWidget* parent = nullptr);

    // The event to change or show (modes 1 and 2), set before the dialog runs.
    int eventNo = 0;
    // After IDOK, or inside the save-and-add handler: the event as entered.
    const EventRecord& record() const { return m_record; }
    // Mode 0: writes the new event, at "保存新增" and at "保存退出" before the dialog closes;
    // false when it was not written (the dialog keeps it).
    std::function<bool(const EventRecord&)> saveAndAdd;
    // Mode 1: writes the changed event before OK closes; false keeps the dialog and the input.
    std::function<bool(const EventRecord&)> saveChange;

    // Modes 1 and 2: an event that is gone (deleted meanwhile) is refused with a message,
    // before the dialog opens or at OK; the dialog ends with IDCANCEL and RecordGone() tells it.
    int DoModal() override;
    bool RecordGone() const { return m_recordGone; }

    // Whether the loaded event belongs to another user who does not let others change it.
    bool IsReadOnly() const { return m_readOnly; }
    // The input as a record; false after message 611 when there is no text.
    bool Collect();

    CComboEx* YearList() const { return m_year; }
    CComboEx* MonthList() const { return m_month; }
    CComboEx* DayList() const { return m_day; }
    CComboEx* LeadList() const { return m_lead; }
    CComboEx* CalendarList() const { return m_calendar; }
    CDateEditEx* SolarDate() const { return m_solarDate; }
    CDateEdit* TimeEdit() const { return m_time; }
    QCheckBox* HaveTimeBox() const { return m_haveTime; }
    QRadioButton* SingleRadio() const { return m_single; }
    QRadioButton* RepeatingRadio() const { return m_repeating; }
    CImageEdit* TextEdit() const { return m_text; }
    CButtonST* OkButton() const { return m_ok; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    bool isSolar() const;
    bool isRepeating() const;
    DateListKind listKind() const;
    int chosen(CComboEx* combo, int fallback) const;
    void fillYears(int wanted);
    void fillMonths(int wanted);
    void fillDays(int wanted);
    void fillLeads(int wanted);
    // Shows the date field or the lists the kind of event and the calendar need.
    void showDateFields();
    void onSaveAndNew();
    bool loadEvent();
    void setInputsEnabled(bool enabled);
    // The event can no longer be read: said once, and remembered.
    bool goneNow();

    bool m_recordGone = false;

    int m_mode;
    PimSession m_session;
    CDateTime m_now;
    EventRecord m_record;
    bool m_readOnly = false;
    bool m_filling = false;
    int m_listsKind = -1; // what the lists were filled for: 0 single, 1 repeating, -1 nothing
    int m_startYear;

    QRadioButton* m_single;
    QRadioButton* m_repeating;
    QLabel* m_calendarLabel;
    CComboEx* m_calendar;
    QLabel* m_dateLabel;
    CDateEditEx* m_solarDate;
    CComboEx* m_year;
    CComboEx* m_month;
    CComboEx* m_day;
    QCheckBox* m_haveTime;
    CDateEdit* m_time;
    QLabel* m_leadLabel;
    CComboEx* m_lead;
    QLabel* m_textLabel;
    CImageEdit* m_text;
    CButtonST* m_saveAndNew;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
