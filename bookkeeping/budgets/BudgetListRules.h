#pragma once
// Where rows stand in the budget list and which actual cells show red. A budget row's key is
// its period code, the actual row after it has the negated code.
#include <QList>
#include <QString>

#include <optional>

// forInsert false: the index of the row whose key is the code (keys 0 or above only), -1 when
// none. forInsert true: where a budget row of the code goes, so that month budgets come
// first, then quarters, then years, each class in code order.
int FindBudgetRow(const QList<int>& keys, int code, bool forInsert);

// An actual figure that misses its budget: income below it, expense above it. A budget or
// an actual figure of 0 is never marked.
bool IsBudgetCellMarked(bool incomeView, double budget, double actual);

// A budget amount as typed into the grid: a finite number of 0 or more; nothing for any other
// text ("inf" and "nan" read as numbers but are none a budget can hold).
std::optional<double> ParseBudgetAmount(const QString& text);
