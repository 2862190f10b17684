/*
 * Maps ledger views to the entry types they offer and back through one constant table, and keeps
 * the user's last choice per view in the registry. A choice is stored as an offset from the view's
 * first type, so the table's numbers also give meaning to saved values.
 */
#include "bookkeeping/EntryViews.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/EntryTypes.h"
#include "foundation/settings/RegistrySettings.h"
#include "foundation/settings/SettingKeys.h"

namespace {

using namespace AccountCommand;

struct ViewTypes
{
    int view;
    int baseType;
    int count;
    int group;
};

// A view's types must be consecutive and no two ranges may overlap: CreditCard covers 11 to 13.
// The group is part of the registry value name, so changing it loses remembered choices.
constexpr ViewTypes kViews[] = {
    {IncomeExpense, EntryType::Income, 2, 2},       {DepositWithdraw, EntryType::Deposit, 2, 7},
    {CashMoves, EntryType::MoveCash, 1, 8},         {BankTransfer, EntryType::BankTransfer, 1, 9},
    {MoneyLent, EntryType::Lend, 2, 4},             {MoneyBorrowed, EntryType::Borrow, 2, 5},
    {Investment, EntryType::BuyInvestment, 2, 6},   {OpeningEntry, EntryType::Opening, 1, 1},
    {CreditCard, EntryType::CardShopping, 3, 10},
};

const ViewTypes* find(int view)
{
    for (const ViewTypes& v : kViews) {
        if (v.view == view)
            return &v;
    }
    return nullptr;
}

QString valueName(const QString& prefix, int view)
{
    return prefix + QString::number(GetTypeGroup(view));
}

} // namespace

int GetBaseInputType(int view)
{
    const ViewTypes* v = find(view);
    return v ? v->baseType : 0;
}

int GetTypeGroup(int view)
{
    const ViewTypes* v = find(view);
    return v ? v->group : 0;
}

int GetTypeCount(int view)
{
    const ViewTypes* v = find(view);
    return v ? v->count : 0;
}

ViewOfType SyncViewToType(int inputType, int view)
{
    // Must come before the scan, which would otherwise place type 3 in IncomeExpense. Type 13
    // gives CreditCard with index 2.
    if (inputType == EntryType::Expense && view == CreditCard)
        inputType = EntryType::CardShopping;
    for (const ViewTypes& v : kViews) {
        if (inputType >= v.baseType && inputType < v.baseType + v.count)
            return {v.view, inputType, inputType - v.baseType};
    }
    return {view, inputType, 0};
}

int LoadRememberedType(const QString& prefix, int user, int view)
{
    AppRegKey key = OpenAppRegKey(SettingKeyPath(SettingScope::User, user));
    const quint32 radio = RegGetDWord(key, valueName(prefix, view));
    // A value from another release or typed by hand must not pick a type the view lacks.
    return radio < quint32(GetTypeCount(view)) ? int(radio) : 0;
}

// Stores the index unchecked; LoadRememberedType does the range check when reading.
void SaveRememberedType(const QString& prefix, int user, int view, int radio)
{
    AppRegKey key = OpenAppRegKey(SettingKeyPath(SettingScope::User, user));
    RegSetDWord(key, valueName(prefix, view), quint32(radio));
}
