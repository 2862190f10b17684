#pragma once
// Credit cards written to the database: the code of a new card item, and a card's item and card
// row added, changed or deleted, each in one transaction so that a failure leaves the book as
// it was.
#include "bookkeeping/CreditCardRecord.h"
#include "bookkeeping/ItemEntry.h"

#include <QList>

// A new book's card group before its first card: a top-level card item without sub-items, card
// row, entries or plans in a chart with no other card item; empty when there is none.
QString EmptyCardGroup();
// The code for a new card item in the card group: the first item of type 8 that is not a leaf,
// else `emptyGroup`. The last card's code + 1; when that passes 99 or is taken, the first free
// code. Empty, with the reason in `refusal`, when there is no group or no free code.
QString NextCardItemCode(const QList<ItemEntry>& items, QString* refusal, const QString& emptyGroup = {});
// The same on the chart of accounts in the item cache.
QString NextCardItemCode(QString* refusal);

enum class CardDeleteResult { Deleted, VouchersRemain, PlansRemain, Failed };

namespace CreditCardStore {
// A new card item `card.Item_No` named `name` and its card row; with `moveParentVouchers` the
// parent's voucher lines go to the card. Both caches are marked stale.
bool AddCard(const CreditCardRecord& card, const QString& name, bool moveParentVouchers);
// The item's name and its card row (added when the item had none).
bool ChangeCard(const CreditCardRecord& card, const QString& name);
// The card's item, card row and budget rows. Refused while vouchers or plans use the item;
// vouchers are never deleted.
CardDeleteResult DeleteCard(const QString& itemNo);
} // namespace CreditCardStore
