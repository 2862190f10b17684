#include "bookkeeping/CardBills.h"

#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

namespace {
QDate today()
{
    return Clock::now().date();
}

// The day of the month `offset` months from `date`'s, cut to that month's length.
QDate dayInMonth(const QDate& date, int offset, int day)
{
    const QDate first = QDate(date.year(), date.month(), 1).addMonths(offset);
    return QDate(first.year(), first.month(), qMin(day, first.daysInMonth()));
}

// Bills far enough back that one of them is due by today: a due date lies at most 30 days
// and a month's turn after its bill.
constexpr int BillsLookedBack = 4;
} // namespace

QDate GetLastBillDate(const CreditCardRecord& card)
{
    return GetLastBillDate(card, today());
}

QDate GetLastBillDate(const CreditCardRecord& card, const QDate& now)
{
    const QDate thisMonth = dayInMonth(now, 0, card.BillDate);
    return now > thisMonth ? thisMonth : dayInMonth(now, -1, card.BillDate);
}

QDate GetDueDateOfBill(const CreditCardRecord& card, const QDate& billDate)
{
    if (card.PayDate <= 0)
        return billDate.addDays(card.AfterBillDays);
    return dayInMonth(billDate, card.PayDate <= card.BillDate ? 1 : 0, card.PayDate);
}

CardBillPeriod GetBillPeriod(const CreditCardRecord& card, bool lastDue)
{
    return GetBillPeriod(card, lastDue, today());
}

CardBillPeriod GetBillPeriod(const CreditCardRecord& card, bool lastDue, const QDate& now)
{
    const QDate latestBill = GetLastBillDate(card, now);
    if (!lastDue)
        return {latestBill, GetDueDateOfBill(card, latestBill)};
    // The latest due date on or before today and, of the bills due then, the latest.
    CardBillPeriod found;
    for (int back = 0; back < BillsLookedBack; ++back) {
        const QDate bill = dayInMonth(latestBill, -back, card.BillDate);
        const QDate due = GetDueDateOfBill(card, bill);
        if (due <= now && (!found.dueDate.isValid() || due > found.dueDate))
            found = {bill, due};
    }
    return found;
}

QDate GetLastPaymentDueDate(const CreditCardRecord& card)
{
    return GetBillPeriod(card, true).dueDate;
}

CardBillAmounts GetCardBillAmounts(const CreditCardRecord& card, const QDate& billDate, const QDate& dueDate)
{
    CardBillAmounts amounts;
    CDBPack rs;
    if (!rs.Open(LoadSqlText(831), {SqlArg::Text(card.Item_No)}))
        return amounts;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QDate day = rs.GetDate("Input_Time").ToQDate();
        const double cash = rs.GetDouble("Cash");
        const bool debit = rs.GetBool("IsDebit");
        if (day <= billDate)
            amounts.balance += debit ? -cash : cash; // a card is a debt: credit counts positive
        else if (day <= dueDate && debit)
            amounts.repaid += cash;
    }
    return amounts;
}
