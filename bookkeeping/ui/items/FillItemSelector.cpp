/*
 * Reads the cached items, lets ItemChoicesOfType pick and order them, and appends the result to
 * the selector; a null selector is ignored.
 */
#include "FillItemSelector.h"

#include "CSelectItemWnd.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemChoices.h"

void FillItemSelector(CSelectItemWnd* selector, int itemType, bool initialFirst)
{
    if (!selector)
        return;
    QList<ItemEntry> items;
    GetItemList(items);
    for (const ItemChoice& choice : ItemChoicesOfType(items, itemType, initialFirst))
        selector->AddItem(choice.code, choice.name, choice.typeName, choice.colour);
}
