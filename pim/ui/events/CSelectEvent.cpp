/*
 * Asks for up to four search conditions, each a check box that enables its own field. Input
 * gathers them as plain values, and Store builds an EventSearch from these and tries it on the
 * database. The dialog closes with OK only if at least one event matches, so the caller gets a
 * search that had a result at that moment.
 */
#include "CSelectEvent.h"

#include "pim/EventStore.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/CComboEx.h"
#include "foundation/db/DBPack.h"

#include <QCheckBox>
#include <QLineEdit>

CSelectEvent::CSelectEvent(const QString& shareFilter, QWidget* parent)
    : COwnDialog(parent),
      m_shareFilter(shareFilter),
      m_textBox(new QCheckBox(QStringLiteral("提示文字包含"), this)),
      m_text(new QLineEdit(this)),
      m_typeBox(new QCheckBox(QStringLiteral("提醒方式"), this)),
      m_type(new CComboEx(this)),
      m_leadBox(new QCheckBox(QStringLiteral("提前提醒"), this)),
      m_lead(new CComboEx(this)),
      m_stateBox(new QCheckBox(QStringLiteral("状态"), this)),
      m_state(new CComboEx(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("626"));
    setWindowTitle(QStringLiteral("事件提醒查找"));
    const struct
    {
        QCheckBox* box;
        int boxId;
        QWidget* field;
        int fieldId;
    } rows[] = {
        {m_textBox, TextBoxId, m_text, TextId},
        {m_typeBox, TypeBoxId, m_type, TypeId},
        {m_leadBox, LeadBoxId, m_lead, LeadId},
        {m_stateBox, StateBoxId, m_state, StateId},
    };
    // The four rows stand at 15, 51, 87 and 123, which leaves top at 159: the buttons go to 165
    // and the dialog is 209 high.
    int top = 15;
    for (const auto& row : rows) {
        row.box->setObjectName(QString::number(row.boxId));
        row.field->setObjectName(QString::number(row.fieldId));
        row.box->setGeometry(15, top, 110, 24);
        row.field->setGeometry(130, top, 200, 24);
        QCheckBox* box = row.box;
        // The handler outlives the local table, so it captures the field's pointer by value and
        // not the table row.
        QWidget* field = row.field;
        connect(box, &QCheckBox::toggled, this, [field](bool on) {
            field->setEnabled(on);
            if (on)
                field->setFocus();
        });
        top += 36;
    }
    m_type->AddString(EventSearchTexts::TypeText(0));
    m_type->AddString(EventSearchTexts::TypeText(1));
    m_lead->AddString(QStringLiteral("是"));
    m_lead->AddString(QStringLiteral("否"));
    m_state->AddString(EventSearchTexts::StateText(0));
    m_state->AddString(EventSearchTexts::StateText(1));
    // Their boxes start clear and so emit no signal; the fields are disabled by hand to agree with
    // them.
    for (CComboEx* combo : {m_type, m_lead, m_state}) {
        combo->SetCurSel(0);
        combo->setEnabled(false);
    }
    // Done after the connections, so the handler runs and gives the text field its enabled state
    // and the focus.
    m_textBox->setChecked(true);
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    m_ok->setGeometry(70, top + 6, 95, 30);
    m_cancel->setGeometry(185, top + 6, 95, 30);
    setFixedSize(350, top + 50);
    connect(m_ok, &CButtonST::clicked, this, &CSelectEvent::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CSelectEvent::reject);
}

void CSelectEvent::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    BuildNavigationList();
    m_text->setFocus();
}

// A list without a selection counts as its first entry, because max lifts -1 to 0. Fields are
// copied even when their box is clear; the by... flags tell which ones count.
EventSearchInput CSelectEvent::Input() const
{
    EventSearchInput input;
    input.byText = m_textBox->isChecked();
    input.text = m_text->text();
    input.byType = m_typeBox->isChecked();
    input.typeIndex = std::max(m_type->GetCurSel(), 0);
    input.byLead = m_leadBox->isChecked();
    input.leadIndex = std::max(m_lead->GetCurSel(), 0);
    input.byState = m_stateBox->isChecked();
    input.stateIndex = std::max(m_state->GetCurSel(), 0);
    return input;
}

// Keeps the dialog open when the conditions are incomplete or nothing matches, so they can be
// corrected.
bool CSelectEvent::Store()
{
    const EventSearchInput input = Input();
    if (!EventSearch::IsComplete(input)) {
        OwnMessageBoxId(702, 0, MB_ICONINFORMATION, this);
        m_text->setFocus();
        return false;
    }
    const EventSearch search = EventSearch::Build(input, m_shareFilter);
    // One time for the whole loop, so that all rows are judged against the same moment.
    const CDateTime now = CDateTime::GetCurrentTime();
    CDBPack rs;
    rs.Open(search.statement);
    // The statement only delivers candidates; Matches decides on each row. The first hit is
    // enough, as the rows themselves are not kept.
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (search.Matches(rs.GetString("Content"), EventStore::FromRow(rs), now)) {
            // Set only on a match, so a search without result does not replace an earlier one.
            m_search = search;
            return NoStore();
        }
    }
    OwnMessageBoxId(687, 0, MB_ICONINFORMATION, this);
    return false;
}
