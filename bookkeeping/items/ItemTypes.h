#pragma once
// The eight item types of the chart of accounts and the side on which each counts positive.
#include <QString>

namespace ItemType {
enum : int {
    Unset = 0,
    Income = 1,
    Expense = 2,
    Cash = 3,
    BankDeposit = 4,
    Investment = 5,
    MoneyLent = 6,
    MoneyBorrowed = 7,
    CreditCard = 8,
};
inline constexpr int First = Income;
inline constexpr int Last = CreditCard;
} // namespace ItemType

// "收入" ... "信用卡"; empty outside 1 to 8.
QString GetItemTypeName(int itemType);
// The type whose name equals the text exactly; 0 when none does.
int ParseItemTypeName(const QString& name);
// Debit lines count positive for the property types 3 to 6, credit lines for all others.
bool IsPositiveSide(int itemType, bool debit);
// Property (3 to 6) and debt (7, 8) items: the ones that make up the household's net property.
bool IsBalanceSheetType(int itemType);
