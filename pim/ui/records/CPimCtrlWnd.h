#pragma once
// What every personal-information panel shares: choosing the rows a list command acts on
// (with its messages), asking before a deletion and deleting from the last row to the first,
// the owner's rights, and a search-result view whose history step keeps its statement.
#include "pim/ui/PimSession.h"

#include "foundation/db/SqlStatement.h"
#include "shell/CCkCtrlWnd.h"

#include <functional>

class CListWnd;

Q_DECLARE_METATYPE(SqlStatement)

class CPimCtrlWnd : public CCkCtrlWnd
{
    Q_OBJECT

public:
    enum ListCommand {
        Add = 701, ChangeChecked = 702, DeleteChecked = 703,
        ChangeRow = 32887, DeleteRow = 32888,
    };

    // The session of the frame this panel belongs to; tests may set one.
    PimSession Session() const;
    void SetSessionForTesting(const PimSession& session) { m_testSession = session; m_hasTestSession = true; }

    // The rows a change or delete command acts on: the right-clicked row (32887, 32888), the
    // one checked row (702) or every checked row (703). Empty after its message when there
    // is none.
    QList<int> ChooseRows(CListWnd* list, int command) const;
    // Message 559 under the caption (0: the default one); true when the user answers Yes.
    bool ConfirmDelete(int captionId) const;
    // From the last row to the first: deleteOne(row) true removes the row. Returns how many went.
    static int DeleteRowsBottomUp(CListWnd* list, QList<int> rows, const std::function<bool(int row)>& deleteOne);
    // What a delete step found for the record of one row.
    enum class RowDeletion { Deleted, Kept, Gone };
    // The same for rows of records: a record found gone (another copy of the program deleted it
    // meanwhile) leaves the list too, and message `goneTextId` says so once.
    int DeleteRecordRows(CListWnd* list, const QList<int>& rows, int goneTextId,
                         const std::function<RowDeletion(int row)>& deleteOne) const;
    // Says once that a record of another user cannot be changed or deleted.
    void ShowNoRightMessage() const;

    // The search-result view's statement and the description of its conditions.
    const SqlStatement& SearchStatement() const { return m_searchSql; }
    const QString& SearchDescription() const { return m_searchDesc; }
    void SetSearch(const SqlStatement& statement, const QString& description);
    // Into and out of a history step.
    void SaveSearchState(HistoryEntry* entry) const;
    // From the history step being reopened; false when there is none with a search.
    bool RestoreSearchFromHistory();

private:
    SqlStatement m_searchSql;
    QString m_searchDesc;
    PimSession m_testSession;
    bool m_hasTestSession = false;
};
