/*
 * Runs a small dialog around one CDateEditEx. The constructor only builds and arranges the
 * widgets; OnInitDialog fills them from the public members, so the caller sets prompt, mode and
 * date in between. Store moves the entered date back into the same date member that supplied the
 * start value.
 */
#include "CSelectDate.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "CDateEditEx.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

CSelectDate::CSelectDate(int mode, Start start, QWidget* parent)
    : COwnDialog(parent),
      mode(mode),
      m_start(start),
      m_prompt(new QLabel(this)),
      m_label(new QLabel(QStringLiteral("日期："), this)),
      m_field(new CDateEditEx(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("178"));
    setWindowTitle(QStringLiteral("选择日期"));
    m_prompt->setObjectName(QStringLiteral("1114"));
    m_label->setObjectName(QStringLiteral("1113"));
    m_field->setObjectName(QStringLiteral("1171"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);
    m_label->setBuddy(m_field);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_prompt, 0, 0, 1, 2);
    grid->addWidget(m_label, 1, 0);
    grid->addWidget(m_field, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    connect(m_ok, &CButtonST::clicked, this, &CSelectDate::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CSelectDate::reject);
}


void CSelectDate::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    m_prompt->setText(prompt);
    m_prompt->setVisible(!prompt.isEmpty());
    // The format comes before the date, so that the date is set in the format it will be shown in.
    // Any mode but DayMode gets the month format.
    m_field->SetFormat(mode == DayMode, true, true, true);
    // With Start::Today a date set by the caller is not used.
    m_field->SetDate(m_start == Start::GivenDate ? date : CDateTime::GetCurrentTime());
    // Another mode value keeps the title and label given in the constructor.
    if (mode == DayMode) {
        setWindowTitle(QStringLiteral("输入日期"));
        m_label->setText(QStringLiteral("日期："));
    } else if (mode == MonthMode) {
        setWindowTitle(QStringLiteral("输入月份"));
        m_label->setText(QStringLiteral("月份："));
    }
    m_field->setFocus();
}

bool CSelectDate::Store()
{
    // The field mends month and day; a year before 1900 is refused.
    CDateTime taken;
    // Read into a local first, so a refused entry leaves the caller's date as it was.
    if (!TakeDate(m_field, &taken))
        return false;
    date = taken;
    return NoStore();
}
