#pragma once
// One forecast item of the household property forecast, and its projection in memory.
#include "foundation/calendar/DateTime.h"

#include <QList>
#include <QString>

namespace HomeBudgetType {
enum : int { Income = 1, Expense = 2, LargeExpense = 3, Deposit = 4, RealEstate = 5, Securities = 6, Inflation = 100 };
}
// How Cash reads: an amount, a rate, or a fraction of the average monthly income.
namespace HomeBudgetCash {
enum : int { Fixed = 0, Rate = 1, IncomeShare = 2 };
}
// Payment and growth frequencies (names by GetFrequencyName).
namespace HomeBudgetFrequency {
enum : int { Monthly = 4, Quarterly = 5, Yearly = 6 };
}

struct HomeBudgetItem
{
    long BudgetID = 0;
    QString Content;
    int TypeID = HomeBudgetType::Income;
    int CashFrequency = HomeBudgetFrequency::Monthly;
    CDateTime StartDate = CDateTime::Invalid(); // invalid: open
    CDateTime EndDate = CDateTime::Invalid();
    int CashType = HomeBudgetCash::Fixed;
    double Cash = 0.0;
    int IncreaseFrequency = 0;
    int IncreaseType = 0; // 0 a fixed step, 1 a fraction of the amount
    double Increase = 0.0;
    int PayFrequency = 0;
    long PayPeriods = 0;
    double Pay = 0.0;
    // The projected signed amount of each month; never stored.
    QList<double> monthly;

    // A date that is set: valid and after the zero date.
    static bool IsSet(const CDateTime& date) { return date.IsValid() && date.GetAsDays() > 0; }
    bool HasStart() const { return IsSet(StartDate); }
    bool HasEnd() const { return IsSet(EndDate); }
};
