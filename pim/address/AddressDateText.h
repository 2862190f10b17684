#pragma once
// How the address book shows a date field: "%Y-%m-%d" when its flag says Gregorian, else
// the lunar date of that day ("一九八二年八月十五").
#include "foundation/calendar/LunarDate.h"

#include <QDate>
#include <QString>

// Empty for an invalid date.
QString FormatAddressDate(const QDate& date, bool solar);
// The year in Chinese digits with "年", the month's and the day's names.
QString FormatLunarDate(const LunarDate& date);
