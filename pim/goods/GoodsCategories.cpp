#include "GoodsCategories.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"

QList<ClassEntry> GoodsCategories::Load()
{
    QList<ClassEntry> entries;
    CDBPack rs;
    rs.Open(LoadSqlText(802));
    for (; !rs.IsEOF(); rs.MoveNext())
        entries.append({int(rs.GetLong("ClassID")), rs.GetString("Class")});
    return entries;
}

bool GoodsCategories::Delete(int classId)
{
    return ExecuteSql(LoadSqlText(805), {SqlArg::Int(classId)});
}
