/*
 * Asks for one item and a month range and leaves the answer in public members for the caller to
 * read after OK. The item is held as a code and a name, which the find button and Store replace
 * together. When codes are typed, the text counts only once Store has looked it up; when names are
 * shown, the edit is read-only and merely displays the members. OnInitDialog fills the fields from
 * the members, and Store takes the fields back.
 */
#include "CSelectDetailScope.h"

#include "CChargeUp.h"

#include "CSetItem.h"

#include "bookkeeping/ItemCache.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

// With presetDates the caller has to assign m_fromMonth and m_toMonth between construction and
// opening: both start as default dates here, and OnInitDialog copies them into the fields
// unchanged.
CSelectDetailScope::CSelectDetailScope(bool showNames, const QString& itemNo, bool presetDates, QWidget* parent)
    : COwnDialog(parent),
      m_itemNo(itemNo),
      m_fromMonth(CDateTime()),
      m_toMonth(CDateTime()),
      m_itemLabel(new QLabel(QStringLiteral("科目代码："), this)),
      m_itemEdit(new QLineEdit(this)),
      m_findButton(new CButtonST(this)),
      m_fromField(new CDateEditEx(this)),
      m_toField(new CDateEditEx(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this)),
      m_showNames(showNames),
      m_presetDates(presetDates)
{
    setObjectName(QStringLiteral("428"));
    setWindowTitle(QStringLiteral("选择明细表查询范围"));
    m_itemLabel->setObjectName(QStringLiteral("1142"));
    m_itemEdit->setObjectName(QString::number(ItemEditId));
    m_findButton->setObjectName(QString::number(FindButtonId));
    m_fromField->setObjectName(QStringLiteral("1169"));
    m_toField->setObjectName(QStringLiteral("1172"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_findButton->setFixedWidth(22);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(30, 24, 30, 14);
    grid->setVerticalSpacing(10);
    grid->setHorizontalSpacing(4);
    grid->addWidget(m_itemLabel, 0, 0);
    auto* itemRow = new QHBoxLayout;
    itemRow->setSpacing(1);
    itemRow->addWidget(m_itemEdit, 1);
    itemRow->addWidget(m_findButton);
    grid->addLayout(itemRow, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("起始月份："), this), 1, 0);
    grid->addWidget(m_fromField, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("终止月份："), this), 2, 0);
    grid->addWidget(m_toField, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnMinimumWidth(1, 260);
    connect(m_ok, &CButtonST::clicked, this, &CSelectDetailScope::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CSelectDetailScope::reject);
    connect(m_findButton, &CButtonST::clicked, this, &CSelectDetailScope::OnItemButton);
}

// Looks the code up with stored query 299 and takes the first row. The name is written only when a
// row is found, so on failure the caller's string stays as it was.
bool CSelectDetailScope::readItemName(const QString& itemNo, QString* name)
{
    CDBPack rs;
    if (!rs.Open(LoadSqlText(299), {SqlArg::Text(itemNo)}) || rs.IsEOF())
        return false;
    *name = rs.GetString("Item_Name");
    return true;
}

void CSelectDetailScope::showItem()
{
    m_itemEdit->setText(m_showNames ? GetItemFullPath(m_itemNo) + m_itemName : m_itemNo);
}

void CSelectDetailScope::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    InitButtonST(m_findButton, ThemeButtonColor(), 162, 106);
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    for (CDateEditEx* field : {m_fromField, m_toField})
        field->SetFormat(false, true, true, true);
    if (!m_presetDates) {
        // Both ends get the same day without its time, so the default range passes the order check
        // in Store.
        m_fromMonth = CDateTime::FromQDateTime(Clock::now()).DatePart();
        m_toMonth = m_fromMonth;
    }
    m_fromField->SetDate(m_fromMonth);
    m_toField->SetDate(m_toMonth);
    // The result is not checked: for a code without a row m_itemName stays as it was and the
    // dialog still opens.
    readItemName(m_itemNo, &m_itemName);
    if (m_showNames) {
        m_itemLabel->setText(QStringLiteral("科    目："));
        m_itemEdit->setReadOnly(true);
    }
    showItem();
}

bool CSelectDetailScope::Store()
{
    if (!m_showNames) {
        // The lookup fills a local name first, so an unknown code leaves m_itemNo and m_itemName
        // untouched. The focus then returns to the edit for another try.
        const QString code = m_itemEdit->text().trimmed();
        QString name;
        if (!readItemName(code, &name)) {
            OwnMessageBoxId(584, 552, MB_ICONHAND, this);
            m_itemEdit->setFocus();
            return false;
        }
        m_itemNo = code;
        m_itemName = name;
    }
    CDateTime from;
    CDateTime to;
    // Both dates are read into locals before either member changes; if the first field fails, the
    // second is not read.
    if (!TakeDate(m_fromField, &from) || !TakeDate(m_toField, &to))
        return false;
    m_fromMonth = from;
    m_toMonth = to;
    // Equal dates pass. A start of 1 May 2024 with an end of 1 April 2024 is refused.
    if (from > to) {
        OwnMessageBoxId(672, 552, MB_ICONHAND, this);
        m_fromField->setFocus();
        return false;
    }
    return NoStore();
}

void CSelectDetailScope::OnItemButton()
{
    CSetItem dialog(CSetItem::Choose, 0);
    // Cancelling the choice keeps the present item. In code mode the chosen code lands in the
    // edit, where Store will read and check it again.
    if (dialog.DoModal() == IDOK) {
        m_itemNo = dialog.m_strItemNo;
        m_itemName = dialog.m_strItemName;
        showItem();
        // A path with its name can be longer than the edit, so the cursor moves to the end to
        // bring the item's own name into sight.
        if (m_showNames)
            m_itemEdit->end(false);
    }
    m_itemEdit->setFocus();
}
