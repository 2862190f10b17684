/*
 * Keeps an editable table of opening balances, where a row stands for an opening voucher or, with
 * voucher number 0, for an item that has none yet. Load takes the stored rows,
 * FillInitialPropertyRows adds the remaining leaf items, edits pass ValidateGridEdit and then
 * OnGridCellEdited, and Save writes the changed rows in one transaction. Saving renumbers
 * vouchers, so the row keys are shifted along with the book. KeepEditsOn carries unsaved edits
 * over to a freshly loaded grid.
 */
#include "bookkeeping/InitialPropertyGrid.h"

#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemTypes.h"
#include "bookkeeping/VoucherNumber.h"
#include "bookkeeping/VoucherLines.h"
#include "bookkeeping/VoucherStore.h"
#include "foundation/db/SqlTransaction.h"
#include "foundation/text/TextFormat.h"
#include "foundation/text/WholeText.h"

#include <QMap>
#include <QRegularExpression>
#include <cmath>

namespace {

// Parsed amounts are rounded to cents, so anything this small counts as zero.
constexpr double kZero = 1e-7;
constexpr int kNoUser = -1;

QString money(double value)
{
    return QString::asprintf("%.2f", value);
}

// The vouchers after `from` in its month moved by one, as RenumberMonth moves them in the book.
void shiftKeys(QList<InitialPropertyGrid::Row>& rows, int from, bool up)
{
    // The voucher `from` itself and those of other months stay put. If number 5 of a month was
    // removed, `up` false turns 6 and 7 into 5 and 6.
    for (InitialPropertyGrid::Row& row : rows) {
        if (row.voucherNo > from && VoucherNumber::SameMonth(row.voucherNo, from))
            row.voucherNo += up ? 1 : -1;
    }
}

// Whether the voucher is the opening voucher of the item: a key that went stale must not change
// another voucher.
bool isOpeningVoucherOf(int number, const QString& itemNo)
{
    VoucherHeader header;
    QList<VoucherLine> lines;
    return LoadVoucher(number, &header, &lines) && header.Input_Type == EntryType::Opening && !lines.isEmpty()
           && lines.first().itemNo == itemNo;
}

} // namespace

QString InitialPropertyGrid::Row::key() const
{
    // An unchanged row of voucher 12 gives "12,101" for item 101; a changed row without a voucher
    // gives ",101,1". Load splits the same form.
    QString text = (voucherNo != 0 ? QString::number(voucherNo) : QString()) + QLatin1Char(',') + itemNo;
    if (changed)
        text += QStringLiteral(",1");
    return text;
}

bool InitialPropertyGrid::IsDebtItem(const QString& itemNo)
{
    const int type = GetItemType(itemNo);
    return type == ItemType::MoneyBorrowed || type == ItemType::CreditCard;
}

void InitialPropertyGrid::Load(const QList<LedgerRow>& stored)
{
    m_rows.clear();
    for (const LedgerRow& source : stored) {
        Row row;
        const QStringList parts = source.key.split(QLatin1Char(','));
        if (parts.size() < 2)
            continue;
        // An empty number part converts to 0, which means no voucher.
        row.voucherNo = parts.at(0).toInt();
        row.itemNo = parts.at(1);
        row.cells = source.cells;
        // Pads short rows with empty cells, so that later access by column stays in range.
        row.cells.resize(ColumnCount);
        row.creator = row.auditor = kNoUser;
        VoucherHeader header;
        if (row.voucherNo != 0 && LoadVoucher(row.voucherNo, &header, nullptr)) {
            // Creator and auditor come from the voucher itself, as GridCellEditable decides by
            // them who may edit the row.
            row.creator = header.Person_No;
            row.auditor = header.Checker_No > 0 ? header.Checker_No : kNoUser;
        }
        m_rows.append(row);
    }
}

void InitialPropertyGrid::FillInitialPropertyRows(const QList<ItemEntry>& items, const CDateTime& today)
{
    // Added rows carry amount zero, so each repeats the running balance of the last stored row.
    // Load therefore has to come first.
    const QString balance = m_rows.isEmpty() ? QStringLiteral("0.00") : m_rows.last().cells.at(BalanceColumn);
    QSet<QString> named;
    for (const Row& row : std::as_const(m_rows))
        named.insert(row.itemNo);
    // Takes the values from Cash to CreditCard as one run; they set the order of the added rows,
    // and within a type the order of `items` holds.
    for (int type = ItemType::Cash; type <= ItemType::CreditCard; ++type) {
        for (const ItemEntry& item : items) {
            if (!item.leaf || item.ItemType != type || named.contains(item.Item_No))
                continue;
            Row row;
            row.itemNo = item.Item_No;
            row.creator = row.auditor = kNoUser;
            row.cells = QStringList(ColumnCount, QString());
            row.cells[DateColumn] = FormatDateText(today.DatePart());
            row.cells[ItemColumn] = GetItemFullPath(item.Item_No) + GetItemName(item.Item_No);
            const bool debt = type == ItemType::MoneyBorrowed || type == ItemType::CreditCard;
            row.cells[debt ? DebtColumn : PropertyColumn] = QStringLiteral("0.00");
            row.cells[BalanceColumn] = balance;
            // Recorded at once, so an item listed twice still gets one row.
            named.insert(item.Item_No);
            m_rows.append(row);
        }
    }
}

int InitialPropertyGrid::amountColumn(int row) const
{
    return IsDebtItem(m_rows.at(row).itemNo) ? DebtColumn : PropertyColumn;
}

double InitialPropertyGrid::amountOf(const Row& row) const
{
    // ParseGridAmount writes only on success, so an empty or unreadable cell counts as 0.
    double value = 0.0;
    ParseGridAmount(row.cells.at(IsDebtItem(row.itemNo) ? DebtColumn : PropertyColumn), &value);
    return value;
}

bool InitialPropertyGrid::GridCellEditable(int row, int column, int user, bool searchView) const
{
    if (searchView || row < 0 || row >= rowCount())
        return false;
    const Row& r = m_rows.at(row);
    // A row with a creator is open to that user alone, and an audited one to nobody. Rows without
    // a voucher have neither and pass.
    if ((r.creator != kNoUser && r.creator != user) || r.auditor != kNoUser)
        return false;
    // Of the two amount columns only the item's own side can be edited: debt for borrowed money
    // and credit cards, property for the rest.
    return column == DateColumn || column == ContentColumn || column == amountColumn(row);
}

COLORREF InitialPropertyGrid::GetGridCellColour(int row, int column, int user, bool searchView) const
{
    if (!GridCellEditable(row, column, user, searchView))
        return NoColour;
    return m_rows.at(row).marked.contains(column) ? ChangedColour : EditableColour;
}

CDateTime InitialPropertyGrid::ParseGridDate(const QString& text)
{
    // The back reference demands the same separator twice: "2024/1/5" matches, "2024-1/5" does
    // not.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{4})([-/.])(\\d{1,2})\\2(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return CDateTime::Invalid();
    const QDate date(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
    // The pattern lets "2023-02-30" through; the calendar check turns it away.
    return date.isValid() ? CDateTime::FromQDate(date) : CDateTime::Invalid();
}

bool InitialPropertyGrid::ParseGridAmount(const QString& text, double* value)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    *value = RoundToCents(number);
    return true;
}

int InitialPropertyGrid::ValidateGridEdit(int row, int column, const QString& text, int* message)
{
    // Returns 1 to accept the text and 0 to refuse it; *message is set only for a bad date or
    // number. The cell is not written here, that is left to OnGridCellEdited.
    if (row < 0 || row >= rowCount())
        return 0;
    double number = 0.0;
    if (column == DateColumn && !ParseGridDate(text).IsValid()) {
        *message = BadDateMessage;
        return 0;
    }
    if ((column == PropertyColumn || column == DebtColumn) && !ParseGridAmount(text, &number)) {
        *message = BadNumberMessage;
        return 0;
    }
    Row& r = m_rows[row];
    // Text equal to the cell is accepted without marking the row, so merely leaving a cell causes
    // no save. This works only while the cell still holds the old text, hence validation before
    // OnGridCellEdited.
    if (text == r.cells.at(column))
        return 1;
    r.marked.insert(column);
    r.changed = true;
    return 1;
}

void InitialPropertyGrid::OnGridCellEdited(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= ColumnCount)
        return;
    m_rows[row].cells[column] = text;
    if (column == PropertyColumn || column == DebtColumn) {
        // An amount shows as it is stored: in cents, with both decimals ("100" as "100.00").
        double amount = 0.0;
        if (ParseGridAmount(text, &amount))
            m_rows[row].cells[column] = money(amount);
        // Balances above the edited row do not depend on it, so the sums restart here.
        recomputeBalances(row);
    }
}

void InitialPropertyGrid::recomputeBalances(int fromRow)
{
    // Continues from the balance shown one row up, which must already be right. After 500.00, a
    // property of 200.00 gives 700.00, and a debt of 50.00 on the next row gives 650.00.
    double balance = 0.0;
    if (fromRow > 0)
        ParseGridAmount(m_rows.at(fromRow - 1).cells.at(BalanceColumn), &balance);
    for (int r = fromRow; r < rowCount(); ++r) {
        double property = 0.0;
        double debt = 0.0;
        ParseGridAmount(m_rows.at(r).cells.at(PropertyColumn), &property);
        ParseGridAmount(m_rows.at(r).cells.at(DebtColumn), &debt);
        balance += property - debt;
        m_rows[r].cells[BalanceColumn] = money(balance);
    }
}

bool InitialPropertyGrid::NeedsSaving() const
{
    for (const Row& row : m_rows) {
        // A zero amount matters only where a voucher exists, because saving then removes it;
        // without one there is nothing to write.
        if (row.changed && (row.voucherNo != 0 || std::fabs(amountOf(row)) > kZero))
            return true;
    }
    return false;
}

void InitialPropertyGrid::ClearMarks()
{
    for (Row& row : m_rows) {
        row.marked.clear();
        row.changed = false;
    }
}

// Treats each changed row in one of three ways: a zero amount removes its voucher if it has one,
// another amount replaces the voucher or, with number 0, creates one. Every failure returns before
// the commit and before m_rows is assigned, so the grid keeps its edits and marks. `refusal` may
// be null, and some failures leave it unfilled.
bool InitialPropertyGrid::Save(const QString& counterItem, int user, const QString& userName, QString* refusal)
{
    // The keys are moved on a copy as each write renumbers its month; the grid takes them only
    // when the whole save is kept.
    QList<Row> rows = m_rows;
    // The chart as it is now (the counter item's chooser can change it): nothing is booked on
    // an item it no longer has, nor on one that has become a group.
    bool itemsThere = IsLeafItem(counterItem);
    // Unchanged rows and zero amounts are exempt, so a voucher can still be removed when its item
    // is gone from the chart.
    for (const Row& row : rows)
        itemsThere = itemsThere && (!row.changed || std::fabs(amountOf(row)) <= kZero || IsLeafItem(row.itemNo));
    if (!itemsThere) {
        if (refusal)
            *refusal = VoucherStoreText::ItemGone();
        return false;
    }
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return false;
    for (int i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).changed)
            continue;
        // A copy, taken after the shifts of earlier rows: its number is current, and it stays the
        // old one while the entries of `rows` change below.
        const Row row = rows.at(i);
        const double amount = amountOf(row);
        // The summary's own limit, told in the user's words before any voucher is written.
        const QString& summary = row.cells.at(ContentColumn);
        if (CharacterCount(summary) > ContentLimit || !HasOnlyWholeCharacters(summary)) {
            if (refusal)
                *refusal = CharacterCount(summary) > ContentLimit
                               ? TextTooLongMessage(QStringLiteral("摘要"), ContentLimit, CharacterCount(summary))
                               : QStringLiteral("摘要中有不完整的字，请重新输入。");
            return false;
        }
        // Checked inside the transaction and with the shifted number, just before the voucher is
        // replaced or removed.
        if (row.voucherNo != 0 && !isOpeningVoucherOf(row.voucherNo, row.itemNo)) {
            if (refusal)
                *refusal = VoucherStoreText::VoucherGone();
            return false;
        }
        if (std::fabs(amount) <= kZero) {
            if (row.voucherNo != 0) {
                if (!RemoveVoucher(row.voucherNo))
                    return false;
                shiftKeys(rows, row.voucherNo, false);
                // The row goes back to the state of an item without a voucher, so a later amount
                // creates a new one.
                rows[i].voucherNo = 0;
                rows[i].creator = kNoUser;
                rows[i].cells[CreatorColumn].clear();
            }
            continue;
        }
        VoucherHeader header;
        header.Input_Time = ParseGridDate(row.cells.at(DateColumn));
        header.Input_Type = EntryType::Opening;
        header.Person_No = user;
        EntryValues values;
        values.inputType = EntryType::Opening;
        values.content = row.cells.at(ContentColumn);
        values.itemNo[0] = row.itemNo;
        values.itemNo[1] = counterItem;
        values.itemType[0] = GetItemType(row.itemNo);
        values.itemType[1] = ItemType::Income;
        values.amount1 = amount;
        // The former number goes in and the resulting one comes back; they can differ, for
        // instance when the date was changed. 0 means nothing was saved.
        const int number = SaveVoucher(header, BuildVoucherLines(values), row.voucherNo, refusal);
        if (number == 0)
            return false;
        rows[i].voucherNo = 0; // placed below, out of the shifts
        // First the gap at the old number closes, then room opens at the new one. With 3 moving to
        // 5 in one month, 4 and 5 become 3 and 4, nothing lies above 4 to move up, and the row
        // takes 5.
        if (row.voucherNo != 0)
            shiftKeys(rows, row.voucherNo, false);
        // Starts one below the new number, so that a row already holding that number moves up too.
        shiftKeys(rows, number - 1, true);
        rows[i].voucherNo = number;
        rows[i].creator = user;
        rows[i].cells[CreatorColumn] = userName;
    }
    if (!transaction.Commit())
        return false;
    // Only after the commit do the new numbers, creators and cleared marks reach the grid.
    m_rows = rows;
    ClearMarks();
    return true;
}

void InitialPropertyGrid::KeepEditsOn(InitialPropertyGrid& fresh) const
{
    // A voucher is found again by its item and its place among that item's opening vouchers: a
    // renumbering keeps their order.
    const auto rankedRows = [](const QList<Row>& rows) {
        QMap<QString, QList<std::pair<int, int>>> byItem; // item -> (number, row)
        for (int r = 0; r < rows.size(); ++r)
            byItem[rows.at(r).itemNo].append({rows.at(r).voucherNo, r});
        // Pairs sort by number first, so the index in the list is the rank. An item with vouchers
        // 4 and 9 here and 3 and 8 in the fresh grid is matched 4 to 3 and 9 to 8.
        for (auto& list : byItem)
            std::sort(list.begin(), list.end());
        return byItem;
    };
    const auto before = rankedRows(m_rows);
    const auto after = rankedRows(fresh.m_rows);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QList<std::pair<int, int>> there = after.value(it.key());
        if (there.size() != it->size())
            continue; // the item's vouchers changed beyond a renumbering
        for (int k = 0; k < it->size(); ++k) {
            const Row& edited = m_rows.at(it->at(k).second);
            // An edit moves over only if both rows have a voucher or both have none; otherwise it
            // would land on a voucher it was not made for.
            if (!edited.changed || (edited.voucherNo == 0) != (there.at(k).first == 0))
                continue;
            Row& target = fresh.m_rows[there.at(k).second];
            // Only the columns a user can edit are copied; number, creator and auditor remain
            // those of the fresh grid.
            for (int column : {int(DateColumn), int(ContentColumn), int(PropertyColumn), int(DebtColumn)})
                target.cells[column] = edited.cells.at(column);
            target.marked = edited.marked;
            target.changed = true;
        }
    }
    // The copied amounts can change any row's balance, so all are summed anew from the first.
    fresh.recomputeBalances(0);
}

// Picks the counter item for Save: the stored one if it still exists, else the default one, else
// an empty text with *mustAsk set.
QString InitialPropertyGrid::ChooseInitialIncomeItem(const QString& stored, const QList<ItemEntry>& items, bool* mustAsk)
{
    bool storedValid = false;
    bool defaultExists = false;
    for (const ItemEntry& item : items) {
        // Groups are passed over because Save refuses a counter item that is not a leaf.
        if (!item.leaf || item.ItemType != ItemType::Income)
            continue;
        storedValid = storedValid || (!stored.isEmpty() && item.Item_No == stored);
        defaultExists = defaultExists || item.Item_No == DefaultIncomeItem;
    }
    *mustAsk = false;
    if (storedValid)
        return stored;
    if (defaultExists)
        return DefaultIncomeItem;
    *mustAsk = true;
    return {};
}
