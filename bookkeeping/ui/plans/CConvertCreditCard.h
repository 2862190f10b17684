#pragma once
// Shown once by the database upgrade: of the borrowing items, the user confirms which are credit
// cards. Items whose name holds "信用卡" start on the card side.
#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class QListWidget;

class CConvertCreditCard : public COwnDialog
{
    Q_OBJECT
public:
    enum Command { Add = 790, AddAll = 791, Remove = 788, RemoveAll = 789 };

    explicit CConvertCreditCard(QWidget* parent = nullptr);

    QListWidget* BorrowingList() const { return m_left; }
    QListWidget* CardList() const { return m_right; }
    // The codes on each side, in order.
    QStringList Codes(const QListWidget* list) const;

    void OnCommand(int command);

public:
    // OK: the card side's items become credit-card items.
    bool Store() override;

protected:
    void OnInitDialog() override;

private:
    void move(QListWidget* from, QListWidget* to, bool all);
    void insertInOrder(QListWidget* list, const QString& code, const QString& name);

    QListWidget* m_left;
    QListWidget* m_right;
    CButtonST* m_add;
    CButtonST* m_addAll;
    CButtonST* m_remove;
    CButtonST* m_removeAll;
    CButtonST* m_ok;
};
