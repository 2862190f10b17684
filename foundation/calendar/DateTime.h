#pragma once
#include <QDateTime>
#include <QString>
#include <compare>

// The program's date-time: whole seconds counted from 1899-12-30 00:00, no time zone,
// valid or invalid. Years 100 to 9999 can be represented.
class CDateTime
{
public:
    enum Status { valid, invalid };

    CDateTime() = default; // 1899-12-30 00:00:00, valid
    CDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static CDateTime GetCurrentTime();
    static CDateTime Invalid();
    // Days since 1899-12-30; the fraction is the time of day (rounded to whole seconds).
    static CDateTime FromDays(double days);
    static CDateTime FromQDateTime(const QDateTime& value);
    static CDateTime FromQDate(const QDate& value);
    // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" (also with a "T"); anything else is invalid.
    static CDateTime FromIsoText(const QString& text);

    // 0 on success; on failure the value becomes invalid and 1 is returned.
    int SetDate(int year, int month, int day);
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    void SetStatus(Status status) { m_status = status; }

    Status GetStatus() const { return m_status; }
    bool IsValid() const { return m_status == valid; }

    // Parts of an invalid value are -1.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday ... 7 = Saturday
    int GetDayOfYear() const; // 1 = 1 January

    double GetAsDays() const { return static_cast<double>(m_seconds) / 86400.0; }
    qint64 GetAsSeconds() const { return m_seconds; }
    // The date alone, at 00:00:00.
    CDateTime DatePart() const;

    CDateTime AddDays(qint64 days) const;
    CDateTime AddSeconds(qint64 seconds) const;
    // Whole days between the two values' days (this minus other).
    qint64 DaysTo(const CDateTime& other) const;

    // strftime-like: %Y %y %m %d %H %M %S %j %% (and %#m, %#d without the leading zero).
    QString Format(const QString& format) const;
    QString ToIsoDate() const;     // "YYYY-MM-DD"
    QString ToIsoDateTime() const; // "YYYY-MM-DD HH:MM:SS"

    QDateTime ToQDateTime() const;
    QDate ToQDate() const;

    bool operator==(const CDateTime& other) const = default;
    std::strong_ordering operator<=>(const CDateTime& other) const;

private:
    qint64 m_seconds = 0;
    Status m_status = valid;
};
