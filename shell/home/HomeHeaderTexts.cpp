/*
 * Builds strings and sizes only; placing them is left to the callers. FormatTodayLine starts with
 * exactly TodayLinePrefix followed by TodayDateText, which lets HomeHeader::Layout find the date
 * inside the wrapped line. ComposeReminderText walks the coming days over a PersonalDates list
 * that it reloads when the year changes.
 */
#include "HomeHeaderTexts.h"

#include "foundation/calendar/CalendarMath.h"
#include "foundation/calendar/LunarCalendar.h"
#include "foundation/calendar/LunarNames.h"
#include "shell/PersonalDates.h"

namespace {
constexpr int kPictureLimit = 200;
constexpr const char16_t* kWeekdays[] = {u"日", u"一", u"二", u"三", u"四", u"五", u"六"};
} // namespace

QSize ScaleWelcomePicture(QSize picture)
{
    int w = picture.width() + 2;
    int h = picture.height() + 2;
    // The longer side becomes 200 and the other follows by integer division: 400 x 300 is 402 x
    // 302 with its frame and gives 200 x 150.
    if (w > kPictureLimit || h > kPictureLimit) {
        if (w <= h) {
            w = w * kPictureLimit / h;
            h = kPictureLimit;
        } else {
            h = h * kPictureLimit / w;
            w = kPictureLimit;
        }
    }
    return QSize(w, h);
}

QString TodayLinePrefix()
{
    return QStringLiteral("今天是");
}

QString TodayDateText(const QDate& today)
{
    return QString::asprintf("%d年%d月%d日", today.year(), today.month(), today.day());
}

QString FormatTodayLine(const QDate& today)
{
    const int weekday = GetDayOfWeek(today.year(), today.month(), today.day());
    QString text = TodayLinePrefix() + TodayDateText(today) + QStringLiteral("，星期")
                   + QString::fromUtf16(kWeekdays[weekday >= 0 && weekday < 7 ? weekday : 0]);
    int ly = 0;
    int lm = 0;
    int ld = 0;
    // Beyond the lunar tables there is no lunar date to name.
    if (SolarToLunar(today.year(), today.month(), today.day(), ly, lm, ld))
        text += QStringLiteral("，农历") + GetYearText(ly, 1) + GetLunarMonthName(lm) + GetLunarDayName(ld);
    return text + QStringLiteral("。");
}

QString ComposeReminderText(const QDate& today, int leadDays, PersonalDates* source, unsigned kinds)
{
    QString text;
    if (!source || !today.isValid())
        return text;
    int n = 1;
    for (int i = 0; i <= leadDays; ++i) {
        const QDate day = today.addDays(i);
        // Checked for each day, since the range may cross New Year: from 30 December with three
        // lead days, the third pass needs the next year's list.
        if (source->Year() != day.year())
            source->LoadPersonalDates(day.year(), false);
        const QString names = source->GetFestivalText(day.year(), day.month(), day.day(), kinds);
        if (names.isEmpty())
            continue;
        // Days without a name take no number, so the items count 1, 2, 3 without gaps.
        text += QStringLiteral("    %1、").arg(n++);
        if (i == 0)
            text += QStringLiteral("今天是");
        else if (i == 1)
            text += QStringLiteral("明天是");
        else
            text += QString::asprintf("过%d天是", i);
        text += names + QStringLiteral("。\n");
    }
    return text;
}
