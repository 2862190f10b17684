/*
 * Turns a festival or birthday rule into a packed date number for the year in m_nYear, and looks
 * up the entries in m_days by day. GetFestivalDate hands a rule to solarDate or lunarDate; both
 * pack the result with dateNumber, and 0 stands for no date. HasFestival and GetFestivalText
 * compare only the month and day digits, so the list has to be filled for the year being shown.
 * The digits above them hold the reference year, from which the text counts years.
 */
#include "CalFesta.h"

#include "CalendarMath.h"
#include "foundation/text/ConstTexts.h"
#include "LunarCalendar.h"

#include <algorithm>

namespace {
int dateNumber(int referenceYear, int month, int day)
{
    return (referenceYear * 100 + month) * 100 + day;
}

unsigned kindOf(int type)
{
    switch (type) {
    case FestaTypeFestival: return FestaKindFestival;
    case FestaTypeBirthday: return FestaKindBirthday;
    case FestaTypeContactBirthday: return FestaKindContactBirthday;
    case FestaTypeAnniversary: return FestaKindAnniversary;
    // An unknown type has no bits, so GetFestivalText drops such an entry whatever kinds are asked
    // for.
    default: return 0;
    }
}

QString withCount(const QString& format, int count)
{
    return QString(format).replace(QLatin1String("%d"), QString::number(count));
}
} // namespace

int CCalFesta::GetFestivalDate(bool solar, int referenceYear, int month, int day, int weekdayRule,
                               int& second) const
{
    second = 0;
    if (referenceYear < 0)
        return 0;
    return solar ? solarDate(referenceYear, month, day, weekdayRule)
                 : lunarDate(referenceYear, month, day, second);
}

int CCalFesta::solarDate(int referenceYear, int month, int day, int weekdayRule) const
{
    if (month < 1 || month > 12)
        return 0;
    // Lengths of the year being built, so a 29 February shows on the 28th in common years.
    const int year = m_nYear > 0 ? m_nYear : (referenceYear > 0 ? referenceYear : 2000);
    const int length = GetDaysInMonth(year, month);
    if (day > 0)
        return dateNumber(referenceYear, month, std::min(day, length));

    const int n = weekdayRule / 10;
    const int weekday = weekdayRule % 10;
    if (m_nYear < 1 || n < 1 || n > 6 || weekday < 1 || weekday > 7)
        return 0;
    const int sundayFirst = GetDayOfWeek(m_nYear, month, 1);
    const int first = sundayFirst == 0 ? 7 : sundayFirst;
    // first is the weekday of day 1, with Monday as 1. If day 1 is a Wednesday (3), the second
    // Friday (weekday 5, n 2) is 2 + 14 - 6 = day 10.
    int candidate = (weekday - first + 7) % 7 + 7 * n - 6;
    if (candidate > length) {
        if (n != 6)
            return 0;
        // For n 6 the candidate is 36 to 42, past the end of any month, and steps back by whole
        // weeks to the last match: 36 becomes 29 in a 31-day month and 22 in a 28-day one.
        candidate = candidate - 7 - 7 * ((candidate - length - 1) / 7);
    }
    return dateNumber(referenceYear, month, candidate);
}

int CCalFesta::lunarDate(int referenceYear, int month, int day, int& second) const
{
    const int year = m_nYear;
    // A date of the lunar year before carries the next reference year, if there is one.
    const int nextReference = referenceYear > 0 ? referenceYear + 1 : 0;
    // A leap month (-L) falls on the regular month L in a year without that leap month.
    auto monthIn = [month](int lunarYear) { return month < 0 && GetLunarLeapMonth(lunarYear) != -month ? -month : month; };
    int y = 0, m = 0, d = 0;
    int earlierY = 0, earlierM = 0, earlierD = 0;
    // The lunar year begins some weeks into the Gregorian one, so a date late in lunar year - 1
    // can fall in m_nYear as well.
    const bool earlier =
        LunarToSolar(year - 1, monthIn(year - 1), day, earlierY, earlierM, earlierD) && earlierY == year;
    if (LunarToSolar(year, monthIn(year), day, y, m, d) && y <= year) {
        // With reference year 1990 this date carries 1991, so in 2024 the count is 33, the same as
        // 2023 - 1990.
        if (earlier)
            second = dateNumber(nextReference, earlierM, earlierD);
        return dateNumber(referenceYear, m, d);
    }
    return earlier ? dateNumber(nextReference, earlierM, earlierD) : 0;
}

bool CCalFesta::HasFestival(int /*year*/, int month, int day) const
{
    const int key = month * 100 + day;
    return std::any_of(m_days.begin(), m_days.end(), [key](const FestaDay& entry) { return entry.nDate % 10000 == key; });
}

QString CCalFesta::GetFestivalText(int year, int month, int day, unsigned kinds) const
{
    QString text;
    const int key = month * 100 + day;
    for (const FestaDay& entry : m_days) {
        if (entry.nDate % 10000 != key)
            continue;
        const int reference = entry.nDate / 10000;
        // A birthday or anniversary does not show before its reference year; a reference of 0
        // passes.
        if (entry.nType != FestaTypeFestival && reference > year)
            continue;
        if ((kindOf(entry.nType) & kinds) == 0)
            continue;
        if (!text.isEmpty())
            text += QStringLiteral("，");
        text += entry.strName;
        // Without a reference year there is nothing to count.
        if (entry.nType != FestaTypeFestival && reference > 0 && reference < year) {
            const QString& format = entry.nType == FestaTypeAnniversary ? ConstText::FestivalAnniversary
                                                                        : ConstText::FestivalAge;
            text += withCount(format, year - reference);
        }
    }
    return text;
}
