#include "EntryConversion.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

#include <cmath>

namespace {

// Entry types of the conversions.
enum : int {
    FundTransfer = 4,
    RepayDebt = 8,
    SellInvestment = 10,
    CardRepayment = 13,
    Deposit = 40,
    Withdraw = 41,
    MoveCash = 42,
    BankTransfer = 43,
};
// Item types the conversions look at.
enum : int { IncomeItem = 1, CashItem = 3, BankItem = 4, CreditCardItem = 8 };

// The system item of credit-card interest.
const QString kCardInterestItem = QStringLiteral("50399");
constexpr int kFirstVoucher = 0;
// A voucher number is year and month times 1000 plus a running number, so this is number 999 of
// December 9999, the top of the range.
constexpr int kLastVoucher = 999912999;

// Turns rows into records by comparing each row with the last record only, so the rows of one
// record must come one after another. Rows with keys 7, 7, 8 give two records, the first with two
// lines.
void readRecords(CDBPack& rs, bool plan, QList<EntryConversion::Record>* records)
{
    const char* keyColumn = plan ? "PlanID" : "Voucher_No";
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const qint64 key = rs.GetLong(keyColumn);
        // Entries and plans share the list, so the plan flag is compared too: a plan with the same
        // number as the last voucher still starts its own record.
        if (records->isEmpty() || records->last().key != key || records->last().plan != plan)
            records->append({key, plan, {}});
        records->last().lines.append(
            {int(rs.GetShort("Line_No")), rs.GetString("Content"), rs.GetString("Item_No"), rs.GetDouble("Cash")});
    }
}

} // namespace

// The pointer leads into the record's own list and holds only while that list is unchanged.
// Callers must expect null for a missing line.
const EntryConversion::Line* EntryConversion::Record::line(int number) const
{
    for (const Line& l : lines) {
        if (l.number == number)
            return &l;
    }
    return nullptr;
}

// Appends to the list without clearing it. When the plans cannot be read, the entries found before
// them stay in it although the result is false.
bool EntryConversion::ReadRecords(int inputType, bool withPlans, QList<Record>* records, SqlErrors errors)
{
    const QString filter = QStringLiteral("Input_Type=%1").arg(inputType);
    CDBPack entries;
    if (!entries.Open(LoadSqlText(629), {SqlArg::Int(kFirstVoucher), SqlArg::Int(kLastVoucher), SqlArg::Raw(filter),
                                          SqlArg::Raw(QString())},
                     errors))
        return false;
    readRecords(entries, false, records);
    if (!withPlans)
        return true;
    CDBPack plans;
    if (!plans.Open(LoadSqlText(679), {SqlArg::Raw(filter)}, errors))
        return false;
    readRecords(plans, true, records);
    return true;
}

// The order of the two items decides: bank then cash (4, 3) is 40, cash then bank (3, 4) is 41.
int EntryConversion::TransferTypeOf(int firstItemType, int secondItemType)
{
    if (firstItemType == BankItem && secondItemType == CashItem)
        return Deposit;
    if (firstItemType == BankItem && secondItemType == BankItem)
        return BankTransfer;
    if (firstItemType == CashItem && secondItemType == BankItem)
        return Withdraw;
    if (firstItemType == CashItem && secondItemType == CashItem)
        return MoveCash;
    return 0;
}

bool EntryConversion::setType(const Record& record, int inputType) const
{
    return ExecuteSql(LoadSqlText(record.plan ? 749 : 748), {SqlArg::Int(inputType), SqlArg::Int(record.key)});
}

bool EntryConversion::addThirdLine(const Record& record, const QString& content, const QString& itemNo,
                                   bool debit) const
{
    if (record.line(2))
        return true;
    // The amount is zero, so the new line leaves the record's sums as they were.
    return ExecuteSql(LoadSqlText(record.plan ? 684 : 264), {SqlArg::Int(record.key), SqlArg::Int(2),
                                                              SqlArg::Text(content), SqlArg::Text(itemNo),
                                                              SqlArg::Amount(0.0), SqlArg::Flag(debit)});
}

bool EntryConversion::ConvertTransferEntries(const QString& interestItem)
{
    QList<Record> records;
    if (!ReadRecords(FundTransfer, true, &records))
        return false;
    for (const Record& record : records) {
        const Line* first = record.line(0);
        const Line* second = record.line(1);
        // A missing line gets type 0, the same as an item without a type, so one test below covers
        // both.
        const int t1 = first ? m_items.TypeOf(first->itemNo) : 0;
        const int t2 = second ? m_items.TypeOf(second->itemNo) : 0;
        if (t1 == 0 || t2 == 0) {
            ++m_left;
            continue;
        }
        const int newType = TransferTypeOf(t1, t2);
        if (newType == 0)
            continue; // not a transfer between cash and bank: it stays as it was
        // Tested before the type is changed; otherwise a withdrawal could end up as 41 without its
        // interest line. The other three kinds need no item and are converted even when none was
        // given.
        if (newType == Withdraw && interestItem.isEmpty()) {
            ++m_left;
            continue;
        }
        if (!setType(record, newType))
            return false;
        if (newType == Withdraw && !addThirdLine(record, second->content, interestItem, false))
            return false;
    }
    return true;
}

bool EntryConversion::ConvertInputType10()
{
    QList<Record> records;
    if (!ReadRecords(SellInvestment, false, &records))
        return false;
    // Looked up once for the whole run. An empty result matters only when a record really needs
    // the line.
    const QString incomeItem = m_items.FirstChainOfType(IncomeItem);
    for (const Record& record : records) {
        const Line* first = record.line(0);
        const Line* second = record.line(1);
        if (!first || !second || record.line(2) || std::abs(first->cash - second->cash) >= 1e-7)
            continue;
        if (incomeItem.isEmpty()) {
            ++m_left;
            continue;
        }
        if (!addThirdLine(record, first->content, incomeItem, true))
            return false;
    }
    return true;
}

bool EntryConversion::ConvertCreditCardEntries()
{
    QList<Record> records;
    if (!ReadRecords(RepayDebt, true, &records))
        return false;
    for (const Record& record : records) {
        const Line* first = record.line(0);
        const Line* second = record.line(1);
        const int t1 = first ? m_items.TypeOf(first->itemNo) : 0;
        // Only the first item's type decides. The second line is needed for its text, which the
        // interest line takes over.
        if (t1 == 0 || !second) {
            ++m_left;
            continue;
        }
        if (t1 != CreditCardItem)
            continue; // a repayment of a loan
        if (!setType(record, CardRepayment) || !addThirdLine(record, second->content, kCardInterestItem, false))
            return false;
    }
    return true;
}
