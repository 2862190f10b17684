/*
 * Counts the pages under a category name and deletes the category only when there are none. A
 * deletion that runs but removes no row, as for an unknown name, counts as Failed.
 */
#include "DiaryCategories.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

int DiaryCategories::CountPages(const QString& name)
{
    CDBPack rs;
    rs.Open(LoadSqlText(625), {SqlArg::Text(name)});
    return rs.IsEOF() ? 0 : int(rs.GetLong("Total"));
}

DiaryCategories::DeleteResult DiaryCategories::Delete(const QString& name)
{
    if (CountPages(name) > 0)
        return DeleteResult::InUse;
    return ExecuteSql(LoadSqlText(616), {SqlArg::Text(name)}) && ChangedRowCount() > 0 ? DeleteResult::Deleted
                                                                                        : DeleteResult::Failed;
}
