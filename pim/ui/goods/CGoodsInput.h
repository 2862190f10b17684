#pragma once
// Adds a household item or changes one: name, category, purchase date, value, dealer,
// address, telephone, invoice and remark; "保存新增" saves and stays open for the next item.
#include "pim/GoodsRecord.h"
#include "pim/ui/RecordDialogButtons.h"

#include "controls/dialogs/OwnDialog.h"

class CComboEx;
class CDateEditEx;
class CImageEdit;
class CNumberEdit;
class QLineEdit;
class QRadioButton;

class CGoodsInput : public COwnDialog
{
    Q_OBJECT

public:
    explicit CGoodsInput(QWidget* parent = nullptr);

    // The item to change, 0 for a new one; after IDOK the item saved.
    int m_nGoodsNo = 0;

    // An item to change that is gone (deleted meanwhile) is refused with a message, before the
    // dialog opens or at the save; the dialog ends with IDCANCEL and RecordGone() tells it.
    int DoModal() override;
    bool RecordGone() const { return m_recordGone; }

    // Checks and writes the input; false (the dialog stays open) when it was refused or the
    // database failed, which has said why.
    bool SaveGoods();
    // The input as a record (category, date and value as the fields hold them; without a
    // category chosen, the one the item has).
    GoodsRecord Input() const;

    QLineEdit* NameField() const { return m_name; }
    CComboEx* CategoryField() const { return m_category; }
    CDateEditEx* DateField() const { return m_date; }
    CNumberEdit* ValueField() const { return m_value; }
    CImageEdit* RemarkField() const { return m_remark; }
    const RecordDialogButtons& Buttons() const { return m_buttons; }

signals:
    // An item was saved with "保存新增"; the owner lists it.
    void goodsSaved(int goodsNo);

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    void OnSaveAndNew();
    void fill(const GoodsRecord& record);
    void refuseGoneRecord();

    bool m_recordGone = false;
    // The category the item has; kept when the box shows none (its category was deleted).
    int m_classId = 0;

    QLineEdit* m_name;
    CComboEx* m_category;
    CDateEditEx* m_date;
    CNumberEdit* m_value;
    QLineEdit* m_seller;
    QLineEdit* m_address;
    QLineEdit* m_telephone;
    QRadioButton* m_invoiceYes;
    QRadioButton* m_invoiceNo;
    CImageEdit* m_remark;
    RecordDialogButtons m_buttons;
};
