/*
 * Builds the dialog for the home page's prompts and moves the values between settings and the
 * widgets. The caller fills settings before the dialog opens, and OnInitDialog copies them into
 * the check boxes and day fields. At OK, Store collects the widgets into a copy, checks both day
 * counts, hands the copy to the store callback and replaces settings last. A cancelled or refused
 * dialog therefore leaves settings as the caller set them.
 */
#include "CSetPrompt.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/WholeCharacters.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QCheckBox* check(const QString& text, int id, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::number(id));
    return box;
}

// Four characters are more than the range needs, so 45 can be typed here; ReadDays refuses it at
// OK.
QLineEdit* days(int id, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    LimitWholeCharacters(edit, 4);
    edit->setFixedWidth(48);
    return edit;
}

// The layout is made without a parent. The caller must put it into another layout, which then owns
// it.
QHBoxLayout* aheadRow(QLineEdit* edit, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->addSpacing(24);
    row->addWidget(new QLabel(QStringLiteral("提前"), parent));
    row->addWidget(edit);
    row->addWidget(new QLabel(QStringLiteral("天开始提醒"), parent));
    row->addStretch();
    return row;
}

} // namespace

// Every widget starts as a child of the dialog; the group boxes' layouts then move theirs into the
// box. Qt deletes them all with the dialog.
CSetPrompt::CSetPrompt(QWidget* parent)
    : COwnDialog(parent),
      m_welcome(check(QStringLiteral("显示个人信息中设置的欢迎语"), 1218, this)),
      m_creditCard(check(QStringLiteral("显示信用卡账单"), 1222, this)),
      m_statistics(check(QStringLiteral("显示收入支出统计数据"), 1219, this)),
      m_birthday(check(QStringLiteral("提醒通讯录中的生日"), 1220, this)),
      m_birthdayDays(days(1092, this)),
      m_festa(check(QStringLiteral("提醒万年历中的生日、节日等"), 1221, this)),
      m_festaDays(days(1093, this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    setObjectName(QStringLiteral("459"));
    setWindowTitle(QStringLiteral("设置提示信息"));
    auto* basic = new QGroupBox(QStringLiteral("基本信息"), this);
    auto* basicRows = new QVBoxLayout(basic);
    for (QCheckBox* box : {m_welcome, m_creditCard, m_statistics})
        basicRows->addWidget(box);
    auto* remind = new QGroupBox(QStringLiteral("提醒生日、节日、纪念日"), this);
    auto* remindRows = new QVBoxLayout(remind);
    remindRows->addWidget(m_birthday);
    remindRows->addLayout(aheadRow(m_birthdayDays, this));
    remindRows->addWidget(m_festa);
    remindRows->addLayout(aheadRow(m_festaDays, this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(basic);
    rows->addWidget(remind);
    rows->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &CSetPrompt::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CSetPrompt::reject);
    // A recall switched on takes the focus to its day count.
    for (auto [box, edit] : {std::pair{m_birthday, m_birthdayDays}, std::pair{m_festa, m_festaDays}})
        connect(box, &QCheckBox::clicked, this, [edit](bool checked) {
            edit->setEnabled(checked);
            if (checked)
                edit->setFocus();
        });
}

// Only the five switches have a box. The day counts and any other index give null, so the loops
// that use the result unchecked must name just these five.
QCheckBox* CSetPrompt::checkBox(HomePromptSettings::Index index) const
{
    switch (index) {
    case HomePromptSettings::Welcome: return m_welcome;
    case HomePromptSettings::CreditCard: return m_creditCard;
    case HomePromptSettings::Chargeup: return m_statistics;
    case HomePromptSettings::Birthday: return m_birthday;
    case HomePromptSettings::Festa: return m_festa;
    default: return nullptr;
    }
}

// Blanks around the number are ignored, so " 7 " gives 7. Empty text, "2.5", "-1" and "31" return
// false and leave *days untouched.
bool CSetPrompt::ReadDays(const QString& text, int* days)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > 30)
        return false;
    *days = value;
    return true;
}

void CSetPrompt::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    for (auto index : {HomePromptSettings::Welcome, HomePromptSettings::CreditCard, HomePromptSettings::Chargeup,
                       HomePromptSettings::Birthday, HomePromptSettings::Festa})
        checkBox(index)->setChecked(settings.value[index] != 0);
    // The stored counts are shown as they are, without clamping: a stored 45 appears as 45 and has
    // to be corrected before OK succeeds.
    m_birthdayDays->setText(QString::number(settings.value[HomePromptSettings::BirthdayAheadof]));
    m_festaDays->setText(QString::number(settings.value[HomePromptSettings::FestaAheadof]));
    // setChecked does not emit clicked, so the handlers from the constructor have not run and the
    // fields' state must be set here.
    m_birthdayDays->setEnabled(m_birthday->isChecked());
    m_festaDays->setEnabled(m_festa->isChecked());
}

bool CSetPrompt::Store()
{
    HomePromptSettings chosen = settings; // Event is not shown and stays
    for (auto index : {HomePromptSettings::Welcome, HomePromptSettings::CreditCard, HomePromptSettings::Chargeup,
                       HomePromptSettings::Birthday, HomePromptSettings::Festa})
        chosen.value[index] = checkBox(index)->isChecked() ? 1 : 0;
    // Both counts are checked, switched on or not.
    for (auto [edit, index] : {std::pair{m_birthdayDays, HomePromptSettings::BirthdayAheadof},
                               std::pair{m_festaDays, HomePromptSettings::FestaAheadof}}) {
        // The number goes straight into the copy. If the first count is good and the second is
        // not, settings still has both old values.
        if (!ReadDays(edit->text(), &chosen.value[index])) {
            OwnMessageBox(QStringLiteral("请输入0到30之间的整数。"), windowTitle(), MB_ICONEXCLAMATION, this);
            // The field may be disabled because its box is off, and a disabled field cannot take
            // the focus. It is enabled for the correction while the box stays off.
            edit->setEnabled(true);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    if (store && !store(chosen))
        return false; // the data layer has said why; every value stays for another try
    // Assigned only after the callback succeeded, so settings never holds values that it refused.
    settings = chosen;
    return true;
}
