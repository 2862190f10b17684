#include "AddressDateText.h"

#include "foundation/calendar/LunarCalendar.h"
#include "foundation/calendar/LunarNames.h"

QString FormatLunarDate(const LunarDate& date)
{
    return GetYearText(date.year, 1) + GetLunarMonthName(date.month) + GetLunarDayName(date.day);
}

QString FormatAddressDate(const QDate& date, bool solar)
{
    if (!date.isValid())
        return QString();
    LunarDate lunar;
    if (!solar && SolarToLunar(date.year(), date.month(), date.day(), lunar.year, lunar.month, lunar.day))
        return FormatLunarDate(lunar);
    // A day outside the lunar table shows as the Gregorian day it is.
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}
