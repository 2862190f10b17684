/*
 * Finds a person category by name and deletes one only when CountPersons finds nobody in it, so
 * Delete reports InUse before its own statement runs. The name is passed as a bound argument each
 * time.
 */
#include "PersonCategories.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

int PersonCategories::Find(const QString& name)
{
    CDBPack rs;
    rs.Open(LoadSqlText(454), {SqlArg::Text(name)});
    return rs.IsEOF() ? -1 : int(rs.GetLong("ClassID"));
}

int PersonCategories::CountPersons(const QString& name)
{
    CDBPack rs;
    rs.Open(LoadSqlText(391), {SqlArg::Text(name)});
    return rs.IsEOF() ? 0 : int(rs.GetLong("Total"));
}

PersonCategories::DeleteResult PersonCategories::Delete(const QString& name)
{
    if (CountPersons(name) > 0)
        return DeleteResult::InUse;
    return ExecuteSql(LoadSqlText(352), {SqlArg::Text(name)}) ? DeleteResult::Deleted : DeleteResult::Failed;
}
