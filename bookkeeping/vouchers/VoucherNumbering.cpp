/*
 * Keeps voucher numbers within a month in date order. ChooseVoucherNo finds the place for a date,
 * GetRenumberSteps describes the shift of stored numbers that makes or closes a gap, and
 * ShiftRowKey applies the same shift by one to the key of a listed row.
 */
#include "bookkeeping/VoucherNumbering.h"

#include "bookkeeping/VoucherNumber.h"

int ChooseVoucherNo(const QList<VoucherSlot>& month, const CDateTime& date, int current)
{
    if (month.isEmpty())
        return VoucherNumber::MonthFirstOf(date) + 1;

    // The first voucher not earlier than the date, or the month's last one.
    qsizetype at = 0;
    // Relies on the list being in ascending order of date and number.
    while (at + 1 < month.size() && date > month[at].time)
        ++at;
    int first = month[at].number;
    int last = first;
    if (month[at].time == date) {
        // The last voucher on that date.
        for (qsizetype next = at + 1; next < month.size(); ++next) {
            if (month[next].time != date) {
                if (month[next].time > date)
                    last = month[next].number - 1;
                break;
            }
            last = month[next].number;
        }
    } else {
        if (month[at].time > date)
            first -= 1;
        last = first;
    }

    // A voucher already within the span for its date keeps its number, so nothing has to move.
    if (current >= first && current <= last)
        return current;
    if (current <= 0)
        return last + 1;
    // Leaving an earlier place in the same month frees a number below the new place.
    if (VoucherNumber::SameMonth(current, first) && first > current)
        return last;
    // This number may be taken: with 1 on the 5th and 2 on the 10th, a new voucher for the 7th
    // gets 2, and the old 2 must move up.
    return last + 1;
}

bool NeedsNewSequence(int monthKey, int current)
{
    return current <= 0 || VoucherNumber::MonthKey(current) != monthKey;
}

std::array<RenumberStep, 2> GetRenumberSteps(int from, bool up)
{
    const int away = up ? RenumberOffset : RenumberOffset + 1;
    const int back = up ? RenumberOffset + 1 : RenumberOffset;
    // The second step has to look for the numbers where the first one put them. The two distances
    // differ by one, which leaves a net shift of +1 or -1.
    const int parked = from - away;
    return {RenumberStep{'-', away, from, VoucherNumber::BlockEnd(from)},
            RenumberStep{'+', back, parked, VoucherNumber::BlockEnd(parked)}};
}

QString GetKeyPart(const QString& key, int index)
{
    if (index < 0 || index > 2)
        return {};
    qsizetype from = 0;
    for (int part = 0; part < index; ++part) {
        const qsizetype comma = key.indexOf(QLatin1Char(','), from);
        if (comma < 0)
            return {};
        from = comma + 1;
    }
    const qsizetype comma = key.indexOf(QLatin1Char(','), from);
    return key.mid(from, comma < 0 ? -1 : comma - from);
}

int GetKeyNumber(const QString& key)
{
    const qsizetype comma = key.indexOf(QLatin1Char(','));
    return QStringView(key).left(comma < 0 ? key.size() : comma).toInt();
}

bool ShiftRowKey(QString& key, int from, bool up, bool partedKeys)
{
    const int end = VoucherNumber::BlockEnd(from);
    if (key.isEmpty() || key.startsWith(QLatin1Char(',')))
        return true;
    const bool negative = key.startsWith(QLatin1Char('-'));
    const int number = std::abs(GetKeyNumber(key));
    // False tells the caller that the key lies beyond the month block; keys that merely need no
    // change give true.
    if (number > end)
        return false;
    if (number <= from || number >= end)
        return true;
    QString shifted = QString::number(up ? number + 1 : number - 1);
    if (negative)
        shifted.prepend(QLatin1Char('-'));
    if (partedKeys) {
        shifted += QLatin1Char(',') + GetKeyPart(key, 1);
        const QString third = GetKeyPart(key, 2);
        if (!third.isEmpty())
            shifted += QLatin1Char(',') + third;
    }
    // With `from` 202501003 and `up`, "-202501005,7,2" becomes "-202501006,7,2"; without
    // partedKeys only the signed number remains.
    key = shifted;
    return true;
}
