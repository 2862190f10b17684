#pragma once
// Finds household items by a text in their name; refuses an empty text and a search
// without result.
#include "pim/GoodsSearch.h"

#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class QLineEdit;

class CSelectGoods : public COwnDialog
{
    Q_OBJECT

public:
    explicit CSelectGoods(QWidget* parent = nullptr);

    // After IDOK: the statement and the description of the search.
    GoodsSearch m_search;

    QLineEdit* NameField() const { return m_name; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    QLineEdit* m_name;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
