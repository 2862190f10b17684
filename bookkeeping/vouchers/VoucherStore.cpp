#include "bookkeeping/VoucherStore.h"
#include "foundation/text/StringTable.h"

#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/VoucherNumber.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"

namespace {

// Renumbering parks a month's numbers 1000 years earlier; no voucher may live there.
constexpr int kFirstBookYear = 1100;

// The vouchers of a date's month in number order; with `upTo`, only up to the first one dated
// after the date, as the number a voucher of that date takes depends on no later one.
bool readMonth(const CDateTime& date, QList<VoucherSlot>* vouchers, bool upTo = false)
{
    CDBPack rs;
    if (!rs.Open(LoadSqlText(413),
                 {SqlArg::Int(VoucherNumber::MonthFirstOf(date)), SqlArg::Int(VoucherNumber::MonthLastOf(date))}))
        return false;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        vouchers->append({int(rs.GetLong("Voucher_No")), rs.GetDate("Input_Time")});
        if (upTo && vouchers->last().time > date)
            break;
    }
    return true;
}

bool countMonth(const CDateTime& date, int* count)
{
    CDBPack rs;
    if (!rs.Open(LoadSqlText(418),
                 {SqlArg::Int(VoucherNumber::MonthFirstOf(date)), SqlArg::Int(VoucherNumber::MonthLastOf(date))})
        || rs.IsEOF())
        return false;
    *count = int(rs.GetLong("N"));
    return true;
}

bool voucherExists(int number)
{
    CDBPack rs;
    return rs.Open(LoadSqlText(250), {SqlArg::Int(number)}) && !rs.IsEOF();
}

bool writeVoucher(int number, const VoucherHeader& header, const QList<VoucherLine>& lines)
{
    if (!ExecuteSql(LoadSqlText(263), {SqlArg::Int(number), SqlArg::Date(header.Input_Time),
                                       SqlArg::Int(header.Checker_No), SqlArg::Int(header.Person_No),
                                       SqlArg::Int(StoredEntryType(header.Input_Type)), SqlArg::Int(header.PlanID),
                                       SqlArg::Int(header.DepositCode)}))
        return false;
    for (const VoucherLine& line : lines) {
        if (!ExecuteSql(LoadSqlText(264), {SqlArg::Int(number), SqlArg::Int(line.index), SqlArg::Text(line.content),
                                           SqlArg::Text(line.itemNo), SqlArg::Amount(line.cash),
                                           SqlArg::Flag(line.isDebit)}))
            return false;
    }
    return true;
}

void setRefusal(QString* refusal, const QString& text)
{
    if (refusal)
        *refusal = text;
}

} // namespace

namespace VoucherStoreText {

QString MonthFull()
{
    return QStringLiteral("该月的记账凭证已有999张，不能再记入这个月。");
}

QString DateOutsideBook()
{
    return QStringLiteral("记账日期无效，请重新输入。");
}

QString VoucherGone()
{
    return QStringLiteral("该凭证已不存在，可能已被删除。");
}

QString ItemGone()
{
    return LoadStringText(45700);
}

} // namespace VoucherStoreText

QList<VoucherSlot> ReadMonthVouchers(const CDateTime& date)
{
    QList<VoucherSlot> vouchers;
    readMonth(date, &vouchers);
    return vouchers;
}

int NextVoucherNo(const CDateTime& date, int current)
{
    QList<VoucherSlot> vouchers;
    if (!readMonth(date, &vouchers, true))
        return 0;
    return ChooseVoucherNo(vouchers, date, current);
}

bool RenumberMonth(int from, bool up)
{
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return false;
    // The lines move in one pass by one number, their indexes parked meanwhile: each line is
    // written twice, but its item index only once.
    const int bound = VoucherNumber::BlockEnd(from);
    const SqlArg sign = SqlArg::Raw(up ? QStringLiteral("+") : QStringLiteral("-"));
    if (!ExecuteSql(LoadSqlText(414), {SqlArg::Int(from), SqlArg::Int(bound)})
        || !ExecuteSql(LoadSqlText(415), {sign, SqlArg::Int(from), SqlArg::Int(bound)}))
        return false;
    int count = 0;
    int first = 0;
    int last = 0;
    bool opening = false;
    bool taken = false;
    {
        CDBPack rs;
        if (!rs.Open(LoadSqlText(416), {SqlArg::Int(from), SqlArg::Int(from), SqlArg::Int(bound)}) || rs.IsEOF())
            return false;
        count = int(rs.GetLong("N"));
        first = int(rs.GetLong("First"));
        last = int(rs.GetLong("Last"));
        opening = rs.GetLong("Opening") != 0;
        taken = rs.GetLong("Taken") != 0;
    }
    if (count == 0)
        return transaction.Commit();
    // Moving down onto a number still taken must fail as it always did, not overwrite it.
    if (!opening && last - first + 1 == count && (up || !taken)) {
        // Each header of the unbroken run is copied onto its next number in one pass; the
        // first (moving up) or the last (moving down) is then left over.
        if (!ExecuteSql(LoadSqlText(417), {sign, SqlArg::Int(from), SqlArg::Int(bound)}))
            return false;
        const bool removed = ExecuteSql(LoadSqlText(256), {SqlArg::Int(up ? first : last)});
        return removed && transaction.Commit();
    }
    // An opening entry's header written anew would count its lines as opening once more, and a
    // run with gaps would leave more than one header over: these headers go through the
    // distant block instead (which refuses a number still taken).
    for (const RenumberStep& step : GetRenumberSteps(from, up)) {
        if (!ExecuteSql(LoadSqlText(411), {SqlArg::Raw(QString(QLatin1Char(step.sign))), SqlArg::Int(step.offset),
                                           SqlArg::Int(step.lower), SqlArg::Int(step.bound)}))
            return false;
    }
    return transaction.Commit();
}

bool DeleteVoucher(int number)
{
    SqlTransaction transaction;
    return transaction.IsActive() && ExecuteSql(LoadSqlText(254), {SqlArg::Int(number)})
           && ExecuteSql(LoadSqlText(256), {SqlArg::Int(number)}) && transaction.Commit();
}

int AllocateVoucherNo(const CDateTime& when, int current, QString* refusal)
{
    // Vouchers are stored by their day; the time of day takes no part in their order.
    const CDateTime date = when.DatePart();
    if (!date.IsValid() || date.GetYear() < kFirstBookYear) {
        setRefusal(refusal, VoucherStoreText::DateOutsideBook());
        return 0;
    }
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return 0;
    if (current > 0 && !voucherExists(current)) {
        // Shifting the month down for a voucher that is not there would break its numbers.
        setRefusal(refusal, VoucherStoreText::VoucherGone());
        return 0;
    }
    const int monthKey = VoucherNumber::MonthKeyOf(date);
    if (NeedsNewSequence(monthKey, current)) {
        int count = 0;
        if (!countMonth(date, &count))
            return 0;
        if (count >= VoucherNumber::MaxSequence) {
            setRefusal(refusal, VoucherStoreText::MonthFull());
            return 0;
        }
    }
    QList<VoucherSlot> vouchers;
    if (!readMonth(date, &vouchers, true))
        return 0;
    const int number = ChooseVoucherNo(vouchers, date, current);
    if (current > 0 && !(DeleteVoucher(current) && RenumberMonth(current, false)))
        return 0;
    if (!RenumberMonth(number - 1, true))
        return 0;
    return transaction.Commit() ? number : 0;
}

int SaveVoucher(const VoucherHeader& header, const QList<VoucherLine>& lines, int replacing, QString* refusal)
{
    SqlTransaction transaction;
    if (!transaction.IsActive())
        return 0;
    const int number = AllocateVoucherNo(header.Input_Time, replacing, refusal);
    if (number == 0 || !writeVoucher(number, header, lines))
        return 0;
    return transaction.Commit() ? number : 0;
}

bool RemoveVoucher(int number)
{
    SqlTransaction transaction;
    // Closing the gap of a voucher that is not there would shift the month's others onto wrong
    // numbers (for a stale number of sequence 0, onto the number below the month).
    return transaction.IsActive() && voucherExists(number) && DeleteVoucher(number) && RenumberMonth(number, false)
           && transaction.Commit();
}

bool LoadVoucher(int number, VoucherHeader* header, QList<VoucherLine>* lines)
{
    CDBPack rs;
    if (!rs.Open(LoadSqlText(250), {SqlArg::Int(number)}) || rs.IsEOF())
        return false;
    if (header) {
        header->Voucher_No = number;
        header->Input_Time = rs.GetDate("Input_Time");
        header->Input_Type = rs.GetChar("Input_Type");
        header->Person_No = rs.GetLong("Person_No");
        header->Checker_No = rs.GetLong("Checker_No");
        header->PlanID = rs.GetLong("PlanID");
        header->DepositCode = rs.GetLong("DepositCode");
    }
    if (lines) {
        lines->clear();
        CDBPack rows;
        if (!rows.Open(LoadSqlText(253), {SqlArg::Int(number)}))
            return false;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            lines->append({rows.GetShort("Line_No"), rows.GetString("Content"), rows.GetString("Item_No"),
                           rows.GetDouble("Cash"), rows.GetBool("IsDebit")});
        }
    }
    return true;
}
