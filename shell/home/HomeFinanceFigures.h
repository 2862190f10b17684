#pragma once
// The figures the home page's finance sections show, as the bookkeeping module hands them over.
#include "foundation/ColorRef.h"

#include <QDate>
#include <QList>
#include <QString>

struct HomeCategoryTotal
{
    QString itemNo;
    QString itemName;
    double total = 0.0;
};

struct HomeMonthFigures
{
    double monthIncome = 0.0;
    double monthExpense = 0.0;
    double yearIncome = 0.0;
    double yearExpense = 0.0;
    QList<HomeCategoryTotal> income; // in the order shown
    QList<HomeCategoryTotal> expense;
};

// A credit card's latest bill.
struct HomeCardBill
{
    QString cardCode;
    QDate billDate;
    QDate dueDate;
    double amount = 0.0; // owed at the end of the bill date
    double repaid = 0.0; // repayments after it up to the due date
};

// One table cell as the page draws it.
struct HomeCell
{
    QString text;
    COLORREF color = 0;
    bool rightAligned = false;
    bool operator==(const HomeCell&) const = default;
};
