#pragma once
// What an item selector offers for one item type: the leaf items of that type in code order,
// each with its type name and row colour.
#include "bookkeeping/ItemChoiceModel.h"
#include "bookkeeping/ItemEntry.h"

// The row colour of an item type; white for no type.
COLORREF GetItemTypeColor(int itemType);
// Type 0 gives one empty entry. For income (1) the names holding "初始" go last, or first when
// initialFirst is set.
QList<ItemChoice> ItemChoicesOfType(const QList<ItemEntry>& items, int itemType, bool initialFirst);
