/*
 * Projects household budget items into signed monthly amounts. Forecast fetches twelve months of
 * income history, sets the common start month, and then walks the months in order, carrying a
 * ForecastState per item. Amounts defined as a share of income come from GetAverageIncome, which
 * reads both the history and the months already projected, so a month can be computed only after
 * those before it. The history function is passed in, which lets a caller replace the book's
 * income with other figures.
 */
#include "CBudgetHome.h"

#include "bookkeeping/IncomeSeries.h"
#include "foundation/calendar/CalendarMath.h"
#include "foundation/calendar/Clock.h"

#include <vector>

namespace {
constexpr int kHistoryMonths = 12;

int monthKeyOf(const CDateTime& date)
{
    return MakeMonthKey(date.GetYear(), date.GetMonth());
}

CDateTime today()
{
    return CDateTime::FromQDateTime(Clock::now());
}

// Compares whole months, both ends included: an item starting on 20 March is active for all of
// March. An unset date leaves that side open.
bool isActive(const HomeBudgetItem& item, int month)
{
    if (item.HasStart() && month < monthKeyOf(item.StartDate))
        return false;
    return !item.HasEnd() || month <= monthKeyOf(item.EndDate);
}

// Whether a payment or growth of the frequency falls in the month, counted from the start month.
bool frequencyMatches(int frequency, int month, int startMonth)
{
    switch (frequency) {
    case HomeBudgetFrequency::Monthly:
        return true;
    case HomeBudgetFrequency::Quarterly:
        // Month here is a yyyymm key and startMonth is 1 to 12. A start in February matches months
        // 2, 5, 8 and 11, each leaving remainder 2.
        return month % 100 % 3 == startMonth % 3;
    case HomeBudgetFrequency::Yearly:
        return month % 100 % 12 == startMonth % 12;
    default:
        // An unset frequency of 0 ends here, so such an item is never paid or never grows.
        return false;
    }
}

// What a projection keeps of one item between its months.
struct ForecastState
{
    double amount = 0.0; // the item's current amount
    double step = 0.0;   // the last growth step
    double grown = 0.0;  // the growth steps so far, on top of an income share
    // Set in the first active month, so that the fixed amount is taken over once and later growth
    // is not overwritten.
    bool started = false;
};
} // namespace

CBudgetHome::CBudgetHome()
    : CBudgetHome([](int fromYmd, int toYmd) { return GetIncomeSeries(PeriodUnit::Month, fromYmd, toYmd); })
{
}

CBudgetHome::CBudgetHome(IncomeHistory history)
    : m_types{{HomeBudgetType::Income, QStringLiteral("日常收入")},
              {HomeBudgetType::Expense, QStringLiteral("日常支出")},
              {HomeBudgetType::LargeExpense, QStringLiteral("大额支出")},
              {HomeBudgetType::Deposit, QStringLiteral("定期存款")},
              {HomeBudgetType::RealEstate, QStringLiteral("房地产投资")},
              {HomeBudgetType::Securities, QStringLiteral("证券投资")},
              {HomeBudgetType::Inflation, QStringLiteral("通货膨胀率（CPI）")}},
      m_history(std::move(history))
{
}

CBudgetHome::~CBudgetHome() = default;

QString CBudgetHome::GetTypeName(int typeId) const
{
    return m_types.value(typeId);
}

int CBudgetHome::FindTypeId(const QString& name) const
{
    for (auto it = m_types.cbegin(); it != m_types.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return 0;
}

QString CBudgetHome::FormatAmount(double value, int cashType)
{
    switch (cashType) {
    case HomeBudgetCash::Fixed:
        return QString::asprintf("%.2f", value);
    case HomeBudgetCash::Rate:
        return QString::asprintf("%.1f%%", value * 100.0);
    case HomeBudgetCash::IncomeShare:
        return QStringLiteral("平均日常月收入的") + QString::asprintf("%.1f%%", value * 100.0);
    default:
        return QString();
    }
}

CDateTime CBudgetHome::GetEarliestStart(const QList<HomeBudgetItem>& items)
{
    // Starting from today means the result is never later than today, so a forecast's first month
    // is this month or an earlier one.
    CDateTime earliest = today();
    for (const HomeBudgetItem& item : items) {
        if (item.HasStart() && item.StartDate < earliest)
            earliest = item.StartDate;
    }
    return earliest;
}

double CBudgetHome::GetAverageIncome(int t, const QList<HomeBudgetItem>& items, const QList<double>& history,
                                     int thisMonth)
{
    int count = 0;
    double sum = 0.0;
    // The window slides from history into projection: t = 3 takes history 3 to 11 and projected
    // months 0 to 2, and from t = 12 on no history is left.
    for (int i = qMax(t, 0); i < kHistoryMonths && i < history.size(); ++i) {
        if (history[i] > 0) {
            ++count;
            sum += history[i];
        }
    }
    for (const HomeBudgetItem& item : items) {
        if (item.TypeID != HomeBudgetType::Income)
            continue;
        // The index j counts from this month, while `monthly` counts from the forecast's first
        // month; thisMonth bridges the two.
        for (int j = qMax(0, t - kHistoryMonths); j < t && thisMonth + j < item.monthly.size(); ++j) {
            const double value = item.monthly[thisMonth + j];
            if (value > 0) {
                ++count;
                sum += value;
            }
        }
    }
    // Months without income are not counted, so they do not pull the average down; the test also
    // avoids dividing by a count of 0.
    return sum > 0 ? sum / count : 0.0;
}

void CBudgetHome::Forecast(CDateTime& start, QList<HomeBudgetItem>& items, const CDateTime& end) const
{
    const int thisMonth = monthKeyOf(today());
    QList<double> history;
    // Both keys name the first day of a month: in May 2008 they are 20070501 and 20080401, which
    // leaves out the unfinished current month.
    if (m_history)
        history = m_history(AddMonthsYM(thisMonth, -kHistoryMonths) * 100 + 1, AddMonthsYM(thisMonth, -1) * 100 + 1);
    // Guarantees twelve entries whatever the source returned; the padding zeros are ignored by the
    // average.
    history.resize(kHistoryMonths, 0.0);

    start = GetEarliestStart(items);
    const int firstMonth = monthKeyOf(start);
    // The 1 added counts the end month itself; an end before the first month gives 0 and leaves
    // the projections empty.
    const int n = qMax(0, GetMonthsBetween(firstMonth, monthKeyOf(end), false) + 1);
    // All lists get the same length, and an index means the same month in each. Months in which an
    // item is inactive keep this 0.
    for (HomeBudgetItem& item : items)
        item.monthly = QList<double>(n, 0.0);
    std::vector<ForecastState> states(items.size());

    // The history is that of the months before this one, whatever month the items start in.
    const int thisIndex = GetMonthsBetween(firstMonth, thisMonth, false);
    int month = firstMonth;
    // Months form the outer loop because an income share needs every item's earlier months; going
    // item by item would average over lists still holding zeros.
    for (int t = 0; t < n; ++t, month = AddMonthsYM(month, 1)) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            HomeBudgetItem& item = items[i];
            ForecastState& state = states[i];
            if (!isActive(item, month))
                continue;
            if (item.TypeID == HomeBudgetType::Inflation) {
                // A rate holds in every month of its item.
                item.monthly[t] = item.Cash;
                continue;
            }
            if (!state.started) {
                state.started = true;
                if (item.CashType == HomeBudgetCash::Fixed)
                    state.amount = item.Cash;
            }
            // Without a start date the rhythm counts from January, so quarterly means months 1, 4,
            // 7 and 10.
            const int startMonth = item.HasStart() ? item.StartDate.GetMonth() : 1;
            const bool payment = frequencyMatches(item.CashFrequency, month, startMonth);
            // An expense sees income of the same month only from income items that stand before it
            // in the list, since later ones are not yet filled in.
            if (payment && item.CashType == HomeBudgetCash::IncomeShare) {
                // An expense's window holds the income already projected for this month.
                const int window = (item.TypeID == HomeBudgetType::Expense ? t + 1 : t) - thisIndex;
                state.amount = GetAverageIncome(window, items, history, thisIndex) * item.Cash + state.grown;
            }
            // A fractional increase compounds: 0.1 on 1000 adds 100, then 110. The sum in `grown`
            // is kept because an income share recomputes its amount at each payment and would
            // otherwise lose the earlier steps.
            if (item.Increase > 0 && frequencyMatches(item.IncreaseFrequency, month, startMonth)) {
                if (item.IncreaseType == 0)
                    state.step = item.Increase;
                else if (item.IncreaseType == 1)
                    state.step = item.Increase * state.amount;
                state.amount += state.step;
                state.grown += state.step;
            }
            // A raised amount is booked in payment months only.
            double value = payment ? state.amount : 0.0;
            // Items other than income and deposits are outflows and are stored negative, which
            // lets readers simply add up the items of a month.
            if (value > 0 && item.TypeID != HomeBudgetType::Income && item.TypeID != HomeBudgetType::Deposit)
                value = -value;
            item.monthly[t] = value;
        }
    }
}
