#pragma once
// The texts and sizes at the top of the home page: the welcome picture's frame, the line with
// today's solar and lunar date, and the reminders of the coming days' dates.
#include <QDate>
#include <QSize>
#include <QString>

class PersonalDates;

// The picture's size with its one-pixel frame, shrunk proportionally to fit 200 x 200.
QSize ScaleWelcomePicture(QSize picture);
// "今天是2012年3月12日，星期一，农历二○一二年二月二十。"; after the lunar tables end (2050)
// the lunar part is left out.
QString FormatTodayLine(const QDate& today);
// The part of the today line drawn in red, and the text before it.
QString TodayDateText(const QDate& today);
QString TodayLinePrefix();

// The numbered reminder items of today and the next `leadDays` days ("    1、今天是...。\n"),
// from the festival list, which is switched to each day's year as the days are walked;
// empty for a negative lead time or without a list.
QString ComposeReminderText(const QDate& today, int leadDays, PersonalDates* source, unsigned kinds);
