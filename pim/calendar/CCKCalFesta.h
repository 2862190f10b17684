#pragma once
// The calendar's festival list of one year: the festival table's rows and the birthdays of
// the address book that the user may see.
#include "foundation/calendar/CalFesta.h"

class CCKCalFesta : public CCalFesta
{
public:
    // Every kind: what the calendar shows.
    static constexpr unsigned AllKinds = FestaKindFestival | FestaKindBirthday | FestaKindContactBirthday
                                         | FestaKindAnniversary;

    // Fills the list for the Gregorian year; with onlyIfYearChanged nothing happens while the
    // list holds that year already. addressShareFilter restricts the address book to the
    // persons the user may see (empty: all).
    void LoadPersonalDates(int year, bool onlyIfYearChanged, const QString& addressShareFilter);
    int Year() const { return m_nYear; }
    const std::vector<FestaDay>& Days() const { return m_days; }

private:
    void add(int type, const QString& name, bool solar, int referenceYear, int month, int day, int week);
};
