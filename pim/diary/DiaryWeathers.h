#pragma once
// The diary's weathers in most-recently-used order: place 1 is the weather used last.
#include <QList>
#include <QString>

struct WeatherEntry
{
    int WeatherID = -1;
    QString Weather;
    int LastUsed = 0;
};

class DiaryWeathers
{
public:
    // Every weather, the one used last first.
    static QList<WeatherEntry> Load();
    // The weather becomes place 1; every weather placed before it moves one place back.
    static bool MarkUsed(const WeatherEntry& entry);
    // A new weather at place 1, every other one a place back; its entry, or WeatherID -1 when
    // it was not stored.
    static WeatherEntry Add(const QString& name);
};
