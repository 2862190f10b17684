#pragma once
// One event reminder as the event dialog holds it and the panel writes it: a date rule, an
// optional time of day, a lead time and the reminder text (plain, not reversed).
#include "foundation/calendar/EventRecurrence.h"

#include <QString>

struct EventRecord
{
    bool IsSolar = true;
    int YYear = 0;  // 0 every year
    int MMonth = 0; // 0 every month; a lunar leap month is negative
    int Week = 0;   // 1 Monday .. 7 Sunday, 0 none (then DDay counts)
    int DDay = 0;   // 0 every day
    bool HaveTime = false;
    int AheadOf = 0;       // seconds
    CDateTime PromptTime;  // its time of day is the event's
    QString Content;

    // A single event has a fixed year, month and day; everything else repeats.
    bool IsSingle() const { return YYear > 0 && MMonth != 0 && DDay > 0 && Week == 0; }

    EventRule Rule() const
    {
        EventRule rule;
        rule.yYear = YYear;
        rule.mMonth = MMonth;
        rule.dDay = DDay;
        rule.week = Week;
        rule.aheadOf = AheadOf;
        rule.haveTime = HaveTime;
        rule.promptTime = PromptTime;
        rule.isSolar = IsSolar;
        return rule;
    }
};
