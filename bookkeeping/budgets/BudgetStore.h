#pragma once
// The period budgets in the database (Budget) and the actual figures beside them.
#include <QList>
#include <QMap>
#include <QString>

struct BudgetLine
{
    int code = 0;
    QString itemNo;
    double cash = 0.0;
};

// One period's amounts per item and their total.
struct BudgetFigures
{
    QMap<QString, double> items;
    double total = 0.0;
};

class BudgetStore
{
public:
    // Every budget line of the side (BudgetSide), in period-code order.
    static QList<BudgetLine> LoadAll(int side);
    // The budget of one period.
    static BudgetFigures LoadPeriod(int side, int code);
    static bool Exists(int side, int code);
    // Writes the period's budget in place of what it held; with another oldCode (not 0) that
    // period's budget goes too. Amounts within 1e-7 of 0 are not stored. All or nothing.
    static bool Save(int side, int oldCode, int code, const QList<QPair<QString, double>>& amounts);
    static bool Delete(int side, int code);

    // What was booked in the period on the budget's items (expenses positive).
    static BudgetFigures LoadActual(int side, int code);
    // The actual figures of every year, quarter and month the book covers, by period code.
    static QMap<int, BudgetFigures> LoadActuals(int side);
};
