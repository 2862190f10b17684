#pragma once
// The household's opening property and debts as an editable grid: one row per leaf property or
// debt item, the stored opening vouchers first. Edits live in the rows (texts, changed cells, the
// row's changed flag) until Save books every changed row in one transaction against the chosen
// income item. The ledger panel shows the rows and forwards the list's edits.
#include "bookkeeping/ItemEntry.h"
#include "bookkeeping/LedgerModel.h"
#include "foundation/ColorRef.h"
#include "foundation/calendar/DateTime.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class InitialPropertyGrid
{
public:
    enum Column : int {
        DateColumn,
        ContentColumn,
        ItemColumn,
        PropertyColumn,
        DebtColumn,
        BalanceColumn,
        CreatorColumn,
        AuditorColumn,
        ColumnCount
    };
    static constexpr COLORREF EditableColour = RGB(200, 255, 180);
    static constexpr COLORREF ChangedColour = RGB(255, 210, 210);
    static constexpr COLORREF NoColour = 0xFFFFFFFF;
    static constexpr int ContentLimit = 50;
    // Refusals of ValidateGridEdit: the message numbers.
    static constexpr int BadNumberMessage = 176;
    static constexpr int BadDateMessage = 177;
    // The income item used when none was chosen.
    static inline const QString DefaultIncomeItem = QStringLiteral("502");

    struct Row
    {
        int voucherNo = 0; // 0: nothing stored
        QString itemNo;
        bool changed = false;
        QStringList cells; // ColumnCount texts
        int creator = 0;   // user number, 0 for none
        int auditor = 0;
        QSet<int> marked;  // columns changed since the last save
        // "number,item" with ",1" while changed; the number empty when nothing is stored.
        QString key() const;
    };

    // Rows of the stored opening vouchers as the ledger loads them (keys "number,item").
    void Load(const QList<LedgerRow>& stored);
    // Adds a blank row, dated `today`, for each leaf item of types 3 to 8 that no row names, by
    // type and then in the chart's order.
    void FillInitialPropertyRows(const QList<ItemEntry>& items, const CDateTime& today);
    void Clear() { m_rows.clear(); }

    const QList<Row>& rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }

    // Whether `user` may edit the cell: not in a search result, not a voucher of another user or an
    // audited one; the date, the content and the amount column of the item's kind.
    bool GridCellEditable(int row, int column, int user, bool searchView) const;
    // NoColour for a cell that cannot be edited, else EditableColour or, once changed, ChangedColour.
    COLORREF GetGridCellColour(int row, int column, int user, bool searchView) const;
    // 1 when the text may be stored, else 0 with the message number in `message`. A text that
    // differs from the cell's marks the cell and flags the row.
    int ValidateGridEdit(int row, int column, const QString& text, int* message);
    // Stores an accepted text; an amount carries the balance on from that row to the last.
    void OnGridCellEdited(int row, int column, const QString& text);
    // Whether a changed row would store or remove something.
    bool NeedsSaving() const;
    // Drops every change mark and changed flag (the texts stay).
    void ClearMarks();

    // Books every changed row in one transaction: a zero amount removes the row's voucher, any
    // other writes it (the item and `counterItem`, by `user`). Afterwards each key names its
    // voucher as the book numbers it now. False, with the rows and the book as they were, on a
    // refusal (`refusal`: an item the chart no longer has as a leaf, a voucher gone) or a
    // database failure (already reported).
    bool Save(const QString& counterItem, int user, const QString& userName, QString* refusal);

    // After the book was renumbered elsewhere: `fresh` was loaded anew from the book; the changed
    // rows of this grid are carried onto the rows of the same vouchers there.
    void KeepEditsOn(InitialPropertyGrid& fresh) const;

    // The counter item: the stored code when an income leaf has it, else "502" when that is an
    // income leaf, else empty with `mustAsk` set.
    static QString ChooseInitialIncomeItem(const QString& stored, const QList<ItemEntry>& items, bool* mustAsk);
    // "2012-05-03", "2012/5/3" or "2012.5.3"; an invalid date for anything else.
    static CDateTime ParseGridDate(const QString& text);
    static bool ParseGridAmount(const QString& text, double* value);
    static bool IsDebtItem(const QString& itemNo);

private:
    int amountColumn(int row) const;
    double amountOf(const Row& row) const;
    void recomputeBalances(int fromRow);

    QList<Row> m_rows;
};
