#include "AddressDateText.h"

#include "foundation/LunarCalendar.h"
#include "foundation/LunarNames.h"

QString FormatLunarDate(const LunarDate& date)
{
    return GetYearText(date.year, 1) + GetLunarMonthName(date.month) + GetLunarDayName(date.day);
}

QString FormatAddressDate(const CDateTime& date, bool solar)
{
    if (!date.IsValid())
        return QString();
    if (!solar) {
        if (const std::optional<LunarDate> lunar = SolarToLunarDate(date))
            return FormatLunarDate(*lunar);
    }
    // A day outside the lunar table shows as the Gregorian day it is.
    return date.Format(QStringLiteral("%Y-%m-%d"));
}
