#pragma once
// Where the item cache reads the chart of accounts from.
#include "bookkeeping/ItemEntry.h"

#include <QList>

class ItemSource
{
public:
    virtual ~ItemSource() = default;
    // Every item in ascending code order, with the stored type and the leaf flag.
    virtual QList<ItemEntry> LoadItems() = 0;
};
