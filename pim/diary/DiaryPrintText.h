#pragma once
// The texts above a printed or exported diary page.
#include "foundation/calendar/DateTime.h"

#include <QString>

class DiaryPrintText
{
public:
    // "日", "一" ... "六" for Sunday to Saturday; empty for an invalid date.
    static QString WeekdayName(const CDateTime& date);
    // "2012年05月20日（星期日）"
    static QString Title(const CDateTime& date);
    // "作者：%s    类别：%s"
    static QString SubHeader(const QString& author, const QString& category);
};
