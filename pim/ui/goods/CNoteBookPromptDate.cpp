/*
 * Small question dialog that turns a future memo day into a reminder lead time. The caller sets
 * m_date before DoModal, because OnInitDialog derives the offered day counts from it and the
 * current time. "是" goes through Store, which copies the chosen count to m_nDays; "否" rejects and
 * leaves m_nDays as it was.
 */
#include "CNoteBookPromptDate.h"

#include "pim/MemoReminder.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/fields/CComboEx.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

CNoteBookPromptDate::CNoteBookPromptDate(QWidget* parent)
    : COwnDialog(parent),
      m_days(new CComboEx(this)),
      m_yes(new CButtonST(QStringLiteral("是(&Y)"), this)),
      m_no(new CButtonST(QStringLiteral("否(&N)"), this))
{
    setObjectName(QStringLiteral("767"));
    setWindowTitle(QStringLiteral("提前提醒时间"));
    m_days->setObjectName(QStringLiteral("1182"));
    m_days->setMinimumSize(80, 22);
    m_yes->setObjectName(QStringLiteral("1"));
    m_no->setObjectName(QStringLiteral("2"));
    m_yes->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 18, 20, 14);
    grid->setVerticalSpacing(14);
    grid->addWidget(new QLabel(QStringLiteral("您输入的时间在今天之后，您是否需要提前提醒？"), this), 0, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("提前"), this));
    row->addWidget(m_days);
    row->addWidget(new QLabel(QStringLiteral("开始提醒该备忘录。"), this));
    row->addStretch();
    grid->addLayout(row, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0);

    connect(m_yes, &CButtonST::clicked, this, &CNoteBookPromptDate::accept);
    connect(m_no, &CButtonST::clicked, this, &CNoteBookPromptDate::reject);
}

void CNoteBookPromptDate::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_yes, 138, 0);
    SetupButton(m_no, 202, 0);
    // Computed here and not in the constructor, since m_date is assigned after construction.
    const MemoReminder::Choices choices = MemoReminder::PromptDateChoices(m_date, CDateTime::GetCurrentTime());
    m_days->ResetContent();
    // The number of days is also the item's data, so Store needs no text parsing: 3 is shown as
    // "3天" and read back as 3.
    for (int n : choices.days)
        m_days->AddItem(QStringLiteral("%1天").arg(n), quint32(n));
    // A negative index means there is nothing to preselect.
    if (choices.preselected >= 0)
        m_days->SetCurSel(choices.preselected);
}

// Accepts only a selected count above 0, so after IDOK m_nDays holds a real lead time and 0
// remains the sign for no reminder.
bool CNoteBookPromptDate::Store()
{
    quint32 days = 0;
    if (!m_days->GetCurSelData(&days) || days == 0)
        return false; // nothing to choose from: only "否" is left
    m_nDays = int(days);
    return NoStore();
}
