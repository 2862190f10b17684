#pragma once
// The festival list of one Gregorian year: turns festival and birthday rules into dates
// and answers which festivals a day holds. The personal-information calendar derives from
// it and fills the list from the festival rows and the address book's birthdays.
#include <QString>
#include <vector>

// Entry types.
enum FestaType : int {
    FestaTypeContactBirthday = -1, // a birthday from the address book
    FestaTypeFestival = 0,         // a festival without a reference year
    FestaTypeBirthday = 1,         // a personal birthday
    FestaTypeAnniversary = 2,
};

// The kinds GetFestivalText can be asked for, combined as bits.
enum FestaKind : unsigned {
    FestaKindFestival = 0x1,
    FestaKindBirthday = 0x10,
    FestaKindContactBirthday = 0x20,
    FestaKindAnniversary = 0x100,
};

struct FestaDay
{
    int nType = FestaTypeFestival;
    // (reference year × 100 + month) × 100 + day, as GetFestivalDate returns it.
    int nDate = 0;
    QString strName;
};

class CCalFesta
{
public:
    CCalFesta() = default;
    virtual ~CCalFesta() = default;

    // The rule's date number in m_nYear, 0 when it has none there; `second` receives a
    // second date number of the year (a lunar date that falls twice in it) or 0.
    // A solar rule gives a day above 0 cut to the month's length in m_nYear (29 February
    // falls on the 28th in common years), or a weekday rule n × 10 + d (d 1 = Monday to
    // 7 = Sunday; n 1 to 5 for the n-th, 6 for the last of the month).
    // A lunar leap month (-L) falls on month L in a year without that leap month, and day 30
    // of a 29-day month on its 29th.
    // A lunar date of the lunar year before m_nYear carries the reference year plus one, so
    // that the year minus the reference year stays the age; without a reference year (0)
    // it stays 0.
    int GetFestivalDate(bool solar, int referenceYear, int month, int day, int weekdayRule, int& second) const;
    // Whether an entry falls on the month and day (its year is not compared).
    bool HasFestival(int year, int month, int day) const;
    // The names of the day's entries of the kinds asked for, joined by "，", each birthday
    // and anniversary with the count of years since its reference year when it has one.
    QString GetFestivalText(int year, int month, int day, unsigned kinds) const;

protected:
    int m_nYear = 0;
    std::vector<FestaDay> m_days;

private:
    int solarDate(int referenceYear, int month, int day, int weekdayRule) const;
    int lunarDate(int referenceYear, int month, int day, int& second) const;
};
