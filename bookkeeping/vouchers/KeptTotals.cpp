#include "bookkeeping/KeptTotals.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"

namespace {

constexpr int kObjectCount = 7; // the table and its six triggers
bool unusedForTesting = false;

bool createObjects()
{
    // The retired line trigger would count a change twice beside the one that replaced it.
    if (!ExecuteSql(LoadSqlText(1077)))
        return false;
    for (int statement = 1061; statement <= 1067; ++statement) {
        if (!ExecuteSql(LoadSqlText(statement)))
            return false;
    }
    return true;
}

bool rebuildInTransaction()
{
    return createObjects() && ExecuteSql(LoadSqlText(1068)) && ExecuteSql(LoadSqlText(1069));
}

} // namespace

namespace KeptTotals {

bool Ensure()
{
    bool complete = false;
    bool retiredOnly = false;
    {
        CDBPack rs;
        if (!rs.Open(LoadSqlText(1070)) || rs.IsEOF())
            return false;
        const bool retired = rs.GetLong("Retired") != 0;
        complete = !retired && rs.GetLong("N") == kObjectCount;
        // A book kept by the line trigger that ran on every change of a line: it kept the same
        // totals, so its successor takes over without summing the lines again.
        retiredOnly = retired && rs.GetLong("LineChange") == 0 && rs.GetLong("N") == kObjectCount - 1;
    }
    if (retiredOnly) {
        SqlTransaction transaction;
        if (!transaction.IsActive() || !ExecuteSql(LoadSqlText(1077)) || !ExecuteSql(LoadSqlText(1064))
            || !transaction.Commit())
            return false;
        complete = true;
    }
    if (complete) {
        CDBPack rs;
        if (!rs.Open(LoadSqlText(1071)) || rs.IsEOF())
            return false;
        // Lines written while a trigger was missing went uncounted; an empty table on a book
        // with lines was never filled.
        if (rs.GetLong("Kept") != 0 || rs.GetLong("Lines") == 0)
            return true;
    }
    const bool built = Rebuild();
    ReleaseCacheMemory();
    return built;
}

bool Rebuild()
{
    SqlTransaction transaction;
    return transaction.IsActive() && rebuildInTransaction() && transaction.Commit();
}

QList<KeptTotal> ReadAll()
{
    QList<KeptTotal> rows;
    CDBPack rs;
    if (!rs.Open(LoadSqlText(1074)))
        return rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        rows.append({rs.GetString("Item_No"), int(rs.GetLong("MonthKey")), rs.GetLong("Opening") != 0,
                     rs.GetFieldValue("Debit").toLongLong(), rs.GetFieldValue("Loan").toLongLong()});
    }
    return rows;
}

bool BalancesUpTo(int monthKey, QHash<QString, qint64>* balances)
{
    balances->clear();
    CDBPack rs;
    if (!Ensure() || !rs.Open(LoadSqlText(1073), {SqlArg::Int(monthKey)}))
        return false;
    for (; !rs.IsEOF(); rs.MoveNext())
        balances->insert(rs.GetString("Item_No"), rs.GetFieldValue("Debit").toLongLong() - rs.GetFieldValue("Loan").toLongLong());
    return true;
}

bool SumsBetween(const QStringList& items, int firstMonth, int lastMonth, bool withOpenings,
                 QHash<QString, KeptSums>* sums)
{
    sums->clear();
    if (unusedForTesting || !Ensure())
        return false;
    if (items.isEmpty() || firstMonth > lastMonth)
        return true;
    QStringList quoted;
    quoted.reserve(items.size());
    for (const QString& item : items)
        quoted.append(SqlStatement::quoteLiteral(item));
    CDBPack rs;
    if (!rs.Open(LoadSqlText(1075), {SqlArg::Raw(quoted.join(QLatin1Char(','))), SqlArg::Int(firstMonth),
                                     SqlArg::Int(lastMonth), SqlArg::Int(withOpenings ? 1 : 0)}))
        return false;
    for (; !rs.IsEOF(); rs.MoveNext())
        sums->insert(rs.GetString("Item_No"),
                     {rs.GetFieldValue("Debit").toLongLong(), rs.GetFieldValue("Loan").toLongLong()});
    return true;
}

// A voucher number is yyyymm and three digits; the month's own numbers start at 1.
int FirstWholeMonth(int from)
{
    if (from <= 0)
        return 0;
    return from % 1000 <= 1 ? from / 1000 : from / 1000 + 1;
}

int LastWholeMonth(int to)
{
    return to % 1000 == 999 ? to / 1000 : to / 1000 - 1;
}

void SetUnusedForTesting(bool unused)
{
    unusedForTesting = unused;
}

} // namespace KeptTotals
