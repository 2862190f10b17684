/*
 * Takes a date either in a masked Gregorian edit or in three lunar lists, and converts between the
 * two. m_solar says which one is shown, and GetDate reads that one but gives a Gregorian date in
 * both modes. The lunar year decides the months and the month decides the days, so a change runs
 * down from fillMonths to fillDays. m_filling is true while code rebuilds the lists, which keeps
 * the selection handlers from starting another rebuild.
 */
#include "AddressDateField.h"

#include "controls/fields/CComboEx.h"
#include "controls/dates/CDateEdit.h"
#include "controls/dates/CDateEditEx.h"
#include "foundation/calendar/LunarCalendar.h"
#include "foundation/calendar/LunarNames.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QScopedValueRollback>

namespace {
// The zeros line up with the hyphens of EmptyText, which GetDate also takes as the sign that no
// date was entered.
const QString EmptyMask = QStringLiteral("1111011011");
const QString EmptyText = QStringLiteral("0000-00-00");

// Adding 100 keeps the value positive and leaves 0 free for no choice: month 4 becomes 104 and
// leap month 4, held as -4, becomes 96. Readers subtract 100 again.
quint32 monthData(int month)
{
    return quint32(month + 100); // leap months are negative
}
} // namespace

AddressDateField::AddressDateField(QWidget* parent)
    : QWidget(parent),
      m_solarEdit(new CDateEditEx(this)),
      m_lunar(new QWidget(this)),
      m_year(new CComboEx(m_lunar)),
      m_month(new CComboEx(m_lunar)),
      m_day(new CComboEx(m_lunar))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_solarEdit);
    layout->addWidget(m_lunar);
    auto* lunarLayout = new QHBoxLayout(m_lunar);
    lunarLayout->setContentsMargins(0, 0, 0, 0);
    lunarLayout->setSpacing(2);
    lunarLayout->addWidget(m_year, 5);
    lunarLayout->addWidget(m_month, 4);
    lunarLayout->addWidget(m_day, 4);
    m_year->setObjectName(QStringLiteral("LunarYear"));
    m_month->setObjectName(QStringLiteral("LunarMonth"));
    m_day->setObjectName(QStringLiteral("LunarDay"));

    m_year->AddItem(QStringLiteral("无"), 0);
    for (int y = FirstLunarYear; y <= LastLunarYear; ++y)
        m_year->AddItem(QStringLiteral("%1年").arg(y), quint32(y));
    m_year->SetCurSel(0);
    // The user's choice of year or month keeps the month and day where the new year or
    // month has them.
    auto refill = [this](bool months) {
        if (m_filling)
            return;
        quint32 year = 0, month = 0, day = 0;
        m_year->GetCurSelData(&year);
        m_month->GetCurSelData(&month);
        m_day->GetCurSelData(&day);
        // No month is chosen yet if the year was 无 until now, so month and day start at 1.
        const int keepMonth = month ? int(month) - 100 : 1;
        if (months)
            fillMonths(int(year), keepMonth, day ? int(day) : 1);
        else
            fillDays(int(year), keepMonth, day ? int(day) : 1);
    };
    connect(m_year, &CComboEx::selectionCommitted, this, [refill] { refill(true); });
    connect(m_month, &CComboEx::selectionCommitted, this, [refill] { refill(false); });
    m_solarEdit->SetMaskText(EmptyMask, EmptyText);
    setFocusProxy(m_solarEdit);
    showMode();
}

void AddressDateField::fillMonths(int year, int keepMonth, int keepDay)
{
    // The rollback restores the earlier value, not false, so the nested fillDays does not lift the
    // guard while this method is still running.
    const QScopedValueRollback<bool> filling(m_filling, true);
    m_month->ResetContent();
    m_day->ResetContent();
    if (year == 0)
        return;
    const int leap = GetLunarLeapMonth(year);
    for (int m = 1; m <= 12; ++m) {
        m_month->AddItem(GetLunarMonthName(m), monthData(m));
        if (m == leap)
            m_month->AddItem(GetLunarMonthName(-m), monthData(-m));
    }
    m_month->SelectByDataOr(monthData(keepMonth), 0);
    quint32 month = 0;
    // The year may lack the kept leap month, so the month actually selected is read back before
    // its days are filled.
    m_month->GetCurSelData(&month);
    fillDays(year, int(month) - 100, keepDay);
}

void AddressDateField::fillDays(int year, int month, int keepDay)
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    m_day->ResetContent();
    const int days = GetLunarMonthDays(year, month);
    for (int d = 1; d <= days; ++d)
        m_day->AddItem(GetLunarDayName(d), quint32(d));
    // Day 30 kept into a 29-day month becomes 29, at index 28. Without days the call is skipped,
    // since std::clamp is undefined when the upper bound is below the lower.
    if (days > 0)
        m_day->SetCurSel(std::clamp(keepDay, 1, days) - 1);
}

LunarDate AddressDateField::ChosenLunarDate() const
{
    quint32 year = 0, month = 0, day = 0;
    if (!m_year->GetCurSelData(&year) || year == 0 || !m_month->GetCurSelData(&month) || !m_day->GetCurSelData(&day))
        return {};
    return {int(year), int(month) - 100, int(day)};
}

void AddressDateField::ChooseLunarDate(const LunarDate& date)
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    if (date.year < FirstLunarYear || date.year > LastLunarYear) {
        m_year->SetCurSel(0);
        fillMonths(0, 1, 1);
        return;
    }
    m_year->SelectByData(quint32(date.year));
    fillMonths(date.year, date.month, date.day);
}

void AddressDateField::showMode()
{
    m_solarEdit->setVisible(m_solar);
    m_lunar->setVisible(!m_solar);
    setFocusProxy(FocusTarget());
}

QWidget* AddressDateField::FocusTarget() const
{
    return m_solar ? static_cast<QWidget*>(m_solarEdit->Edit()) : m_year;
}

// A null result means the focus has no further stop in here: forward from the day, back from the
// year, or in Gregorian mode.
QWidget* AddressDateField::NextInside(const QWidget* focus, bool back) const
{
    if (m_solar)
        return nullptr;
    const QList<CComboEx*> order{m_year, m_month, m_day};
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (focus != order[i] && !order[i]->isAncestorOf(focus))
            continue;
        const qsizetype next = back ? i - 1 : i + 1;
        return next >= 0 && next < order.size() ? order[next] : nullptr;
    }
    return nullptr;
}

QWidget* AddressDateField::LastFocusTarget() const
{
    return m_solar ? FocusTarget() : m_day;
}

// Returns false and changes nothing if the date entered has no lunar counterpart. An unreadable
// entry does not stop the switch, but it is not carried over.
bool AddressDateField::SetSolar(bool solar)
{
    if (solar == m_solar)
        return true;
    QDate date;
    // Must be read before m_solar changes, because GetDate reads the calendar that m_solar names.
    const bool typed = GetDate(&date);
    if (!solar && typed && date.isValid() && !SolarToLunarDate(CDateTime::FromQDate(date)))
        return false;
    m_solar = solar;
    if (typed)
        SetDate(date, solar);
    showMode();
    return true;
}

void AddressDateField::SetDate(const QDate& date, bool solar)
{
    m_solar = solar;
    if (!date.isValid()) {
        m_solarEdit->SetMaskText(EmptyMask, EmptyText);
        ChooseLunarDate({});
    } else if (solar) {
        m_solarEdit->SetDate(CDateTime::FromQDate(date));
    } else {
        const std::optional<LunarDate> lunar = SolarToLunarDate(CDateTime::FromQDate(date));
        if (lunar) {
            ChooseLunarDate(*lunar);
        } else { // outside the lunar table: shown as the Gregorian day it is
            m_solar = true;
            m_solarEdit->SetDate(CDateTime::FromQDate(date));
        }
    }
    showMode();
}

// True with an invalid date in out means the field is empty; false means the entry cannot be used.
// Callers have to tell the two apart by the return value.
bool AddressDateField::GetDate(QDate* out) const
{
    *out = QDate();
    if (!m_solar) {
        const LunarDate lunar = ChosenLunarDate();
        if (lunar.year == 0)
            return true;
        *out = LunarDateToSolar(lunar).ToQDate();
        return out->isValid();
    }
    const QString text = m_solarEdit->GetText();
    if (text == EmptyText)
        return true;
    // The typed digits as they stand: the edit would mend a month 13 or a day 31 silently.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch())
        return false;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The pattern checks only the shape, so 2023-02-30 gets this far and fails as a date.
    // 1899-12-31 is a real day but falls below the year limit.
    if (!date.isValid() || date.year() < 1900)
        return false;
    *out = date;
    return true;
}

// An invalid date empties both calendars, whichever was shown, and the field returns to Gregorian
// entry.
void AddressDateField::Clear()
{
    SetDate(QDate(), true);
}
