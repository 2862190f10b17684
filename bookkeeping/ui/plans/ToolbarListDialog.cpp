/*
 * Builds the frame shared by record lists: a toolbar above a list, with commands routed to the
 * derived dialog. A toolbar click goes through the virtual OnCommand, which calls OnAdd, EditRow
 * or DeleteRows; a double click reaches EditRow directly, whatever is checked. The derived
 * constructor adds buttons and columns, and the look is applied when the dialog is initialised.
 */
#include "ToolbarListDialog.h"

#include "controls/bars/CDToolBar.h"
#include "controls/bars/ToolBarItem.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/lists/CListWnd.h"
#include "shell/FrameListLook.h"

namespace {
constexpr int Margin = 10;
// A COLORREF is 0x00BBGGRR, so this is blue 128 with no green or red.
constexpr COLORREF Navy = 0x800000;
constexpr int ListBorderStyle = 6;
} // namespace

ToolbarListDialog::ToolbarListDialog(const QString& templateId, const QString& caption, QSize size, QWidget* parent)
    : COwnDialog(parent), m_toolBar(new CDToolBar(this)), m_list(new CListWnd(this))
{
    setObjectName(templateId);
    setWindowTitle(caption);
    resize(size);
    m_toolBar->SetLines(true, false, Navy);
    m_list->setObjectName(QStringLiteral("2001"));
    m_list->SetBorderStyle(ListBorderStyle);
    connect(m_toolBar, &CDToolBar::commandTriggered, this, [this](unsigned command) { OnCommand(int(command)); });
    connect(m_list, &CListWnd::rowDoubleClicked, this, [this](int row) { EditRow(row); });
}

void ToolbarListDialog::AddButton(const QString& text, int command)
{
    // m_buttons is the insert position and counts separators too: after AddEditButtons the next
    // button gets 4.
    m_toolBar->AddButton(m_buttons++, ToolBarButtonKind, text, 0, 0, unsigned(command));
}

void ToolbarListDialog::AddSeparator()
{
    m_toolBar->AddButton(m_buttons++, ToolBarSeparatorKind, QString(), 0, 0, 0);
}

void ToolbarListDialog::AddEditButtons()
{
    AddButton(QStringLiteral("新增"), Add);
    AddButton(QStringLiteral("更改"), Change);
    AddButton(QStringLiteral("删除"), Delete);
    AddSeparator();
}

bool ToolbarListDialog::OnCommand(int command)
{
    switch (command) {
    case Add:
        OnAdd();
        return true;
    case Change:
        // A refusal has already shown its message; the command still counts as handled.
        if (const int row = CheckedRowOrRefuse(); row >= 0)
            EditRow(row);
        return true;
    case Delete:
        DeleteRows();
        return true;
    case CloseCommand:
        reject();
        return true;
    default:
        return false;
    }
}

void ToolbarListDialog::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    ApplyFrameListLook(m_list, parentWidget(), &m_font);
}

void ToolbarListDialog::resizeEvent(QResizeEvent* event)
{
    COwnDialog::resizeEvent(event);
    const int bar = m_toolBar->GetHeight();
    m_toolBar->setGeometry(0, 0, width(), bar);
    // At 600 by 450 with a bar 40 high, the list starts at 10, 50 and measures 580 by 390.
    m_list->setGeometry(Margin, bar + Margin, width() - 2 * Margin, height() - bar - 2 * Margin);
}

int ToolbarListDialog::CheckedRowOrRefuse()
{
    const QList<int> rows = m_list->GetCheckedItems();
    // No checked row and several checked rows are refused alike.
    if (rows.size() == 1)
        return rows.first();
    OwnMessageBoxId(237, 552, MB_ICONSTOP, this);
    return -1;
}

QList<int> ToolbarListDialog::CheckedRowsOrRefuse()
{
    const QList<int> rows = m_list->GetCheckedItems();
    if (rows.isEmpty())
        OwnMessageBoxId(221, 552, MB_ICONSTOP, this);
    return rows;
}

bool ToolbarListDialog::ConfirmDelete()
{
    return OwnMessageBoxId(559, 618, MB_YESNO | MB_ICONQUESTION, this) == IDYES;
}

void ToolbarListDialog::ShowRow(int row)
{
    m_list->Refresh();
    m_list->SetCurSel(row);
    m_list->EnsureCurSelVisible(false);
}
