/*
 * Turns a list command into row numbers and deletes the records behind such rows, keeping the list
 * in step with what the caller's callback reports. Rows are passed on as positions, not keys, so
 * the list must not be sorted between choosing the rows and using them. Separately it holds a
 * search as a statement with its description, and the two travel together into and out of a
 * history step.
 */
#include "CPimCtrlWnd.h"

#include "controls/lists/CListWnd.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "shell/HistoryEntry.h"

#include <algorithm>

PimSession CPimCtrlWnd::Session() const
{
    // Built anew from the frame at each call, so a change of user there is seen by the next call.
    return m_hasTestSession ? m_testSession : PimSession::FromFrame(GetMainFrame());
}

QList<int> CPimCtrlWnd::ChooseRows(CListWnd* list, int command) const
{
    if (!list)
        return {};
    switch (command) {
    case ChangeRow:
    case DeleteRow: {
        const int row = list->GetRClickRow();
        // With 5 rows only 0 to 4 pass; a negative or outdated row gets the message instead.
        if (row >= 0 && row < list->GetItemCount())
            return {row};
        OwnMessageBoxId(238, 552, MB_ICONSTOP);
        return {};
    }
    case ChangeChecked: {
        const QList<int> checked = list->GetCheckedItems();
        // Exactly one: no checked row and two checked rows both end in message 237.
        if (checked.size() == 1)
            return checked;
        OwnMessageBoxId(237, 552, MB_ICONSTOP);
        return {};
    }
    case DeleteChecked: {
        const QList<int> checked = list->GetCheckedItems();
        if (!checked.isEmpty())
            return checked;
        OwnMessageBoxId(221, 552, MB_ICONINFORMATION);
        return {};
    }
    default:
        return {};
    }
}

bool CPimCtrlWnd::ConfirmDelete(int captionId) const
{
    return OwnMessageBoxId(559, captionId, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

int CPimCtrlWnd::DeleteRowsBottomUp(CListWnd* list, QList<int> rows, const std::function<bool(int row)>& deleteOne)
{
    // Highest first, because a deletion moves the rows below it up: after deleting row 2, the old
    // row 5 would be row 4. Sorting also puts equal numbers side by side for unique, so 2, 5, 2
    // becomes 5, 2 and no row number is handled twice.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    int deleted = 0;
    for (int row : rows) {
        if (deleteOne(row)) {
            list->DeleteItem(row);
            ++deleted;
        }
    }
    list->Refresh();
    return deleted;
}

int CPimCtrlWnd::DeleteRecordRows(CListWnd* list, const QList<int>& rows, int goneTextId,
                                  const std::function<RowDeletion(int row)>& deleteOne) const
{
    bool gone = false;
    const int removed = DeleteRowsBottomUp(list, rows, [&](int row) {
        const RowDeletion outcome = deleteOne(row);
        gone = gone || outcome == RowDeletion::Gone;
        // Deleted and Gone both take the row out and count in the result: the outcomes Deleted,
        // Gone, Kept return 2.
        return outcome != RowDeletion::Kept;
    });
    if (gone)
        OwnMessageBoxId(goneTextId, 552, MB_ICONINFORMATION);
    return removed;
}

void CPimCtrlWnd::ShowNoRightMessage() const
{
    OwnMessageBoxId(38003, 552, MB_ICONSTOP);
}

void CPimCtrlWnd::SetSearch(const SqlStatement& statement, const QString& description)
{
    m_searchSql = statement;
    m_searchDesc = description;
}

void CPimCtrlWnd::SaveSearchState(HistoryEntry* entry) const
{
    entry->extras.append(QVariant::fromValue(m_searchSql));
    entry->strings.append(m_searchDesc);
}

bool CPimCtrlWnd::RestoreSearchFromHistory()
{
    const QList<QVariant> extras = GetHistoryExtraList();
    const QList<QString> strings = GetHistoryTextList();
    // Only the first extra is looked at. If it holds no statement, the search kept so far stays
    // untouched; a missing text merely leaves the description empty.
    if (extras.isEmpty() || !extras.constFirst().canConvert<SqlStatement>())
        return false;
    m_searchSql = extras.constFirst().value<SqlStatement>();
    m_searchDesc = strings.isEmpty() ? QString() : strings.constFirst();
    return true;
}
