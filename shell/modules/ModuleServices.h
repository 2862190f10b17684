#pragma once
// What the shell asks of the bookkeeping module. The module implements it and registers it
// with the ModuleRegistry at start-up; the shell never includes the module itself.
#include "shell/ChartOfAccountsView.h"
#include "shell/HomeFinanceFigures.h"

#include <QString>

class CCkCtrlWnd;
class QWidget;

class BookkeepingServices
{
public:
    virtual ~BookkeepingServices() = default;
    // The item's type (1 to 8) from the item cache; 0 when unknown or without a type.
    virtual int GetItemType(const QString& itemNo) const = 0;
    // The detail table (detail) or balance table view command that shows items of the type.
    virtual int GetReportCommandOfItemType(int itemType, bool detail) const = 0;
    // The bookkeeping view kind of a command (1 ledgers ... 9 budget lists); 0 otherwise.
    virtual int GetAccountCommandKind(int command) const = 0;
    // Forgets what the module keeps of the session's database (the chart of accounts, the
    // credit cards), so that the next session reads its own.
    virtual void ClearUserCaches() const = 0;
    // Brings up to date what the module keeps beside the entries (the kept totals), once the
    // database is at the program's release and before any view reads it.
    virtual void PrepareBook() const {}

    // ---- Dialogs of the chart of accounts that the database upgrade shows ----
    // The item management dialog in a mode (1: income items), modal; false when the module
    // has none to show.
    virtual bool ManageItems(QWidget* parent, int mode) const
    {
        Q_UNUSED(parent);
        Q_UNUSED(mode);
        return false;
    }
    // The dialog in which the user marks the credit-card items before their entries are
    // converted, modal; false when the module has none (the item types stand as stored).
    virtual bool ConvertCreditCardItems(QWidget* parent) const
    {
        Q_UNUSED(parent);
        return false;
    }

    // The chart-of-accounts view of the system panel's view 33201, working on that panel's
    // pane; null when the module has none (the view then stays empty).
    virtual ChartOfAccountsViewPtr CreateChartOfAccountsView(CCkCtrlWnd* panel) const
    {
        Q_UNUSED(panel);
        return nullptr;
    }

    // ---- The home page's finance sections ----
    // False when some leaf item of the chart of accounts has no type: nothing can be summed.
    virtual bool AllLeafItemsHaveType() const { return true; }
    // This month's (yyyymm) and this year's income and expense, and this month's items.
    virtual HomeMonthFigures LoadMonthFigures(int yyyymm) const
    {
        Q_UNUSED(yyyymm);
        return {};
    }
    // Every credit card's latest bill before `today`, in the card list's order.
    virtual QList<HomeCardBill> GetCardBills(const QDate& today) const
    {
        Q_UNUSED(today);
        return {};
    }
    // The item's name; empty when no item has the code.
    virtual QString GetItemName(const QString& itemNo) const
    {
        Q_UNUSED(itemNo);
        return {};
    }
};
