#pragma once
// The bills of a credit card: when the latest bill was made, when a bill is due, and what it
// owes and what was repaid of it. Today is the clock's current local date.
#include "bookkeeping/CreditCardRecord.h"

#include <QDate>

struct CardBillPeriod
{
    QDate billDate;
    QDate dueDate;
    bool operator==(const CardBillPeriod&) const = default;
};

struct CardBillAmounts
{
    double balance = 0.0; // owed at the end of the bill date, older unpaid bills included
    double repaid = 0.0;  // repayments after the bill date up to the due date
};

// The latest bill date before today (on the bill day itself, the previous month's).
QDate GetLastBillDate(const CreditCardRecord& card);
QDate GetLastBillDate(const CreditCardRecord& card, const QDate& today);
// The latest payment due date on or before today.
QDate GetLastPaymentDueDate(const CreditCardRecord& card);
// lastDue false: the latest bill and its due date (what the home page shows). lastDue true: the
// latest due date on or before today and the latest bill due then (what a repayment settles).
CardBillPeriod GetBillPeriod(const CreditCardRecord& card, bool lastDue);
// The same as on the day `today`.
CardBillPeriod GetBillPeriod(const CreditCardRecord& card, bool lastDue, const QDate& today);
// The due date of a bill made on `billDate`.
QDate GetDueDateOfBill(const CreditCardRecord& card, const QDate& billDate);
CardBillAmounts GetCardBillAmounts(const CreditCardRecord& card, const QDate& billDate, const QDate& dueDate);
