/*
 * Turns the postings of one item into ledger rows in one pass over the range. Three pairs of sums
 * carry the state: cumulative and year start with what was posted before the range, month starts
 * at zero. A line of the item's type is added to all three, and a change of month or year writes a
 * statistics row and resets that pair. The pairs keep the positive and negative side apart until
 * balance() makes one signed number of them. The opening sums come from the kept monthly totals
 * where possible, otherwise from the lines themselves.
 */
#include "bookkeeping/DetailTableBuilder.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/BalanceCaptions.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemTypes.h"
#include "bookkeeping/KeptTotals.h"
#include "bookkeeping/StatRowCaptions.h"
#include "bookkeeping/VoucherNumber.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

#include <QDate>
#include <QSet>

DetailTableBuilder::DetailTableBuilder(int view)
    : m_view(view)
{
}

bool DetailTableBuilder::incomeExpense() const
{
    const int itemType = GetItemTypeOfReport(m_view);
    return itemType == ItemType::Income || itemType == ItemType::Expense;
}

// Expense debits are collected in neg, so the difference is turned round to show spending as a
// positive balance: neg 80 and pos 20 give 60.
double DetailTableBuilder::balance(const Sums& sums) const
{
    return GetItemTypeOfReport(m_view) == ItemType::Expense ? sums.neg - sums.pos : sums.pos - sums.neg;
}

// The number of cells must match what Columns returns for the same view, and load writes cells by
// fixed index. Change the three together.
QStringList DetailTableBuilder::emptyCells() const
{
    return QStringList(incomeExpense() ? 4 : 5);
}

QList<LedgerColumn> DetailTableBuilder::Columns(int view)
{
    const int itemType = GetItemTypeOfReport(view);
    const CellKind amount = CellKind::Amount();
    QList<LedgerColumn> columns = {{QStringLiteral("日  期"), 90, false, CellKind::Dates()},
                                   {QStringLiteral("说  明"), 220, false}};
    if (itemType == ItemType::Income || itemType == ItemType::Expense) {
        columns.append({QStringLiteral("金  额"), 100, true, amount});
        columns.append({QStringLiteral("累  计"), 110, true, amount});
        return columns;
    }
    const BalanceHeaderWords words = GetHeaderWords(itemType);
    columns.append({words.increase, 100, true, amount});
    columns.append({words.decrease, 100, true, amount});
    columns.append({QStringLiteral("余  额"), 110, true, amount});
    return columns;
}

// The running balance column stays blank in a statistics row: column 3 for income and expense,
// column 4 for the other types.
void DetailTableBuilder::addStatRow(const QString& caption, const Sums& sums)
{
    LedgerRow row;
    row.kind = LedgerRow::Statistic;
    row.cells = emptyCells();
    row.cells[1] = caption;
    if (incomeExpense()) {
        row.cells[2] = FormatAmount(balance(sums));
    } else {
        row.cells[2] = FormatAmount(sums.pos);
        row.cells[3] = FormatAmount(sums.neg);
    }
    m_rows.append(row);
}

// Takes the opening sums from monthly totals, which works only when the range starts at the
// beginning of a month. The last three digits of a voucher number count within the month:
// 202403001 passes, while 202403005 would leave part of March uncounted and is refused.
bool DetailTableBuilder::addKeptOpening(int itemType, const QStringList& codes, int startKey, Sums* cumulative,
                                        Sums* year)
{
    // Everything before the range, and the part of it in the range's first year; the kept
    // totals hold whole months.
    if (startKey % 1000 > 1)
        return false;
    const int lastMonth = KeptTotals::LastWholeMonth(startKey - 1);
    QHash<QString, KeptSums> before;
    QHash<QString, KeptSums> thisYear;
    if (!KeptTotals::SumsBetween(codes, 0, lastMonth, true, &before)
        || !KeptTotals::SumsBetween(codes, VoucherNumber::Year(startKey) * 100 + 1, lastMonth, true, &thisYear))
        return false;
    // Debit and credit go to pos or neg as the item type says. The kept amounts are in hundredths,
    // hence the division by 100.
    const auto addSums = [itemType](Sums* sums, const QHash<QString, KeptSums>& kept) {
        for (const KeptSums& item : kept) {
            (IsPositiveSide(itemType, true) ? sums->pos : sums->neg) += item.debit / 100.0;
            (IsPositiveSide(itemType, false) ? sums->pos : sums->neg) += item.credit / 100.0;
        }
    };
    // Reached only after both reads succeeded. A false return therefore leaves both sums
    // untouched, and load can add up the lines without counting anything twice.
    addSums(cumulative, before);
    addSums(year, thisYear);
    return true;
}

void DetailTableBuilder::load(const QString& itemNo, int startKey, int endKey)
{
    m_rows.clear();
    // The item's own type decides which side a line falls on, while the view decides the layout
    // and the sign of the balance.
    const int itemType = GetItemType(itemNo);
    // The item and the items below it of its type: lines of other types are left out.
    QSet<QString> codes;
    QStringList quoted;
    QStringList below; // every item below, of any type: their lines close the months too
    for (const ItemEntry& entry : ItemCache::instance().chart().entries()) {
        // Without an item nothing may be collected: each code starts with an empty string, so the
        // prefix test alone would take in the whole chart.
        if (itemNo.isEmpty() || !entry.Item_No.startsWith(itemNo))
            continue;
        below.append(SqlStatement::quoteLiteral(entry.Item_No));
        if (entry.ItemType == itemType) {
            codes.insert(entry.Item_No);
            quoted.append(SqlStatement::quoteLiteral(entry.Item_No));
        }
    }
    const auto add = [](Sums& sums, bool positive, double cash) { (positive ? sums.pos : sums.neg) += cash; };
    Sums cumulative;
    Sums year;
    Sums month;

    // The line by line sum is the fallback for a range that starts inside a month or for kept
    // totals that cannot be read.
    if (!codes.isEmpty() && !addKeptOpening(itemType, codes.values(), startKey, &cumulative, &year)) {
        const SqlArg list = SqlArg::Raw(quoted.join(QLatin1Char(',')));
        // A number below the vouchers of the year: 2024 gives 202400000, and January's numbers
        // begin with 202401.
        const int yearStart = VoucherNumber::Year(startKey) * 100000;
        CDBPack rs;
        rs.Open(LoadSqlText(297), {list, SqlArg::Int(yearStart), list, SqlArg::Int(yearStart), list, SqlArg::Int(yearStart),
                                   SqlArg::Int(startKey), list, SqlArg::Int(yearStart), SqlArg::Int(startKey)});
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const bool positive = IsPositiveSide(itemType, rs.GetBool("IsDebit"));
            const double cash = rs.GetDouble("Cash");
            add(cumulative, positive, cash);
            // The first year row counts the whole year, its months before the range too.
            if (VoucherNumber::Year(int(rs.GetLong("Voucher_No"))) == VoucherNumber::Year(startKey))
                add(year, positive, cash);
        }
    }

    const bool twoAmounts = !incomeExpense();
    const int balanceColumn = twoAmounts ? 4 : 3;
    LedgerRow opening;
    opening.kind = LedgerRow::Opening;
    opening.cells = emptyCells();
    opening.cells[1] = QStringLiteral("  期 初 余 额");
    opening.cells[balanceColumn] = FormatAmount(balance(cumulative));
    m_rows.append(opening);

    int currentMonth = 0;
    // Writes the row of the month that is ending and empties its sums for the next one. The
    // caption comes from currentMonth, so this must run before currentMonth moves on.
    const auto closeMonth = [&]() {
        addStatRow(MonthStatCaption(currentMonth % 100), month);
        month = {};
    };
    const auto closeYear = [&]() {
        addStatRow(YearStatCaption(currentMonth / 100), year);
        year = {};
    };

    CDBPack rs;
    if (!codes.isEmpty())
        rs.Open(LoadSqlText(1076), {SqlArg::Raw(below.join(QLatin1Char(','))), SqlArg::Int(startKey), SqlArg::Int(endKey)});
    const bool expense = GetItemTypeOfReport(m_view) == ItemType::Expense;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // Through QDate: a date with its time of day would ask the system for the time zone.
        const QDate date = rs.GetDate("Input_Time").ToQDate();
        const int rowMonth = date.year() * 100 + date.month();
        if (currentMonth == 0) {
            // A first year whose lines all lie before the range closes with its own row, so
            // they are not counted in the next year's.
            const int startYear = VoucherNumber::Year(startKey);
            // The year row needs a year in currentMonth though no line has set it yet: 2023 is
            // stored as 202300, and closeYear divides it back to 2023.
            if (rowMonth / 100 != startYear && (year.pos != 0.0 || year.neg != 0.0)) {
                currentMonth = startYear * 100;
                closeYear();
            }
            currentMonth = rowMonth;
        }
        // Months are closed when a line of another month arrives, so a month without lines gets no
        // row of its own. The month row comes before the year row.
        if (rowMonth != currentMonth) {
            closeMonth();
            if (rowMonth / 100 != currentMonth / 100)
                closeYear();
            // Set last, because both captions above are taken from the month being closed.
            currentMonth = rowMonth;
        }
        // A line of another type makes no row, though its date closed the month above.
        if (!codes.contains(rs.GetString("Item_No")))
            continue;
        const bool positive = IsPositiveSide(itemType, rs.GetBool("IsDebit"));
        const double cash = rs.GetDouble("Cash");
        add(month, positive, cash);
        add(year, positive, cash);
        add(cumulative, positive, cash);

        LedgerRow row;
        row.kind = LedgerRow::Entry;
        row.key = QString::number(rs.GetLong("Voucher_No"));
        row.cells = emptyCells();
        row.cells[0] = date.toString(Qt::ISODate);
        row.cells[1] = rs.GetString("Content");
        const QString amount = FormatAmount(cash);
        // With two amounts the column shows the side, so the amount needs no sign. With one, a
        // credit of 20 on an expense item is shown with a minus, and the running total falls by
        // 20.
        if (twoAmounts) {
            row.cells[positive ? 2 : 3] = amount;
        } else {
            // Income shows credits as positive, expense debits; the other side is a correction.
            const bool negative = expense ? positive : !positive;
            row.cells[2] = negative ? QStringLiteral("-") + amount : amount;
        }
        row.cells[balanceColumn] = FormatAmount(balance(cumulative));
        m_rows.append(row);
    }
    // The loop closes a month only when a line of another month follows, so the last one is still
    // open here.
    if (month.pos > 1e-7 || month.neg > 1e-7) {
        closeMonth();
        closeYear();
    }
    // Contains the opening sums as well as the lines of the range, so its balance agrees with the
    // last running balance.
    addStatRow(CumulativeStatCaption(), cumulative);
}
