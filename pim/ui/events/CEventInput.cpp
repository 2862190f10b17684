/*
 * Moves an event between an EventRecord and the dialog's fields. The constructor builds and wires
 * the controls, OnInitDialog gives them start values, and for an existing event loadEvent then
 * puts the stored values over these. On the way back Collect reads the fields into m_record, which
 * Store or the save-and-new button hands to the owner's handler. The year, month and day lists
 * depend on one another and are filled in that order, each from the choices before it. m_filling
 * is set while code changes these fields, so that the date handlers leave them alone.
 */
#include "CEventInput.h"

#include "pim/EventStore.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dates/CDateEdit.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/editor/CImageEdit.h"
#include "controls/fields/CComboEx.h"
#include "foundation/calendar/LunarCalendar.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace {
constexpr int kDialogWidth = 420;
constexpr int kDialogHeight = 330;

void name(QWidget* widget, int id)
{
    widget->setObjectName(QString::number(id));
}

// Today's date in the calendar of the event: Gregorian, or lunar (a leap month negative).
LunarDate todayIn(bool solar, const CDateTime& now)
{
    // When the conversion yields nothing the Gregorian numbers below are returned, so callers get
    // a date either way.
    if (!solar) {
        if (const std::optional<LunarDate> lunar = SolarToLunarDate(now))
            return *lunar;
    }
    return {now.GetYear(), now.GetMonth(), now.GetDay()};
}
} // namespace

// The clock is read once into m_now, so the lists and defaults of one dialog refer to the same day
// even past midnight. m_startYear is computed from m_now and relies on m_now being declared before
// it in the class.
CEventInput::CEventInput(int mode, const PimSession& session, QWidget* parent)
    : COwnDialog(parent),
      m_mode(mode),
      m_session(session),
      m_now(CDateTime::GetCurrentTime()),
      m_startYear(m_now.GetYear()),
      m_single(new QRadioButton(QStringLiteral("单次事件"), this)),
      m_repeating(new QRadioButton(QStringLiteral("重复发生的事件"), this)),
      m_calendarLabel(new QLabel(QStringLiteral("日历："), this)),
      m_calendar(new CComboEx(this)),
      m_dateLabel(new QLabel(QStringLiteral("日期："), this)),
      m_solarDate(new CDateEditEx(this)),
      m_year(new CComboEx(this)),
      m_month(new CComboEx(this)),
      m_day(new CComboEx(this)),
      m_haveTime(new QCheckBox(QStringLiteral("时间："), this)),
      m_time(new CDateEdit(this)),
      m_leadLabel(new QLabel(QStringLiteral("提前提醒："), this)),
      m_lead(new CComboEx(this)),
      m_textLabel(new QLabel(QStringLiteral("提醒文字："), this)),
      m_text(new CImageEdit(this)),
      m_saveAndNew(new CButtonST(QStringLiteral("保存新增(&A)"), this)),
      m_ok(new CButtonST(QStringLiteral("保存退出(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("204"));
    setWindowTitle(QStringLiteral("事件提醒"));
    name(m_single, SingleId);
    name(m_repeating, RepeatingId);
    name(m_calendar, CalendarId);
    name(m_solarDate, SolarDateId);
    name(m_year, YearId);
    name(m_month, MonthId);
    name(m_day, DayId);
    name(m_haveTime, HaveTimeId);
    name(m_time, TimeId);
    name(m_lead, LeadId);
    name(m_text, TextId);
    name(m_saveAndNew, SaveAndNewId);
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    for (CButtonST* button : {m_saveAndNew, m_ok, m_cancel})
        button->setAutoDefault(false);

    m_single->setGeometry(15, 12, 100, 24);
    m_repeating->setGeometry(120, 12, 130, 24);
    m_calendarLabel->setGeometry(262, 12, 45, 24);
    m_calendar->setGeometry(305, 12, 100, 24);
    m_dateLabel->setGeometry(15, 48, 50, 24);
    // The date field and the year list lie on the same spot; showDateFields shows one or the
    // other.
    m_solarDate->setGeometry(70, 48, 150, 24);
    m_year->setGeometry(70, 48, 125, 24);
    m_month->setGeometry(200, 48, 95, 24);
    m_day->setGeometry(300, 48, 105, 24);
    m_haveTime->setGeometry(15, 84, 60, 24);
    m_time->setGeometry(75, 84, 100, 24);
    m_leadLabel->setGeometry(205, 84, 75, 24);
    m_lead->setGeometry(280, 84, 125, 24);
    m_textLabel->setGeometry(15, 118, 100, 20);
    m_text->setGeometry(15, 140, 390, 130);
    m_saveAndNew->setGeometry(30, 285, 105, 30);
    m_ok->setGeometry(155, 285, 105, 30);
    m_cancel->setGeometry(280, 285, 105, 30);
    setFixedSize(kDialogWidth, kDialogHeight);

    // Shared by the two inputs that decide which date controls are needed. Code that sets them
    // under m_filling must call showDateFields itself afterwards.
    auto refresh = [this] {
        if (!m_filling)
            showDateFields();
    };
    // Choosing either radio button toggles m_single, so one connection covers both directions.
    connect(m_single, &QRadioButton::toggled, this, refresh);
    connect(m_calendar, &CComboEx::selectionCommitted, this, refresh);
    connect(m_year, &CComboEx::selectionCommitted, this, [this] {
        if (m_filling)
            return;
        // The old choice is read before the refill empties the list, which keeps the month where
        // the new year offers it. Months come before days because fillDays looks at the chosen
        // month.
        fillMonths(chosen(m_month, 0));
        fillDays(chosen(m_day, 0));
    });
    connect(m_month, &CComboEx::selectionCommitted, this, [this] {
        if (!m_filling)
            fillDays(chosen(m_day, 0));
    });
    // This handler does not ask m_filling, so it also runs when code changes the box. It puts the
    // lead time back to the default, hence a stored lead time has to be set after the box.
    connect(m_haveTime, &QCheckBox::toggled, this, [this](bool on) {
        m_time->setEnabled(on && !m_readOnly);
        fillLeads(EventChoices::DefaultLeadTime(on));
    });
    connect(m_saveAndNew, &CButtonST::clicked, this, &CEventInput::onSaveAndNew);
    connect(m_ok, &CButtonST::clicked, this, &CEventInput::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CEventInput::reject);
}

bool CEventInput::isSolar() const
{
    return m_calendar->GetCurSel() != 1;
}

bool CEventInput::isRepeating() const
{
    return m_repeating->isChecked();
}

DateListKind CEventInput::listKind() const
{
    return isRepeating() ? DateListKind::Repeating : DateListKind::Single;
}

// Item data is unsigned, but the casts bring negative values back: a leap fourth month, -4, is
// stored as 4294967292 and returned as -4. The fallback is returned when nothing is chosen.
int CEventInput::chosen(CComboEx* combo, int fallback) const
{
    quint32 data = 0;
    return combo->GetCurSelData(&data) ? int(data) : fallback;
}

namespace {
// Fills the list and chooses `wanted`, else `fallback`, else the entry at fallbackIndex.
void fill(CComboEx* combo, const QList<ChoiceEntry>& entries, int wanted, int fallback, int fallbackIndex)
{
    combo->ResetContent();
    int index = -1, second = -1;
    for (const ChoiceEntry& e : entries) {
        const int at = combo->AddItem(e.text, quint32(e.value));
        if (e.value == wanted)
            index = at;
        if (e.value == fallback)
            second = at;
    }
    // With entries valued 10, 20 and 30, wanted 99 and fallback 20, index is still -1 and second
    // is 1, so entry 1 is chosen. If neither value occurs, fallbackIndex is used, cut to the last
    // entry; an empty list gives -1.
    if (index < 0)
        index = second >= 0 ? second : std::min(fallbackIndex, combo->GetCount() - 1);
    combo->SetCurSel(index);
}
} // namespace

void CEventInput::fillYears(int wanted)
{
    // The rollback restores the earlier value instead of writing false, so a fill called inside
    // another guarded block does not lift that block's guard.
    const QScopedValueRollback<bool> filling(m_filling, true);
    const bool repeating = isRepeating();
    // On 20 January 2024 the lunar year is still 2023, so a lunar list starts at 2023 even though
    // m_startYear is 2024. An older event loaded earlier may have lowered m_startYear further.
    const LunarDate today = todayIn(isSolar(), m_now);
    // Until the Spring Festival the lunar year is the calendar year before: the list starts and
    // counts from the year of today in the event's calendar.
    fill(m_year, EventChoices::Years(isSolar(), listKind(), std::min(m_startYear, today.year), today.year), wanted,
         repeating ? -1 : today.year, repeating ? 1 : 0);
}

// Needs the year list filled first, since the months offered can depend on the chosen year. A
// single event whose wanted month is absent falls back to today's month, and then to the first
// entry; a repeating one falls back to value 0.
void CEventInput::fillMonths(int wanted)
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    const LunarDate today = todayIn(isSolar(), m_now);
    fill(m_month, EventChoices::Months(isSolar(), listKind(), chosen(m_year, 0)), wanted,
         isRepeating() ? 0 : today.month, 0);
}

// Call after fillYears and fillMonths, whose choices decide the days offered. For a single date
// the fallback is clamped to the list: wanted 30 with 29 days gives 29, and wanted 0 gives 1. This
// takes the day values to run from 1 to the list's size.
void CEventInput::fillDays(int wanted)
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    const bool single = !isRepeating();
    const QList<ChoiceEntry> days = EventChoices::Days(isSolar(), listKind(), chosen(m_year, 0), chosen(m_month, 0));
    // A single date keeps its day where the month is shorter (lunar 30 in a 29-day month).
    const int fallback = single ? std::min<int>(std::max(wanted, 1), int(days.size())) : 0;
    fill(m_day, days, wanted, fallback, 0);
}

// The entries differ with and without a time, so the check box must have its final state before
// this is called. An unknown lead time selects the first entry.
void CEventInput::fillLeads(int wanted)
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    fill(m_lead, EventChoices::LeadTimes(m_haveTime->isChecked()), wanted, -1, 0);
}

void CEventInput::showDateFields()
{
    const bool solarSingle = isSolar() && !isRepeating();
    m_solarDate->setVisible(solarSingle);
    for (CComboEx* list : {m_year, m_month, m_day})
        list->setVisible(!solarSingle);
    // The hidden lists and m_listsKind stay as they are, so going back to the same kind of event
    // finds the earlier choices.
    if (solarSingle)
        return;
    const int kind = isRepeating() ? 1 : 0;
    if (kind == m_listsKind) {
        // Another calendar: the same numbers where the lists still offer them.
        fillYears(chosen(m_year, -1));
        fillMonths(chosen(m_month, -1));
        fillDays(chosen(m_day, -1));
        return;
    }
    // First use, or a change between single and repeating: old choices are not carried over, and
    // the lists start from today. A repeating event starts with month value 0.
    m_listsKind = kind;
    const LunarDate today = todayIn(isSolar(), m_now);
    fillYears(today.year);
    fillMonths(kind == 1 ? 0 : today.month);
    fillDays(today.day);
}

void CEventInput::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_saveAndNew, 699, 0);
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    m_text->SetBkColor(ThemeBackColor());
    m_text->SetTextFont(QStringLiteral("宋体"), 14, 0, 0, false, false, false);
    m_text->SetBorderStyle(6);
    m_text->SetLimitText(TextLimit);

    {
        // Without the guard each of these settings could trigger showDateFields while the others
        // are not yet in place; it is called once below instead.
        const QScopedValueRollback<bool> filling(m_filling, true);
        m_solarDate->SetDate(m_now);
        // Seconds are dropped: 14:35:50 becomes the day's start plus 14 * 3600 + 35 * 60 = 52500
        // seconds, which is 14:35:00.
        m_time->SetTime(m_now.DatePart().AddSeconds(m_now.GetHour() * 3600 + m_now.GetMinute() * 60));
        m_calendar->AddItem(QStringLiteral("阳历(公历)"), 0);
        m_calendar->AddItem(QStringLiteral("阴历(农历)"), 1);
        m_calendar->SetCurSel(0);
        m_single->setChecked(true);
        m_haveTime->setChecked(false);
    }
    // Clearing a box that is already clear emits no toggled signal, so the time field and the lead
    // list get their start state here.
    m_time->setEnabled(false);
    fillLeads(EventChoices::DefaultLeadTime(false));
    showDateFields();

    if (m_mode != NewEvent) {
        loadEvent();
        m_saveAndNew->hide();
        m_ok->setText(QStringLiteral("确定(&O)"));
        // Without the save-and-new button the other two are moved: from x 155 and width 105, OK
        // goes to 85 and Cancel to 240, each 90 wide.
        const QRect ok = m_ok->geometry();
        m_ok->setGeometry(ok.x() - 70, ok.y(), 90, ok.height());
        m_cancel->setGeometry(ok.x() - 70 + ok.width() + 50, ok.y(), 90, ok.height());
        // Has to follow loadEvent, which enables OK for an event the user may change.
        if (m_mode == ShowEvent)
            m_ok->setEnabled(false);
    }
    BuildNavigationList();
    m_text->setFocus();
}

// Cancel is left out so the dialog can still be closed. OK is included, and Store refuses to run
// while it is disabled.
void CEventInput::setInputsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_single, m_repeating, m_calendar, m_solarDate, m_year, m_month,
                                                      m_day, m_haveTime, m_lead, m_ok})
        w->setEnabled(enabled);
    m_time->setEnabled(enabled && m_haveTime->isChecked());
    m_text->SetReadOnly(!enabled);
}

// Puts the stored event over the defaults set by OnInitDialog. If it can't be read under the
// user's share filter, the defaults stay and OK is disabled.
bool CEventInput::loadEvent()
{
    EventRecord event;
    int owner = 0;
    if (!EventStore::Load(eventNo, m_session.ShareFilter(PimSession::Events), &event, &owner)) {
        m_ok->setEnabled(false);
        return false;
    }
    // Set before the time box changes, because that box's handler reads m_readOnly.
    m_readOnly = !m_session.CanModify(owner, PimSession::Events);
    // Lets the year list reach back to the event: one from 2019 opened in 2024 starts the list at
    // 2019. A year of 0 or less is no calendar year and leaves the start alone.
    if (event.YYear > 0)
        m_startYear = std::min(event.YYear, m_now.GetYear());
    {
        const QScopedValueRollback<bool> filling(m_filling, true);
        m_calendar->SetCurSel(event.IsSolar ? 0 : 1);
        (event.IsSingle() ? m_single : m_repeating)->setChecked(true);
        m_haveTime->setChecked(event.HaveTime);
    }
    if (event.IsSingle() && event.IsSolar)
        m_solarDate->SetDate(CDateTime(event.YYear, event.MMonth, event.DDay));
    showDateFields();
    // showDateFields has filled the lists from today or from earlier choices, so the stored
    // numbers are set now, year first.
    if (!(event.IsSingle() && event.IsSolar)) {
        fillYears(event.YYear);
        fillMonths(event.MMonth);
        // Weekdays share the day list, numbered from FirstWeekdayValue: Week 3 becomes
        // FirstWeekdayValue + 2, and Collect turns that back into 3.
        fillDays(event.Week > 0 ? event.Week + EventChoices::FirstWeekdayValue - 1 : event.DDay);
    }
    if (event.HaveTime)
        m_time->SetTime(event.PromptTime);
    // Comes after the time box, whose handler would replace the stored lead time with the default.
    fillLeads(event.AheadOf);
    m_text->SetText(event.Content);
    setInputsEnabled(!m_readOnly);
    return true;
}

// Builds the event in a local record and assigns m_record only at the end, so a refused input
// leaves the previous record untouched.
bool CEventInput::Collect()
{
    if (m_text->GetText().isEmpty()) {
        OwnMessageBoxId(611, 552, MB_ICONINFORMATION, this);
        m_text->setFocus();
        return false;
    }
    EventRecord event;
    event.IsSolar = isSolar();
    if (!isRepeating() && event.IsSolar) {
        CDateTime date;
        if (!TakeDate(m_solarDate, &date))
            return false;
        event.YYear = date.GetYear();
        event.MMonth = date.GetMonth();
        event.DDay = date.GetDay();
    } else {
        event.YYear = chosen(m_year, 0);
        event.MMonth = chosen(m_month, 0);
        const int day = chosen(m_day, 0);
        // A list choice sets either Week or DDay; the other keeps the value a new EventRecord has.
        if (day >= EventChoices::FirstWeekdayValue)
            event.Week = day - EventChoices::FirstWeekdayValue + 1;
        else
            event.DDay = day;
    }
    event.HaveTime = m_haveTime->isChecked();
    event.AheadOf = chosen(m_lead, 0);
    event.PromptTime = m_time->GetTime(); // today at the time shown
    event.Content = m_text->GetText();
    m_record = event;
    return true;
}

int CEventInput::DoModal()
{
    if (m_mode != NewEvent && goneNow())
        return IDCANCEL;
    return COwnDialog::DoModal();
}

// Tells a deleted event from a write that failed for another reason. The message belongs to the
// parent window as long as the dialog itself is not visible.
bool CEventInput::goneNow()
{
    EventRecord event;
    int owner = 0;
    if (EventStore::Load(eventNo, QString(), &event, &owner))
        return false;
    m_recordGone = true;
    OwnMessageBoxId(38014, 552, MB_ICONINFORMATION, isVisible() ? this : parentWidget());
    return true;
}

// A false result keeps the dialog open with its input. Without a handler the write is skipped and
// the event is only available through record().
bool CEventInput::Store()
{
    if (!m_ok->isEnabled() || !Collect())
        return false;
    // Written before the dialog closes: a refused write keeps what was typed.
    if (m_mode == NewEvent)
        return !saveAndAdd || saveAndAdd(m_record);
    if (m_mode == ChangeEvent && saveChange && !saveChange(m_record)) {
        // If the event was deleted meanwhile, keeping the input is no use, so the dialog ends as
        // cancelled. After other failures it stays open for another try.
        if (goneNow())
            reject();
        return false;
    }
    return m_mode == ChangeEvent ? true : NoStore();
}

// Unlike Store, this does nothing without a handler. After a successful write only the text is
// cleared; date, time and lead time stay for the next event.
void CEventInput::onSaveAndNew()
{
    if (m_mode != NewEvent || !Collect())
        return;
    if (!saveAndAdd || !saveAndAdd(m_record))
        return; // the data layer has said why; the input stays
    m_text->SetText(QString());
    m_text->setFocus();
    OwnMessageBoxId(134, 0, MB_ICONINFORMATION, this);
}
