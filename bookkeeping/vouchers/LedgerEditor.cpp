/*
 * Applies one stored, changed, deleted or audited voucher to the rows already listed, so that they
 * match what a load would build. The book is written first, and the list is touched once that
 * write has succeeded. Taking a row out or putting one in then follows a fixed order: voucher keys
 * are shifted, later balances corrected by the difference, and the statistics rows updated last.
 * Amounts are read back from the cells' text. The model supplies the rows, their layout and the
 * totals that have to come from the book.
 */
#include "bookkeeping/LedgerEditor.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemTypes.h"
#include "bookkeeping/MoneyText.h"
#include "bookkeeping/VoucherAudit.h"
#include "bookkeeping/VoucherNumber.h"
#include "bookkeeping/VoucherNumbering.h"
#include "bookkeeping/VoucherStore.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

using namespace AccountCommand;

// A load lists a month's statistics row only when the month moved the balance by more.
constexpr double kStatEpsilon = 0.0001;
// Key of the cumulative row and suffix of a year row's key: 2024 has 202499, which sorts after its
// last month 202412.
const QString kCumulativeKey = QStringLiteral("99");

QString money(double value)
{
    return MoneyText::Format(value);
}

// A column of -1, which stands for a field the view lacks, yields 0.0, so callers need not check
// the view first.
double amountIn(const LedgerRow& row, int column)
{
    return column >= 0 && column < row.cells.size() ? MoneyText::Parse(row.cells[column]) : 0.0;
}

bool isEntryRow(const LedgerRow& row)
{
    return row.kind == LedgerRow::Entry || row.kind == LedgerRow::Generated;
}

bool hasThird(int view)
{
    return view == Investment || view == DepositWithdraw || view == CreditCard;
}

} // namespace

LedgerEditor::LedgerEditor(LedgerModel& model, LedgerRange* range, int todayMonth)
    : m_model(model), m_range(range), m_todayMonth(todayMonth)
{
}

// False means that rows are put in and taken out without touching balances or statistics rows.
bool LedgerEditor::edits() const
{
    return !m_model.isSearch() && m_model.view() != OpeningEntry;
}

int LedgerEditor::NumberOf(int row) const
{
    if (row < 0 || row >= rows().size() || !isEntryRow(rows()[row]))
        return 0;
    // A generated row's key is the negative voucher number: -202405003 gives 202405003.
    return std::abs(GetKeyNumber(rows()[row].key));
}

// Builds the row anew from the stored voucher and compares kind and cells, so another voucher that
// has taken over the number is told by a differing cell.
bool LedgerEditor::RowShowsVoucher(int row) const
{
    const int number = NumberOf(row);
    VoucherHeader header;
    QList<VoucherLine> lines;
    if (number == 0 || !LoadVoucher(number, &header, &lines))
        return false;
    LedgerRow fresh;
    LedgerTotals totals;
    if (!m_model.FillEntryRow(fresh, EntryOfVoucher(header, lines), totals) || fresh.kind != rows()[row].kind)
        return false;
    // The balance depends on the rows above, not on the voucher.
    const int balance = LedgerModel::GetFieldColumn(m_model.view(), 3);
    const QStringList& shown = rows()[row].cells;
    for (int c = 0; c < fresh.cells.size(); ++c) {
        if (c != balance && fresh.cells[c] != shown.value(c))
            return false;
    }
    return true;
}

int LedgerEditor::RowOfNumber(int number) const
{
    for (int i = 0; i < rows().size(); ++i) {
        if (rows()[i].kind == LedgerRow::Entry && NumberOf(i) == number)
            return i;
    }
    return -1;
}

// Tells the kind by the marks FillEntryRow puts before the content, so both places must use the
// same text.
int LedgerEditor::GeneratedRowMessage(const LedgerRow& row)
{
    const QString content = row.cells.value(1);
    if (content.contains(QStringLiteral("【存款利息】")))
        return 154;
    if (content.contains(QStringLiteral("【信用卡利息】")))
        return 199;
    return 745;
}

LedgerEntry LedgerEditor::EntryOfVoucher(const VoucherHeader& header, const QList<VoucherLine>& lines)
{
    LedgerEntry e;
    e.voucherNo = header.Voucher_No;
    e.inputType = header.Input_Type & 0xff;
    e.date = header.Input_Time;
    e.creator = header.Person_No;
    e.auditor = header.Checker_No > 0 ? header.Checker_No : -1;
    e.depositCode = header.DepositCode;
    const bool threeLines = GetEntryLineCount(e.inputType) == 3;
    for (const VoucherLine& line : lines) {
        if (line.index == 0) {
            e.content = line.content;
            e.itemNo[0] = line.itemNo;
            e.amount1 = line.cash;
        } else if (line.index == 1) {
            e.itemNo[1] = line.itemNo;
            e.positive = IsPositiveSide(GetItemType(line.itemNo), line.isDebit);
            if (threeLines) {
                e.amount2 = line.cash;
                if (e.inputType == EntryType::Withdraw || e.inputType == EntryType::CardRepayment)
                    e.amount2 -= e.amount1;
            }
        } else if (line.index == 2) {
            e.itemNo[2] = line.itemNo;
        }
    }
    return e;
}

LedgerEditor::Result LedgerEditor::SaveEntry(const StoredEntry& entry, int user, int replacingRow, QString* refusal)
{
    const int current = replacingRow >= 0 ? NumberOf(replacingRow) : 0;
    if (replacingRow >= 0 && current == 0)
        return {};
    VoucherHeader header;
    if (current > 0) {
        // A change keeps who made the entry and the plan that booked it.
        if (!LoadVoucher(current, &header, nullptr)) {
            if (refusal)
                *refusal = VoucherStoreText::VoucherGone();
            return {};
        }
    } else {
        header.Person_No = user;
    }
    header.Input_Time = entry.date.DatePart();
    header.Input_Type = StoredEntryType(entry.values.inputType);
    // Storing clears the auditor, so a changed entry counts as not audited.
    header.Checker_No = 0;
    header.DepositCode = entry.values.inputType == EntryType::Deposit ? entry.depositCode : 0;
    const QList<VoucherLine> lines = BuildVoucherLines(entry.values);
    const int number = SaveVoucher(header, lines, current, refusal);
    if (number == 0)
        return {};
    header.Voucher_No = number;

    Result result;
    result.number = number;
    // After a reload the incremental steps below must not run, or the entry would be listed and
    // counted twice.
    if (!m_model.isSearch() && m_range && m_range->widenTo(number, m_todayMonth)) {
        m_model.load(m_range->start(), m_range->end());
        result.reloaded = true;
        result.row = RowOfNumber(number);
        return result;
    }
    // The old row goes first: its removal closes the gap in the month's keys and takes its amounts
    // out of the balances. The shift after it opens a gap at the new number, which may differ from
    // the old one.
    if (current > 0)
        RemoveEntryRow(replacingRow);
    ShiftRowKeys(number - 1, true);
    result.row = InsertEntryRow(EntryOfVoucher(header, lines));
    return result;
}

bool LedgerEditor::DeleteRow(int row)
{
    const int number = NumberOf(row);
    // The row leaves the list only after the voucher has left the book, so a failed delete keeps
    // both in step.
    if (number == 0 || !RemoveVoucher(number))
        return false;
    RemoveEntryRow(row);
    return true;
}

int LedgerEditor::SetRowAudit(int row, bool audit, int user, const QString& userName)
{
    VoucherHeader header;
    if (!LoadVoucher(NumberOf(row), &header, nullptr))
        return AuditNotWritten;
    const int refusal = audit ? AuditRefusal(header, user) : UnauditRefusal(header, user);
    if (refusal != 0)
        return refusal;
    // The row shows what the book holds: a refused write leaves the auditor cell as it was.
    if (!SetVoucherAudit(header.Voucher_No, audit, user))
        return AuditNotWritten;
    const int auditorColumn = LedgerModel::ColumnCount(m_model.view(), m_model.isSearch()) - 1;
    rows()[row].cells[auditorColumn] = audit ? userName : QString();
    return 0;
}

// Finds the first row that must follow the voucher: an entry with the same or a higher number, or
// a statistics row of its month or later. For 202405003 the rows 202405 and 202499 both stop the
// search, while 202404 does not. The cumulative key is compared as text, because as the number 99
// it would lie below any month.
int LedgerEditor::FindInsertRow(int number) const
{
    const int monthKey = VoucherNumber::MonthKey(number);
    for (int i = 0; i < rows().size(); ++i) {
        const LedgerRow& row = rows()[i];
        if (row.kind == LedgerRow::Opening || row.key.isEmpty())
            continue;
        if (isEntryRow(row)) {
            if (NumberOf(i) >= number)
                return i;
        } else if (row.key == kCumulativeKey || row.key.toInt() >= monthKey) {
            return i;
        }
    }
    return int(rows().size());
}

void LedgerEditor::ShiftRowKeys(int from, bool up)
{
    // Only the keys that change are written: the rest of a long list stays shared with what
    // the list shows.
    const bool parted = m_model.view() == OpeningEntry;
    const QList<LedgerRow>& shown = rows();
    for (int i = 0; i < shown.size(); ++i) {
        QString key = shown[i].key;
        // A false result ends the pass; rows further down are not looked at.
        if (!::ShiftRowKey(key, from, up, parted))
            break;
        if (key != shown[i].key)
            rows()[i].key = key;
    }
}

// fromRow is the first row after the changed one. Opening and statistics rows keep their cells
// here; the latter are corrected by UpdateStatRows.
void LedgerEditor::AdjustBalances(int fromRow, double delta)
{
    const int column = LedgerModel::GetFieldColumn(m_model.view(), 3);
    if (m_model.isSearch() || column < 0)
        return;
    for (int i = std::max(fromRow, 0); i < rows().size(); ++i) {
        LedgerRow& row = rows()[i];
        if (isEntryRow(row) && column < row.cells.size())
            row.cells[column] = money(MoneyText::Parse(row.cells[column]) + delta);
    }
}

RowAmounts LedgerEditor::AmountsOf(int row) const
{
    const int view = m_model.view();
    const LedgerRow& r = rows()[row];
    return {amountIn(r, LedgerModel::GetFieldColumn(view, 0)), amountIn(r, LedgerModel::GetFieldColumn(view, 1)),
            amountIn(r, LedgerModel::GetFieldColumn(view, 2))};
}

// Statistics rows in between are stepped over, since StatRow leaves their balance cell empty.
double LedgerEditor::balanceAbove(int row) const
{
    const int column = LedgerModel::GetFieldColumn(m_model.view(), 3);
    for (int i = row - 1; i >= 0; --i) {
        const LedgerRow& r = rows()[i];
        if (isEntryRow(r) || r.kind == LedgerRow::Opening)
            return amountIn(r, column);
    }
    return 0.0;
}

int LedgerEditor::InsertEntryRow(const LedgerEntry& entry)
{
    LedgerRow row;
    LedgerTotals added;
    if (!m_model.FillEntryRow(row, entry, added))
        return -1;
    const int at = FindInsertRow(entry.voucherNo);
    const int balance = LedgerModel::GetFieldColumn(m_model.view(), 3);
    const bool withBalance = edits() && balance >= 0;
    // FillEntryRow wrote a balance from this entry alone. With 500 above and an expense of 80 the
    // cell becomes 420, and the rows after it are lowered by 80.
    if (withBalance)
        row.cells[balance] = money(balanceAbove(at) + added.A - added.B);
    const QString key = row.key;
    rows().insert(at, row);
    if (!edits())
        return at;
    if (withBalance)
        AdjustBalances(at + 1, added.A - added.B);
    UpdateStatRows(VoucherNumber::MonthKey(entry.voucherNo), {added.A, added.B, added.C});
    // Searched again because the statistics update may have inserted or removed rows above.
    for (int i = 0; i < rows().size(); ++i) {
        if (rows()[i].key == key)
            return i;
    }
    return -1;
}

void LedgerEditor::RemoveEntryRow(int row)
{
    const int number = NumberOf(row);
    if (number == 0)
        return;
    const RowAmounts amounts = AmountsOf(row);
    if (m_model.view() == OpeningEntry) {
        // An opening voucher lists one row per line of property or liability.
        for (int i = int(rows().size()) - 1; i >= 0; --i) {
            // Going from the end keeps the remaining indexes valid after a removal.
            if (NumberOf(i) == number)
                rows().removeAt(i);
        }
    } else {
        rows().removeAt(row);
    }
    ShiftRowKeys(number, false);
    if (!edits())
        return;
    // After the removal, row is the index of the first row behind it. Taking out an income of 50
    // lowers the later balances by 50.
    AdjustBalances(row, amounts.lower - amounts.raise);
    UpdateStatRows(VoucherNumber::MonthKey(number), {-amounts.raise, -amounts.lower, -amounts.third});
}

int LedgerEditor::findStatRow(const QString& key) const
{
    for (int i = 0; i < rows().size(); ++i) {
        if (rows()[i].kind == LedgerRow::Statistic && rows()[i].key == key)
            return i;
    }
    return -1;
}

// The key is yyyymm or, for a year row, yyyy99: 202499 lies above the entries of 202412 and below
// those of 202501.
int LedgerEditor::statRowPlace(int key) const
{
    // After the entries of its month or year and the statistics rows with lower keys.
    for (int i = 0; i < rows().size(); ++i) {
        const LedgerRow& row = rows()[i];
        if (isEntryRow(row)) {
            if (VoucherNumber::MonthKey(NumberOf(i)) > key)
                return i;
        } else if (row.kind == LedgerRow::Statistic) {
            if (row.key == kCumulativeKey || row.key.toInt() > key)
                return i;
        }
    }
    return int(rows().size());
}

// kind is 0 for a month, 1 for a year and 2 for the cumulative row. The sums start from the listed
// row, or from zero when there is none, and the row is then built anew so that derived cells such
// as gain and rate follow.
void LedgerEditor::addToStatRow(int kind, int key, const RowAmounts& change, bool keepEmpty)
{
    const int view = m_model.view();
    const QString text = kind == 0 ? QString::number(key) : kind == 1 ? QString::number(key / 100) + kCumulativeKey : kCumulativeKey;
    int at = findStatRow(text);
    RowAmounts sum;
    if (at >= 0)
        sum = AmountsOf(at);
    sum.raise += change.raise;
    sum.lower += change.lower;
    sum.third = hasThird(view) ? sum.third + change.third : 0.0;
    // A month whose sums fall to nothing loses its row, while year and cumulative rows are kept
    // through keepEmpty.
    const bool keep = keepEmpty || sum.raise > kStatEpsilon || sum.lower > kStatEpsilon;
    if (!keep) {
        if (at >= 0)
            rows().removeAt(at);
        return;
    }
    const LedgerRow row = m_model.StatRow(kind, key, sum.raise, sum.lower, sum.third);
    if (at >= 0)
        rows()[at] = row;
    else
        rows().insert(kind == 2 ? int(rows().size()) : statRowPlace(kind == 1 ? key / 100 * 100 + 99 : key), row);
}

void LedgerEditor::UpdateStatRows(int monthKey, const RowAmounts& change)
{
    if (!edits() || !LedgerModel::HasStatistics(m_model.view()))
        return;
    addToStatRow(0, monthKey, change, false);
    // Only a listed year row takes the change. A missing one is built by syncYearRows from the
    // book, which already holds the entry, so adding the change as well would count it twice; for
    // the same reason that call comes last.
    if (findStatRow(QString::number(monthKey / 100) + kCumulativeKey) >= 0)
        addToStatRow(1, monthKey, change, true);
    addToStatRow(2, 0, change, true);
    syncYearRows();
}

void LedgerEditor::syncYearRows()
{
    // A load closes every year that holds an entry of the range, and each year from the last
    // such year (the first year of the range when none) to the range's end.
    QSet<int> entryYears;
    int lastEntryYear = 0;
    int previousYear = 0;
    for (int i = 0; i < rows().size(); ++i) {
        if (!isEntryRow(rows()[i]))
            continue;
        const int year = VoucherNumber::Year(NumberOf(i));
        if (year == previousYear)
            continue; // the rows of a year mostly follow one another
        previousYear = year;
        entryYears.insert(year);
        lastEntryYear = std::max(lastEntryYear, year);
    }
    const int firstYear = VoucherNumber::Year(m_model.rangeStart());
    const int lastYear = VoucherNumber::Year(m_model.rangeEnd());
    // With a range of 2021 to 2024 and entries in 2021 and 2023, the years 2021, 2023 and 2024 get
    // rows and 2022 gets none.
    const int closingFrom = lastEntryYear > 0 ? lastEntryYear : firstYear;
    for (int year = firstYear; year <= lastYear; ++year) {
        const bool wanted = entryYears.contains(year) || year >= closingFrom;
        const int at = findStatRow(QString::number(year) + kCumulativeKey);
        if (!wanted && at >= 0) {
            rows().removeAt(at);
        } else if (wanted && at < 0) {
            // The year row holds the whole year, also its months outside the range.
            const LedgerTotals totals = m_model.TotalsBetween(VoucherNumber::YearFirst(year), VoucherNumber::YearLast(year));
            const LedgerRow row = m_model.StatRow(1, year * 100, totals.A, totals.B, hasThird(m_model.view()) ? totals.C : 0.0);
            rows().insert(statRowPlace(year * 100 + 99), row);
        }
    }
}
