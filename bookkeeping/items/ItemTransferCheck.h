#pragma once
// The checks before an item's book moves to another item, in the order the user meets them.
#include <QString>
#include <functional>
#include <optional>

struct TransferItemRow
{
    bool leaf = false;
    int itemType = 0;
};

struct TransferRefusal
{
    enum Field { None = 0, Source = 1, Target = 2 };
    int messageId = 0; // 0: the text says it
    QString text;
    Field field = None;
};

// The item as the transfer sees it; nothing when there is no item with that code.
using TransferItemLookup = std::function<std::optional<TransferItemRow>(const QString& code)>;

// Both items picked, each an existing typed leaf, two different items of one type; nothing
// when the transfer may go ahead.
std::optional<TransferRefusal> CheckItemTransfer(const QString& source, const QString& target,
                                                 const TransferItemLookup& lookup);
// The lookup on the database (statement 290).
std::optional<TransferItemRow> ReadTransferItem(const QString& code);
