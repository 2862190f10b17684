/*
 * Lets a user choose a database, a name and a password, and ends with LoggedOn once the store
 * accepts them. FillUserList opens the database and loads m_userRows and the combo in the same
 * order, so a combo index is also a row index, which Logon relies on. It runs at start, on each
 * click of the check box and when the chosen user no longer exists. A refusal keeps the dialog
 * open, and done saves the selected position for the next time.
 */
#include "CUserLogon.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "controls/fields/CComboEx.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/db/Database.h"
#include "foundation/settings/RegistrySettings.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/StringTable.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

CUserLogon::CUserLogon(QWidget* parent)
    : COwnDialog(parent),
      m_users(new CComboEx(this)),
      m_password(new QLineEdit(this)),
      m_hint(new CButtonST(QStringLiteral("?"), this)),
      m_demo(new QCheckBox(QStringLiteral("登录到演示数据库中"), this)),
      m_ok(new CButtonST(QStringLiteral("登录"), this)),
      m_exit(new CButtonST(QStringLiteral("退出"), this))
{
    setObjectName(QStringLiteral("137"));
    setWindowTitle(LoadStringText(128));
    m_users->setObjectName(QStringLiteral("1184"));
    m_password->setObjectName(QStringLiteral("1003"));
    m_password->setEchoMode(QLineEdit::Password);
    m_hint->setObjectName(QStringLiteral("785"));
    // Without focus of its own, the hint button leaves the cursor in the password field when it is
    // clicked.
    m_hint->setFocusPolicy(Qt::NoFocus);
    m_demo->setObjectName(QStringLiteral("1068"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_exit->setObjectName(QStringLiteral("2"));

    auto* userLabel = new QLabel(QStringLiteral("用户："), this);
    auto* passwordLabel = new QLabel(QStringLiteral("密码："), this);
    userLabel->setBuddy(m_users);
    passwordLabel->setBuddy(m_password);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 16);
    grid->setVerticalSpacing(10);
    grid->addWidget(userLabel, 0, 0);
    grid->addWidget(m_users, 0, 1, 1, 2);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(m_password, 1, 1);
    grid->addWidget(m_hint, 1, 2);
    grid->addWidget(m_demo, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    // Flat buttons have no border at rest: without a gap two of them in the theme's colour
    // would read as one block.
    buttons->setSpacing(10);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_exit);
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->setColumnMinimumWidth(1, 180);
    // The dialog keeps its size whatever the list holds, an empty one included.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    m_users->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(m_ok, &CButtonST::clicked, this, &CUserLogon::Logon);
    connect(m_exit, &CButtonST::clicked, this, &CUserLogon::reject);
    connect(m_hint, &CButtonST::clicked, this, [this] { OwnMessageBoxId(111, 0, MB_ICONINFORMATION, this); });
    connect(m_demo, &QCheckBox::clicked, this, &CUserLogon::FillUserList);
}


void CUserLogon::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_exit, 202, 0);
    m_hint->setFixedWidth(m_hint->sizeHint().height());
    // The box must be set before FillUserList, which reads it and overwrites m_bDemo from it.
    // setChecked does not emit clicked, so the list has to be filled by the call below.
    m_demo->setChecked(m_bDemo);
    FillUserList();
    m_password->setFocus();
}

void CUserLogon::FillUserList()
{
    m_bDemo = m_demo->isChecked();
    OpenDatabase(m_bDemo ? 1 : 0);
    m_users->ResetContent();
    // A database that did not open gives an empty list, and Logon then answers with message 13003.
    m_userRows = IsDatabaseOpen() ? m_store.LogonUsers() : QList<LogonUser>();
    for (const LogonUser& user : m_userRows)
        m_users->AddString(user.name);
    if (m_userRows.isEmpty())
        return;
    int index = 0;
    const AppRegKey root = OpenAppRegKey();
    if (RegValueExists(root, QString::fromLatin1(SettingKeys::TypeUser.name))) {
        // The stored value is a position in the list, not a person number, and only its low 16
        // bits count. With two users, a stored 1 selects the second, while a stored 3 is past the
        // end and leaves the first selected.
        const int last = static_cast<int>(ReadSetting(SettingKeys::TypeUser) & 0xFFFF);
        if (last < m_userRows.size())
            index = last;
    }
    m_users->SetCurSel(index);
}

void CUserLogon::Logon()
{
    const int index = m_users->GetCurSel();
    if (index < 0 || index >= m_userRows.size()) {
        refuse(13003);
        return;
    }
    const int personNo = m_userRows[index].personNo;
    switch (m_store.CheckLogon(personNo, m_password->text())) {
    case LogonResult::Accepted:
        // The results are set before done, since the caller reads them once DoModal has returned.
        m_nPersonNo = personNo;
        m_bDemo = m_demo->isChecked();
        done(LoggedOn);
        return;
    case LogonResult::WrongPassword:
        refuse(13001);
        return;
    case LogonResult::Frozen:
        refuse(13002);
        return;
    case LogonResult::NoSuchUser:
        refuse(13003);
        FillUserList(); // someone else changed the users meanwhile
        return;
    }
}

void CUserLogon::refuse(int messageId)
{
    OwnMessageBoxId(messageId, 0, MB_ICONINFORMATION, this);
    m_password->setFocus();
    // With the whole text selected, the next key typed replaces the refused password.
    m_password->selectAll();
}

void CUserLogon::done(int result)
{
    // The position is saved for whatever result comes through here, not for LoggedOn alone.
    // Without the test, an index of -1 would be stored as 65535 and replace the last good
    // position.
    if (m_users->GetCurSel() >= 0)
        WriteSetting(SettingKeys::TypeUser, static_cast<quint32>(m_users->GetCurSel()) & 0xFFFF);
    COwnDialog::done(result);
}

bool CUserLogon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_password && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Logon();
            // Returning true ends the event here, so the same key press cannot also trigger a
            // button of the dialog.
            return true;
        }
    }
    return COwnDialog::eventFilter(watched, event);
}
