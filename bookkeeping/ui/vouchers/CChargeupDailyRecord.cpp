/*
 * Lists one day's booked lines and opens the entry behind a chosen line for viewing. The kind
 * given to the constructor sets the columns and is also passed to the model, so the cells loaded
 * later match the headings. Each line carries its voucher number as item data while total rows
 * carry none, and OnView uses this to tell them apart. The rows are loaded once, when the dialog
 * is initialised.
 */
#include "CChargeupDailyRecord.h"

#include "CChargeUp.h"

#include "bookkeeping/DailyRecordModel.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/lists/CListWnd.h"
#include "shell/FrameListLook.h"

#include <QFontDatabase>

namespace {
constexpr COLORREF kTotalColor = RGB(200, 255, 180);
} // namespace

CChargeupDailyRecord::CChargeupDailyRecord(int kind, const CDateTime& day, QWidget* parent)
    : COwnDialog(parent),
      m_list(new CListWnd(this)),
      m_okButton(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_viewButton(new CButtonST(QStringLiteral("查看(&V)"), this)),
      m_kind(kind),
      m_day(day)
{
    setObjectName(QStringLiteral("676"));
    setWindowTitle(QStringLiteral("记账详细数据"));
    m_list->setObjectName(QString::number(ListId));
    m_okButton->setObjectName(QStringLiteral("1"));
    m_viewButton->setObjectName(QString::number(ViewId));
    // The extra 80 pixels make room for the fifth column, which is 80 wide.
    resize(kind == DailyRecordModel::Both ? 560 : 480, 400);
    connect(m_okButton, &CButtonST::clicked, this, &CChargeupDailyRecord::accept);
    connect(m_viewButton, &CButtonST::clicked, this, &CChargeupDailyRecord::OnView);
    // The row in the signal is ignored, since OnView asks the list for its current row; button and
    // double click thus share one path.
    connect(m_list, &CListWnd::rowDoubleClicked, this, [this](int) { OnView(); });
    setupList();
}

void CChargeupDailyRecord::setupList()
{
    const bool both = m_kind == DailyRecordModel::Both;
    m_list->SetColumnCount(both ? 5 : 4, false, false);
    m_list->SetColumn(0, 80, QStringLiteral("日  期"), ListColumn::Center, true, CellKind::Dates(), true);
    m_list->SetColumn(1, 150, QStringLiteral("说  明"), ListColumn::Left, true, ListColumn::Text, true);
    m_list->SetColumn(2, 120, QStringLiteral("类  别"), ListColumn::Left, true, ListColumn::Text, true);
    if (both) {
        m_list->SetColumn(3, 80, QStringLiteral("收  入"), ListColumn::Right, true, CellKind::Amount(), true);
        m_list->SetColumn(4, 80, QStringLiteral("支  出"), ListColumn::Right, true, CellKind::Amount(), true);
    } else {
        m_list->SetColumn(3, 80, QStringLiteral("金  额"), ListColumn::Right, true, CellKind::Amount(), true);
    }
    m_list->SetBorderStyle(6);
    m_list->SetSort(false, 0, true);
}

void CChargeupDailyRecord::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_viewButton, 436, 0);
    SetupButton(m_okButton, 138, 0);
    const QFont guiFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (CButtonST* button : {m_viewButton, m_okButton}) {
        SetButtonBackColor(button, ThemeButtonColor());
        button->setFont(guiFont);
    }
    ApplyFrameListLook(m_list, parentWidget(), &m_font);
    placeControls();
    loadRows();
}

void CChargeupDailyRecord::resizeEvent(QResizeEvent* event)
{
    COwnDialog::resizeEvent(event);
    placeControls();
}

// The view button spans centre - 134 to centre - 50, and the shift by 184 puts OK at centre + 50
// to centre + 134, its mirror image. The list stops 50 above the bottom edge, clear of the
// buttons, which start 40 above it.
void CChargeupDailyRecord::placeControls()
{
    const QRect client = rect();
    const int centre = client.center().x();
    const QRect view(QPoint(centre - 134, client.bottom() - 40), QPoint(centre - 50, client.bottom() - 10));
    m_viewButton->setGeometry(view);
    m_okButton->setGeometry(view.translated(184, 0));
    m_list->setGeometry(client.adjusted(10, 10, -10, -50));
}

void CChargeupDailyRecord::loadRows()
{
    DailyRecordModel model(m_kind);
    model.load(m_day);
    m_list->DeleteAllItems();
    for (const DailyRecordRow& row : model.rows()) {
        const int r = m_list->AddItem(row.total ? kTotalColor : ListDefaultColor);
        for (int c = 0; c < row.cells.size(); ++c)
            m_list->SetItemText(r, c, row.cells[c]);
        // The total row gets no key, so its number reads as 0 in OnView and is refused there.
        if (!row.total)
            m_list->SetItemData(r, row.key);
    }
    m_list->Refresh();
}

void CChargeupDailyRecord::OnView()
{
    const int row = m_list->GetCurSel();
    if (row < 0) {
        OwnMessageBoxId(565, 552, MB_ICONHAND, this);
        return;
    }
    const int voucherNo = m_list->GetItemData(row).toInt();
    if (voucherNo == 0) {
        OwnMessageBoxId(619, 552, MB_ICONHAND, this);
        return;
    }
    // Edit mode makes the dialog load the voucher by its number, and view-only hides OK and makes
    // Store refuse. Both members must be set before DoModal, which reads them while initialising.
    CChargeUp entry(true, this);
    entry.m_voucherNo = voucherNo;
    entry.m_viewOnly = true;
    entry.DoModal();
}
