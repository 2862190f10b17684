/*
 * Gives the current time, or the fixed one for as long as a valid one is set.
 */
#include "Clock.h"

namespace {
QDateTime& fixedNow()
{
    static QDateTime value;
    return value;
}
}

QDateTime Clock::now()
{
    const QDateTime& fixed = fixedNow();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

void Clock::setNowForTesting(const QDateTime& now)
{
    fixedNow() = now;
}
