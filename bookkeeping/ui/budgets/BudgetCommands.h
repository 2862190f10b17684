#pragma once
// What the budget panel's commands do to the budgets and forecast items: a period's budget
// added, changed or deleted (the actual row beside it goes with it), a forecast item added,
// changed or deleted. The panel shows the outcome.
#include <QList>

class CCtrlWndAccountBudget;
struct HomeBudgetItem;

class BudgetCommands
{
public:
    explicit BudgetCommands(CCtrlWndAccountBudget& panel);

    // ---- Budget views ----
    void AddBudget();
    void EditPeriodBudget(int row);
    void DeleteBudgetRows(const QList<int>& rows);
    // ---- Forecast items ----
    // Writes the item (a change of the row's item, or a new one) and moves its row into place;
    // false when nothing was written.
    bool SaveHomeBudget(HomeBudgetItem& item, bool change, int row);
    // An item the book no longer holds is not opened: the user is told and its row goes.
    void EditHomeBudget(int row);
    void AddHomeBudget();
    void DeleteHomeBudgetRows(const QList<int>& rows);

private:
    using Panel = CCtrlWndAccountBudget;
    enum : int { HomeBudgetGoneText = 45352 };

    void dropGoneHomeBudget(int row);

    CCtrlWndAccountBudget& m_panel;
};
