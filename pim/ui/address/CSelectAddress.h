#pragma once
// The address book's search: one condition on one field (the field, a match type that suits
// its type, one or two values). Closes only when at least one person matches; the statement
// and the description of the condition are then read by the panel.
#include "pim/AddressField.h"
#include "pim/ui/PimSession.h"

#include "foundation/db/SqlStatement.h"
#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class CComboEx;
class CDateEditEx;
class CNumberEdit;
class QLabel;
class QLineEdit;
class QStackedWidget;

class CSelectAddress : public COwnDialog
{
    Q_OBJECT

public:
    static constexpr int NormalHeight = 200;
    static constexpr int BetweenHeight = 235;

    CSelectAddress(const AddressFieldList& fields, const PimSession& session, QWidget* parent = nullptr);

    SqlStatement m_strSQL; // the search after IDOK
    QString m_strDesc;     // its condition in words
    QString m_colName;     // the column of the condition's field

    // The field chosen in the field combo, or null.
    const AddressField* GetSelectedField() const;
    CComboEx* fieldCombo() const { return m_field; }
    CComboEx* matchCombo() const { return m_match; }
    // The editor value 1 or 2 shows now.
    QWidget* valueEditor(int value) const;

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    struct ValueEditors
    {
        QLabel* label;
        QStackedWidget* stack;
        QLineEdit* text;
        CNumberEdit* number;
        CDateEditEx* date;
    };
    ValueEditors makeValue(int labelId, int editId, int numberId, int dateId);
    void FillMatchTypes();
    void UpdateValueControls();
    QString valueText(int value) const;
    bool isBetween() const;

    AddressFieldList m_fields;
    PimSession m_session;
    CComboEx* m_field;
    CComboEx* m_match;
    ValueEditors m_values[2];
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
