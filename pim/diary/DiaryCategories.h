#pragma once
// The diary categories (table Log_Class) beyond what CClassTable does for every category
// table: a deletion that refuses a category that still holds pages.
#include "pim/CClassTable.h"

class DiaryCategories
{
public:
    static CClassTable Table() { return CClassTable(QStringLiteral("Log_Class")); }
    // How many pages, of every user, the category holds.
    static int CountPages(const QString& name);
    enum class DeleteResult { Deleted, InUse, Failed };
    static DeleteResult Delete(const QString& name);
};
