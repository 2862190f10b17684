/*
 * Connects the shell to the bookkeeping code. RegisterBookkeepingModule hands the registry a
 * services object, a plan executor and factories for panels, so that the shell works through
 * interfaces. The services object has no state of its own: its calls go on to the module's
 * functions, caches and dialogs, and the card and month results are copied into the shell's own
 * structs.
 */
#include "BookkeepingModule.h"

#include "BookkeepingPlanExecutor.h"
#include "CConvertCreditCard.h"
#include "CCtrlWndAccountEasy.h"
#include "CCtrlWndAccountGraph.h"
#include "CCtrlWndAccountQuery.h"
#include "CCtrlWndAccountBudget.h"
#include "CSetItem.h"
#include "ChartOfAccountsPage.h"
#include "LedgerCommands.h"
#include "bookkeeping/KeptTotals.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/CardBills.h"
#include "bookkeeping/HomeFinanceTotals.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemTypes.h"
#include "shell/ModuleRegistry.h"

namespace {
// The leading :: in the forwarding methods is needed: without it the name would find the member
// itself, and the call would recurse without end.
class BookkeepingServicesImpl : public BookkeepingServices
{
public:
    int GetItemType(const QString& itemNo) const override { return ::GetItemType(itemNo); }
    int GetReportCommandOfItemType(int itemType, bool detail) const override
    {
        return ::GetReportCommandOfItemType(itemType, detail);
    }
    int GetAccountCommandKind(int command) const override { return ::GetAccountCommandKind(command); }
    void ClearUserCaches() const override { ClearItemCache(); }
    void PrepareBook() const override { KeptTotals::Ensure(); }
    // True says that the dialog was shown, not that an item was added; the result of DoModal is
    // dropped.
    bool ManageItems(QWidget* parent, int mode) const override
    {
        // The upgrade asks for an income item: the dialog opens on the income category.
        CSetItem dialog(mode, 0, parent);
        dialog.SetStartItemType(ItemType::Income);
        dialog.DoModal();
        return true;
    }
    // Returns true however the dialog was closed, as ManageItems does.
    bool ConvertCreditCardItems(QWidget* parent) const override
    {
        CConvertCreditCard dialog(parent);
        dialog.DoModal();
        return true;
    }
    ChartOfAccountsViewPtr CreateChartOfAccountsView(CCkCtrlWnd* panel) const override
    {
        return std::make_unique<ChartOfAccountsPage>(panel);
    }
    bool AllLeafItemsHaveType() const override { return ::AllLeafItemsHaveType(); }
    QString GetItemName(const QString& itemNo) const override { return ::GetItemName(itemNo); }
    // One bill per card, in the order of GetCreditCards. The period must come first, because its
    // bill and due dates select the amounts.
    QList<HomeCardBill> GetCardBills(const QDate& today) const override
    {
        QList<HomeCardBill> bills;
        for (const CreditCardRecord& card : GetCreditCards()) {
            const CardBillPeriod period = GetBillPeriod(card, false, today);
            const CardBillAmounts amounts = GetCardBillAmounts(card, period.billDate, period.dueDate);
            bills.append({card.Item_No, period.billDate, period.dueDate, amounts.balance, amounts.repaid});
        }
        return bills;
    }
    HomeMonthFigures LoadMonthFigures(int yyyymm) const override
    {
        const MonthTotals totals = LoadMonthTotals(yyyymm);
        // The four sums are set by position, so their order must match the fields of
        // HomeMonthFigures; the two empty lists are filled by the loops below.
        HomeMonthFigures figures{totals.monthIncome, totals.monthExpense, totals.yearIncome, totals.yearExpense, {}, {}};
        for (const CategoryTotal& item : totals.income)
            figures.income.append({item.itemNo, item.itemName, item.total});
        for (const CategoryTotal& item : totals.expense)
            figures.expense.append({item.itemNo, item.itemName, item.total});
        return figures;
    }
};
} // namespace

// The registry takes ownership of the services and the executor. The ledger, graph and budget
// panels are given as factories, so none of these is built here; a new one is made at each call of
// its factory.
void RegisterBookkeepingModule(ModuleRegistry& registry)
{
    registry.SetBookkeepingServices(std::make_unique<BookkeepingServicesImpl>());
    registry.SetPlanExecutor(std::make_unique<BookkeepingPlanExecutor>());
    // This month's cash balances read only the kept totals of a month.
    registry.SetRehearsalView(AccountCommand::CashBalanceTable);
    registry.RegisterPanel(PanelKind::Ledger, [] { return std::make_unique<CCtrlWndAccountEasy>(); });
    LedgerCommands::RegisterMenu();
    registry.RegisterPanel(PanelKind::Graph, [] { return std::make_unique<CCtrlWndAccountGraph>(); });
    RegisterTablesPanel(registry);
    registry.RegisterPanel(PanelKind::Budget, [] { return std::make_unique<CCtrlWndAccountBudget>(); });
}
