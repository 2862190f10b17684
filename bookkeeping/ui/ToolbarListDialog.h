#pragma once
// A dialog of records: a toolbar across the top and a list with row numbers and check boxes
// below it. The derived dialog adds the columns, the buttons and what the commands do.
#include "controls/dialogs/OwnDialog.h"

class CDToolBar;
class CListWnd;

class ToolbarListDialog : public COwnDialog
{
    Q_OBJECT
public:
    static constexpr int CloseCommand = 736;

    CDToolBar* ToolBar() const { return m_toolBar; }
    CListWnd* List() const { return m_list; }

    // Runs a toolbar command; false when the dialog has none of that id.
    virtual bool OnCommand(int command) = 0;

protected:
    ToolbarListDialog(const QString& templateId, const QString& caption, QSize size, QWidget* parent);

    // The one checked row, or -1 after message 237; all checked rows, or none after message 221.
    int CheckedRowOrRefuse();
    QList<int> CheckedRowsOrRefuse();
    // Message 559: true when the user confirms the deletion.
    bool ConfirmDelete();
    // Selects the row and scrolls it into view.
    void ShowRow(int row);

    // A double-clicked row.
    virtual void OnRowActivated(int row) = 0;

    void resizeEvent(QResizeEvent* event) override;

private:
    CDToolBar* m_toolBar;
    CListWnd* m_list;
};
