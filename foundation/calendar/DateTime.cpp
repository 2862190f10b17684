/*
 * Keeps a date-time as one signed count of seconds plus a status, and converts to and from
 * calendar parts through Qt's Julian day numbers. Input from parts, text, QDate or QDateTime ends
 * in SetDateTime, which checks the ranges; FromDays and AddSeconds set the count directly and
 * check the year afterwards. An out-of-range result becomes an invalid value, not an exception, so
 * callers have to test IsValid. The getters and Format work the parts out again from the count at
 * each call.
 */
#include "DateTime.h"

#include "Clock.h"

#include <QRegularExpression>
#include <cmath>

namespace {
constexpr qint64 kJulianOfZero = 2415019; // 1899-12-30
constexpr qint64 kSecondsPerDay = 86400;

bool partsInRange(int year, int month, int day, int hour, int minute, int second)
{
    return year >= 100 && year <= 9999 && QDate::isValid(year, month, day) && hour >= 0 && hour < 24
        && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

qint64 floorDiv(qint64 a, qint64 b)
{
    // Seconds before 1899-12-30 are negative. Rounding down puts -1 second on day -1, the 29th,
    // where plain division would give day 0.
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
} // namespace

CDateTime::CDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

CDateTime CDateTime::GetCurrentTime()
{
    return FromQDateTime(Clock::now());
}

CDateTime CDateTime::Invalid()
{
    CDateTime value;
    value.m_status = invalid;
    return value;
}

CDateTime CDateTime::FromDays(double days)
{
    CDateTime value;
    // Tested before the multiplication, so NaN, infinity and huge values never reach llround. The
    // limit lies a little beyond year 9999, and the year test below settles the exact range.
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6)
        return Invalid();
    value.m_seconds = static_cast<qint64>(std::llround(days * kSecondsPerDay));
    if (value.ToQDate().year() < 100 || value.ToQDate().year() > 9999)
        return Invalid();
    return value;
}

CDateTime CDateTime::FromQDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return Invalid();
    const QDate d = value.date();
    const QTime t = value.time();
    return CDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

CDateTime CDateTime::FromQDate(const QDate& value)
{
    if (!value.isValid())
        return Invalid();
    return CDateTime(value.year(), value.month(), value.day());
}

CDateTime CDateTime::FromIsoText(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2}):(\\d{2}))?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return Invalid();
    // Without a time part, groups 4 to 6 are empty and toInt gives 0, so the value is midnight.
    // The pattern checks only digits; a month 13 is turned down by the constructor.
    return CDateTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                     m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
}

int CDateTime::SetDate(int year, int month, int day)
{
    return SetDateTime(year, month, day, 0, 0, 0);
}

int CDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (!partsInRange(year, month, day, hour, minute, second)) {
        // Values that fail here all hold 0 seconds, so they compare equal to each other and to
        // Invalid().
        m_seconds = 0;
        m_status = invalid;
        return 1;
    }
    const qint64 days = QDate(year, month, day).toJulianDay() - kJulianOfZero;
    // 1900-01-01 02:00:00 is day 2, so 172800 + 7200 = 180000 seconds. days is 64-bit, which keeps
    // the product from overflowing.
    m_seconds = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    m_status = valid;
    return 0;
}

QDate CDateTime::ToQDate() const
{
    if (m_status != valid)
        return {};
    return QDate::fromJulianDay(floorDiv(m_seconds, kSecondsPerDay) + kJulianOfZero);
}

QDateTime CDateTime::ToQDateTime() const
{
    if (m_status != valid)
        return {};
    // The rest after whole days, 0 to 86399 even before 1899-12-30: -1 second gives 86399, or
    // 23:59:59.
    const qint64 secs = m_seconds - floorDiv(m_seconds, kSecondsPerDay) * kSecondsPerDay;
    return QDateTime(ToQDate(), QTime(0, 0).addSecs(static_cast<int>(secs)));
}

int CDateTime::GetYear() const { return m_status == valid ? ToQDate().year() : -1; }
int CDateTime::GetMonth() const { return m_status == valid ? ToQDate().month() : -1; }
int CDateTime::GetDay() const { return m_status == valid ? ToQDate().day() : -1; }
int CDateTime::GetHour() const { return m_status == valid ? ToQDateTime().time().hour() : -1; }
int CDateTime::GetMinute() const { return m_status == valid ? ToQDateTime().time().minute() : -1; }
int CDateTime::GetSecond() const { return m_status == valid ? ToQDateTime().time().second() : -1; }

int CDateTime::GetDayOfWeek() const
{
    // Qt counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0, so Sunday becomes 1
    // and Saturday 7.
    return m_status == valid ? ToQDate().dayOfWeek() % 7 + 1 : -1;
}

int CDateTime::GetDayOfYear() const
{
    return m_status == valid ? ToQDate().dayOfYear() : -1;
}

CDateTime CDateTime::DatePart() const
{
    if (m_status != valid)
        return *this;
    CDateTime value;
    value.m_seconds = floorDiv(m_seconds, kSecondsPerDay) * kSecondsPerDay;
    return value;
}

CDateTime CDateTime::AddDays(qint64 days) const
{
    return AddSeconds(days * kSecondsPerDay);
}

CDateTime CDateTime::AddSeconds(qint64 seconds) const
{
    if (m_status != valid)
        return *this;
    CDateTime value;
    value.m_seconds = m_seconds + seconds;
    const int year = value.ToQDate().year();
    return (year < 100 || year > 9999) ? Invalid() : value;
}

qint64 CDateTime::DaysTo(const CDateTime& other) const
{
    // Both sides are cut to their day first, so 23:59 and 00:01 the next day are one day apart.
    // The status is not looked at: an invalid value counts with the seconds it holds.
    return floorDiv(m_seconds, kSecondsPerDay) - floorDiv(other.m_seconds, kSecondsPerDay);
}

std::strong_ordering CDateTime::operator<=>(const CDateTime& other) const
{
    // valid is the smaller enumerator, so invalid values sort after every valid one.
    if (m_status != other.m_status)
        return m_status <=> other.m_status;
    return m_seconds <=> other.m_seconds;
}

QString CDateTime::Format(const QString& format) const
{
    if (m_status != valid)
        return {};
    const QDateTime dt = ToQDateTime();
    const QDate d = dt.date();
    const QTime t = dt.time();
    QString out;
    out.reserve(format.size() + 8);
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%') || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        QChar code = format.at(++i);
        bool noPad = false;
        if (code == QLatin1Char('#') && i + 1 < format.size()) {
            noPad = true;
            code = format.at(++i);
        }
        auto num = [&](int v) { return noPad ? QString::number(v) : two(v); };
        switch (code.unicode()) {
        case 'Y': out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')); break;
        case 'y': out += two(d.year() % 100); break;
        case 'm': out += num(d.month()); break;
        case 'd': out += num(d.day()); break;
        case 'H': out += num(t.hour()); break;
        case 'M': out += num(t.minute()); break;
        case 'S': out += num(t.second()); break;
        case 'j': out += QStringLiteral("%1").arg(d.dayOfYear(), 3, 10, QLatin1Char('0')); break;
        case '%': out += QLatin1Char('%'); break;
        // An unknown code keeps its percent sign, but a # before it is lost: %#q comes out as %q.
        default: out += QLatin1Char('%'); out += code; break;
        }
    }
    return out;
}

QString CDateTime::ToIsoDate() const
{
    return Format(QStringLiteral("%Y-%m-%d"));
}

QString CDateTime::ToIsoDateTime() const
{
    return Format(QStringLiteral("%Y-%m-%d %H:%M:%S"));
}
