/*
 * Builds the label and value pairs that describe a due plan. GetPlanDueDates derives the dates
 * from the plan's rule and its last booking, and GetPlanBlockFields formats them with the content,
 * items and amounts. The entry type supplies the captions and decides which fields are added at
 * the end.
 */
#include "bookkeeping/PlanBlockFields.h"

#include "bookkeeping/DepositTypes.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/PlanSchedule.h"
#include "bookkeeping/PlanText.h"

namespace {

QString amountText(double amount)
{
    return QString::asprintf("%0.2f", amount);
}

QString itemName(const QString& itemNo)
{
    // An unused item slot gives an empty value without a lookup in the item cache.
    return itemNo.isEmpty() ? QString() : GetItemName(itemNo);
}

} // namespace

QList<CDateTime> GetPlanDueDates(const ChargeupPlan& plan, const CDateTime& now)
{
    return PlanSchedule(plan.YYear, plan.MMonth, plan.DDay, plan.Week).DueFrom(plan.Last_Chargeup, now).dates;
}

QList<PlanField> GetPlanBlockFields(const ChargeupPlan& plan, const CDateTime& now)
{
    const int type = plan.Input_Type;
    const QList<CDateTime> dates = GetPlanDueDates(plan, now);
    QStringList dateTexts;
    for (const CDateTime& date : dates)
        dateTexts.append(date.Format(QStringLiteral("%Y-%m-%d")));
    QString description;
    // The tokens are expanded in a copy, so the plan keeps them for later dates. Without a due
    // date there is nothing to expand them for, and the description stays empty.
    if (!dates.isEmpty()) {
        description = plan.Content;
        ExpandPlanText(description, dates.first());
    }

    QList<PlanField> fields{
        {QStringLiteral("记账类型："), GetEntryTypeName(type)},
        {QStringLiteral("记账日期："), dateTexts.join(QStringLiteral("、"))},
        {QStringLiteral("说    明："), description},
        {GetEntryFieldCaption(type, 0), itemName(plan.item[0])},
        {GetEntryFieldCaption(type, 1), itemName(plan.item[1])},
        {GetEntryFieldCaption(type, 3), amountText(plan.amount1)},
    };
    // The deposit type is tested before the line count, so a deposit gets its type field and never
    // the third item and second amount.
    if (type == EntryType::Deposit) {
        fields.append({QStringLiteral("存款类型"), GetDepositTypeName(FindDepositCode(plan.DepositCode))});
    } else if (GetEntryLineCount(type) == 3) {
        fields.append({GetEntryFieldCaption(type, 2), itemName(plan.item[2])});
        fields.append({GetEntryFieldCaption(type, 4), amountText(plan.amount2)});
    }
    return fields;
}
