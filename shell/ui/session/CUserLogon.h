#pragma once
// The logon dialog: the users of the open database, the password, and the choice between the
// user database and the sample database. It opens the database its check box names; the
// caller starts the session for the chosen user on it.
#include "UserStore.h"
#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class CComboEx;
class QCheckBox;
class QLineEdit;

class CUserLogon : public COwnDialog
{
    Q_OBJECT

protected:
    // OK writes nothing.
    bool Store() override { return NoStore(); }

public:
    // What DoModal returns when a user logged on; anything else means nobody did.
    static constexpr int LoggedOn = 101;

    explicit CUserLogon(QWidget* parent = nullptr);


    int m_nPersonNo = -1;  // the user who logged on
    bool m_bDemo = false;  // the sample database is the one open (may be preset)

    // Opens the database the check box names and lists its users, selecting the one chosen
    // last time.
    void FillUserList();
    // The "登录" button: ends the dialog with LoggedOn when the password is right.
    void Logon();

    CComboEx* userField() const { return m_users; }
    QLineEdit* passwordField() const { return m_password; }
    QCheckBox* demoBox() const { return m_demo; }

protected:
    void OnInitDialog() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuse(int messageId);

    UserStore m_store;
    QList<LogonUser> m_userRows;
    CComboEx* m_users;
    QLineEdit* m_password;
    CButtonST* m_hint;
    QCheckBox* m_demo;
    CButtonST* m_ok;
    CButtonST* m_exit;
};
