#pragma once
// "事件提醒查找": the conditions of an event search (reminder text, remind mode, lead time,
// state). OK is taken only when some visible event matches.
#include "pim/EventSearch.h"

#include "controls/dialogs/OwnDialog.h"

class CButtonST;
class CComboEx;
class QCheckBox;
class QLineEdit;

class CSelectEvent : public COwnDialog
{
    Q_OBJECT

public:
    enum Id {
        TextBoxId = 1068, TextId = 1071, TypeBoxId = 1069, TypeId = 1005, LeadBoxId = 1073, LeadId = 1006,
        StateBoxId = 1074, StateId = 1007,
    };

    explicit CSelectEvent(const QString& shareFilter, QWidget* parent = nullptr);

    // The conditions as entered, and after IDOK the search they make.
    EventSearchInput Input() const;
    const EventSearch& Search() const { return m_search; }

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    QString m_shareFilter;
    EventSearch m_search;
    QCheckBox* m_textBox;
    QLineEdit* m_text;
    QCheckBox* m_typeBox;
    CComboEx* m_type;
    QCheckBox* m_leadBox;
    CComboEx* m_lead;
    QCheckBox* m_stateBox;
    CComboEx* m_state;
    CButtonST* m_ok;
    CButtonST* m_cancel;
};
