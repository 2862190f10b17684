#pragma once
#include <QDateTime>

// The one source of the current local time, so tests can set it.
class Clock
{
public:
    static QDateTime now();
    // An invalid value gives the real clock back.
    static void setNowForTesting(const QDateTime& now);
};
