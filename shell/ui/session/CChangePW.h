#pragma once
// Changes the logged-on user's password: the old one must match, the new one be typed twice.
// DoModal gives IDOK once the new password has been stored.
#include "UserStore.h"
#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class QLineEdit;

class CChangePW : public COwnDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxLength = 20;

    explicit CChangePW(QWidget* parent = nullptr);


    int m_nPersonNo = 0; // set by the caller

    QLineEdit* oldField() const { return m_old; }
    QLineEdit* newField() const { return m_new; }
    QLineEdit* confirmField() const { return m_confirm; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    UserStore m_store;
    CButtonST* m_ok;
    CButtonST* m_cancel;
    QLineEdit* m_new;
    QLineEdit* m_old;
    QLineEdit* m_confirm;
};
