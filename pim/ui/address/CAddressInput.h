#pragma once
// Adds a person to the address book or changes one: the editor of every shown field, and
// the buttons "保存新增" (add mode: save, report, clear, stay open), "保存退出" and "取消".
#include "pim/AddressField.h"
#include "pim/AddressRecord.h"
#include "pim/ui/PimSession.h"

#include "controls/dialogs/OwnDialog.h"

class CAddressColWnd;
class CButtonST;

class CAddressInput : public COwnDialog
{
    Q_OBJECT

public:
    static constexpr int SaveAndNewId = 787;

    CAddressInput(const AddressFieldList& fields, bool edit, const PimSession& session, QWidget* parent = nullptr);

    // The person to change (edit mode); after IDOK in add mode, the person added.
    int m_nAddressNo = 0;

    // Edit mode: a person that cannot be read (deleted meanwhile) is refused with a message
    // before the dialog opens; IDCANCEL, and RecordGone() tells it.
    int DoModal() override;
    // The person to change was gone, at the opening or at the save.
    bool RecordGone() const { return m_recordGone; }

    // Reads the person into the editor; false when it cannot be seen.
    bool LoadRecord();
    // Checks and writes the input; false (the dialog stays open) when it was refused or the
    // database failed, which has said why.
    bool SaveRecord();
    void FillCategoryCombo();
    // The field of the dialog's list by its column, or null.
    const AddressField* FindField(const QString& colName) const;

    CAddressColWnd* Editor() const { return m_editor; }
    CButtonST* SaveAndNewButton() const { return m_saveAndNew; }
    CButtonST* OkButton() const { return m_ok; }
    CButtonST* CancelButton() const { return m_cancel; }
    bool IsEditMode() const { return m_edit; }

signals:
    // A person was saved with "保存新增"; the owner shows it.
    void recordSaved(int addressNo);

protected:
    void OnInitDialog() override;
    bool Store() override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnSaveAndNew();
    void layoutWindows();
    void refuseGoneRecord();
    // The editor's values as a record; false after a message when one is refused.
    bool collect(AddressRecord* record);

    AddressFieldList m_fields;
    bool m_edit;
    bool m_recordGone = false;
    PimSession m_session;
    CAddressColWnd* m_editor;
    CButtonST* m_saveAndNew;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
