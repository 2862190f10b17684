#pragma once
// The chart of accounts as the database holds it.
#include "bookkeeping/ItemSource.h"

class DatabaseItemSource : public ItemSource
{
public:
    QList<ItemEntry> LoadItems() override;
};
