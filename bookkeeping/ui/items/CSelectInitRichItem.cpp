/*
 * Has the user choose an income item for the opening data and keeps its code in m_itemNo.
 * OnInitDialog turns the selector's settings button on and fills the selector; that button opens
 * CSetItem, after which the selector is filled again. Store refuses to go on while the selector
 * yields no item code.
 */
#include "CSelectInitRichItem.h"

#include "CSelectItemWnd.h"
#include "CSetItem.h"
#include "FillItemSelector.h"
#include "bookkeeping/ItemTypes.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/OwnMessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

CSelectInitRichItem::CSelectInitRichItem(QWidget* parent)
    : COwnDialog(parent),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this)),
      m_selector(new CSelectItemWnd(this))
{
    setObjectName(QStringLiteral("755"));
    setWindowTitle(QStringLiteral("初始收入科目"));
    m_selector->setObjectName(QStringLiteral("1173"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    auto* text = new QLabel(QStringLiteral("    请您选择一个初始收入科目，初始财产负债数据都将记录到这个科目中。"), this);
    text->setWordWrap(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 16, 20, 14);
    grid->setVerticalSpacing(12);
    grid->addWidget(text, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("科    目："), this), 1, 0);
    grid->addWidget(m_selector, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    connect(m_ok, &CButtonST::clicked, this, &CSelectInitRichItem::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CSelectInitRichItem::reject);
    connect(m_selector, &CSelectItemWnd::settingsRequested, this, [this] { OnItemSettings(); });
}

void CSelectInitRichItem::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    m_selector->ShowSettingsButton(true);
    fill();
}

// Runs at the start and again after the settings dialog, so the old entries are cleared before new
// ones are added. The selection goes back to the first entry, whatever was chosen before.
void CSelectInitRichItem::fill()
{
    m_selector->ResetContent();
    FillItemSelector(m_selector, ItemType::Income, true);
    m_selector->SetCurSel(0, false);
}

void CSelectInitRichItem::OnItemSettings()
{
    CSetItem dialog(1, 0, nullptr);
    // DoModal returns once the dialog is closed, so the refill below reads the chart as the user
    // left it.
    dialog.DoModal();
    // The chart may have changed while it was open.
    fill();
}

bool CSelectInitRichItem::Store()
{
    const QString code = m_selector->GetItemCode(-1);
    // Without an income item the opening entries would have nothing to be booked against.
    if (code.isEmpty()) {
        OwnMessageBoxId(121, 0, MB_ICONINFORMATION, this);
        return false;
    }
    // Set only past the check, so a refusal leaves the earlier m_itemNo in place.
    m_itemNo = code;
    return NoStore();
}
