/*
 * Moves the sample data forward by a whole number of months, the same number for vouchers, date
 * columns, one-time events and budget periods, so that they still fit together. Run takes the
 * distance from the first voucher and ends at once when it is zero. Otherwise the steps run in one
 * transaction, and a failure in one of them skips the rest and the commit. The event prompts come
 * last because they are worked out from the events' days, which must have moved by then.
 */
#include "SampleDateShift.h"

#include "foundation/calendar/CalendarMath.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SchemaSync.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"
#include "shell/CUpdateDB.h"

#include <algorithm>

namespace {

// Numbers are parked this far below their new place while all of them move, so that a new
// number never meets an old one still waiting to move.
constexpr int kParkOffset = 100000000;

struct DatedValue
{
    qint64 row;
    CDateTime value;
    bool withTime;
};

bool readVouchers(QList<SampleDateShift::VoucherDay>* vouchers)
{
    CDBPack rs;
    if (!rs.Open(LoadSqlText(826)))
        return false;
    for (; !rs.IsEOF(); rs.MoveNext())
        vouchers->append({int(rs.GetLong("Voucher_No")), rs.GetDate("Input_Time")});
    return true;
}

// The declared type is compared without regard to case, so "datetime" counts as well.
bool isDateColumn(const SchemaSync::Column& column)
{
    return column.type.compare(QLatin1String("DATETIME"), Qt::CaseInsensitive) == 0;
}

} // namespace

// The marker voucher in first place shows that the data has not been moved yet. A moved book
// starts with another number and gets 0, as does a clock that stands at or before the marker
// month, so dates never go backwards.
int SampleDateShift::MonthsToShift(int firstVoucher, const CDateTime& now)
{
    if (firstVoucher != kMarkerVoucher || !now.IsValid())
        return 0;
    const int months = GetMonthsBetween(kMarkerMonth, now.GetYear() * 100 + now.GetMonth(), false);
    return months > 0 ? months : 0;
}

CDateTime SampleDateShift::ShiftDate(const CDateTime& date, int months)
{
    if (!date.IsValid())
        return date;
    const int month = AddMonthsYM(date.GetYear() * 100 + date.GetMonth(), months);
    // A day the new month lacks becomes its last day: 31 January 2010 moved by one month is 28
    // February 2010. The time of day is kept.
    const int day = std::min(date.GetDay(), GetDaysInYearMonth(month));
    return CDateTime(month / 100, month % 100, day, date.GetHour(), date.GetMinute(), date.GetSecond());
}

// Only the year and month part moves: 201003015 moved by 2 is 201005015. The running number is
// kept, so vouchers stay in the same order.
int SampleDateShift::ShiftVoucherNo(int voucherNo, int months)
{
    return AddMonthsYM(voucherNo / 1000, months) * 1000 + voucherNo % 1000;
}

bool SampleDateShift::Run(const CDateTime& now)
{
    QList<VoucherDay> vouchers;
    if (!readVouchers(&vouchers))
        return false;
    const int months = MonthsToShift(vouchers.isEmpty() ? 0 : vouchers.first().number, now);
    if (months == 0)
        return true;
    SqlTransaction transaction;
    return transaction.IsActive() && shiftVouchers(vouchers, months) && shiftDateColumns(months) && shiftOneTimeEvents(months)
           && shiftBudgetPeriods(months)
           && CUpdateDB::RecomputeEventPrompts(now) && transaction.Commit();
}

bool SampleDateShift::shiftVouchers(const QList<VoucherDay>& vouchers, int months)
{
    int parkedBound = 0;
    for (const VoucherDay& voucher : vouchers) {
        // With the number above, the parked value is 101005015, far below the numbers still
        // waiting.
        const int parked = ShiftVoucherNo(voucher.number, months) - kParkOffset;
        const CDateTime day = ShiftDate(voucher.day, months);
        // Two statements take the same parked number, the first together with the voucher's new
        // day. Both must run for each voucher, or the two places would no longer agree on its
        // number.
        if (!ExecuteSql(LoadSqlText(827), {SqlArg::Int(parked), SqlArg::Date(day), SqlArg::Int(voucher.number)})
            || !ExecuteSql(LoadSqlText(828), {SqlArg::Int(parked), SqlArg::Int(voucher.number)}))
            return false;
        // One past the highest parked number, which gives the range for the move back up its upper
        // end.
        parkedBound = std::max(parkedBound, parked + 1);
    }
    // Every voucher is parked now: all of them go up to their new numbers.
    for (int statement : {412, 411}) {
        if (!ExecuteSql(LoadSqlText(statement), {SqlArg::Raw(QStringLiteral("+")), SqlArg::Int(kParkOffset),
                                                 SqlArg::Int(0), SqlArg::Int(parkedBound)}))
            return false;
    }
    return true;
}

bool SampleDateShift::shiftDateColumns(int months)
{
    // Every date column of every table, whichever module added it; the vouchers' days moved
    // with their numbers.
    const QStringList tables = SchemaSync::ReadTables();
    for (const QString& table : tables) {
        const QList<SchemaSync::Column> columns = SchemaSync::ReadColumns(table);
        QStringList names;
        for (const SchemaSync::Column& column : columns)
            names.append(column.name);
        for (const SchemaSync::Column& column : columns) {
            if (!isDateColumn(column) || (table == QLatin1String("Voucher") && column.name == QLatin1String("Input_Time")))
                continue;
            QList<DatedValue> values;
            {
                CDBPack rs;
                if (!rs.Open(LoadSqlText(982), {SqlArg::Identifier(column.name, names),
                                                SqlArg::Identifier(table, tables),
                                                SqlArg::Identifier(column.name, names)}))
                    return false;
                for (; !rs.IsEOF(); rs.MoveNext()) {
                    // A date alone has ten characters, as in 2010-03-05. Longer text carries a
                    // time, and the value is written back in the same form so that a plain date
                    // does not gain one.
                    const QString text = rs.GetFieldValue("Value").toString();
                    const CDateTime value = CDateTime::FromIsoText(text);
                    // Empty or unreadable values are not collected and stay as they are.
                    if (value.IsValid())
                        values.append({rs.GetFieldValue("Row_Id").toLongLong(), value, text.size() > 10});
                }
            }
            // The row set is closed by now, so the updates do not disturb the reading of the same
            // column.
            for (const DatedValue& value : values) {
                const CDateTime moved = ShiftDate(value.value, months);
                if (!ExecuteSql(LoadSqlText(983), {SqlArg::Identifier(table, tables),
                                                   SqlArg::Identifier(column.name, names),
                                                   value.withTime ? SqlArg::DateTime(moved) : SqlArg::Date(moved),
                                                   SqlArg::Int(value.row)}))
                    return false;
            }
        }
    }
    return true;
}

bool SampleDateShift::shiftOneTimeEvents(int months)
{
    // An event on one solar day moves with the sample; a repeating or lunar one stays.
    struct OneTime
    {
        long eventNo;
        CDateTime day;
    };
    QList<OneTime> events;
    {
        CDBPack rs;
        if (!rs.Open(LoadSqlText(307)))
            return false;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const int y = rs.GetShort("YYear"), m = rs.GetShort("MMonth"), d = rs.GetShort("DDay");
            // Year, month and day must make a real date before they can be moved; a year of 0 or
            // less is skipped.
            if (rs.GetBool("IsSolar") && y > 0 && IsValidDate(y, m, d))
                events.append({rs.GetLong("Event_No"), CDateTime(y, m, d)});
        }
    }
    for (const OneTime& event : events) {
        const CDateTime day = ShiftDate(event.day, months);
        if (!ExecuteSql(LoadSqlText(984), {SqlArg::Int(day.GetYear()), SqlArg::Int(day.GetMonth()),
                                           SqlArg::Int(day.GetDay()), SqlArg::Int(event.eventNo)}))
            return false;
    }
    return true;
}

// The last two digits choose the kind of period. Below 20 they are a month and move directly:
// 201011 moved by 3 is 201102.
int SampleDateShift::ShiftBudgetNo(int budgetNo, int months)
{
    const int year = budgetNo / 100;
    const int k = budgetNo % 100;
    if (k < 20)
        return AddMonths(year, k, months);
    if (k < 60) {
        // A quarter moves by its first month and becomes the quarter that month lands in. For
        // 201054 that is October; 4 months on is February 2011, which gives 201151. A move of 2
        // months ends in December and leaves the code unchanged.
        const int moved = AddMonths(year, 3 * (k - 50) - 2, months);
        return moved / 100 * 100 + 51 + (moved % 100 - 1) / 3;
    }
    // A year moves from its January, so 11 months leave 201061 as it is and 14 make it 201161.
    return AddMonths(year, 1, months) / 100 * 100 + 61;
}

bool SampleDateShift::shiftBudgetPeriods(int months)
{
    // A budget's period is a date as well. Within a class of periods the move keeps the order,
    // so moving the highest code first never meets a code still in use.
    const QStringList tables = {QStringLiteral("Budget")};
    const QStringList columns = {QStringLiteral("Budget_No")};
    QList<std::pair<int, qint64>> codes;
    {
        CDBPack rs;
        if (!rs.Open(LoadSqlText(982), {SqlArg::Identifier(columns[0], columns), SqlArg::Identifier(tables[0], tables),
                                        SqlArg::Identifier(columns[0], columns)}))
            return false;
        for (; !rs.IsEOF(); rs.MoveNext())
            codes.append({rs.GetFieldValue("Value").toInt(), rs.GetFieldValue("Row_Id").toLongLong()});
    }
    // Highest code first: 201005 has gone on to 201007 before 201003 takes its place. Months,
    // quarters and years cannot meet each other, since their last two digits lie in separate
    // ranges.
    std::sort(codes.begin(), codes.end(), std::greater<>());
    for (const auto& [code, row] : codes) {
        if (!ExecuteSql(LoadSqlText(983), {SqlArg::Identifier(tables[0], tables), SqlArg::Identifier(columns[0], columns),
                                           SqlArg::Raw(QString::number(ShiftBudgetNo(code, months))), SqlArg::Int(row)}))
            return false;
    }
    return true;
}
