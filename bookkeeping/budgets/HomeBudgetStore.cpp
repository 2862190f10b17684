/*
 * Reads and writes forecast items through numbered SQL texts, with HomeBudgetItem as the carrier.
 * Both loads build their items in Read, and both writes pass contentFits and fieldArgs, so the
 * length limit and the argument order are kept in one place. Success is reported by return value
 * alone; no message reaches the caller from here.
 */
#include "HomeBudgetStore.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/TextLimits.h"

namespace {
CDateTime readDate(const CDBPack& rs, const char* column)
{
    return rs.IsNull(column) ? CDateTime::Invalid() : rs.GetDate(column);
}

bool contentFits(const HomeBudgetItem& item)
{
    return TextsFit({{item.Content, HomeBudgetStore::ContentMax, QStringLiteral("说明")}});
}

// The fields in the order the insert and the update take them, with the ten reserved zeros.
QList<SqlArg> fieldArgs(const HomeBudgetItem& item)
{
    // Unset dates of whatever form go out as Invalid, the same value readDate gives for NULL.
    const auto date = [](const CDateTime& d) { return SqlArg::Date(HomeBudgetItem::IsSet(d) ? d : CDateTime::Invalid()); };
    // The arguments are matched by position: 13 item fields, then the zeros, 23 in all. Swapping
    // two of the same kind would go unnoticed and put values in the wrong columns.
    return {SqlArg::Int(item.TypeID),       SqlArg::Text(item.Content),   date(item.StartDate),
            date(item.EndDate),             SqlArg::Int(item.CashFrequency), SqlArg::Amount(item.Cash),
            SqlArg::Int(item.CashType),     SqlArg::Int(item.IncreaseFrequency), SqlArg::Amount(item.Increase),
            SqlArg::Int(item.IncreaseType), SqlArg::Int(item.PayFrequency), SqlArg::Amount(item.Pay),
            SqlArg::Int(item.PayPeriods),   SqlArg::Int(0),               SqlArg::Amount(0),
            SqlArg::Int(0),                 SqlArg::Amount(0),            SqlArg::Amount(0),
            SqlArg::Int(0),                 SqlArg::Amount(0),            SqlArg::Int(0),
            SqlArg::Amount(0),              SqlArg::Amount(0)};
}
} // namespace

HomeBudgetItem HomeBudgetStore::Read(const CDBPack& rs)
{
    // Takes the row the cursor stands on, so the caller must have ruled out IsEOF. Columns are
    // fetched by name, which makes their order in the query irrelevant.
    HomeBudgetItem item;
    item.BudgetID = rs.GetLong("BudgetID");
    item.Content = rs.GetString("Content");
    item.TypeID = rs.GetShort("TypeID");
    item.CashFrequency = rs.GetShort("CashFrequency");
    item.StartDate = readDate(rs, "StartDate");
    item.EndDate = readDate(rs, "EndDate");
    item.CashType = rs.GetShort("CashType");
    item.Cash = rs.GetDouble("Cash");
    item.IncreaseFrequency = rs.GetShort("IncreaseFrequency");
    item.IncreaseType = rs.GetShort("IncreaseType");
    item.Increase = rs.GetDouble("Increase");
    item.PayFrequency = rs.GetShort("PayFrequency");
    item.PayPeriods = rs.GetLong("PayPeriods");
    item.Pay = rs.GetDouble("Pay");
    return item;
}

bool HomeBudgetStore::Load(long budgetId, HomeBudgetItem* item)
{
    CDBPack rs;
    // On failure or no row, *item keeps its former content.
    if (!rs.Open(LoadSqlText(886), {SqlArg::Int(budgetId)}) || rs.IsEOF())
        return false;
    *item = Read(rs);
    return true;
}

QList<HomeBudgetItem> HomeBudgetStore::LoadAll()
{
    QList<HomeBudgetItem> items;
    SqlStatement query(LoadSqlText(890));
    // This order must agree with the comparison in FindHomeBudgetRow, which relies on sorted rows.
    // It is appended, so the stored text must end where an ORDER BY can follow.
    query.append(QStringLiteral(" ORDER BY TypeID, StartDate, EndDate"));
    CDBPack rs;
    rs.Open(query);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.GetShort("TypeID") != HomeBudgetType::LargeExpense)
            items.append(Read(rs));
    }
    return items;
}

long HomeBudgetStore::Insert(const HomeBudgetItem& item)
{
    // Too long a content stops here, before any SQL runs.
    if (!contentFits(item) || !ExecuteSql(SqlStatement().append(LoadSqlText(889), fieldArgs(item))))
        return 0;
    // The key this insert made, not the highest one: another member may add items too.
    return long(LastInsertRowId());
}

bool HomeBudgetStore::Update(const HomeBudgetItem& item)
{
    if (!contentFits(item))
        return false;
    QList<SqlArg> args = fieldArgs(item);
    // The key follows the shared fields as the 24th argument, so the update text must take it
    // last.
    args.append(SqlArg::Int(item.BudgetID));
    // An item deleted meanwhile changes no row: nothing was saved.
    return ExecuteSql(SqlStatement().append(LoadSqlText(888), args)) && ChangedRowCount() == 1;
}

bool HomeBudgetStore::Delete(long budgetId)
{
    // Tells whether the statement ran; unlike Update, it does not look at the number of rows
    // changed.
    return ExecuteSql(LoadSqlText(887), {SqlArg::Int(budgetId)});
}
