#pragma once
// This month's and this year's income and expense for the home page, and this month's total of
// every income and expense item.
#include <QList>
#include <QString>

struct CategoryTotal
{
    QString itemNo;
    QString itemName;
    double total = 0.0;
};

struct MonthTotals
{
    double monthIncome = 0.0;
    double monthExpense = 0.0;
    double yearIncome = 0.0;
    double yearExpense = 0.0;
    // In ascending code order; items whose lines cancel out are left out.
    QList<CategoryTotal> income;
    QList<CategoryTotal> expense;
};

// The month yyyymm and its year. Income counts credit lines positive, expense debit lines; a
// side without items stays at zero. A failed statement leaves what was read.
MonthTotals LoadMonthTotals(int yyyymm);
