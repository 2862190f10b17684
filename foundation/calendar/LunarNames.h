#pragma once
// Chinese names of lunar days and months, sexagenary years and animal signs.
#include <QString>

// The animal sign of a year (1900 is 鼠); empty before 1900.
QString GetZodiacName(int year);
// The year's place in the sixty-year cycle, 0 to 59 (1984 is 0).
int GetSexagenaryIndex(int year);
// Mode 0: stem and branch (1984: 甲子); mode 1: the digits and 年 (2012: 二○一二年);
// other modes: empty.
QString GetYearText(int year, int mode);
// 1 -> 初一, 10 -> 初十, 20 -> 二十, 21 -> 廿一, 30 -> 三十; empty outside 1 to 30.
QString GetLunarDayName(int day);
// 1 -> 正月, -4 -> 闰四月; empty for 0 and beyond ±12.
QString GetLunarMonthName(int month);
