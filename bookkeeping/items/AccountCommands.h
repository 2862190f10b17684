#pragma once
// The view commands of the bookkeeping panels: their kinds, titles and report item types.
#include <QString>

namespace AccountCommand {
enum : int {
    IncomeExpense = 32900,
    DepositWithdraw = 32901,
    CashMoves = 32902,
    BankTransfer = 32903,
    MoneyLent = 32904,
    MoneyBorrowed = 32905,
    Investment = 32906,
    OpeningEntry = 32907,
    CreditCard = 32908,
    SearchResult = 32999,
    FirstDetailTable = 32930,
    FirstBalanceTable = 32940,
    CashBalanceTable = 32945,
};
} // namespace AccountCommand

// What kind of view a command opens.
namespace AccountCommandKind {
enum : int {
    None = 0,
    Ledger = 1,
    LedgerSearch = 2,
    DetailTable = 3,
    BalanceTable = 4,
    IncomeExpenseTable = 5,
    ClassTable = 6,
    BalanceSheet = 7,
    Budget = 8,
    PropertyBudget = 9,
};
} // namespace AccountCommandKind

// 0 and an empty title for a command that is not a bookkeeping view.
int GetAccountCommandKind(int cmdId);
QString GetAccountCommandTitle(int cmdId);

// Detail (3293x) and balance (3294x) tables to the item type they show, 0 for other commands.
int GetItemTypeOfReport(int cmdId);
// The inverse: the detail table when `detail`, else the balance table; 0 outside types 1 to 8.
int GetReportCommandOfItemType(int itemType, bool detail);

// Frequency names of the home budget: 1 "每日" ... 7 "单次"; empty for any other value.
QString GetFrequencyName(int frequency);
