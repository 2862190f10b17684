/*
 * Offers four date tokens as radio buttons and leaves the chosen index in m_nChoice. The same
 * index runs through the labels, the button group and the result, and the plan dialog turns it
 * into the token's text after OK. A value set in m_nChoice before the dialog runs is the one
 * preselected.
 */
#include "CChargeupPlanContent.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

CChargeupPlanContent::CChargeupPlanContent(QWidget* parent)
    : COwnDialog(parent),
      m_choices(new QButtonGroup(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("695"));
    setWindowTitle(QStringLiteral("插入匹配字符串"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);
    static const char16_t* const labels[] = {
        u"<Y>  记账时替换为记账日期的年份，例如：2012年",
        u"<M>  记账时替换为记账日期的月份，例如：5月",
        u"<D>  记账时替换为记账日期的日，例如：20日",
        u"<W>  记账时替换为记账日期的星期，例如：星期一",
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 12);
    // The loop index is also the button's id in the group: the third radio has id 2, stands for
    // "<D>" and is named 1035.
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf16(labels[i]), this);
        radio->setObjectName(QString::number(1033 + i));
        m_choices->addButton(radio, i);
        column->addWidget(radio);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    column->addSpacing(8);
    column->addLayout(buttons);
    connect(m_ok, &CButtonST::clicked, this, &CChargeupPlanContent::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CChargeupPlanContent::reject);
}

void CChargeupPlanContent::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    // m_nChoice must be 0 to 3 here; for another id the group returns a null button.
    m_choices->button(m_nChoice)->setChecked(true);
}

bool CChargeupPlanContent::Store()
{
    // checkedId is -1 when nothing is checked; qMax turns that into 0, the year token.
    m_nChoice = qMax(0, m_choices->checkedId());
    return NoStore();
}
