#pragma once
// The ledger's entry search: what the user asked for (a text in the entry's description, a
// range of days, an amount criterion) as typed values, the statement condition they make with
// the text and days bound, the criteria in words, and the amount test that runs in code on
// each voucher.
#include "foundation/calendar/DateTime.h"
#include "foundation/db/SqlStatement.h"

#include <QMetaType>
#include <QString>

// How the amount criterion compares.
enum AmountComparison : int { AmountEqual = 0, AmountGreater = 1, AmountLess = 2, AmountBetween = 3 };

// Which condition of a search with both a text and an amount picks the vouchers; the other is
// then tested on each voucher picked. Either gives the same rows.
enum class SearchLead { Text, Amount };

struct SearchCriteria
{
    // The entry view searched (0 until the dialog fills it).
    int view = 0;
    bool useContent = false;
    QString content;
    bool useTime = false;
    CDateTime startDay;
    CDateTime endDay;
    bool useAmount = false;
    int comparison = AmountEqual;
    double amount1 = 0.0;
    double amount2 = 0.0; // the upper bound of "between"
    QString description;  // the criteria in words, for the user

    // The description and date conditions (" AND ..." each, or nothing) for the statement of
    // entry lines; the text and the days are bound values. A voucher matches the text through
    // its own description (its first line), so that it comes with all its lines. With the
    // amount criterion only vouchers with a line that passes it are read (the amount a view
    // tests is one of them); MatchesAmountFilter still decides. With a text and an amount the
    // one that seems to narrow more leads (EstimatedLead).
    SqlStatement Condition() const;
    SqlStatement Condition(SearchLead lead) const;
    // The text leads when, on a sample of the book's lines spread over it, it matches no more
    // lines than the amount does; with one of the two criteria that one leads.
    SearchLead EstimatedLead() const;
    // 记账说明中包含“电费”，时间从2012-01-01到2012-03-31，金额大于100.00: the criteria that
    // are on, joined by "，".
    QString Describe() const;

    bool operator==(const SearchCriteria& other) const = default;
};
Q_DECLARE_METATYPE(SearchCriteria)

// Equal within 1e-7, greater, less, or strictly between a and b; never for another comparison.
bool AmountMatches(double x, int comparison, double a, double b);
// Which amount of a voucher the criterion tests: the third line of an entry with three lines in
// the income and expense view (gain, interest or card interest), either the principal or the
// proceeds of a sale in the investment view, else the first line.
bool MatchesAmountFilter(int view, int inputType, double line1, double line2, double line3, int comparison,
                         double a, double b);

// The statement of the entry lines of the vouchers numbered from..to that meet an entry-type
// condition (GetInputTypeFilter), narrowed by the criteria's conditions when there are
// criteria; a voucher's lines together, in line order.
SqlStatement EntryLinesStatement(const QString& typeCondition, int from, int to, const SearchCriteria* criteria);
// Whether a voucher of the view's entry types meets every criterion, the amount included: the
// search dialog's trial before it closes. A failing statement finds nothing.
bool AnyVoucherMatches(int view, const SearchCriteria& criteria);
