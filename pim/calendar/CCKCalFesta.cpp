/*
 * Builds the list of festival days for one year in two passes: the rows of the festival table,
 * then the birthdays from the address book. Both go through add, which has the rule turned into
 * dates and stores one entry for each date found.
 */
#include "CCKCalFesta.h"

#include "FestivalRow.h"
#include "foundation/calendar/LunarCalendar.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

void CCKCalFesta::LoadPersonalDates(int year, bool onlyIfYearChanged, const QString& addressShareFilter)
{
    // An empty list is filled again even for the same year.
    if (onlyIfYearChanged && !m_days.empty() && year == m_nYear)
        return;
    m_nYear = year;
    m_days.clear();
    for (const FestivalRow& row : FestivalTable::LoadAll())
        add(row.type, row.name, row.isSolar, row.year, row.month, row.day, row.week);

    SqlStatement query(LoadSqlText(285));
    if (!addressShareFilter.isEmpty())
        query.append(QStringLiteral(" AND %s"), {SqlArg::Raw(addressShareFilter)});
    query.append(QStringLiteral(" AND Birthday IS NOT NULL"));
    CDBPack rs;
    rs.Open(query);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const CDateTime birthday = rs.GetDate("Birthday");
        const QString name = rs.GetString("Name") + QStringLiteral("的生日");
        // The lunar year can differ from the Gregorian one: 10 January 2000 lies in lunar year
        // 1999.
        if (rs.GetBool("IsSolar")) {
            add(FestaTypeContactBirthday, name, true, birthday.GetYear(), birthday.GetMonth(), birthday.GetDay(), 0);
            continue;
        }
        // A lunar birthday is kept as the Gregorian day it fell on.
        if (const auto lunar = SolarToLunarDate(birthday))
            add(FestaTypeContactBirthday, name, false, lunar->year, lunar->month, lunar->day, 0);
    }
}

void CCKCalFesta::add(int type, const QString& name, bool solar, int referenceYear, int month, int day, int week)
{
    int second = 0;
    // A rule may give two dates; 0 means no date and adds nothing.
    if (const int date = GetFestivalDate(solar, referenceYear, month, day, week, second))
        m_days.push_back({type, date, name});
    if (second)
        m_days.push_back({type, second, name});
}
