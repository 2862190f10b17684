#pragma once
// What the festival dialog holds and how its controls depend on each other: which are
// enabled, the month and day lists, the row it describes and the checks of OK.
#include "FestivalRow.h"

#include <QStringList>
#include <functional>

class FestaInputModel
{
public:
    QString name;
    int type = 1;     // 0 festival, 1 birthday, 2 anniversary
    int calendar = 0; // 0 Gregorian, 1 lunar
    int year = 0;     // the dialog starts with the current year
    int monthIndex = -1;
    bool fixedDay = true;
    int dayIndex = -1;
    int nthIndex = 0;     // "第一个" .. "第五个", "最后一个"
    int weekdayIndex = 0; // "星期一" .. "星期日"

    static QStringList NthEntries();
    static QStringList WeekdayEntries();

    bool YearEnabled() const { return type != 0; }
    bool FixedDayEnabled() const { return type == 0 && calendar == 0; }
    bool DayListEnabled() const { return fixedDay; }
    bool RuleListsEnabled() const { return !fixedDay; }

    // Choosing the lunar calendar forces a fixed day: weekday rules are Gregorian only.
    void SetCalendar(int value);
    // Month names of the calendar; the chosen month stays (the first when none was chosen).
    QStringList MonthEntries();
    // The days of the chosen month (the year counts for birthdays and anniversaries only); the
    // chosen day stays, limited to the last.
    QStringList DayEntries();
    int DayCount() const;

    FestivalRow Row() const;
    void SetRow(const FestivalRow& row);

    // 0 when OK may end the dialog, else the message that refuses it: 659 without a name,
    // 660 when another row has the name. nameTaken(name, except) asks the table.
    using NameTaken = std::function<bool(const QString&, int)>;
    int Check(int festaId, const NameTaken& nameTaken) const;
};
