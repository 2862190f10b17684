#pragma once
// Keeps a ledger's rows in step with the book when an entry is stored, changed, deleted or
// audited, without a reload: voucher keys shift as the month's numbers shift, a row goes where a
// load puts it, later balances carry the change, and the statistics rows are those a fresh load
// shows. A search result gets no balances and no statistics rows.
#include "bookkeeping/LedgerModel.h"
#include "bookkeeping/LedgerRange.h"
#include "bookkeeping/VoucherStore.h"

// What a row adds to its view: the raise, the lowering and the third amount.
struct RowAmounts
{
    double raise = 0.0;
    double lower = 0.0;
    double third = 0.0;
};

// An entry as the dialog hands it over for storing.
struct StoredEntry
{
    EntryValues values; // item types filled
    CDateTime date;
    int depositCode = 0;
};

class LedgerEditor
{
public:
    // `range` (may be null) is widened when a stored entry falls outside it; `todayMonth` yyyymm.
    LedgerEditor(LedgerModel& model, LedgerRange* range, int todayMonth);

    struct Result
    {
        int number = 0;     // the voucher's number; 0 when nothing was stored
        int row = -1;       // its row, -1 when the view lists none
        bool reloaded = false; // the range was widened and the list loaded anew
    };
    // Stores a new entry (replacingRow -1) or the changed entry of a row in one transaction, then
    // puts it into the list. A change keeps the voucher's creator and plan. Nothing changes, in
    // the book or the list, when it is refused (`refusal`) or fails.
    Result SaveEntry(const StoredEntry& entry, int user, int replacingRow, QString* refusal);
    // Deletes the voucher of an entry row and the row; false, with nothing changed, on failure.
    bool DeleteRow(int row);
    // Audits (or cancels the audit of) the voucher of an entry row as `user`: 0 when done, with the
    // auditor cell written, AuditNotWritten when the voucher could not be read or the book
    // refused the write (the data layer has said why), else the refusal's message number.
    static constexpr int AuditNotWritten = -1;
    int SetRowAudit(int row, bool audit, int user, const QString& userName);

    // The voucher number of a row (without the sign of a generated row); 0 for other rows.
    int NumberOf(int row) const;
    // Whether the book still holds under the row's key the voucher the row shows (a run of the
    // plans or another window may have renumbered the month meanwhile).
    bool RowShowsVoucher(int row) const;
    int RowOfNumber(int number) const;
    // The message that tells where a generated row's entry is made (745, 154, 199).
    static int GeneratedRowMessage(const LedgerRow& row);

    // ---- The list alone ----
    int FindInsertRow(int number) const;
    void ShiftRowKeys(int from, bool up);
    void AdjustBalances(int fromRow, double delta);
    void UpdateStatRows(int monthKey, const RowAmounts& change);
    RowAmounts AmountsOf(int row) const;
    // Puts the row of a stored voucher where a load puts it; -1 when the view lists none.
    int InsertEntryRow(const LedgerEntry& entry);
    // Takes out the row of a voucher removed from the book and closes its month's keys.
    void RemoveEntryRow(int row);

    // The entry as a load reads it from the voucher's header and lines.
    static LedgerEntry EntryOfVoucher(const VoucherHeader& header, const QList<VoucherLine>& lines);

private:
    QList<LedgerRow>& rows() { return m_model.editRows(); }
    const QList<LedgerRow>& rows() const { return m_model.rows(); }
    bool edits() const;
    double balanceAbove(int row) const;
    int statRowPlace(int key) const;
    int findStatRow(const QString& key) const;
    void addToStatRow(int kind, int key, const RowAmounts& change, bool keepEmpty);
    void syncYearRows();

    LedgerModel& m_model;
    LedgerRange* m_range;
    int m_todayMonth;
};
