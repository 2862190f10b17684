#pragma once
// The household-goods categories (table Goods_Class) beyond what CClassTable does: the
// list in name order (by pinyin) and deleting (the category's goods stay).
#include "pim/CClassTable.h"

class GoodsCategories
{
public:
    static CClassTable Table() { return CClassTable(QStringLiteral("Goods_Class")); }
    // In name order: by pinyin.
    static QList<ClassEntry> Load();
    static bool Delete(int classId);
};
