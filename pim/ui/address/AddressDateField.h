#pragma once
// The date control of the record editor: a Gregorian date edit, or in lunar mode a choice
// of lunar year (1900 to 2050), month (with that year's leap month) and day (up to the
// month's 29 or 30). Either way the value is the Gregorian day.
#include "foundation/calendar/LunarDate.h"

#include <QDate>
#include <QWidget>

class CComboEx;
class CDateEditEx;

class AddressDateField : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FirstLunarYear = 1900;
    static constexpr int LastLunarYear = 2050;

    explicit AddressDateField(QWidget* parent = nullptr);

    bool IsSolar() const { return m_solar; }
    // Switches the shown calendar, converting what is shown; false (nothing changed) when the
    // day has no lunar date in the table.
    bool SetSolar(bool solar);
    // An invalid date shows no date.
    void SetDate(const QDate& date, bool solar);
    // False for a mistyped Gregorian date; no date gives an invalid QDate and true.
    bool GetDate(QDate* out) const;
    void Clear();

    CDateEditEx* SolarEdit() const { return m_solarEdit; }
    CComboEx* YearCombo() const { return m_year; }
    CComboEx* MonthCombo() const { return m_month; }
    CComboEx* DayCombo() const { return m_day; }
    // The lunar date chosen; year 0 for none.
    LunarDate ChosenLunarDate() const;
    void ChooseLunarDate(const LunarDate& date);
    // The widget that takes the focus in the present mode.
    QWidget* FocusTarget() const;
    // In the lunar mode the year, month and day lists are reached in turn: the list after (or
    // before) the one holding `focus`; null when the key leaves the field.
    QWidget* NextInside(const QWidget* focus, bool back) const;
    // Where the focus enters the field coming back from behind: the day list in the lunar mode.
    QWidget* LastFocusTarget() const;

private:
    void fillMonths(int year, int keepMonth, int keepDay);
    void fillDays(int year, int month, int keepDay);
    void showMode();

    bool m_solar = true;
    bool m_filling = false;
    CDateEditEx* m_solarEdit;
    QWidget* m_lunar;
    CComboEx* m_year;
    CComboEx* m_month;
    CComboEx* m_day;
};
