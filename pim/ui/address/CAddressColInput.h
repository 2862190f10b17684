#pragma once
// The field dialog of the address book: a new field's caption and data type, or a new
// caption for a field whose type stays as it is. Refuses a caption that another field has.
#include "pim/AddressField.h"

#include "controls/dialogs/OwnDialog.h"

#include <functional>

class CButtonST;
class CComboEx;
class QLineEdit;

class CAddressColInput : public COwnDialog
{
    Q_OBJECT

public:
    static constexpr int MaxCaptionLength = 20;

    // field: the field to rename, or null for a new one; shown: the captions in use are
    // those of these fields and of the stored definitions.
    CAddressColInput(const AddressField* field, const AddressFieldList& shown, QWidget* parent = nullptr);

    QString m_strCaption; // the accepted caption after IDOK
    int m_nColType = AddressField::TextType;
    // Writes the accepted caption and type at OK; the dialog closes only when it succeeds.
    // None: OK only closes.
    std::function<bool(const QString& caption, int colType)> store;

    QLineEdit* captionField() const { return m_caption; }
    CComboEx* typeField() const { return m_type; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    // The ColName of another field that has the caption, or empty.
    QString takenBy(const QString& caption) const;

    bool m_edit;
    AddressField m_field;
    AddressFieldList m_fields;
    QLineEdit* m_caption;
    CComboEx* m_type;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
