/*
 * Looks up a solar term's day and name by the same term number; the day comes from the compiled
 * table, the name from a list kept in term order.
 */
#include "SolarTerms.h"

#include "LunarTables.h"

#include <array>

using namespace LunarTables;

int GetSolarTermDay(int year, int term)
{
    if (year < kFirstYear || year > kLastYear || term < 0 || term > 23)
        return -1;
    // Rows count from kFirstYear, so 2000 reads row 100; the check above keeps both indexes inside
    // the table.
    return kSolarTermDays[year - kFirstYear][term];
}

QString GetSolarTermName(int term)
{
    static const std::array<QString, 24> names = {
        QStringLiteral("小寒"), QStringLiteral("大寒"), QStringLiteral("立春"), QStringLiteral("雨水"),
        QStringLiteral("惊蛰"), QStringLiteral("春分"), QStringLiteral("清明"), QStringLiteral("谷雨"),
        QStringLiteral("立夏"), QStringLiteral("小满"), QStringLiteral("芒种"), QStringLiteral("夏至"),
        QStringLiteral("小暑"), QStringLiteral("大暑"), QStringLiteral("立秋"), QStringLiteral("处暑"),
        QStringLiteral("白露"), QStringLiteral("秋分"), QStringLiteral("寒露"), QStringLiteral("霜降"),
        QStringLiteral("立冬"), QStringLiteral("小雪"), QStringLiteral("大雪"), QStringLiteral("冬至")};
    if (term < 0 || term > 23)
        return {};
    return names[static_cast<size_t>(term)];
}
