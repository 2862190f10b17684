#pragma once
// The 24 solar terms: 0 = 小寒 in early January ... 23 = 冬至; month m holds terms
// 2m - 2 (before the 15th) and 2m - 1. Days are those of China Standard Time.
#include <QString>

// Day of the month on which the term falls, for the years 1900 to 2050; -1 for another
// year or a term outside 0 to 23.
int GetSolarTermDay(int year, int term);
// Empty outside 0 to 23.
QString GetSolarTermName(int term);
