/*
 * Asks for the old password once and the new one twice and hands all three texts to the UserStore,
 * which decides the outcome. Store turns that outcome into a message and a place for the focus,
 * and returns true only when the password was changed. The caller has to set m_nPersonNo before
 * the dialog is accepted, since it says whose password is meant.
 */
#include "CChangePW.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/WholeCharacters.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
QLineEdit* passwordEdit(QWidget* parent, const char* id)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(id));
    edit->setEchoMode(QLineEdit::Password);
    // All three fields share the limit, so a new password that fits its field can later be typed
    // as the old one.
    LimitWholeCharacters(edit, CChangePW::kMaxLength);
    return edit;
}
} // namespace

CChangePW::CChangePW(QWidget* parent)
    : COwnDialog(parent),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this)),
      m_new(passwordEdit(this, "1016")),
      m_old(passwordEdit(this, "1015")),
      m_confirm(passwordEdit(this, "1017"))
{
    setObjectName(QStringLiteral("597"));
    setWindowTitle(QStringLiteral("修改密码"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 16);
    const struct
    {
        const char* label;
        QLineEdit* edit;
    } rows[] = {{"旧  密  码：", m_old}, {"新  密  码：", m_new}, {"确认新密码：", m_confirm}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(QString::fromUtf8(r.label), this);
        label->setBuddy(r.edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(r.edit, row, 1);
        ++row;
    }
    grid->setColumnMinimumWidth(1, 160);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    // After the loop row is 3, so the buttons stand below the last field and span both columns.
    grid->addLayout(buttons, row, 0, 1, 2);
    // Qt's default tab order follows the order of creation, which is that of the members: buttons
    // first, then new, old, confirm. The order seen on screen therefore has to be set here.
    setTabOrder(m_old, m_new);
    setTabOrder(m_new, m_confirm);
    setTabOrder(m_confirm, m_ok);

    connect(m_ok, &CButtonST::clicked, this, &CChangePW::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CChangePW::reject);
}


void CChangePW::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    m_old->setFocus();
}

bool CChangePW::Store()
{
    switch (m_store.ChangePassword(m_nPersonNo, m_old->text(), m_new->text(), m_confirm->text())) {
    case PasswordChangeResult::Changed:
        return true;
    case PasswordChangeResult::WrongOldPassword:
        OwnMessageBoxId(591, 0, MB_ICONINFORMATION, this);
        m_old->setFocus();
        // With the text selected, the next keystroke replaces the hidden entry as a whole.
        m_old->selectAll();
        return false;
    case PasswordChangeResult::Mismatch:
        OwnMessageBoxId(592, 0, MB_ICONINFORMATION, this);
        // Goes back to the new password, not to the confirmation, because either of the two may
        // hold the typing mistake.
        m_new->setFocus();
        m_new->selectAll();
        return false;
    // The input was not at fault here, so the fields and the focus stay as they are.
    case PasswordChangeResult::NotSaved:
        OwnMessageBoxId(13004, 0, MB_ICONINFORMATION, this);
        return false;
    }
    // Reached only for a value that no case names. As the switch has no default, compilers can
    // warn when a result is added without a case.
    return false;
}
