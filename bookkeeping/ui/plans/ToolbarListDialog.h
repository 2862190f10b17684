#pragma once
// A dialog of records: a toolbar across the top and a list with row numbers and check boxes
// below it, with new (701), change of the checked row (702), delete of the checked rows (703)
// and close (736). The derived dialog adds the columns, further buttons and what they do.
#include "controls/dialogs/OwnDialog.h"

#include <QFont>

class CDToolBar;
class CListWnd;

class ToolbarListDialog : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }
public:
    enum Command { Add = 701, Change = 702, Delete = 703, CloseCommand = 736 };

    CDToolBar* ToolBar() const { return m_toolBar; }
    CListWnd* List() const { return m_list; }

    // Runs a toolbar command; false when the dialog has none of that id.
    virtual bool OnCommand(int command);
    virtual void OnAdd() = 0;
    // Changes the record of a row (a double click, or change on the one checked row).
    virtual void EditRow(int row) = 0;
    virtual void DeleteRows() = 0;

protected:
    ToolbarListDialog(const QString& templateId, const QString& caption, QSize size, QWidget* parent);

    // The buttons new, change, delete and a separator; then the caller's; then close.
    void AddEditButtons();
    void AddButton(const QString& text, int command);
    void AddSeparator();

    // The one checked row, or -1 after message 237; all checked rows, or none after message 221.
    int CheckedRowOrRefuse();
    QList<int> CheckedRowsOrRefuse();
    // Message 559: true when the user confirms the deletion.
    bool ConfirmDelete();
    // Selects the row and scrolls it into view.
    void ShowRow(int row);

    // The list takes the frame's colours and font.
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CDToolBar* m_toolBar;
    CListWnd* m_list;
    QFont m_font; // the list keeps a pointer to it
    unsigned m_buttons = 0;
};
