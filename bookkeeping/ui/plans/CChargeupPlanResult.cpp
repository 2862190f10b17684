/*
 * Shows the vouchers that LoadPlanRecords returns for one plan number and one view command, and
 * opens the chosen one for viewing. The constructor only builds the controls; the rows are read in
 * OnInitDialog, so the view command has to be set before the dialog runs. Each row carries its
 * voucher number as item data, and ViewSelected reads it back from there rather than from the
 * columns. The viewer it calls is one replaceable function shared by all dialogs of this class.
 */
#include "CChargeupPlanResult.h"

#include "CChargeUp.h"

#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/PlanRecords.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/lists/CListWnd.h"
#include "foundation/paint/FontMapping.h"
#include "shell/FrameListLook.h"

namespace {
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 30;

// The entry dialog on the voucher, view-only.
void viewInEntryDialog(QWidget* parent, int voucherNo)
{
    CChargeUp dialog(true, parent);
    dialog.m_voucherNo = voucherNo;
    dialog.m_viewOnly = true;
    dialog.DoModal();
}

// A function-local static is built on the first call, and the reference lets SetEntryViewer swap
// the stored function in place.
CChargeupPlanResult::EntryViewer& entryViewer()
{
    static CChargeupPlanResult::EntryViewer viewer = viewInEntryDialog;
    return viewer;
}
} // namespace

CChargeupPlanResult::CChargeupPlanResult(int planId, QWidget* parent)
    : COwnDialog(parent),
      m_planId(planId),
      m_list(new CListWnd(this)),
      m_view(new CButtonST(QStringLiteral("查看(&V)"), this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this))
{
    setObjectName(QStringLiteral("676"));
    setWindowTitle(QStringLiteral("预约记账记录"));
    resize(480, 400);
    m_view->setObjectName(QString::number(ViewId));
    m_ok->setObjectName(QStringLiteral("1"));
    m_ok->setDefault(true);
    m_view->setAutoDefault(false);
    for (CButtonST* button : {m_view, m_ok})
        button->setFont(DefaultGuiFont());
    m_list->setObjectName(QString::number(ListId));
    m_list->SetBorderStyle(6);
    m_list->SetColumnCount(4, true, false);
    m_list->SetColumn(0, 80, QStringLiteral("记账日期"), ListColumn::Center, true, CellKind::Dates());
    m_list->SetColumn(1, 80, QStringLiteral("记账类型"));
    m_list->SetColumn(2, 160, QStringLiteral("说  明"));
    m_list->SetColumn(3, 80, QStringLiteral("金  额"), ListColumn::Right, true, CellKind::Amount());
    connect(m_ok, &CButtonST::clicked, this, &QDialog::accept);
    connect(m_view, &CButtonST::clicked, this, &CChargeupPlanResult::ViewSelected);
    // The row number of the double click is dropped; ViewSelected goes by the list's current
    // selection, as the button does.
    connect(m_list, &CListWnd::rowDoubleClicked, this, [this](int) { ViewSelected(); });
    placeChildren();
}

CChargeupPlanResult::EntryViewer CChargeupPlanResult::SetEntryViewer(EntryViewer viewer)
{
    // The old viewer is handed back so that the caller can put it back later.
    return std::exchange(entryViewer(), std::move(viewer));
}

void CChargeupPlanResult::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_view, 436, 0);
    SetupButton(m_ok, 138, 0);
    ApplyFrameListLook(m_list, parentWidget(), &m_font);
    LoadRows();
}

void CChargeupPlanResult::resizeEvent(QResizeEvent* event)
{
    COwnDialog::resizeEvent(event);
    placeChildren();
}

void CChargeupPlanResult::placeChildren()
{
    const QRect client = rect();
    const int top = client.height() - 10 - kButtonHeight;
    // 134 is half of 184 + 84, the span of both buttons, which centres the pair. With a width of
    // 480 they cover 106 to 374, leaving 106 on either side.
    const int left = client.width() / 2 - 134;
    m_view->setGeometry(left, top, kButtonWidth, kButtonHeight);
    m_ok->setGeometry(left + 184, top, kButtonWidth, kButtonHeight);
    // The list ends 50 above the bottom edge and the buttons start 40 above it, so a gap of 10
    // stays between them.
    m_list->setGeometry(10, 10, client.width() - 20, client.height() - 60);
}

void CChargeupPlanResult::LoadRows()
{
    // Emptying the list first lets LoadRows be called again without doubling the rows.
    m_list->DeleteAllItems();
    for (const PlanRecordRow& record : LoadPlanRecords(m_planId, m_viewCommand)) {
        const int row = m_list->AddItem();
        m_list->SetItemData(row, QString::number(record.voucherNo));
        m_list->SetItemText(row, 0, record.date.Format(QStringLiteral("%Y-%m-%d")));
        m_list->SetItemText(row, 1, GetEntryTypeName(record.inputType));
        m_list->SetItemText(row, 2, record.content);
        m_list->SetItemText(row, 3, QString::asprintf("%.2f", record.cash));
    }
    m_list->Refresh();
}

void CChargeupPlanResult::ViewSelected()
{
    const int row = m_list->GetCurSel();
    if (row < 0) {
        OwnMessageBoxId(565, 552, MB_OK | MB_ICONSTOP, this);
        return;
    }
    // An empty function set through SetEntryViewer turns viewing into a no-op instead of a failed
    // call.
    if (entryViewer())
        entryViewer()(this, m_list->GetItemData(row).toInt());
}
