/*
 * Turns a forecast item into the texts of its list row and finds where a row belongs among those
 * already listed. The sort keys are read back from the displayed cells, so the date format and
 * type names that HomeBudgetCells writes must stay readable for HomeBudgetRowKeyOf.
 * FindHomeBudgetRow then compares keys by type, start and end.
 */
#include "HomeBudgetList.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/CBudgetHome.h"
#include "foundation/text/TextFormat.h"

#include <cmath>

namespace {
QString dateText(const CDateTime& date)
{
    return HomeBudgetItem::IsSet(date) ? date.Format(QStringLiteral("%Y-%m-%d")) : QString();
}

CDateTime dateOf(const QString& text)
{
    const CDateTime date = CDateTime::FromIsoText(text);
    // Whatever IsSet rejects becomes the one Invalid value, so an open date has a single form in
    // the keys.
    return HomeBudgetItem::IsSet(date) ? date : CDateTime::Invalid();
}

// Open dates sort first, as the database orders them.
int compareDates(const CDateTime& a, const CDateTime& b)
{
    const bool hasA = HomeBudgetItem::IsSet(a);
    const bool hasB = HomeBudgetItem::IsSet(b);
    // With a date missing the flags decide: open against set gives 0 - 1 = -1, two open dates give
    // 0.
    if (!hasA || !hasB)
        return int(hasA) - int(hasB);
    return a < b ? -1 : b < a ? 1 : 0;
}
} // namespace

QStringList HomeBudgetCells(const HomeBudgetItem& item, const CBudgetHome& types)
{
    const bool grows = std::fabs(item.Increase) >= 1e-7;
    QString increase;
    // Type 1 holds a fraction: 0.05 shows as "5.0%".
    if (grows && item.IncreaseType == 0)
        increase = FormatDecimal(item.Increase, 2);
    else if (grows && item.IncreaseType == 1)
        increase = QString::asprintf("%.1f%%", item.Increase * 100.0);
    return {item.Content,
            types.GetTypeName(item.TypeID),
            GetFrequencyName(item.CashFrequency),
            dateText(item.StartDate),
            dateText(item.EndDate),
            CBudgetHome::FormatAmount(item.Cash, item.CashType),
            grows ? GetFrequencyName(item.IncreaseFrequency) : QString(),
            increase};
}

HomeBudgetRowKey HomeBudgetRowKeyOf(const QStringList& cells, const CBudgetHome& types)
{
    return {types.FindTypeId(cells.value(HomeBudgetColumn::Type)), dateOf(cells.value(HomeBudgetColumn::Start)),
            dateOf(cells.value(HomeBudgetColumn::End))};
}

int FindHomeBudgetRow(const QList<HomeBudgetRowKey>& rows, int typeId, const CDateTime& start, const CDateTime& end)
{
    // The rows must already be in order, as the scan stops at the first greater key. With types 1,
    // 2, 2, 4 and typeId 3 it returns 3; an equal key does not stop it, so a new item lands after
    // its equals.
    for (int row = 0; row < rows.size(); ++row) {
        const HomeBudgetRowKey& key = rows[row];
        if (key.typeId != typeId) {
            if (key.typeId > typeId)
                return row;
            continue;
        }
        const int byStart = compareDates(key.start, start);
        if (byStart > 0 || (byStart == 0 && compareDates(key.end, end) > 0))
            return row;
    }
    return int(rows.size());
}
