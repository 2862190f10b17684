/*
 * Keeps one mutex-guarded list of the credit cards for the whole process and turns card settings
 * into display text. Each function that uses the list takes the lock first, and those that read it
 * then call loadLocked, which queries the database only when the list is empty, marked stale or
 * older than the last outside change. ReadCreditCard bypasses the list and reads a single row from
 * the database.
 */
#include "bookkeeping/CreditCardRecord.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/OutsideChanges.h"
#include "foundation/db/SqlTexts.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
// The plan executor's worker reads the list beside the user-interface thread.
struct CardList
{
    QMutex mutex;
    QList<CreditCardRecord> cards;
    bool stale = false;
    quint64 generation = 0; // of OutsideChanges, when loaded
};

CardList& cardList()
{
    static CardList list;
    return list;
}

CreditCardRecord readRow(const CDBPack& rs)
{
    CreditCardRecord card;
    card.Item_No = rs.GetString("Item_No");
    card.PayItem_No = rs.GetString("PayItem_No");
    card.BillDate = rs.GetShort("BillDate");
    card.PayDate = rs.GetShort("PayDate");
    card.AfterBillDays = rs.GetShort("AfterBillDays");
    card.PayMode = rs.GetShort("PayMode");
    return card;
}

// The caller must already hold the list's mutex, because QMutex is not recursive by default and
// locking it again here would deadlock.
void loadLocked(CardList& list)
{
    // An empty list counts as not loaded, so a book without cards, or a query that failed, is read
    // again on the next use.
    if (!list.cards.isEmpty() && !list.stale && list.generation == OutsideChanges::Generation())
        return;
    list.cards.clear();
    CDBPack rs;
    if (rs.Open(LoadSqlText(823))) {
        for (; !rs.IsEOF(); rs.MoveNext())
            list.cards.append(readRow(rs));
    }
    list.stale = false;
    list.generation = OutsideChanges::Generation();
}
} // namespace

QString GetBillDayText(int day)
{
    return QStringLiteral("每月%1日").arg(day);
}

QString GetPayDayText(const CreditCardRecord& card)
{
    // PayDate 0 selects the other wording: with AfterBillDays 20 the text is "账单日期之后的第20天".
    return card.PayDate >= 1 ? GetBillDayText(card.PayDate)
                             : QStringLiteral("账单日期之后的第%1天").arg(card.AfterBillDays);
}

QString GetPayModeText(int payMode)
{
    return payMode == 1 ? QStringLiteral("自动记账") : QStringLiteral("不自动记账");
}

void LoadCreditCards()
{
    CardList& list = cardList();
    QMutexLocker lock(&list.mutex);
    loadLocked(list);
}

QList<CreditCardRecord> GetCreditCards()
{
    CardList& list = cardList();
    QMutexLocker lock(&list.mutex);
    loadLocked(list);
    return list.cards;
}

bool FindCreditCard(const QString& itemNo)
{
    if (itemNo.isEmpty())
        return false;
    CardList& list = cardList();
    QMutexLocker lock(&list.mutex);
    loadLocked(list);
    for (const CreditCardRecord& card : list.cards) {
        if (card.Item_No == itemNo)
            return true;
    }
    return false;
}

void InvalidateCreditCardCache()
{
    CardList& list = cardList();
    QMutexLocker lock(&list.mutex);
    // Only the flag is set here; the old cards stay in the list until the next reader reloads it
    // under the same lock.
    list.stale = true;
}

void ClearCreditCardCache()
{
    CardList& list = cardList();
    QMutexLocker lock(&list.mutex);
    // The stale flag needs no change, since emptiness alone makes loadLocked read again.
    list.cards.clear();
}

CreditCardRecord ReadCreditCard(const QString& itemNo)
{
    CDBPack rs;
    if (rs.Open(LoadSqlText(829), {SqlArg::Text(itemNo)}) && !rs.IsEOF())
        return readRow(rs);
    return CreditCardRecord{};
}
