/*
 * Reads the goods categories in display order and deletes one by its key. The ordering is done in
 * memory after the query.
 */
#include "GoodsCategories.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/text/ChineseOrder.h"

#include <algorithm>

QList<ClassEntry> GoodsCategories::Load()
{
    QList<ClassEntry> entries;
    CDBPack rs;
    rs.Open(LoadSqlText(802));
    for (; !rs.IsEOF(); rs.MoveNext())
        entries.append({int(rs.GetLong("ClassID")), rs.GetString("Class")});
    // By pinyin, as the lists show names.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ClassEntry& a, const ClassEntry& b) { return CompareListTexts(a.Class, b.Class) < 0; });
    return entries;
}

bool GoodsCategories::Delete(int classId)
{
    // The result tells only whether the statement ran; changed rows are not counted here.
    return ExecuteSql(LoadSqlText(805), {SqlArg::Int(classId)});
}
