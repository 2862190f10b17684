/*
 * Builds the rows of one day by turning the day into a range of voucher numbers, reading the lines
 * of the chosen item types in that range and signing each amount by its item's usual side. The
 * amounts are summed in the same pass, and the sums go into the closing total row. The old rows
 * are cleared first, so they never outlive a load that finds nothing.
 */
#include "bookkeeping/DailyRecordModel.h"

#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemTypes.h"
#include "bookkeeping/PeriodTotals.h"
#include "bookkeeping/StatRowCaptions.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/text/TextFormat.h"

DailyRecordModel::DailyRecordModel(int kind)
    : m_kind(kind)
{
}

void DailyRecordModel::load(const CDateTime& day)
{
    m_rows.clear();
    const int first = GetVoucherOfDate(day, true);
    const int last = GetVoucherOfDate(day, false);
    // An invalid date gives 0. On a day without vouchers the first number at or after it lies
    // above the last one at or before it, so the rows stay empty.
    if (first == 0 || last == 0 || first > last)
        return;

    QList<int> types;
    if (m_kind != Expense)
        types.append(ItemType::Income);
    if (m_kind != Income)
        types.append(ItemType::Expense);
    QStringList conditions;
    for (int itemType : types) {
        const QString items = BuildItemListCondition(itemType);
        if (!items.isEmpty())
            conditions.append(items);
    }

    double totals[2] = {0.0, 0.0};
    if (!conditions.isEmpty()) {
        // The parentheses keep the OR together; without them the opening balance test would bind
        // to the last item list alone.
        const QString condition =
            QLatin1Char('(') + conditions.join(QStringLiteral(" OR ")) + QStringLiteral(") AND A.Input_Type<>1");
        CDBPack rs;
        rs.Open(LoadSqlText(701), {SqlArg::Int(first), SqlArg::Int(last), SqlArg::Raw(condition)});
        const QString date = FormatDateText(day);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const double cash = rs.GetDouble("Cash");
            if (IsZeroAmount(cash))
                continue;
            const QString itemNo = rs.GetString("Item_No");
            const int itemType = GetItemType(itemNo);
            const bool income = itemType == ItemType::Income;
            // A line against its item's usual side is a correction and counts negative.
            const bool usual = IsPositiveSide(itemType, rs.GetBool("IsDebit")) == income;
            const double amount = usual ? cash : -cash;
            DailyRecordRow row;
            row.key = QString::number(rs.GetLong("Voucher_No"));
            row.cells = QStringList(columnCount());
            row.cells[0] = date;
            row.cells[1] = rs.GetString("Content");
            row.cells[2] = GetItemName(itemNo);
            // Only the layout for both kinds has a second amount column: there an expense goes to
            // cell 4 and totals[1], otherwise to cell 3 and totals[0].
            const int side = m_kind == Both && !income ? 1 : 0;
            row.cells[3 + side] = FormatAmount(amount);
            totals[side] += amount;
            m_rows.append(row);
        }
    }
    // Added even when no line qualified, so a day with vouchers ends with a total row, if need be
    // of zero.
    DailyRecordRow total;
    total.total = true;
    total.cells = QStringList(columnCount());
    total.cells[0] = QStringLiteral("累    计");
    total.cells[3] = FormatAmount(totals[0]);
    if (m_kind == Both)
        total.cells[4] = FormatAmount(totals[1]);
    m_rows.append(total);
}
