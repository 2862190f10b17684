#pragma once
// Asks for a sort key among the columns of a list and for the direction. DoModal gives IDOK
// with the key and direction taken, IDCANCEL leaving them as they were.
#include "OwnDialog.h"
#include <QList>
#include <QStringList>

class CComboEx;
class CButtonST;
class QRadioButton;

class CSort : public COwnDialog
{
    Q_OBJECT
public:
    explicit CSort(QWidget* parent = nullptr);

    void SetSortItems(const QStringList& keys, const QList<unsigned>& ids);

    unsigned key = 0;       // in: the current key; out: the chosen one
    bool ascending = true;  // in and out

    CComboEx* KeyList() const { return m_keyList; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    QStringList m_keys;
    QList<unsigned> m_ids;
    CComboEx* m_keyList;
    QRadioButton* m_ascending;
    QRadioButton* m_descending;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
