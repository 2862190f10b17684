#pragma once
// Entry types of a voucher (column Input_Type): names, lines, item choices, captions and sides.
#include <QList>
#include <QString>

namespace EntryType {
enum : int {
    Opening = 1,
    Income = 2,
    Expense = 3,
    Lend = 5,
    CollectLoan = 6,
    Borrow = 7,
    RepayDebt = 8,
    BuyInvestment = 9,
    SellInvestment = 10,
    CardShopping = 11, // entry dialog only; stored as Expense
    CardCashAdvance = 12,
    CardRepayment = 13,
    Deposit = 40,
    Withdraw = 41,
    MoveCash = 42,
    BankTransfer = 43,
};
} // namespace EntryType

// Every entry type, in the order of the table: 1, 2, 3, 5 ... 13, 40 ... 43.
const QList<int>& AllEntryTypes();
bool IsEntryType(int inputType);
// The type a voucher of this entry type is stored with (11 becomes 3).
int StoredEntryType(int inputType);
// "初始财产、负债" ...; empty for an unknown type.
QString GetEntryTypeName(int inputType);
// The ledger view that lists vouchers of this type (32900 ... 32908); 0 for an unknown type.
int GetEntryLedgerCommand(int inputType);

// 3 for types 10, 13 and 41, 2 for every other value.
int GetEntryLineCount(int inputType);
// True when the line of this entry type on an item of this type is a debit.
bool IsDebitEntry(int inputType, int itemType, int line);
// The label of an entry-dialog field (0-2 item lines, 3-4 amounts, 5 deposit type, 6 description).
QString GetEntryFieldCaption(int inputType, int field);

// The item types a line offers, in the order offered; empty for a line the type does not have.
QList<int> GetLineItemTypes(int inputType, int line);
// The name of the item preselected on a line ("投资", "利息"); empty when the first item is taken.
QString GetLinePreferredItemName(int inputType, int line);
// Income items whose name holds this text are listed first on line 1 of an opening entry.
QString GetOpeningIncomeMarker();

// The condition on Input_Type that selects the vouchers of a ledger view; empty for other commands.
QString GetInputTypeFilter(int cmdId, bool withOpening, bool ownTypesOnly);
