/*
 * Answers questions about periods by mapping them to voucher number ranges and summing the lines
 * found there. Years, months and quarters follow from the numbers alone, while days and weeks need
 * the voucher dates from the database. GetPeriodTotals gives one list of amounts per item, taking
 * whole months from the kept totals and the rest from the lines; GetIncomeExpenseSeries gives one
 * pair per period with an extra first slot for the opening. Line amounts are signed by
 * IsPositiveSide, so expenses come out negative unless a method turns them round.
 */
#include "bookkeeping/PeriodTotals.h"

#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemTypes.h"
#include "bookkeeping/KeptTotals.h"
#include "bookkeeping/VoucherNumber.h"
#include "foundation/calendar/CalendarMath.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

namespace {

// Both texts are appended directly to an item condition, so they need the leading space and the
// AND. Input_Type 1 marks the opening balances.
const QString kNoOpening = QStringLiteral(" AND A.Input_Type<>1");
const QString kOnlyOpening = QStringLiteral(" AND A.Input_Type=1");

// Splits a date written as one number: 20240315 gives 2024, 3 and 15.
CDateTime dateOfKey(int ymd)
{
    return CDateTime(ymd / 10000, ymd / 100 % 100, ymd % 100);
}

int keyOfDate(const CDateTime& date)
{
    return MakeYmdKey(date.GetYear(), date.GetMonth(), date.GetDay());
}

// The first (or last) voucher of a range, with its date; 0 when there is none.
int rangeEnd(int statement, int fromNo, int toNo, CDateTime* date)
{
    // When nothing is found the date is left as the caller set it, so the caller must check the
    // returned number before using it.
    CDBPack rs;
    if (!rs.Open(LoadSqlText(statement), {SqlArg::Int(fromNo), SqlArg::Int(toNo)}) || rs.IsEOF())
        return 0;
    if (date)
        *date = rs.GetDate("Input_Time");
    return int(rs.GetLong("Voucher_No"));
}

CDateTime today()
{
    return CDateTime::FromQDateTime(Clock::now()).DatePart();
}

// Sum of the lines a statement lists, credit or debit counted positive as the item type says.
double signedSum(const SqlStatement& statement, int itemType)
{
    double sum = 0.0;
    CDBPack rs;
    if (!rs.Open(statement))
        return 0.0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const double cash = rs.GetDouble("Cash");
        sum += IsPositiveSide(itemType, rs.GetBool("IsDebit")) ? cash : -cash;
    }
    return sum;
}

// Months 1 to 3 give 1 and months 10 to 12 give 4; May is (5 - 1) / 3 + 1 = 2.
int quarterOf(int month)
{
    return (month - 1) / 3 + 1;
}

} // namespace

// Returns an empty text when the type has no items or the list cannot be read. Callers must test
// for that and skip the query, since an IN with an empty list is not valid SQL.
QString BuildItemListCondition(int itemType)
{
    CDBPack rs;
    QStringList codes;
    if (rs.Open(LoadSqlText(419), {SqlArg::Int(itemType)})) {
        for (; !rs.IsEOF(); rs.MoveNext())
            codes.append(SqlStatement::quoteLiteral(rs.GetString("Item_No")));
    }
    if (codes.isEmpty())
        return {};
    return QStringLiteral("Item_No IN (") + codes.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Both outputs are set in any case, to 0 where no voucher is found, and the result is true only
// when both ends exist.
bool GetVoucherNoBounds(int* first, int* last)
{
    *first = 0;
    *last = 0;
    *first = rangeEnd(257, VoucherNumber::BookFirst, VoucherNumber::BookLast, nullptr);
    *last = rangeEnd(258, VoucherNumber::BookFirst, VoucherNumber::BookLast, nullptr);
    return *first != 0 && *last != 0;
}

// With first set, looks for the range start at the day, otherwise for the range end. The two
// fallbacks lie at opposite ends of the month, so a day without vouchers still yields a start
// above its end, which callers read as an empty range.
int GetVoucherOfDate(const CDateTime& date, bool first)
{
    if (!date.IsValid())
        return 0;
    CDBPack rs;
    if (rs.Open(LoadSqlText(first ? 769 : 770), {SqlArg::Date(date)}) && !rs.IsEOF())
        return int(rs.GetLong("Voucher_No"));
    // Nothing on that side of the day: every voucher of the day's month lies before (after) it.
    const int monthKey = VoucherNumber::MonthKeyOf(date);
    return first ? VoucherNumber::MonthLast(monthKey) + 1 : VoucherNumber::MonthFirst(monthKey);
}

// The form of value depends on the unit: 2024 for a year, 202403 for a month, 20240315 for a day.
// Only the day needs a query.
int GetVoucherNoBound(PeriodUnit unit, int value, bool first)
{
    switch (unit) {
    case PeriodUnit::Year:
        return first ? VoucherNumber::YearFirst(value) : VoucherNumber::YearLast(value);
    case PeriodUnit::Month:
        return first ? VoucherNumber::MonthFirst(value) : VoucherNumber::MonthLast(value);
    case PeriodUnit::Day:
        return GetVoucherOfDate(dateOfKey(value), first);
    }
    return 0;
}

// Counts both ends, so a range within one period gives 1. The years of 20231201 and 20240105 give
// 2, although the dates are weeks apart.
int CountPeriods(PeriodUnit unit, int fromYmd, int toYmd)
{
    switch (unit) {
    case PeriodUnit::Year:
        return toYmd / 10000 - fromYmd / 10000 + 1;
    case PeriodUnit::Month:
        return GetMonthsBetween(fromYmd / 100, toYmd / 100, true) + 1;
    case PeriodUnit::Day:
        // DaysTo counts from its argument up to the object it is called on, so the later date
        // comes first: 20240310 to 20240312 is 2 days apart and makes 3 periods.
        return int(dateOfKey(toYmd).DaysTo(dateOfKey(fromYmd))) + 1;
    }
    return 0;
}

double GetNetPropertyBefore(int voucherNoBound)
{
    double total = 0.0;
    // Debit sums add and credit sums subtract, whichever item they belong to: debits of 5000 and
    // credits of 1200 leave 3800. Debts reduce the result by themselves, being credits.
    for (const auto& [statement, column, sign] :
         {std::tuple{372, "Debit", 1.0}, std::tuple{373, "Loan", -1.0}}) {
        CDBPack rs;
        if (!rs.Open(LoadSqlText(statement), {SqlArg::Int(voucherNoBound)}))
            continue;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (IsBalanceSheetType(GetItemType(rs.GetString("Item_No"))))
                total += sign * rs.GetDouble(column);
        }
    }
    return total;
}

// Gives one entry per item of the type, also for items without lines, with amounts[i] for the
// period i steps after firstStart. The count and start are written before any totals are read, so
// they are set even when the list comes back empty.
QList<ItemPeriodTotals> GetPeriodTotals(bool income, PeriodKind periodKind, int fromNo, int toNo, int* periodCount,
                                        CDateTime* firstStart)
{
    const int y1 = VoucherNumber::Year(fromNo);
    const int m1 = VoucherNumber::Month(fromNo);
    const int y2 = VoucherNumber::Year(toNo);
    const int m2 = VoucherNumber::Month(toNo);
    const int q1 = quarterOf(m1);
    // The caller's values are read first, so a kind the switch does not handle leaves them as they
    // were.
    int count = *periodCount;
    CDateTime start = *firstStart;
    switch (periodKind) {
    case PeriodKind::Whole:
        count = 1;
        start = CDateTime();
        break;
    case PeriodKind::Years:
        count = y2 - y1 + 1;
        start = CDateTime(y1, 1, 1);
        break;
    case PeriodKind::Quarters:
        // November 2023 to February 2024 gives 4 + 1 - 4 + 1 = 2 quarters, and the start month 3 *
        // 4 - 2 is October, the beginning of the first quarter.
        count = (y2 - y1) * 4 + quarterOf(m2) - q1 + 1;
        start = CDateTime(y1, 3 * q1 - 2, 1);
        break;
    case PeriodKind::Months:
        // November 2023 to February 2024 gives 12 + 2 - 11 + 1 = 4 months.
        count = (y2 - y1) * 12 + m2 - m1 + 1;
        start = CDateTime(y1, m1, 1);
        break;
    case PeriodKind::Weeks:
    case PeriodKind::Days: {
        CDateTime end;
        // Days and weeks run from the first to the last voucher found, not over the whole number
        // range, so there are no empty rows before or after them.
        const bool hasFirst = rangeEnd(257, fromNo, toNo, &start);
        const bool hasLast = rangeEnd(258, fromNo, toNo, &end);
        if (!hasFirst && !hasLast) {
            // A range without a voucher has no days: no row dated today.
            count = 0;
            start = CDateTime();
            break;
        }
        if (!hasFirst)
            start = today();
        if (!hasLast)
            end = today();
        // The time of day is cut off so that differences count calendar days.
        start = start.DatePart();
        // For a Wednesday, day 4, the step back is (4 + 5) % 7 = 2 days; for a Sunday, day 1, it
        // is 6.
        if (periodKind == PeriodKind::Weeks) {
            // Back to the Monday on or before the first day (GetDayOfWeek: 1 is Sunday).
            start = start.AddDays(-((start.GetDayOfWeek() + 5) % 7));
            // A last day 13 days after that Monday gives 13 / 7 + 1 = 2 weeks.
            count = int(end.DatePart().DaysTo(start) / 7) + 1;
        } else {
            count = int(end.DatePart().DaysTo(start)) + 1;
        }
        break;
    }
    default:
        break;
    }
    *periodCount = count;
    *firstStart = start;

    const int itemType = income ? ItemType::Income : ItemType::Expense;
    QList<ItemPeriodTotals> totals;
    CDBPack items;
    // The statement lists the codes descending, so prepending leaves them ascending. Each entry
    // starts with a zero for every period.
    if (items.Open(LoadSqlText(419), {SqlArg::Int(itemType)})) {
        for (; !items.IsEOF(); items.MoveNext())
            totals.prepend({items.GetString("Item_No"), QList<double>(qMax(count, 0), 0.0), false});
    }
    if (totals.isEmpty() || count <= 0)
        return totals;
    QHash<QString, qsizetype> nodeOfItem;
    QStringList codes;
    for (qsizetype i = 0; i < totals.size(); ++i) {
        if (!nodeOfItem.contains(totals[i].Item_No))
            nodeOfItem.insert(totals[i].Item_No, i); // the first node with the code
        codes.append(SqlStatement::quoteLiteral(totals[i].Item_No));
    }
    const QString itemList = QStringLiteral("Item_No IN (") + codes.join(QLatin1Char(',')) + QLatin1Char(')');
    const QString condition = itemList + kNoOpening;

    // Adds an amount to one period of one item and ignores unknown codes and periods outside the
    // range, so the callers need not check either. An expense debit of 80 is added as -80.
    const auto add = [&](const QString& itemNo, qint64 index, double debit, double credit) {
        const auto node = nodeOfItem.constFind(itemNo);
        if (node == nodeOfItem.constEnd() || index < 0 || index >= count)
            return;
        totals[*node].amounts[index] += IsPositiveSide(itemType, true) ? debit - credit : credit - debit;
    };
    // Finds the period of a month, counted from the first: with a start in November 2023, February
    // 2024 is quarter 4 + 1 - 4 = 1 and month 12 + 2 - 11 = 3. The whole range is a single period
    // 0.
    const auto monthIndex = [&](int year, int month) -> qint64 {
        switch (periodKind) {
        case PeriodKind::Years:
            return year - y1;
        case PeriodKind::Quarters:
            return (year - y1) * 4 + quarterOf(month) - q1;
        case PeriodKind::Months:
            return (year - y1) * 12 + month - m1;
        default:
            return 0;
        }
    };

    if (periodKind >= PeriodKind::Whole && periodKind <= PeriodKind::Months) {
        // Periods made of whole months: the kept totals hold each item's months; a month the
        // range covers only in part is summed from its lines.
        const auto addLines = [&](int from, int to) {
            // The sums of the first statement are added and those of the second are taken off
            // again, through the sign on both columns.
            for (const auto& [statement, sign] : {std::pair{911, 1.0}, std::pair{912, -1.0}}) {
                CDBPack months;
                if (!months.Open(LoadSqlText(statement), {SqlArg::Int(from), SqlArg::Int(to), SqlArg::Raw(itemList)}))
                    continue;
                for (; !months.IsEOF(); months.MoveNext()) {
                    const int monthKey = int(months.GetLong("MonthKey"));
                    add(months.GetString("Item_No"), monthIndex(monthKey / 100, monthKey % 100),
                        sign * months.GetDouble("Debit"), sign * months.GetDouble("Loan"));
                }
            }
        };
        if (fromNo > toNo)
            return totals;
        const int firstMonth = VoucherNumber::MonthKey(fromNo);
        const int lastMonth = VoucherNumber::MonthKey(toNo);
        // A month counts as whole when the range starts at its sequence 0. A start of 202403005
        // moves the kept part to 202404 and leaves March to be summed from its lines.
        const int keptFrom = VoucherNumber::Sequence(fromNo) == 0 ? firstMonth : AddMonthsYM(firstMonth, 1);
        const int keptTo = VoucherNumber::Sequence(toNo) == VoucherNumber::MaxSequence ? lastMonth
                                                                                        : AddMonthsYM(lastMonth, -1);
        CDBPack kept;
        // Without a whole month or readable kept totals the entire range is summed from lines.
        // Nothing has been added to the amounts by then, so nothing is counted twice.
        if (keptFrom > keptTo || !KeptTotals::Ensure()
            || !kept.Open(LoadSqlText(1072), {SqlArg::Int(keptFrom), SqlArg::Int(keptTo), SqlArg::Raw(itemList)})) {
            addLines(fromNo, toNo);
            return totals;
        }
        for (; !kept.IsEOF(); kept.MoveNext()) {
            const int monthKey = int(kept.GetLong("MonthKey"));
            // The kept amounts are whole hundredths, so 12345 stands for 123.45.
            add(kept.GetString("Item_No"), monthIndex(monthKey / 100, monthKey % 100),
                kept.GetFieldValue("Debit").toLongLong() / 100.0, kept.GetFieldValue("Loan").toLongLong() / 100.0);
        }
        // The two calls cover what lies before and after the kept months. Their bounds stop one
        // number short of those months, so no line is counted both ways.
        if (fromNo < VoucherNumber::MonthFirst(keptFrom))
            addLines(fromNo, VoucherNumber::MonthFirst(keptFrom) - 1);
        if (toNo > VoucherNumber::MonthLast(keptTo))
            addLines(VoucherNumber::MonthLast(keptTo) + 1, toNo);
        return totals;
    }
    CDBPack rs;
    if (!rs.Open(LoadSqlText(701), {SqlArg::Int(fromNo), SqlArg::Int(toNo), SqlArg::Raw(condition)}))
        return totals;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const CDateTime time = rs.GetDate("Input_Time");
        // Positive for a line after the start, negative for one before it.
        qint64 days = time.DaysTo(start);
        const qint64 index = periodKind == PeriodKind::Weeks ? days / 7 : days;
        const double cash = rs.GetDouble("Cash");
        const bool debit = rs.GetBool("IsDebit");
        // A negative day is passed on as -1 so that add drops it. Dividing would not do: -3 / 7 is
        // 0 and would put the line into the first week.
        add(rs.GetString("Item_No"), days < 0 ? -1 : index, debit ? cash : 0.0, debit ? 0.0 : cash);
    }
    return totals;
}

// Fills out with slot 0 for the opening and slots 1 onward for the periods, and returns the number
// of slots. An empty range returns 0 and leaves out unchanged.
int GetIncomeExpenseSeries(PeriodUnit unit, int fromYmd, int toYmd, QList<IncomeExpense>& out, bool withOpening)
{
    if (fromYmd > toYmd)
        return 0;
    // Cuts a date number down to what the unit needs: 20240315 becomes 2024, 202403 or stays as it
    // is.
    const auto partOf = [unit](int ymd) {
        return unit == PeriodUnit::Year ? ymd / 10000 : unit == PeriodUnit::Month ? ymd / 100 : ymd;
    };
    const int first = GetVoucherNoBound(unit, partOf(fromYmd), true);
    const int last = GetVoucherNoBound(unit, partOf(toYmd), false);
    // One more than the periods, for the opening: January to March gives 4 slots, and the months
    // use 1 to 3.
    const int n = CountPeriods(unit, fromYmd, toYmd) + 1;
    if (n < 2)
        return 0;
    out = QList<IncomeExpense>(n, IncomeExpense{0.0, 0.0});

    for (int side : {0, 1}) {
        const int itemType = side == 0 ? ItemType::Income : ItemType::Expense;
        // Expenses are debits, so their signed sums come out negative; the series shows them positive.
        const double sign = side == 0 ? 1.0 : -1.0;
        const QString items = BuildItemListCondition(itemType);
        // A side without items keeps its zeros, and the other side is still filled.
        if (items.isEmpty())
            continue;
        const QString condition = items + kNoOpening;
        // Slot 0 takes the sum of the lines before the range. That condition leaves out the
        // opening balances, so those on income items are read separately and added to the income
        // side.
        if (withOpening) {
            double before = signedSum(SqlStatement(LoadSqlText(743), {SqlArg::Int(first), SqlArg::Raw(condition)}),
                                      itemType);
            if (side == 0)
                before += signedSum(SqlStatement(LoadSqlText(744), {SqlArg::Raw(items + kOnlyOpening)}), itemType);
            out[0][side] = sign * before;
        }
        CDBPack rs;
        if (!rs.Open(LoadSqlText(701), {SqlArg::Int(first), SqlArg::Int(last), SqlArg::Raw(condition)}))
            continue;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // Counting from the range's first date to the line's date gives the slot directly: a
            // line in the first period gives 1. Dates outside the range fall below 1 or reach n
            // and are skipped.
            const int slot = CountPeriods(unit, fromYmd, keyOfDate(rs.GetDate("Input_Time")));
            if (slot < 1 || slot >= n)
                continue;
            const double cash = rs.GetDouble("Cash");
            // An expense debit of 80 is signed -80 and turned to 80 by the factor; a credit on the
            // same item lowers the slot.
            out[slot][side] += sign * (IsPositiveSide(itemType, rs.GetBool("IsDebit")) ? cash : -cash);
        }
    }
    return n;
}

int GetItemUsage(const QString& itemNo)
{
    int usage = 0;
    // The flags are combined with OR, so an item used in both vouchers and plans reports both, and
    // 0 means neither was found.
    for (const auto& [statement, flag] : {std::pair{321, int(ItemUsage::Vouchers)}, std::pair{752, int(ItemUsage::Plans)}}) {
        CDBPack rs;
        if (rs.Open(LoadSqlText(statement), {SqlArg::Text(itemNo)}) && !rs.IsEOF() && rs.GetLong("NUM") > 0)
            usage |= flag;
    }
    return usage;
}

QStringList GetCardsPaidFrom(const QString& itemNo)
{
    QStringList cards;
    CDBPack rs;
    // The code is passed twice because the statement takes it in two places.
    if (!rs.Open(LoadSqlText(1694), {SqlArg::Text(itemNo), SqlArg::Text(itemNo)}))
        return cards;
    for (; !rs.IsEOF(); rs.MoveNext())
        cards.append(rs.GetString("Item_No"));
    return cards;
}
