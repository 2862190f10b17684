#pragma once

// A Chinese lunar date. A leap month carries the number of the month it follows, negated
// (the leap month after the 4th month is -4).
struct LunarDate
{
    int year = 0;
    int month = 0;
    int day = 0;

    bool IsLeapMonth() const { return month < 0; }
    bool operator==(const LunarDate& other) const = default;
};
