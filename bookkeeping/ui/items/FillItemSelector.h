#pragma once
// Fills an item selector with the leaf items of one type from the item cache (appending).
class CSelectItemWnd;

void FillItemSelector(CSelectItemWnd* selector, int itemType, bool initialFirst);
