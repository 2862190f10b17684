#pragma once
// The person categories of the address book (table Person_Class) beyond what CClassTable
// does for every category table: the name lookup and a deletion that refuses a category in use.
#include "pim/CClassTable.h"

class PersonCategories
{
public:
    static CClassTable Table() { return CClassTable(QStringLiteral("Person_Class")); }
    // The key of the category of that name; -1 when there is none.
    static int Find(const QString& name);
    // How many persons, of every user, the category holds.
    static int CountPersons(const QString& name);
    enum class DeleteResult { Deleted, InUse, Failed };
    static DeleteResult Delete(const QString& name);
};
