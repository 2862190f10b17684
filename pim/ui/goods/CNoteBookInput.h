#pragma once
// Writes a new memo or changes one: title, category (a new one through the add button),
// day, importance and text. A memo dated after today asks for its reminder's lead time;
// "保存新增" saves and stays open for the next memo.
#include "pim/MemoRecord.h"
#include "pim/ui/PimSession.h"
#include "pim/ui/RecordDialogButtons.h"

#include "controls/dialogs/OwnDialog.h"

class CComboEx;
class CDateEditEx;
class CImageEdit;
class QLineEdit;

class CNoteBookInput : public COwnDialog
{
    Q_OBJECT

public:
    CNoteBookInput(const PimSession& session, QWidget* parent = nullptr);

    // The memo to change, 0 for a new one; after IDOK the memo saved.
    int m_nNoteBookNo = 0;
    // The reminder day chosen at the last save (invalid: none).
    CDateTime m_remindDate = CDateTime::Invalid();

    // A memo to change that is gone (deleted meanwhile) is refused with a message, before the
    // dialog opens or at the save; the dialog ends with IDCANCEL and RecordGone() tells it.
    int DoModal() override;
    bool RecordGone() const { return m_recordGone; }

    // Checks the input, asks for the reminder of a memo dated after today and writes the
    // memo; false (the dialog stays open) when it was refused or the database failed.
    bool SaveMemo();
    // A new memo category through the category field's add button.
    void OnAddCategory();
    // Whether OK may save: not for another user's memo that its author lets others only read.
    bool MaySave() const;

    QLineEdit* CaptionField() const { return m_caption; }
    CComboEx* CategoryField() const { return m_category; }
    CComboEx* ImportanceField() const { return m_importance; }
    CDateEditEx* DateField() const { return m_date; }
    CImageEdit* TextField() const { return m_text; }
    const RecordDialogButtons& Buttons() const { return m_buttons; }

signals:
    // A memo was saved with "保存新增"; the owner lists it.
    void memoSaved(int noteBookNo);
    // A category was added; the owner rebuilds its category navigation.
    void categoriesChanged();

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    void OnSaveAndNew();
    void fill(const MemoRecord& record);
    // The memo to change can no longer be read: said once, and remembered.
    bool goneNow();

    bool m_recordGone = false;

    PimSession m_session;
    MemoRecord m_record; // the memo being changed, as read
    QLineEdit* m_caption;
    CComboEx* m_category;
    CComboEx* m_importance;
    CDateEditEx* m_date;
    CImageEdit* m_text;
    RecordDialogButtons m_buttons;
};
