#pragma once
// Credit cards: an item of type 8 with a card row that says when its bills are made, when they
// are due, which item pays them and whether the program repays them by itself. The process keeps
// one list of the cards, read on first use and again after it was marked stale or emptied.
#include <QList>
#include <QString>

struct CreditCardRecord
{
    QString Item_No;    // the card's item (type 8)
    QString PayItem_No; // the cash or bank item that pays the bills
    int BillDate = 1;   // day of the month on which a bill is made, 1 to 31
    int PayDate = 20;   // day of the month a bill is due; 0: AfterBillDays after the bill date
    int AfterBillDays = 0;
    int PayMode = 1; // 1: the program repays each bill on its due date

    bool operator==(const CreditCardRecord&) const = default;
};

// The card's columns as the card list shows them: "每月25日"; "每月10日" or "账单日期之后的第20天";
// "自动记账" or "不自动记账".
QString GetBillDayText(int day);
QString GetPayDayText(const CreditCardRecord& card);
QString GetPayModeText(int payMode);

// Reads the list unless it is filled and fresh.
void LoadCreditCards();
// A copy of the list, in the order the cards are stored.
QList<CreditCardRecord> GetCreditCards();
// A card of the list has exactly this item code; false for an empty code.
bool FindCreditCard(const QString& itemNo);
// The next use reads the list again (after a card or a card's item changed).
void InvalidateCreditCardCache();
// Empties the list (end of a session, another database).
void ClearCreditCardCache();

// The card row of the item; without one, a new card's defaults (bill on day 1, due on day 20,
// repaid by the program) with empty codes.
CreditCardRecord ReadCreditCard(const QString& itemNo);
