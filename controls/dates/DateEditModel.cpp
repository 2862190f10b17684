/*
 * Keeps a date or time as fixed-width text beside a mask in which "1" marks a position that keys
 * may change. TypeChar, Delete and Step alter the text without changing its layout and may leave
 * values out of range, such as month 00. GetDate and GetTime bring the fields into range when
 * reading. A change of format or snap mode reads the date and writes it back through normalise.
 * After the text is replaced the selection is set again, so it stays inside the text.
 */
#include "DateEditModel.h"

#include "foundation/calendar/CalendarMath.h"
#include "foundation/text/ConstTexts.h"

#include <QDate>
#include <algorithm>

namespace {
// The "0" at positions 4 and 7 stands for the separators of "2012-05-17".
const QString kDayMask = QStringLiteral("1111011011");
const QString kMonthMask = QStringLiteral("1111011");
const QString kTimeMask = QStringLiteral("11011011");

// Days of the month, the month taken into 1..12 and the year to at least 1, so a half-typed
// "00" still has a length.
int daysIn(int year, int month)
{
    return GetDaysInMonth(std::max(year, 1), std::clamp(month, 1, 12));
}

int positiveMod(int a, int b)
{
    // The % operator keeps the sign of a, so -1 % 12 is -1; adding 12 before the second % gives
    // 11.
    return ((a % b) + b) % b;
}

void snap(CDateTime& date, int mode)
{
    switch (mode) {
    case DateEditModel::SnapMonthStart: MoveToMonthStart(date); break;
    case DateEditModel::SnapMonthEnd: MoveToMonthEnd(date); break;
    case DateEditModel::SnapQuarterStart: MoveToQuarterStart(date); break;
    case DateEditModel::SnapQuarterEnd: MoveToQuarterEnd(date); break;
    case DateEditModel::SnapYearStart: MoveToYearStart(date); break;
    case DateEditModel::SnapYearEnd: MoveToYearEnd(date); break;
    default: break;
    }
}
} // namespace

DateEditModel::DateEditModel()
{
    SetFormat(true, true, true, true);
}

void DateEditModel::SetFormat(bool withDay, bool yearEditable, bool monthEditable, bool dayEditable)
{
    m_withDay = withDay;
    m_yearEditable = yearEditable;
    m_monthEditable = monthEditable;
    m_dayEditable = dayEditable;
    m_mask = withDay ? kDayMask : kMonthMask;
    // A locked field is zeroed in the mask, so keys skip it just like a separator.
    if (!yearEditable)
        m_mask.replace(0, 4, QStringLiteral("0000"));
    if (!monthEditable)
        m_mask.replace(5, 2, QStringLiteral("00"));
    if (withDay && !dayEditable)
        m_mask.replace(8, 2, QStringLiteral("00"));
    normalise();
}

void DateEditModel::SetSnapMode(int mode)
{
    m_snap = mode;
    normalise();
}

// A field made for times keeps its time; an edit without text stays empty until it gets a date.
void DateEditModel::normalise()
{
    if (m_mode == TimeMode || m_text.isEmpty())
        return;
    CDateTime date;
    // GetDate mends the text and SetDate then snaps it. After a change from months to days
    // "2012-05" has no day, which reads as 0 and becomes 2012-05-01 before the snap.
    GetDate(&date, true);
    SetDate(date);
}

void DateEditModel::SetDate(const CDateTime& date)
{
    if (!date.IsValid() || date.GetAsSeconds() == 0)
        return;
    CDateTime day = date;
    // Without a day the text cannot show a snapped day, so the date is left as given.
    if (m_withDay)
        snap(day, m_snap);
    writeDate(day);
    m_mode = DateMode;
}

void DateEditModel::writeDate(const CDateTime& date)
{
    m_text = date.Format(m_withDay ? ConstText::DateFormat : QStringLiteral("%Y-%m"));
    // The new text may be shorter than the old one; this limits the selection to it.
    SetSelection(m_selStart, m_selEnd);
}

int DateEditModel::fieldAt(int position, int length) const
{
    int value = 0;
    // Stops at the first character that is no digit and at the end of the text, so an absent field
    // reads as 0.
    for (int i = position; i < position + length && i < m_text.size() && m_text[i].isDigit(); ++i)
        value = value * 10 + m_text[i].digitValue();
    return value;
}

bool DateEditModel::GetDate(CDateTime* out, bool rewrite)
{
    int year = fieldAt(0, 4);
    const bool yearOk = year >= 1900;
    // The year is settled before the day, since it decides the length of February: "0000-02-30" is
    // read as 1900-02-28 with the result false.
    if (!yearOk)
        year = 1900;
    const int month = std::clamp(fieldAt(5, 2), 1, 12);
    const int day = m_withDay ? std::clamp(fieldAt(8, 2), 1, daysIn(year, month)) : 1;
    const CDateTime date(year, month, day);
    if (out)
        *out = date;
    if (rewrite)
        writeDate(date);
    return yearOk;
}

bool DateEditModel::GetCTime(QDateTime* out)
{
    CDateTime date;
    const bool ok = GetDate(&date, false);
    if (out)
        *out = QDateTime(date.ToQDate(), QTime(0, 0), Qt::LocalTime);
    return ok;
}

void DateEditModel::SetTime(const CDateTime& time)
{
    if (!time.IsValid())
        return;
    m_text = time.Format(QStringLiteral("%H:%M:%S"));
    m_mask = kTimeMask;
    // This mode makes normalise leave the text alone and makes digitAllowed use the limits for
    // times.
    m_mode = TimeMode;
    SetSelection(m_selStart, m_selEnd);
}

CDateTime DateEditModel::GetTime() const
{
    int hour = fieldAt(0, 2);
    int minute = std::min(fieldAt(3, 2), 59);
    int second = std::min(fieldAt(6, 2), 59);
    if (hour >= 24) {
        hour = 23;
        minute = second = 59;
    }
    const CDateTime today = CDateTime::GetCurrentTime();
    return CDateTime(today.GetYear(), today.GetMonth(), today.GetDay(), hour, minute, second);
}

void DateEditModel::SetMaskText(const QString& mask, const QString& text)
{
    // Positions beyond the end of the mask count as locked, so a mask shorter than the text
    // protects the rest.
    m_mask = mask;
    m_text = text;
    SetSelection(m_selStart, m_selEnd);
}

void DateEditModel::SetSelection(int start, int end)
{
    const int length = int(m_text.size());
    // The ends may come in either order: 7 and 5 on ten characters select 5 to 7.
    m_selStart = std::clamp(std::min(start, end), 0, length);
    m_selEnd = std::clamp(std::max(start, end), 0, length);
}

bool DateEditModel::editable(int position) const
{
    return position >= 0 && position < m_mask.size() && m_mask[position] == QLatin1Char('1');
}

// Moves p to the first editable position at or after it. When there is none p stays unchanged, and
// TypeChar relies on this to leave the caret at the end after the last digit.
bool DateEditModel::skipForward(int& p) const
{
    int q = p;
    while (q < m_text.size() && !editable(q))
        ++q;
    if (q >= m_text.size())
        return false;
    p = q;
    return true;
}

// Stops just behind an editable position, so the digit to clear is at p - 1. From 5 in a full date
// it steps over the separator to 4.
bool DateEditModel::skipBackward(int& p) const
{
    int q = p;
    while (q > 0 && !editable(q - 1))
        --q;
    if (q <= 0)
        return false;
    p = q;
    return true;
}

// Checks a digit against the one before it in its field, not the one after. Typing 1 over the
// first digit of month "09" is therefore allowed and gives "19", which GetDate reads as 12.
bool DateEditModel::digitAllowed(int position, QChar digit) const
{
    const int d = digit.digitValue();
    auto at = [this](int i) { return i < m_text.size() ? m_text[i] : QChar(); };
    if (m_mode == TimeMode) {
        switch (position) {
        case 0: return d <= 2;
        case 1: return at(0) != QLatin1Char('2') || d <= 3;
        case 3:
        case 6: return d <= 5;
        default: return true;
        }
    }
    // A field whose mode is not set yet also follows these date limits.
    switch (position) {
    case 5: return d <= 1;
    case 6: return at(5) != QLatin1Char('1') || d <= 2;
    case 8: return d <= 3;
    case 9: return at(8) != QLatin1Char('3') || d <= 1;
    default: return true;
    }
}

DateEditModel::Edit DateEditModel::TypeChar(QChar c)
{
    // Typing starts at the selection's start and overwrites one digit; a selected range is not
    // removed, as that would break the fixed width.
    int p = m_selStart;
    if (c == QLatin1Char('\b')) {
        if (!skipBackward(p))
            return Edit::Refused;
        m_text[p - 1] = QLatin1Char('0');
        SetCaret(p - 1);
        return Edit::Changed;
    }
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        return Edit::Ignored;
    if (!skipForward(p))
        return Edit::Refused;
    // The caret moves before the check, so even a refused digit leaves it past the separator.
    SetCaret(p);
    if (!digitAllowed(p, c))
        return Edit::Refused;
    m_text[p] = c;
    ++p;
    // After the fourth digit of the year this takes the caret from 4 to 5, ready for the month.
    skipForward(p);
    SetCaret(p);
    return Edit::Changed;
}

DateEditModel::Edit DateEditModel::Delete()
{
    int p = m_selStart;
    if (!skipForward(p))
        return Edit::Refused;
    m_text[p] = QLatin1Char('0');
    // The caret stays on the cleared digit, so a repeated Delete does not run on through the text.
    SetCaret(p);
    return Edit::Changed;
}

bool DateEditModel::maskIs(int position, const char* pattern) const
{
    // Past the end of the mask mid() returns a shorter text, which does not match the pattern.
    return m_mask.mid(position, int(qstrlen(pattern))) == QLatin1String(pattern);
}

// Picks the field by the selection's end and then selects that whole field, so the next step meets
// the same one. The mask for times matches none of the three patterns, so a time field ignores the
// step.
DateEditModel::Edit DateEditModel::Step(bool up)
{
    const int sign = up ? 1 : -1;
    const int end = m_selEnd;
    int year = fieldAt(0, 4);
    int month = fieldAt(5, 2);
    int day = m_withDay ? fieldAt(8, 2) : 0;
    int selStart;
    int selEnd;
    if (end <= 4 && maskIs(0, "1111")) {
        // The text keeps four digits: no step below 0000 or beyond 9999.
        if (year + sign < 0 || year + sign > 9999)
            return Edit::Refused;
        year += sign;
        selStart = 0;
        selEnd = 4;
    } else if (end >= 5 && end <= 7 && maskIs(5, "11")) {
        int step = 1;
        if (m_snap == SnapQuarterStart || m_snap == SnapQuarterEnd)
            step = 3;
        else if (m_snap == SnapYearStart || m_snap == SnapYearEnd)
            step = 12;
        // Wraps within the year and leaves the year alone: January down gives -1, then 11, then
        // month 12. A quarter step up from November gives 13, then 1, then February.
        month = positiveMod(month - 1 + sign * step, 12) + 1;
        selStart = 5;
        selEnd = 7;
    } else if (m_withDay && end >= 8 && end <= 10 && maskIs(8, "11")) {
        const int days = daysIn(year, month);
        // The day wraps inside its month: 31 May up gives 31 % 31 = 0 and so day 1, still in May.
        day = positiveMod(day - 1 + sign, days) + 1;
        selStart = 8;
        selEnd = 10;
    } else {
        return Edit::Ignored;
    }
    // A new year or month may be shorter: 31 January 2012 stepped to February becomes day 29.
    if (m_withDay && m_dayEditable)
        day = std::min(day, daysIn(year, month));
    // Written from the numbers, not through a date, so half-typed zeros survive: a year step turns
    // "2012-00-00" into "2013-00-00".
    m_text = m_withDay ? QString::asprintf("%04d-%02d-%02d", year, month, day)
                       : QString::asprintf("%04d-%02d", year, month);
    SetSelection(selStart, selEnd);
    return Edit::Changed;
}
