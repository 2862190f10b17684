#pragma once
// Enters the name of a new item, or changes an item's name. Adding below an item that has
// voucher lines asks whether they move to the new item.
#include "controls/dialogs/OwnDialog.h"

#include <functional>

class CButtonST;
class QLabel;
class QLineEdit;

class CItemInputEasy : public COwnDialog
{
    Q_OBJECT
public:
    CItemInputEasy(bool edit, QWidget* parent = nullptr);

    // Set by the caller before DoModal.
    QString m_strItemNo;
    QString m_strLocation;
    // In: the present name when changing; out: the name typed.
    QString m_strName;
    // Out: the parent's voucher lines move to the new item.
    bool m_bMoveParentData = false;

    QLineEdit* NameEdit() const { return m_name; }

    // Set by the caller: OK stores through it and closes only when it stored; a refusal or a
    // database failure (told where it happened) keeps the dialog open with everything typed.
    std::function<bool()> m_store;

public:
    // OK: checks the input first; the dialog stays open on a refusal.
    bool Store() override;

protected:
    void OnInitDialog() override;

private:
    bool m_bEdit;
    QLineEdit* m_name;
    QLabel* m_location;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
