#pragma once
// Books what has fallen due since the program last ran for the logged-on user: one voucher for
// every due occurrence of each switched-on plan, oldest first, and one repayment for the open
// part of each automatic credit card's last bill once its due date has come.
//
// Each occurrence is written in one transaction with its row in the table of handled
// occurrences and the advance of the plan's Last_Chargeup, so a failure leaves neither half a
// voucher nor a moved plan, and no run (a second one on the same day, or one that started while
// another waited on its window) books a plan twice for one day.
#include "bookkeeping/ChargeupPlan.h"
#include "bookkeeping/CreditCardRecord.h"
#include "bookkeeping/PlanRunHost.h"

#include <QDate>
#include <QList>

class CExecuteCP
{
public:
    // `host` shows the windows (ExecutePlans) and tells of refusals; null books without asking.
    CExecuteCP(int personNo, PlanRunHost* host);

    // ExecutePlans, then ProcessCreditCards.
    int Execute();
    int ExecutePlans();
    int ProcessCreditCards();

    // The user's switched-on plans that have an occurrence before now, with their lines.
    void LoadDuePlans();
    // Books (or, for the records the user cancelled, passes over) every due occurrence of the
    // loaded records and moves each plan on.
    void BookDuePlans();
    // Writes the plan's voucher of `date` (when that day was not handled already). False when
    // it was refused (the reason in `refusal`) or the database failed (reported, `refusal` empty).
    bool BookPlanOccurrence(const ChargeupPlan& plan, const CDateTime& date, QString* refusal);
    // A day the user cancelled: handled without a voucher.
    bool SkipPlanOccurrence(const ChargeupPlan& plan, const CDateTime& date);
    bool SetLastChargeup(const ChargeupPlan& plan, const CDateTime& date);
    // A repayment of `amount` from the card's paying item, dated `date` (type 13, no plan).
    bool BookCardRepayment(const CreditCardRecord& card, const QDate& date, double amount, QString* refusal);

    // The position of the first record of the plan, or -1.
    int FindPlan(int planId) const;
    int CountPlansOfType(int chargeupType) const;
    QList<ChargeupPlan>& Plans() { return m_plans; }

private:
    // Writes the voucher (when `book`), the handled row and the advance, all or nothing.
    bool handleOccurrence(const ChargeupPlan& plan, const CDateTime& date, bool book, QString* refusal);
    // Books the due days of a loaded plan as the plan now stands; false when it is gone or off.
    bool runPlan(ChargeupPlan& plan, const CDateTime& now);

    int m_personNo;
    PlanRunHost* m_host;
    QList<ChargeupPlan> m_plans;
};

// The voucher lines of a plan's entry, every line carrying `content`.
QList<VoucherLine> BuildPlanVoucherLines(const ChargeupPlan& plan, const QString& content);
