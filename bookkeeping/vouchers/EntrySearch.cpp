/*
 * Turns search criteria into SQL conditions, into a text for the user and into a test on single
 * vouchers. The amount is handled in two steps: SQL narrows the vouchers to those with some line
 * that passes the comparison, and MatchesAmountFilter then decides by the line that counts in the
 * view. EstimatedLead samples the book to choose which of the text and amount conditions picks the
 * vouchers first. AnyVoucherMatches runs the whole path and stops at the first hit.
 */
#include "bookkeeping/EntrySearch.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/EntryTypes.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

#include <QStringList>
#include <cmath>

namespace {

// The same tolerance is written out in the SQL of cashCondition; the two must be changed together,
// or SQL would drop vouchers that AmountMatches accepts.
constexpr double kZero = 1e-7;

QString money(double value)
{
    return QString::asprintf("%.2f", value);
}

// The amounts written with every digit, so the statement compares as AmountMatches does.
QString exact(double value)
{
    // 17 significant digits are enough for a double to be read back as the same value.
    return QString::number(value, 'g', 17);
}

// AmountMatches as a condition on the Cash of a line; empty for a comparison that is unknown
// or an amount that is no number.
QString cashCondition(int comparison, double a, double b)
{
    // An infinity or NaN has no number to write into the statement.
    if (!std::isfinite(a) || !std::isfinite(b))
        return {};
    switch (comparison) {
    case AmountEqual:
        return QStringLiteral("Cash - (%1) > -1e-7 AND Cash - (%1) < 1e-7").arg(exact(a));
    case AmountGreater:
        return QStringLiteral("Cash > %1").arg(exact(a));
    case AmountLess:
        return QStringLiteral("Cash < %1").arg(exact(a));
    case AmountBetween:
        return QStringLiteral("Cash > %1 AND Cash < %2").arg(exact(a), exact(b));
    default:
        return {};
    }
}

} // namespace

SearchLead SearchCriteria::EstimatedLead() const
{
    const QString lines = useAmount ? cashCondition(comparison, amount1, amount2) : QString();
    // With just one usable condition there is nothing to weigh up, and the book is not read.
    if (!useContent || lines.isEmpty())
        return useContent ? SearchLead::Text : SearchLead::Amount;
    // About a thousand lines spread evenly over the book, read by their row numbers: the text is
    // tested on the first lines among them, the amount on all of them.
    CDBPack last;
    if (!last.Open(QStringLiteral("SELECT max(rowid) AS Last FROM Detail_Voucher"), {}, SqlErrors::Quiet)
        || last.IsEOF())
        return SearchLead::Text;
    const qint64 count = last.GetLong("Last");
    // For 250000 lines the step is 251, so rows 1, 252, 503 and so on are read, 997 at most. Below
    // 1000 lines the step is 1 and each row is read. Row numbers that no longer exist drop out in
    // the join.
    const qint64 step = count / 1000 + 1;
    CDBPack sample;
    if (!sample.Open(SqlStatement(QStringLiteral("WITH RECURSIVE s(r) AS (SELECT 1 UNION ALL SELECT r + %d FROM s"
                                                 " WHERE r + %d <= %d)"
                                                 " SELECT total(Line_No = 0 AND Content LIKE %s) AS Texts,"
                                                 " total(%s) AS Amounts"
                                                 " FROM s INNER JOIN Detail_Voucher ON Detail_Voucher.rowid = s.r"),
                                  {SqlArg::Int(step), SqlArg::Int(step), SqlArg::Int(count), SqlArg::Like(content),
                                   SqlArg::Raw(lines)}),
                     SqlErrors::Quiet)
        || sample.IsEOF())
        return SearchLead::Text;
    // The condition with fewer hits leads, as it leaves fewer vouchers for the other to look up: 3
    // text hits against 40 amount hits let the text lead. A tie goes to the text. SQLite's total()
    // gives 0.0, not NULL, when no row was sampled.
    return sample.GetDouble("Texts") <= sample.GetDouble("Amounts") ? SearchLead::Text : SearchLead::Amount;
}

SqlStatement SearchCriteria::Condition() const
{
    // When text and amount are both used, the estimate queries the book each time this is called.
    return Condition(EstimatedLead());
}

SqlStatement SearchCriteria::Condition(SearchLead lead) const
{
    // The amount each view tests is one of the voucher's line amounts: only vouchers with a
    // line that passes the comparison are read, and MatchesAmountFilter decides on them.
    const QString lines = useAmount ? cashCondition(comparison, amount1, amount2) : QString();
    // The leading condition picks the vouchers in one pass over the lines; the other is looked up
    // for each voucher it picked.
    const QString textLines = QStringLiteral("Line_No = 0 AND Content LIKE %s");
    // The lead affects the form of the statement, not which vouchers it finds. Without a usable
    // amount condition the text leads whatever was asked for.
    const bool textLeads = lead == SearchLead::Text || lines.isEmpty();
    // Each part starts with " AND ", so the result is to be appended to an existing WHERE that
    // names the voucher table A. With no criteria in use it stays empty.
    SqlStatement condition;
    if (useContent && textLeads)
        condition.append(QStringLiteral(" AND A.Voucher_No IN (SELECT Voucher_No FROM Detail_Voucher WHERE %1)")
                             .arg(textLines),
                         {SqlArg::Like(content)});
    if (!lines.isEmpty()) {
        if (useContent && textLeads)
            condition.append(QStringLiteral(" AND EXISTS (SELECT 1 FROM Detail_Voucher M"
                                            " WHERE M.Voucher_No = A.Voucher_No AND %s)"),
                             {SqlArg::Raw(lines)});
        else
            condition.append(QStringLiteral(" AND A.Voucher_No IN (SELECT Voucher_No FROM Detail_Voucher WHERE %s)"),
                             {SqlArg::Raw(lines)});
    }
    if (useContent && !textLeads)
        condition.append(QStringLiteral(" AND EXISTS (SELECT 1 FROM Detail_Voucher T"
                                        " WHERE T.Voucher_No = A.Voucher_No AND %1)")
                             .arg(textLines),
                         {SqlArg::Like(content)});
    // The end day is included by comparing with the day after it: 1 to 31 March 2024 becomes >=
    // 2024-03-01 and < 2024-04-01.
    if (useTime)
        // Whole days: a time of day stored with the date still counts for its day.
        condition.append(QStringLiteral(" AND A.Input_Time >= %s AND A.Input_Time < %s"),
                         {SqlArg::Text(startDay.DatePart().ToIsoDate()),
                          SqlArg::Text(endDay.DatePart().AddDays(1).ToIsoDate())});
    return condition;
}

// Joins the criteria in use into one phrase. Amounts are rounded to two decimals here, while the
// search compares with the exact values.
QString SearchCriteria::Describe() const
{
    QStringList parts;
    if (useContent)
        parts.append(QStringLiteral("记账说明中包含“%1”").arg(content));
    if (useTime)
        parts.append(QStringLiteral("时间从%1到%2").arg(startDay.ToIsoDate(), endDay.ToIsoDate()));
    if (useAmount) {
        switch (comparison) {
        case AmountEqual:
            parts.append(QStringLiteral("金额等于") + money(amount1));
            break;
        case AmountGreater:
            parts.append(QStringLiteral("金额大于") + money(amount1));
            break;
        case AmountLess:
            parts.append(QStringLiteral("金额小于") + money(amount1));
            break;
        case AmountBetween:
            parts.append(QStringLiteral("金额介于%1和%2").arg(money(amount1), money(amount2)));
            break;
        default:
            break;
        }
    }
    return parts.join(QStringLiteral("，"));
}

bool AmountMatches(double x, int comparison, double a, double b)
{
    switch (comparison) {
    case AmountEqual:
        // The tolerance absorbs binary rounding: 0.1 + 0.2 equals 0.3 here although the doubles
        // differ.
        return x - a > -kZero && x - a < kZero;
    case AmountGreater:
        return x > a;
    case AmountLess:
        return x < a;
    case AmountBetween:
        // Both bounds are excluded: between 100 and 200 matches neither 100 nor 200. Bounds given
        // in reverse order match nothing.
        return a < x && x < b;
    default:
        return false;
    }
}

bool MatchesAmountFilter(int view, int inputType, double line1, double line2, double line3, int comparison,
                         double a, double b)
{
    // With line amounts 1000, 1035 and 35, a search for more than 100 fails in this view, where
    // the third line counts, but passes in a view that tests the first line.
    if (view == AccountCommand::IncomeExpense && GetEntryLineCount(inputType) == 3)
        return AmountMatches(line3, comparison, a, b);
    if (view == AccountCommand::Investment && inputType == EntryType::SellInvestment)
        return AmountMatches(line1, comparison, a, b) || AmountMatches(line2, comparison, a, b);
    return AmountMatches(line1, comparison, a, b);
}

SqlStatement EntryLinesStatement(const QString& typeCondition, int from, int to, const SearchCriteria* criteria)
{
    // The arguments fill the placeholders of the SQL text in this order. Null criteria add an
    // empty fragment, which leaves the number range and the type condition.
    return SqlStatement(LoadSqlText(629), {SqlArg::Int(from), SqlArg::Int(to), SqlArg::Raw(typeCondition),
                                           SqlArg::Fragment(criteria ? criteria->Condition() : SqlStatement())});
}

bool AnyVoucherMatches(int view, const SearchCriteria& criteria)
{
    const QString typeCondition = GetInputTypeFilter(view, false, false);
    CDBPack rs;
    // A query that fails to open gives the same answer as a search without a match.
    if (typeCondition.isEmpty() || !rs.Open(EntryLinesStatement(typeCondition, 0, 999912999, &criteria)))
        return false;
    while (!rs.IsEOF()) {
        const int number = int(rs.GetLong("Voucher_No"));
        const int inputType = rs.GetShort("Input_Type") & 0xff;
        double cash[3] = {0.0, 0.0, 0.0};
        // Gathers one voucher by reading on until the number changes, so its lines must arrive
        // together and in line order. Lines after the third are passed over without being stored.
        // At least one row is consumed each time, which lets the outer loop end.
        for (int line = 0; !rs.IsEOF() && int(rs.GetLong("Voucher_No")) == number; ++line, rs.MoveNext()) {
            if (line < 3)
                cash[line] = rs.GetDouble("Cash");
        }
        // Text and dates were already tested by the statement, so without an amount criterion the
        // first voucher returned is a match.
        if (!criteria.useAmount)
            return true;
        const double third = GetEntryLineCount(inputType) == 3 ? cash[2] : 0.0;
        if (MatchesAmountFilter(view, inputType, cash[0], cash[1], third, criteria.comparison, criteria.amount1,
                                criteria.amount2))
            return true;
    }
    return false;
}
