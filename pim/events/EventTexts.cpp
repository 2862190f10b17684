/*
 * Puts an event's rule into the Chinese phrases the lists show. The date and lead phrases come
 * from the stored values alone, while validity is asked of the recurrence calculation for the
 * caller's `now`, so rows built with one moment agree with each other.
 */
#include "EventTexts.h"

#include "pim/EventChoiceLists.h"

#include "foundation/calendar/LunarNames.h"

QString EventDateText(const EventRecord& event)
{
    const bool lunar = !event.IsSolar;
    QString year;
    if (event.YYear == 0)
        year = QStringLiteral("每年");
    else
        year = lunar ? GetYearText(event.YYear, 1) : QStringLiteral("%1年").arg(event.YYear);
    QString month;
    if (event.MMonth == 0)
        month = QStringLiteral("每月");
    else
        month = lunar ? GetLunarMonthName(event.MMonth) : QStringLiteral("%1月").arg(event.MMonth);
    QString text = year + month;
    // Year 0 with month 0 says nothing beyond the day part, so it is dropped: day 0 then reads 每日,
    // not 每年每月每日.
    if (text == QStringLiteral("每年每月"))
        text.clear();
    // A weekday wins over DDay, which is then ignored.
    if (event.Week > 0) {
        if (!text.isEmpty())
            text += QStringLiteral("的");
        text += EventChoices::WeekdayText(event.Week);
    } else if (event.DDay == 0) {
        text += QStringLiteral("每日");
    } else {
        text += lunar ? GetLunarDayName(event.DDay) : QStringLiteral("%1日").arg(event.DDay);
    }
    if (event.HaveTime)
        text += event.PromptTime.Format(QStringLiteral("%H:%M:%S"));
    return text;
}

QString EventLeadText(int aheadOf)
{
    if (aheadOf <= 0)
        return QString();
    // The largest unit that divides evenly is used: 432000 gives 5天, 90000 gives 25小时, 5400 gives
    // 90分钟.
    if (aheadOf % 86400 == 0)
        return QStringLiteral("提前%1天").arg(aheadOf / 86400);
    if (aheadOf % 3600 == 0)
        return QStringLiteral("提前%1小时").arg(aheadOf / 3600);
    return QStringLiteral("提前%1分钟").arg(aheadOf / 60);
}

bool IsEventValid(const EventRecord& event, const CDateTime& now)
{
    CDateTime remind, occurrence;
    return GetNextEventOccurrence(now, event.Rule(), remind, occurrence);
}

QString EventStateText(const EventRecord& event, const CDateTime& now)
{
    return IsEventValid(event, now) ? QStringLiteral("有效") : QStringLiteral("过期");
}
