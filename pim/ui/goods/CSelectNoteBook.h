#pragma once
// Finds memos by title, category, importance and text; each condition counts when its box
// is ticked. A search without result is refused.
#include "pim/MemoSearch.h"
#include "pim/ui/PimSession.h"

#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class CComboEx;
class QCheckBox;
class QLineEdit;

class CSelectNoteBook : public COwnDialog
{
    Q_OBJECT

public:
    CSelectNoteBook(const PimSession& session, QWidget* parent = nullptr);

    // After IDOK: the statement (without the share filter) and the description.
    MemoSearch m_search;

    // The conditions as the dialog holds them.
    MemoSearchCriteria Criteria() const;

    QCheckBox* CaptionBox() const { return m_byCaption; }
    QCheckBox* ClassBox() const { return m_byClass; }
    QCheckBox* ImportanceBox() const { return m_byImportance; }
    QCheckBox* ContentBox() const { return m_byContent; }
    QLineEdit* CaptionField() const { return m_caption; }
    QLineEdit* ContentField() const { return m_content; }
    CComboEx* ClassField() const { return m_class; }
    CComboEx* ImportanceField() const { return m_importance; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    void updateEnabled();

    PimSession m_session;
    QCheckBox* m_byCaption;
    QCheckBox* m_byClass;
    QCheckBox* m_byImportance;
    QCheckBox* m_byContent;
    QLineEdit* m_caption;
    QLineEdit* m_content;
    CComboEx* m_class;
    CComboEx* m_importance;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
