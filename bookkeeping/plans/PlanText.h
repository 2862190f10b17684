#pragma once
// The date tokens of a plan's content: "<Y><M>房租" booked on 10 May 2012 reads "2012年5月房租".
#include "foundation/calendar/DateTime.h"

#include <QString>

// Replaces every group "<...>" (a "<" with a ">" after it and no other "<" between) by the
// expansion of its characters: Y year "%Y年", M month "%d月", D day "%d日", W weekday "星期四",
// either case; any other character stands for itself. Text outside groups stays as it is.
void ExpandPlanText(QString& text, const CDateTime& date);
