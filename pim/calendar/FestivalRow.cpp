/*
 * Reads and writes the festival table and words its rows for display. The load functions share
 * readRow, and Insert and Update share columnArgs, so a new column has to be added to both helpers
 * and to the SQL texts they serve. Names are checked for length before anything is written.
 */
#include "FestivalRow.h"

#include "foundation/calendar/LunarNames.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/TextLimits.h"

namespace {

// The recordset must stand on a row; the result of texts 470 and 474 has to offer each column
// named here.
FestivalRow readRow(const CDBPack& rs)
{
    FestivalRow row;
    row.id = int(rs.GetLong("FestaID"));
    row.name = rs.GetString("Name");
    row.type = rs.GetShort("Type");
    row.isSolar = rs.GetBool("IsSolar");
    row.year = rs.GetShort("YYear");
    row.month = rs.GetShort("MMonth");
    row.day = rs.GetShort("DDay");
    row.week = rs.GetShort("Week");
    return row;
}

// The order must match the placeholders of texts 476 and 477, since the arguments are matched by
// position; Update adds the key after them.
QList<SqlArg> columnArgs(const FestivalRow& row)
{
    return {SqlArg::Text(row.name), SqlArg::Int(row.type),  SqlArg::Flag(row.isSolar), SqlArg::Int(row.year),
            SqlArg::Int(row.month), SqlArg::Int(row.day), SqlArg::Int(row.week)};
}

} // namespace

QString FestivalTypeText(int type)
{
    switch (type) {
    case 0: return QStringLiteral("节日");
    case 1: return QStringLiteral("生日");
    case 2: return QStringLiteral("纪念日");
    default: return QString();
    }
}

QString FestivalCalendarText(bool solar)
{
    return solar ? QStringLiteral("阳历(公历)") : QStringLiteral("阴历(农历)");
}

// The year is left out when it is 0. A day of 1 or more ends the text early; otherwise week is
// taken apart: 27 reads as the second Sunday, and 64 as the last Thursday because 60 and above
// means the last.
QString FestivalRuleText(const FestivalRow& row)
{
    QString text;
    if (row.year >= 1)
        text = row.isSolar ? QStringLiteral("%1年").arg(row.year) : GetYearText(row.year, 1);
    text += row.isSolar ? QStringLiteral("%1月").arg(row.month) : GetLunarMonthName(row.month);
    if (row.day >= 1)
        return text + (row.isSolar ? QStringLiteral("%1日").arg(row.day) : GetLunarDayName(row.day));
    static const QString weekdays[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                       QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                       QStringLiteral("日")};
    text += row.week >= 60 ? QStringLiteral("最后一个星期") : QStringLiteral("第%1个星期").arg(row.week / 10);
    const int weekday = row.week % 10;
    // A weekday digit outside 1 to 7 adds nothing, which keeps the index within the array.
    if (weekday >= 1 && weekday <= 7)
        text += weekdays[weekday - 1];
    return text;
}

namespace FestivalTable {

QList<FestivalRow> LoadAll()
{
    QList<FestivalRow> rows;
    CDBPack rs;
    rs.Open(LoadSqlText(470));
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.append(readRow(rs));
    return rows;
}

bool Load(int id, FestivalRow* row)
{
    CDBPack rs;
    // On failure the caller's row stays untouched.
    if (!rs.Open(LoadSqlText(474), {SqlArg::Int(id)}) || rs.IsEOF())
        return false;
    *row = readRow(rs);
    return true;
}

bool NameTaken(const QString& name, int except)
{
    CDBPack rs;
    rs.Open(LoadSqlText(469), {SqlArg::Text(name)});
    // The row being edited may keep its own name, so its key is skipped and the search goes on to
    // further rows.
    for (; !rs.IsEOF(); rs.MoveNext())
        if (rs.GetLong("FestaID") != except)
            return true;
    return false;
}

int Insert(const FestivalRow& row)
{
    if (!TextsFit({{row.name, MaxNameLength, QStringLiteral("名称")}}))
        return -1;
    SqlStatement insert;
    insert.append(LoadSqlText(476), columnArgs(row));
    if (!ExecuteSql(insert))
        return -1;
    // Read directly after the insert, before another one can replace the value.
    return int(LastInsertRowId());
}

bool Update(const FestivalRow& row)
{
    if (!TextsFit({{row.name, MaxNameLength, QStringLiteral("名称")}}))
        return false;
    SqlStatement update;
    update.append(LoadSqlText(477), columnArgs(row) << SqlArg::Int(row.id));
    // An update whose key matches no row still succeeds as a statement; only the changed-row count
    // reveals it.
    return ExecuteSql(update) && ChangedRowCount() == 1;
}

bool Delete(int id)
{
    // The result tells whether the statement ran, without looking at the changed-row count as
    // Update does.
    return ExecuteSql(LoadSqlText(475), {SqlArg::Int(id)});
}

} // namespace FestivalTable
