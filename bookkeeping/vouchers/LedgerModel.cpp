/*
 * Builds the rows of one ledger view from the book: an opening row, the entries, and month, year
 * and cumulative statistics. A load carries one running set of totals from the opening entries
 * over the time before the range, the range itself and the time after it. Snapshots taken at
 * period starts turn these totals into the statistics rows. Entries are written as cells and added
 * to the totals in one step, while periods outside the range are summed without making rows. Both
 * ways must count an entry alike, or the statistics would not agree with the entries.
 */
#include "bookkeeping/LedgerModel.h"

#include "bookkeeping/KeptTotals.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/DepositTypes.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/LedgerColumns.h"
#include "bookkeeping/ItemTypes.h"
#include "bookkeeping/MoneyText.h"
#include "bookkeeping/StatRowCaptions.h"
#include "bookkeeping/VoucherNumber.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

#include <cmath>

namespace {

using namespace AccountCommand;

// Sums up to this size count as no movement, so rounding remainders do not produce a month row.
constexpr double kStatEpsilon = 0.0001;
constexpr double kZero = 1e-7;
// Upper bound for voucher numbers: year 9999, month 12, number 999.
constexpr int kSearchLast = 999912999;

QString money(double value)
{
    return MoneyText::Format(value);
}

QString dateText(const CDateTime& date)
{
    return QString::asprintf("%04d-%02d-%02d", date.GetYear(), date.GetMonth(), date.GetDay());
}

// Amounts got by subtracting doubles may miss zero by a tiny remainder, so zero is tested with a
// tolerance.
bool nearZero(double value)
{
    return std::fabs(value) <= kZero;
}

} // namespace

LedgerModel::LedgerModel(int view, bool search)
    : m_view(view), m_search(search)
{
}

// Fields are 0 raise, 1 lowering, 2 third amount and 3 balance; -1 means that the view has no such
// column. For Investment that gives 4, 5, 6 and 9, with gain and rate in 7 and 8. FillEntryRow
// writes to the same positions by plain number, so a moved column has to be changed in both
// places.
int LedgerModel::GetFieldColumn(int view, int field)
{
    static const int table[][4] = {{3, 4, -1, 5}, {4, 5, -1, 6}, {4, 5, 6, 9}, {5, 6, 7, -1}, {4, 5, 6, 7}, {4, -1, -1, -1}};
    if (field < 0 || field > 3)
        return -1;
    switch (view) {
    case OpeningEntry:
        return table[0][field];
    case IncomeExpense:
    case MoneyLent:
    case MoneyBorrowed:
        return table[1][field];
    case Investment:
        return table[2][field];
    case DepositWithdraw:
        return table[3][field];
    case CreditCard:
        return table[4][field];
    case CashMoves:
    case BankTransfer:
        return table[5][field];
    default:
        return -1;
    }
}

int LedgerModel::ColumnCount(int view, bool search)
{
    return int(GetLedgerColumns(view, search).size());
}

bool LedgerModel::HasStatistics(int view)
{
    switch (view) {
    case IncomeExpense:
    case MoneyLent:
    case MoneyBorrowed:
    case Investment:
    case CreditCard:
    case DepositWithdraw:
        return true;
    default:
        return false;
    }
}

// A load writes the opening balance into the balance column without testing for -1, so a view that
// lacks this column, as DepositWithdraw does, must not have an opening row.
bool LedgerModel::HasOpening(int view)
{
    return HasStatistics(view) && view != DepositWithdraw;
}

// A missing auditor comes as -1 and gives an empty cell. Without a name function the number itself
// is shown.
QString LedgerModel::userName(int user) const
{
    if (user < 0)
        return {};
    return m_userName ? m_userName(user) : QString::number(user);
}

QStringList LedgerModel::emptyCells() const
{
    return QStringList(ColumnCount(m_view, m_search), QString());
}

// Adds one line to the totals if its item matters to the view: A takes the raising side, B the
// lowering side and C the third amount. Income in the Investment view goes to net with its sign,
// because the third amount there can be formed only when all lines are in.
void LedgerModel::countLine(const QString& itemNo, bool debit, double total, int inputType, LedgerTotals& totals,
                            double& net) const
{
    const int itemType = GetItemType(itemNo);
    const auto count = [&] { (IsPositiveSide(itemType, debit) ? totals.A : totals.B) += total; };
    switch (m_view) {
    case IncomeExpense:
        if (itemType == ItemType::Income || itemType == ItemType::Expense)
            count();
        break;
    case MoneyLent:
        if (itemType == ItemType::MoneyLent)
            count();
        break;
    case MoneyBorrowed:
        if (itemType == ItemType::MoneyBorrowed)
            count();
        break;
    case Investment:
        if (itemType == ItemType::Investment)
            count();
        else if (itemType == ItemType::Income)
            net += IsPositiveSide(itemType, debit) ? total : -total;
        break;
    case CreditCard:
        if (itemType == ItemType::CreditCard)
            count();
        // The interest line of a card repayment (its one expense line), as its row counts it.
        else if (itemType == ItemType::Expense && inputType == EntryType::CardRepayment)
            totals.C += total;
        break;
    case DepositWithdraw:
        if (itemType == ItemType::BankDeposit)
            count();
        else if (itemType == ItemType::Income)
            totals.C += total;
        break;
    default:
        break;
    }
}

// Adds to the totals passed in, so one set can run through several periods. A statement that fails
// to open adds nothing.
void LedgerModel::AccumulateTotals(const SqlStatement& statement, LedgerTotals& totals) const
{
    CDBPack rs;
    if (!rs.Open(statement))
        return;
    const double addedToB = totals.B;
    double net = 0.0;
    for (; !rs.IsEOF(); rs.MoveNext())
        countLine(rs.GetString("Item_No"), rs.GetBool("IsDebit"), rs.GetDouble("Total"), rs.GetShort("Input_Type"), totals,
                  net);
    // Proceeds of sales are their cost plus the gain: a cost of 1000 and an income of 200 give
    // 1200, the amount FillEntryRow adds for the same sale. The cost is what this call added to B,
    // not what earlier periods left there.
    if (m_view == Investment)
        totals.C += totals.B - addedToB + net;
}

bool LedgerModel::CountsOwnTypesOnly(int view)
{
    // Lines on these views' items are written only by the view's own entry types and by
    // opening entries: their totals need no look at the voucher's type. Their items all count
    // on one side, so the two sides' sums are the raise and the lowering.
    return view == IncomeExpense || view == MoneyLent || view == MoneyBorrowed;
}

// One row holds both sides of an item. Input type 0 is enough and net is dropped, since only
// CreditCard looks at the type and only Investment at net, and neither view comes this way.
void LedgerModel::addItemRow(const CDBPack& rs, LedgerTotals& totals) const
{
    double net = 0.0;
    const QString itemNo = rs.GetString("Item_No");
    countLine(itemNo, true, rs.GetDouble("Debit"), 0, totals, net);
    countLine(itemNo, false, rs.GetDouble("Loan"), 0, totals, net);
}

// Keyed by month, so that accumulateBetween can take off just the months inside its bounds.
QMap<int, LedgerTotals> LedgerModel::openingTotalsByMonth() const
{
    QMap<int, LedgerTotals> months;
    CDBPack rs;
    if (!rs.Open(LoadSqlText(912), {SqlArg::Int(0), SqlArg::Int(kSearchLast),
                                    SqlArg::Raw(countedItemsCondition(QStringLiteral("B.Item_No")))}))
        return months;
    for (; !rs.IsEOF(); rs.MoveNext())
        addItemRow(rs, months[int(rs.GetLong("MonthKey"))]);
    return months;
}

// Writes the view's cells for the entry and adds it to t. False means that the view lists no row
// for it, and t is then unchanged. A load passes its running totals, which makes the balance cell
// right at once; LedgerEditor passes zero totals and sets the balance itself.
bool LedgerModel::FillEntryRow(LedgerRow& row, const LedgerEntry& e, LedgerTotals& t) const
{
    row.kind = LedgerRow::Entry;
    row.key = QString::number(e.voucherNo);
    row.cells = emptyCells();
    QStringList& c = row.cells;
    // Ignores a column the row does not have, such as -1 or one past the end.
    const auto set = [&c](int column, const QString& text) {
        if (column >= 0 && column < c.size())
            c[column] = text;
    };
    const auto items = [&](int first, int second) {
        set(2, GetItemName(e.itemNo[first]));
        set(3, GetItemName(e.itemNo[second]));
    };
    set(0, dateText(e.date));
    set(1, e.content);
    // For a sold investment these are cost and proceeds; for a withdrawal or a card repayment, the
    // sum without interest and the interest.
    const double a1 = e.amount1;
    const double a2 = e.amount2;

    switch (m_view) {
    case IncomeExpense:
        switch (e.inputType) {
        case EntryType::Income:
            items(0, 1);
            set(4, money(a1));
            t.A += a1;
            break;
        case EntryType::Expense:
            items(0, 1);
            set(5, money(a1));
            t.B += a1;
            break;
        // A sale appears here by its gain or loss alone: cost 1000 and proceeds 1200 put 200 into
        // column 4, proceeds of 900 put 100 into column 5. A sale at cost is not listed.
        case EntryType::SellInvestment:
            if (nearZero(a1 - a2))
                return false;
            row.kind = LedgerRow::Generated;
            set(1, QStringLiteral("【投资收益】") + e.content);
            items(2, 1);
            if (a2 >= a1) {
                set(4, money(a2 - a1));
                t.A += a2 - a1;
            } else {
                set(5, money(a1 - a2));
                t.B += a1 - a2;
            }
            break;
        // Just the interest is income; the withdrawn deposit itself only moves between accounts.
        // Without interest there is no row.
        case EntryType::Withdraw:
            if (nearZero(a2))
                return false;
            row.kind = LedgerRow::Generated;
            set(1, QStringLiteral("【存款利息】") + e.content);
            items(2, 1);
            set(4, money(a2));
            t.A += a2;
            break;
        case EntryType::CardRepayment:
            if (nearZero(a2))
                return false;
            row.kind = LedgerRow::Generated;
            set(1, QStringLiteral("【信用卡利息】") + e.content);
            items(2, 1);
            set(5, money(a2));
            t.B += a2;
            break;
        default:
            break;
        }
        break;
    case MoneyLent:
        if (e.inputType == EntryType::Lend) {
            items(0, 1);
            set(4, money(a1));
            t.A += a1;
        } else if (e.inputType == EntryType::CollectLoan) {
            items(1, 0);
            set(5, money(a1));
            t.B += a1;
        }
        break;
    case MoneyBorrowed:
        if (e.inputType == EntryType::Borrow) {
            items(1, 0);
            set(4, money(a1));
            t.A += a1;
        } else if (e.inputType == EntryType::RepayDebt) {
            items(0, 1);
            set(5, money(a1));
            t.B += a1;
        }
        break;
    case Investment:
        if (e.inputType == EntryType::BuyInvestment) {
            items(0, 1);
            set(4, money(a1));
            t.A += a1;
        } else if (e.inputType == EntryType::SellInvestment) {
            items(0, 1);
            set(5, money(a1));
            set(6, money(a2));
            set(7, money(a2 - a1));
            set(8, QString::asprintf("%.1f%%", (a2 - a1) * 100.0 / a1));
            t.B += a1;
            t.C += a2;
        }
        break;
    case CreditCard:
        if (e.inputType == EntryType::Expense) {
            // An expense belongs to this view only if the second item, the account that paid, is a
            // credit card.
            if (GetItemType(e.itemNo[1]) != ItemType::CreditCard)
                return false;
            items(1, 0);
            set(4, money(a1));
            t.A += a1;
        } else if (e.inputType == EntryType::CardCashAdvance) {
            items(0, 1);
            set(4, money(a1));
            t.A += a1;
        } else if (e.inputType == EntryType::CardRepayment) {
            items(0, 1);
            set(5, money(a1));
            if (!nearZero(a2))
                set(6, money(a2));
            t.B += a1;
            // Matches the way countLine takes the expense line of a repayment, so listed and
            // summed periods agree.
            t.C += a2;
        }
        break;
    case DepositWithdraw:
        if (e.inputType == EntryType::Deposit) {
            items(0, 1);
            set(4, GetDepositTypeName(FindDepositCode(e.depositCode)));
            set(5, money(a1));
            t.A += a1;
        } else if (e.inputType == EntryType::Withdraw) {
            items(1, 0);
            set(6, money(a1));
            // A search result has no interest column, so column 7 belongs to the next one there.
            // The interest still goes into C.
            if (!nearZero(a2) && !m_search)
                set(7, money(a2));
            t.B += a1;
            t.C += a2;
        }
        break;
    case CashMoves:
    case BankTransfer:
        items(0, 1);
        set(4, money(a1));
        break;
    case OpeningEntry:
        // One opening voucher can give several rows, so the item is added to the number to keep
        // their keys apart.
        row.key = QStringLiteral("%1,%2").arg(e.voucherNo).arg(e.itemNo[0]);
        set(2, GetItemFullPath(e.itemNo[0]) + GetItemName(e.itemNo[0]));
        if (e.positive) {
            set(3, money(a1));
            t.A += a1;
        } else {
            set(4, money(a1));
            t.B += a1;
        }
        break;
    default:
        break;
    }

    // t already includes this entry, so the cell shows the balance after it.
    const int balance = GetFieldColumn(m_view, 3);
    if (!m_search && balance >= 0)
        set(balance, money(t.A - t.B));
    // Creator and auditor close every row (one place further left in a search result).
    const int creatorColumn = ColumnCount(m_view, m_search) - 2;
    set(creatorColumn, userName(e.creator));
    set(creatorColumn + 1, userName(e.auditor));
    // The minus sign tells a derived row from an entry row, and the voucher number can still be
    // read from the key.
    if (row.kind == LedgerRow::Generated)
        row.key = QString::number(-e.voucherNo);
    return true;
}

void LedgerModel::AddStatRow(int kind, int monthKey, double raise, double lower, double third)
{
    m_rows.append(StatRow(kind, monthKey, raise, lower, third));
}

// kind is 0 for a month, 1 for a year and 2 for the cumulative row: 202405 gives the key 202405,
// 202499 or 99. For a year any month of it will do, and year * 100 as well, since just the year
// part is used.
LedgerRow LedgerModel::StatRow(int kind, int monthKey, double raise, double lower, double third) const
{
    LedgerRow row;
    row.kind = LedgerRow::Statistic;
    row.cells = emptyCells();
    const int year = monthKey / 100;
    if (kind == 0) {
        row.key = QString::number(monthKey);
        row.cells[1] = MonthStatCaption(monthKey % 100);
    } else if (kind == 1) {
        row.key = QString::number(year) + QStringLiteral("99");
        row.cells[1] = YearStatCaption(year);
    } else {
        row.key = QStringLiteral("99");
        row.cells[1] = CumulativeStatCaption();
    }
    const int raiseColumn = GetFieldColumn(m_view, 0);
    const int lowerColumn = GetFieldColumn(m_view, 1);
    const int thirdColumn = GetFieldColumn(m_view, 2);
    if (raiseColumn >= 0)
        row.cells[raiseColumn] = money(raise);
    if (lowerColumn >= 0)
        row.cells[lowerColumn] = money(lower);
    // Gain and rate are worked out from the sums, not added up from the rows: a cost of 1000 and
    // proceeds of 1200 give 200 and 20.0%. Without proceeds the three cells stay empty.
    if (m_view == Investment && third > 0) {
        const double gain = third - lower;
        row.cells[thirdColumn] = money(third);
        row.cells[7] = money(gain);
        // A cost of about zero cannot serve as divisor, so the rate is then shown as 0.0%.
        row.cells[8] = lower > 0.000001 ? QString::asprintf("%.1f%%", gain * 100.0 / lower) : QStringLiteral("0.0%");
    } else if (m_view == DepositWithdraw || m_view == CreditCard) {
        row.cells[thirdColumn] = money(third);
    }
    return row;
}

void LedgerModel::addEntry(const LedgerEntry& entry, LedgerTotals& totals)
{
    LedgerRow row;
    if (FillEntryRow(row, entry, totals))
        m_rows.append(row);
}

// These item types must cover what countLine counts for the view, because the query leaves out the
// lines of other items. Income is read for Investment because of the gains on sales, Expense for
// CreditCard because of the interest. Views without statistics get an empty list.
QStringList LedgerModel::countedItems() const
{
    QList<int> itemTypes;
    switch (m_view) {
    case IncomeExpense:
        itemTypes = {ItemType::Income, ItemType::Expense};
        break;
    case MoneyLent:
        itemTypes = {ItemType::MoneyLent};
        break;
    case MoneyBorrowed:
        itemTypes = {ItemType::MoneyBorrowed};
        break;
    case Investment:
        itemTypes = {ItemType::Investment, ItemType::Income};
        break;
    case CreditCard:
        itemTypes = {ItemType::CreditCard, ItemType::Expense};
        break;
    case DepositWithdraw:
        itemTypes = {ItemType::BankDeposit, ItemType::Income};
        break;
    default:
        return {};
    }
    QStringList codes;
    for (int itemType : itemTypes) {
        const int count = CountItemsOfType(itemType, false);
        for (int i = 0; i < count; ++i)
            codes.append(GetItemOfTypeAt(itemType, i, false));
    }
    return codes;
}

QString LedgerModel::countedItemsCondition(const QString& column) const
{
    // Only the lines that count are read, through the index on the item.
    QStringList codes = countedItems();
    if (codes.isEmpty())
        return {};
    // The codes go into the statement as raw text, so each is quoted first.
    for (QString& code : codes)
        code = SqlStatement::quoteLiteral(code);
    return column + QStringLiteral(" IN (") + codes.join(QLatin1Char(',')) + QLatin1Char(')');
}

bool LedgerModel::totalsByItem() const
{
    // Views whose items only their own entry types write read their totals from the item index,
    // less what the opening entries put there.
    return m_view != OpeningEntry && !m_search && CountsOwnTypesOnly(m_view)
           && !countedItemsCondition(QStringLiteral("B.Item_No")).isEmpty();
}

// Takes the sums from the kept monthly totals. Returns false with t unchanged when they cannot
// serve, so the caller can go on from the same t. Bounds of 202405001 and 202407999 fit, as does a
// start at 202408000, but a start at 202405010 does not.
bool LedgerModel::accumulateKept(int from, int to, bool debitRaises, LedgerTotals& t) const
{
    // The kept totals hold whole months; the load's bounds are those of months (a bound at a
    // month's number 0 names no voucher).
    if ((from > 0 && from % 1000 > 1) || (to % 1000 != 999 && to % 1000 != 0))
        return false;
    QHash<QString, KeptSums> sums;
    if (!KeptTotals::SumsBetween(countedItems(), KeptTotals::FirstWholeMonth(from), KeptTotals::LastWholeMonth(to), false,
                                 &sums))
        return false;
    // The kept sums are whole hundredths: adding them as integers is exact, and 12345 becomes
    // 123.45 at the end.
    qint64 debit = 0;
    qint64 credit = 0;
    for (const KeptSums& item : std::as_const(sums)) {
        debit += item.debit;
        credit += item.credit;
    }
    t.A += (debitRaises ? debit : credit) / 100.0;
    t.B += (debitRaises ? credit : debit) / 100.0;
    return true;
}

// Tries three ways in turn: the kept monthly totals, then the sums by item less the opening
// entries, and, for views that depend on the voucher's type, the lines filtered by type and item.
// A view without counted items adds nothing.
void LedgerModel::accumulateBetween(int from, int to, LedgerTotals& t,
                                    std::optional<QMap<int, LedgerTotals>>& openingMonths) const
{
    const QString typeCondition = GetInputTypeFilter(m_view, false, false);
    const QString itemCondition = countedItemsCondition(QStringLiteral("B.Item_No"));
    if (typeCondition.isEmpty() || itemCondition.isEmpty())
        return;
    if (totalsByItem()) {
        const bool debitRaises = IsPositiveSide(m_view == MoneyLent ? ItemType::MoneyLent
                                                : m_view == MoneyBorrowed ? ItemType::MoneyBorrowed : ItemType::Income,
                                                true);
        // Kept per month without the opening entries: the cost does not grow with the years.
        if (accumulateKept(from, to, debitRaises, t))
            return;
        // These sums take in the opening entries as well, which is why their months are subtracted
        // below.
        CDBPack rs;
        if (rs.Open(LoadSqlText(1093), {SqlArg::Int(from), SqlArg::Int(to),
                                        SqlArg::Raw(countedItemsCondition(QStringLiteral("Item_No")))})
            && !rs.IsEOF()) {
            const double debit = rs.GetDouble("Debit");
            const double loan = rs.GetDouble("Loan");
            t.A += debitRaises ? debit : loan;
            t.B += debitRaises ? loan : debit;
        }
        // An empty optional means not read yet; a map without months is a result and is not read
        // again.
        if (!openingMonths)
            openingMonths = openingTotalsByMonth();
        // The bounds are those of whole months.
        for (auto it = openingMonths->cbegin(); it != openingMonths->cend(); ++it) {
            // Opening amounts of months outside the bounds were not in the sum, so they must not
            // be subtracted.
            if (VoucherNumber::MonthFirst(it.key()) + 1 >= from && VoucherNumber::MonthLast(it.key()) <= to) {
                t.A -= it->A;
                t.B -= it->B;
            }
        }
        return;
    }
    AccumulateTotals(SqlStatement(LoadSqlText(782), {SqlArg::Int(from), SqlArg::Int(to), SqlArg::Raw(typeCondition),
                                                     SqlArg::Raw(itemCondition)}),
                     t);
}

// Serves a caller that needs one period on its own, such as LedgerEditor for a missing year row.
LedgerTotals LedgerModel::TotalsBetween(int from, int to) const
{
    LedgerTotals totals;
    std::optional<QMap<int, LedgerTotals>> openingMonths;
    accumulateBetween(from, to, totals, openingMonths);
    return totals;
}

void LedgerModel::load(int rangeStart, int rangeEnd)
{
    m_rows.clear();
    // The range is remembered because LedgerEditor later works out from it which year rows have to
    // be listed.
    m_rangeStart = rangeStart;
    m_rangeEnd = rangeEnd;
    LedgerTotals t;
    const bool stats = HasStatistics(m_view) && !m_search;
    const bool opening = HasOpening(m_view) && !m_search;
    const bool outside = m_view != OpeningEntry && !m_search;
    const QString typeCondition = GetInputTypeFilter(m_view, false, false);
    if (typeCondition.isEmpty())
        return; // not a ledger view
    // What the opening entries put on the counted items, read once for the load's four totals
    // when the kept totals cannot serve.
    std::optional<QMap<int, LedgerTotals>> openingMonths;
    const auto totalsOf = [&](int from, int to) { accumulateBetween(from, to, t, openingMonths); };

    if (opening) {
        AccumulateTotals(SqlStatement(LoadSqlText(627)), t);
        // The cumulative row shows A and B less the opening but C as it stands, so the opening
        // must leave nothing in C.
        t.C = 0.0;
    }
    const LedgerTotals atOpening = t;
    const int firstYear = VoucherNumber::Year(rangeStart);
    const int lastYear = VoucherNumber::Year(rangeEnd);
    LedgerTotals yearStart = t;
    LedgerTotals monthStart = t;
    if (outside) {
        // With a range starting in May 2024 this adds all years up to 2023 and notes the year's
        // start, then January to April and notes the month's start. The row for 2024 thus covers
        // its first months although they are not listed.
        totalsOf(0, VoucherNumber::YearLast(firstYear - 1));
        yearStart = t;
        totalsOf(VoucherNumber::YearFirst(firstYear), rangeStart);
        monthStart = t;
    }
    if (opening) {
        LedgerRow row;
        row.kind = LedgerRow::Opening;
        row.key = QStringLiteral("0");
        row.cells = emptyCells();
        static const QHash<int, QString> captions = {
            {IncomeExpense, QStringLiteral("  期初财产")},  {MoneyLent, QStringLiteral("  期初借出资金")},
            {MoneyBorrowed, QStringLiteral("  期初借入资金")}, {Investment, QStringLiteral("  期初本金")},
            {CreditCard, QStringLiteral("  期初欠款")}};
        row.cells[1] = captions.value(m_view);
        // The opening entries plus everything before the range, so the first entry's balance
        // follows on from it.
        row.cells[GetFieldColumn(m_view, 3)] = money(t.A - t.B);
        m_rows.append(row);
    }

    // The third amount of a period: what it added to C.
    const auto periodThird = [&](const LedgerTotals& start) {
        return m_view == Investment || m_view == DepositWithdraw || m_view == CreditCard ? t.C - start.C : 0.0;
    };
    // The snapshot moves on even when the month is too small to be listed, so its remainder does
    // not slip into the next month.
    const auto closeMonth = [&](int p) {
        const double raise = t.A - monthStart.A;
        const double lower = t.B - monthStart.B;
        if (raise > kStatEpsilon || lower > kStatEpsilon)
            AddStatRow(0, p, raise, lower, periodThird(monthStart));
        monthStart = t;
    };
    // Unlike a month, a closed year is listed even with zero sums.
    const auto closeYear = [&](int p) {
        AddStatRow(1, p, t.A - yearStart.A, t.B - yearStart.B, periodThird(yearStart));
        yearStart = t;
    };

    // Month of the voucher read last, as yyyymm; 0 until there is one.
    int p = 0;
    CDBPack rs;
    // A search and the opening view are not bound to the range and read the whole book.
    const int from = m_view == OpeningEntry || m_search ? 0 : rangeStart;
    const int to = m_view == OpeningEntry || m_search ? kSearchLast : rangeEnd;
    // The grouping below needs the lines of a voucher one after another and in line order, and the
    // closing of periods needs the vouchers in order of time.
    if (rs.Open(EntryLinesStatement(typeCondition, from, to, m_search ? &m_criteria : nullptr))) {
        while (!rs.IsEOF()) {
            LedgerEntry e;
            e.voucherNo = int(rs.GetLong("Voucher_No"));
            e.date = rs.GetDate("Input_Time");
            e.inputType = rs.GetShort("Input_Type") & 0xff;
            e.creator = int(rs.GetLong("Person_No"));
            e.auditor = int(rs.GetLong("Checker_No"));
            if (e.auditor < 1)
                e.auditor = -1;
            e.content = rs.GetString("Content");
            e.depositCode = int(rs.GetLong("DepositCode"));
            e.itemNo[0] = rs.GetString("Item_No");
            e.amount1 = rs.GetDouble("Cash");
            // The search filter gets the amounts as the lines hold them, whereas e.amount2 may be
            // cut down to the interest.
            double lineCash[3] = {e.amount1, 0.0, 0.0};
            rs.MoveNext();
            // The voucher's further lines; all of them are consumed even when no row is listed.
            for (int line = 1; !rs.IsEOF() && int(rs.GetLong("Voucher_No")) == e.voucherNo; ++line, rs.MoveNext()) {
                if (line < 3)
                    lineCash[line] = rs.GetDouble("Cash");
                if (line == 1) {
                    e.itemNo[1] = rs.GetString("Item_No");
                    e.positive = IsPositiveSide(GetItemType(e.itemNo[1]), rs.GetBool("IsDebit"));
                    if (GetEntryLineCount(e.inputType) == 3) {
                        e.amount2 = rs.GetDouble("Cash");
                        // The same rule stands in LedgerEditor::EntryOfVoucher. The two must
                        // change together, or an edited row would differ from a loaded one.
                        if (e.inputType == EntryType::Withdraw || e.inputType == EntryType::CardRepayment)
                            e.amount2 -= e.amount1;
                    }
                } else if (line == 2) {
                    e.itemNo[2] = rs.GetString("Item_No");
                }
            }
            // The filter needs the amounts of several lines, so it runs once the voucher is
            // complete. The cursor already stands on the next voucher, so skipping this one cannot
            // repeat it.
            if (m_search && m_criteria.useAmount
                && !MatchesAmountFilter(m_view, e.inputType, lineCash[0], lineCash[1],
                                        GetEntryLineCount(e.inputType) == 3 ? lineCash[2] : 0.0, m_criteria.comparison,
                                        m_criteria.amount1, m_criteria.amount2))
                continue;
            if (stats) {
                const int m = e.date.GetYear() * 100 + e.date.GetMonth();
                // Periods are closed before the new entry is added, while t still ends with the
                // old month. A step from 202312 to 202402 lists the month 202312 and then the year
                // 2023. Years without vouchers in between get no row.
                if (m != p && p > 0) {
                    closeMonth(p);
                    if (m / 100 != p / 100)
                        closeYear(p);
                }
                p = m;
            }
            addEntry(e, t);
        }
    }
    // Search results and the opening view end with their entries.
    if (!stats && !outside)
        return;
    // Without vouchers the range's own months close it, not today's.
    const int lastMonth = VoucherNumber::Year(rangeEnd) * 100 + VoucherNumber::Month(rangeEnd);
    if (p == 0)
        p = VoucherNumber::Year(rangeStart) * 100 + VoucherNumber::Month(rangeStart);
    if (stats) {
        closeMonth(p);
        // Years of the range after the last voucher's still end with their own rows.
        for (int year = p / 100; year < lastYear; ++year) {
            // With the last voucher in 2022 and a range up to 2024, this closes 2022 and 2023. p
            // then becomes the range's last month, so that the closeYear(p) further down closes
            // 2024.
            closeYear(year * 100 + 12);
            p = lastMonth;
        }
    }
    if (outside) {
        // The last year's months after the range are added before its row is written, so that this
        // row covers them too.
        totalsOf(rangeEnd + 1, VoucherNumber::YearLast(lastYear));
        if (stats)
            closeYear(p);
        // Later years enter the cumulative row alone, which therefore has to be written last.
        totalsOf(VoucherNumber::YearFirst(lastYear + 1), kSearchLast);
        if (stats)
            AddStatRow(2, 0, t.A - atOpening.A, t.B - atOpening.B,
                       m_view == Investment || m_view == DepositWithdraw || m_view == CreditCard ? t.C : 0.0);
    }
}
