/*
 * Turns fixed rules into day entries through GetFestivalDate, so tests go through the real date
 * calculation with a list of their own. LoadPersonalDates fills m_days and sets m_nYear.
 */
#pragma once
// A festival list for the home page's tests: rules turned into dates of the year asked for,
// and a record of the years loaded.
#include "foundation/calendar/CalFesta.h"
#include "shell/PersonalDates.h"

#include <QList>

class FakePersonalDates : public PersonalDates, public CCalFesta
{
public:
    struct Rule
    {
        int type;
        bool solar;
        int referenceYear;
        int month;
        int day;
        QString name;
        int weekdayRule = 0;
    };

    explicit FakePersonalDates(QList<Rule> rules = {}) : m_rules(std::move(rules)) {}

    void LoadPersonalDates(int year, bool onlyIfYearChanged) override
    {
        // The skip also needs a non-empty m_days, so rules that gave no date are worked out and
        // recorded again on each call.
        if (onlyIfYearChanged && m_nYear == year && !m_days.empty())
            return;
        loadedYears.append(year);
        m_days.clear();
        m_nYear = year;
        for (const Rule& rule : m_rules) {
            int second = 0;
            const int date = GetFestivalDate(rule.solar, rule.referenceYear, rule.month, rule.day, rule.weekdayRule, second);
            // One rule may give two dates in a year, the other through `second`; values of 0 or
            // below add nothing.
            for (int d : {date, second}) {
                if (d > 0)
                    m_days.push_back({rule.type, d, rule.name});
            }
        }
    }
    int Year() const override { return m_nYear; }
    QString GetFestivalText(int year, int month, int day, unsigned kinds) const override
    {
        // Qualified, as a plain call would come back to this override.
        return CCalFesta::GetFestivalText(year, month, day, kinds);
    }

    QList<int> loadedYears;

private:
    QList<Rule> m_rules;
};
