/*
 * Edits the name, bill day, repayment rule and paying item of one credit card. In edit mode
 * OnInitDialog fills the controls from m_strName and m_card, which therefore have to be set before
 * the dialog runs; a new card starts from defaults. Store checks the input step by step, copies it
 * into the same members only when all checks have passed, and then calls m_store if one is set.
 * The repayment day has two forms that share one text field: a day of the month, or a number of
 * days after the bill.
 */
#include "CCreditCardInput.h"

#include "CSelectItemWnd.h"
#include "FillItemSelector.h"

#include "bookkeeping/ItemChartStore.h"
#include "bookkeeping/ItemEntry.h"
#include "bookkeeping/ItemNameRule.h"
#include "bookkeeping/ItemTypes.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/WholeCharacters.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The default has to be valid under both rules: 20 lies within 1 to 31 as well as within 10 to 30.
const QString kDefaultDays = QStringLiteral("20");
constexpr int MaxBillDay = 31;
constexpr int MinDaysAfterBill = 10;
constexpr int MaxDaysAfterBill = 30;
constexpr int PayItemMissingText = 45603; // "请选择扣款科目。"

QLabel* label(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}
} // namespace

CCreditCardInput::CCreditCardInput(bool edit, QWidget* parent)
    : COwnDialog(parent),
      m_bEdit(edit),
      m_name(new QLineEdit(this)),
      m_billDay(new CComboEx(this)),
      m_payRule(new CComboEx(this)),
      m_days(new QLineEdit(this)),
      m_repayment(new CComboEx(this)),
      m_payItem(new CSelectItemWnd(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("761"));
    setWindowTitle(QStringLiteral("信用卡"));
    m_name->setObjectName(QStringLiteral("1019"));
    LimitWholeCharacters(m_name, ItemNameRule::MaxLength);
    m_billDay->setObjectName(QStringLiteral("1203"));
    m_payRule->setObjectName(QStringLiteral("1200"));
    m_days->setObjectName(QStringLiteral("1020"));
    // This only restricts typing to numbers of up to two digits; the range of the chosen rule is
    // checked in Store.
    m_days->setValidator(new QIntValidator(0, 99, m_days));
    LimitWholeCharacters(m_days, 2);
    m_repayment->setObjectName(QStringLiteral("1202"));
    m_payItem->setObjectName(QStringLiteral("1201"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);

    auto* info = new QGroupBox(QStringLiteral("信用卡信息"), this);
    auto* infoGrid = new QGridLayout(info);
    infoGrid->addWidget(label(QStringLiteral("名    称："), m_name, info), 0, 0);
    infoGrid->addWidget(m_name, 0, 1, 1, 3);
    infoGrid->addWidget(label(QStringLiteral("账单日期："), m_billDay, info), 1, 0);
    infoGrid->addWidget(m_billDay, 1, 1, 1, 3);
    infoGrid->addWidget(label(QStringLiteral("还款日期："), m_payRule, info), 2, 0);
    infoGrid->addWidget(m_payRule, 2, 1);
    infoGrid->addWidget(m_days, 2, 2);
    infoGrid->addWidget(new QLabel(QStringLiteral("日"), info), 2, 3);
    infoGrid->setColumnStretch(1, 1);
    m_days->setFixedWidth(40);

    auto* booking = new QGroupBox(QStringLiteral("还款记账"), this);
    auto* bookingGrid = new QGridLayout(booking);
    bookingGrid->addWidget(label(QStringLiteral("记账方式："), m_repayment, booking), 0, 0);
    bookingGrid->addWidget(m_repayment, 0, 1);
    bookingGrid->addWidget(label(QStringLiteral("扣款科目："), m_payItem, booking), 1, 0);
    bookingGrid->addWidget(m_payItem, 1, 1);
    bookingGrid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->addWidget(info);
    column->addWidget(booking);
    column->addLayout(buttons);
    setMinimumWidth(340);

    connect(m_ok, &CButtonST::clicked, this, &CCreditCardInput::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CCreditCardInput::reject);
    // A new rule starts again from the usual 20 days.
    connect(m_payRule, &CComboEx::selectionCommitted, this, [this] { m_days->setText(kDefaultDays); });
}

void CCreditCardInput::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);

    m_payItem->ShowSettingsButton(false);
    // Cash items and bank deposits fill the one selector, so a card can be paid from either kind.
    FillItemSelector(m_payItem, ItemType::Cash, false);
    FillItemSelector(m_payItem, ItemType::BankDeposit, false);
    // A new card is proposed the first item. In edit mode the choice is left to the block below,
    // which knows the stored item.
    if (!m_bEdit)
        m_payItem->SetCurSel(0, false);

    // Each entry carries its day number as data, so loading and storing work with the day itself
    // and not with the list index.
    for (int day = 1; day <= MaxBillDay; ++day)
        m_billDay->AddItem(QStringLiteral("每月%1日").arg(day), quint32(day));
    m_billDay->SetCurSel(0);
    m_payRule->AddItem(QStringLiteral("每月"), Monthly);
    m_payRule->AddItem(QStringLiteral("账单日期之后的第"), AfterBill);
    m_payRule->SetCurSel(0);
    m_repayment->AddItem(QStringLiteral("不自动记账"), 0);
    m_repayment->AddItem(QStringLiteral("自动记账"), 1);
    m_repayment->SelectByData(1);
    m_days->setText(kDefaultDays);

    if (m_bEdit) {
        m_name->setText(m_strName);
        m_billDay->SelectByData(quint32(m_card.BillDate));
        // PayDate tells the rule: a value of 1 or more is a day of the month, anything less means
        // days after the bill.
        m_payRule->SelectByData(m_card.PayDate < 1 ? AfterBill : Monthly);
        // Shows the number that belongs to the rule: PayDate 5 gives 5 under the monthly rule,
        // while PayDate 0 with AfterBillDays 20 gives 20 under the other. It is set after the rule
        // because a committed rule change resets the field to the default.
        m_days->setText(QString::number(m_card.PayDate > 0 ? m_card.PayDate : m_card.AfterBillDays));
        m_repayment->SelectByData(quint32(m_card.PayMode));
        // A pay item that is no cash or bank leaf any more (gone, or now a group) is not
        // replaced by another: the field stays empty until the user chooses one.
        // A card item without a card row yet is proposed what a new card is.
        if (m_card.PayItem_No.isEmpty())
            m_payItem->SetCurSel(0, false);
        else
            m_payItem->SelectByCode(m_card.PayItem_No);
    }
    m_name->selectAll();
    m_name->setFocus();
}

// Each failed check shows its message, puts the focus on the field concerned and returns false
// before m_strName or m_card is touched.
bool CCreditCardInput::Store()
{
    const QString name = m_name->text();
    if (!ItemNameRule::IsValid(name)) {
        OwnMessageBoxId(585, 0, MB_ICONINFORMATION, this);
        m_name->setFocus();
        return false;
    }
    // The value is preset because the combo box hands its data back through the pointer.
    quint32 rule = Monthly;
    m_payRule->GetCurSelData(&rule);
    bool number = false;
    const int days = m_days->text().toInt(&number);
    const bool monthly = rule == Monthly;
    // The same number can pass one rule and fail the other: 5 is a valid day of the month but too
    // few days after a bill, and 31 is valid only as a day of the month. An empty field fails the
    // conversion and is refused under both rules.
    const bool valid = number && (monthly ? days >= 1 && days <= MaxBillDay
                                          : days >= MinDaysAfterBill && days <= MaxDaysAfterBill);
    if (!valid) {
        // Each rule has its own message, 200 for the monthly one and 201 for the days after the
        // bill.
        OwnMessageBoxId(monthly ? 200 : 201, 552, MB_ICONSTOP, this);
        m_days->setFocus();
        m_days->selectAll();
        return false;
    }
    // The entry the user chose, not one the list only highlights.
    const QString payItem = m_payItem->GetItemCode(-1);
    if (payItem.isEmpty()) {
        OwnMessageBoxId(PayItemMissingText, 552, MB_ICONSTOP, this);
        m_payItem->setFocus();
        return false;
    }
    // Concerns only a new item below the top level whose parent already has voucher lines. The
    // user must agree before the card is placed under such a parent; any answer but yes returns to
    // the dialog. Codes of top length have no parent to look at.
    if (!m_bEdit && m_strItemNo.size() > ItemCode::TopLength
        && ItemChartStore::HasVoucherLines(ItemCode::ParentOf(m_strItemNo))) {
        if (OwnMessageBoxId(549, 0, MB_YESNO | MB_ICONQUESTION, this) != IDYES) {
            m_name->setFocus();
            return false;
        }
        // Keeps the user's consent in a member, set before m_store is called so that it can be
        // read there.
        m_bTransfer = true;
    }
    quint32 billDay = 1;
    quint32 repayment = 1;
    m_billDay->GetCurSelData(&billDay);
    m_repayment->GetCurSelData(&repayment);
    m_strName = name;
    m_card.Item_No = m_strItemNo;
    m_card.BillDate = int(billDay);
    // One of the two numbers is always zero, which is what OnInitDialog relies on to recognise the
    // rule. 20 days after the bill is stored as PayDate 0 and AfterBillDays 20.
    m_card.PayDate = monthly ? days : 0;
    m_card.AfterBillDays = monthly ? 0 : days;
    m_card.PayMode = int(repayment);
    m_card.PayItem_No = payItem;
    // The members are filled by now, so the callback can work from them. Its failure makes Store
    // fail too; without a callback the values just stay in the members.
    if (m_store && !m_store())
        return false;
    return true;
}
