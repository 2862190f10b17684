/*
 * Keeps the weathers ranked by last use, where MarkUsed and Add both shift the places in front and
 * then fill place 1, inside one transaction.
 */
#include "DiaryWeathers.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"

namespace {
// Upper bound for the shift in Add, which has to reach the whole list.
constexpr int EveryPlace = 999999;
}

QList<WeatherEntry> DiaryWeathers::Load()
{
    QList<WeatherEntry> entries;
    CDBPack rs;
    rs.Open(LoadSqlText(705));
    for (; !rs.IsEOF(); rs.MoveNext())
        entries.append({int(rs.GetLong("WeatherID")), rs.GetString("Weather"), int(rs.GetLong("LastUsed"))});
    return entries;
}

// LastUsed must be the weather's present place, as it bounds the shift. With places 1, 2, 3 and
// the third one used, 1 and 2 become 2 and 3, then the third gets 1.
bool DiaryWeathers::MarkUsed(const WeatherEntry& entry)
{
    SqlTransaction transaction;
    return transaction.IsActive()
           && ExecuteSql(LoadSqlText(707), {SqlArg::Int(0), SqlArg::Int(entry.LastUsed)})
           && ExecuteSql(LoadSqlText(708), {SqlArg::Int(1), SqlArg::Int(entry.WeatherID)}) && transaction.Commit();
}

WeatherEntry DiaryWeathers::Add(const QString& name)
{
    SqlTransaction transaction;
    if (!transaction.IsActive() || !ExecuteSql(LoadSqlText(707), {SqlArg::Int(0), SqlArg::Int(EveryPlace)})
        || !ExecuteSql(LoadSqlText(706), {SqlArg::Text(name), SqlArg::Int(1)}))
        return {};
    const int id = int(LastInsertRowId());
    if (!transaction.Commit())
        return {};
    return {id, name, 1};
}
