/*
 * Runs the dialog that adds or changes one person, built from a list of field definitions. The
 * constructor gives each shown field a row in the editor and fixes the layout from the resulting
 * height; OnInitDialog then fills the category combo and, in edit mode, loads the record. Saving
 * goes from Store or OnSaveAndNew through SaveRecord to collect, which stops at the first refused
 * value with a message. m_recordGone remembers that the person has disappeared, which makes Store
 * close the dialog instead of leaving it open.
 */
#include "CAddressInput.h"

#include "pim/AddressEditorLayout.h"
#include "pim/AddressRecordStore.h"
#include "pim/PersonCategories.h"
#include "pim/ui/CAddressColWnd.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/fields/CComboEx.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/text/StringTable.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
const QString NameColumn = QString::fromLatin1(AddressColumns::Name);
}

// m_fields is the dialog's own copy. The pointers FindField hands to AddRow point into it, so the
// list must not be changed once the rows exist.
CAddressInput::CAddressInput(const AddressFieldList& fields, bool edit, const PimSession& session, QWidget* parent)
    : COwnDialog(parent),
      m_fields(fields),
      m_edit(edit),
      m_session(session),
      m_editor(new CAddressColWnd(this)),
      m_saveAndNew(new CButtonST(QStringLiteral("保存新增(&A)"), this)),
      m_ok(new CButtonST(QStringLiteral("保存退出(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("190"));
    setWindowTitle(QStringLiteral("通讯录"));
    m_saveAndNew->setObjectName(QString::number(SaveAndNewId));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    // No button is default or auto-default, otherwise Enter in a field could press one. Enter
    // belongs to the editor, which moves the focus with it (see eventFilter).
    m_ok->setDefault(false);
    m_ok->setAutoDefault(false);
    m_saveAndNew->setAutoDefault(false);
    m_cancel->setAutoDefault(false);

    // A date row also gets the field named by its AttachColName, or null when that name is empty
    // or not in the list.
    for (const AddressField& f : m_fields) {
        if (f.IsShown())
            m_editor->AddRow(f, f.ColType == AddressField::DateType ? FindField(f.AttachColName) : nullptr);
    }
    layoutWindows();

    connect(m_saveAndNew, &CButtonST::clicked, this, &CAddressInput::OnSaveAndNew);
    connect(m_ok, &CButtonST::clicked, this, &CAddressInput::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CAddressInput::reject);
    connect(m_editor, &CAddressColWnd::lunarRangeRefused, this,
            [this] { OwnMessageBoxId(38002, 552, MB_ICONINFORMATION, this); });
}

// The comparison is exact and case-sensitive. An empty name gives null even if some field has an
// empty column name, so an unset AttachColName matches nothing.
const AddressField* CAddressInput::FindField(const QString& colName) const
{
    for (const AddressField& f : m_fields) {
        if (!colName.isEmpty() && f.ColName == colName)
            return &f;
    }
    return nullptr;
}

// Needs the rows to be in the editor already, because both the editor's height and the dialog's
// size come from the content height.
void CAddressInput::layoutWindows()
{
    const int height = AddressEditorLayout::EditorHeight(m_editor->GetContentHeight());
    m_editor->setGeometry(10, 10, AddressEditorLayout::DialogWidth - 20, height);
    // The editor starts 10 from the top and the buttons follow 5 below it: an editor 300 high puts
    // them at 315.
    const int top = height + 10 + 5;
    if (m_edit) {
        m_ok->setText(QStringLiteral("确定(&O)"));
        m_ok->setGeometry(155, top, 85, 30);
        m_cancel->setGeometry(310, top, 85, 30);
        m_saveAndNew->hide();
    } else {
        m_saveAndNew->setGeometry(80, top, 105, 30);
        m_ok->setGeometry(222, top, 105, 30);
        m_cancel->setGeometry(365, top, 105, 30);
    }
    setFixedSize(AddressEditorLayout::DialogClientSize(m_editor->GetContentHeight()));
}

void CAddressInput::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_saveAndNew, 699, 0);
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    m_editor->SetBkColor(ThemeBackColor());
    m_editor->CreateEditor();
    BuildNavigationList();
    // The combo must have its items before LoadRecord runs, since the person's category is
    // selected by looking for its text among them.
    FillCategoryCombo();
    if (m_edit)
        LoadRecord();
    m_editor->FocusField(NameColumn);
}

void CAddressInput::FillCategoryCombo()
{
    CComboEx* combo = m_editor->GetCategoryCombo();
    if (!combo)
        return;
    // Emptied first so that a second call does not list the categories twice.
    combo->ResetContent();
    for (const ClassEntry& e : PersonCategories::Table().Load())
        combo->AddItem(e.Class, quint32(e.ClassID));
    // A new person starts with the first category selected; LoadRecord moves the selection for an
    // existing one.
    if (combo->GetCount() > 0)
        combo->SetCurSel(0);
}

int CAddressInput::DoModal()
{
    // This read only tests that the person is still there and visible to the user; the values are
    // dropped, and LoadRecord reads them again once the controls are ready.
    AddressRecord record;
    if (m_edit
        && !AddressRecordStore::Load(m_fields, m_nAddressNo, m_session.ShareFilter(PimSession::AddressBook), &record)) {
        // An empty form whose OK would blank the row is never shown.
        refuseGoneRecord();
        return IDCANCEL;
    }
    return COwnDialog::DoModal();
}

void CAddressInput::refuseGoneRecord()
{
    // Store looks at this flag after SaveRecord has failed, and the owner can ask for it through
    // RecordGone. When DoModal refuses, the dialog is not visible yet, so the message belongs to
    // the parent window.
    m_recordGone = true;
    OwnMessageBoxId(38010, 552, MB_ICONINFORMATION, isVisible() ? this : parentWidget());
}

bool CAddressInput::LoadRecord()
{
    AddressRecord record;
    if (!AddressRecordStore::Load(m_fields, m_nAddressNo, m_session.ShareFilter(PimSession::AddressBook), &record))
        return false;
    // Another user's record that its owner does not let others change can only be read.
    m_ok->setEnabled(m_session.CanModify(record.owner, PimSession::AddressBook));
    for (const AddressField& f : m_fields) {
        if (!f.IsShown())
            continue;
        // A column missing from the record gives an invalid QVariant, which converts to an empty
        // text, 0 or a null date, so the field is simply shown blank or zero.
        const QVariant value = record.values.value(f.ColName);
        // The record holds the category as its name, not its ClassID, so the entry is found by
        // comparing texts and the first match wins. Without a combo the loop does not run.
        if (f.IsCategory()) {
            CComboEx* combo = m_editor->GetCategoryCombo();
            for (int i = 0; combo && i < combo->GetCount(); ++i) {
                QString text;
                if (combo->GetLBText(i, text) && text == value.toString()) {
                    combo->SetCurSel(i);
                    break;
                }
            }
            continue;
        }
        switch (f.ColType) {
        case AddressField::TextType:
        case AddressField::MemoType:
            m_editor->SetTextValue(f.ColName, value.toString());
            break;
        case AddressField::IntType:
            m_editor->SetIntValue(f.ColName, value.toLongLong());
            break;
        case AddressField::DecimalType:
            m_editor->SetDoubleValue(f.ColName, value.toDouble());
            break;
        case AddressField::DateType:
            m_editor->SetDateValue(f.ColName, value.toDate(), record.IsSolar(f.ColName));
            break;
        default:
            break;
        }
    }
    return true;
}

// On false the record may be half filled, because fields are taken in list order until one is
// refused; SaveRecord drops it then.
bool CAddressInput::collect(AddressRecord* record)
{
    const AddressField* name = FindField(NameColumn);
    // The name is required only if the field list has that column, and it is checked before any
    // other value is read.
    if (name && m_editor->GetTextValue(NameColumn).isEmpty()) {
        OwnMessageBox(QStringLiteral("%1必须要输入，请输入！").arg(name->DisplayName), QString(), MB_ICONINFORMATION,
                      this);
        m_editor->FocusField(NameColumn);
        return false;
    }
    for (const AddressField& f : m_fields) {
        if (!f.IsShown())
            continue;
        if (f.IsCategory()) {
            record->values.insert(f.ColName, m_editor->GetTextValue(f.ColName));
            continue;
        }
        switch (f.ColType) {
        case AddressField::TextType:
        case AddressField::MemoType:
            record->values.insert(f.ColName, m_editor->GetTextValue(f.ColName));
            break;
        case AddressField::IntType: {
            qint64 value = 0;
            if (!m_editor->GetIntValue(f.ColName, &value)) {
                OwnMessageBoxId(701, 0, MB_ICONINFORMATION, this);
                m_editor->FocusField(NameColumn);
                return false;
            }
            record->values.insert(f.ColName, value);
            break;
        }
        case AddressField::DecimalType:
            record->values.insert(f.ColName, m_editor->GetDoubleValue(f.ColName));
            break;
        // A date is kept as two entries under the same column: the date itself and whether it was
        // entered as solar. LoadRecord gives both back to the editor, so they must be stored
        // together.
        case AddressField::DateType: {
            QDate date;
            bool solar = true;
            if (!m_editor->GetDateValue(f.ColName, &date, &solar)) {
                // Refused rather than kept as "no date".
                OwnMessageBox(LoadStringText(38001).replace(QLatin1String("%s"), f.DisplayName), LoadStringText(552), MB_ICONINFORMATION, this);
                m_editor->FocusField(f.ColName);
                return false;
            }
            record->values.insert(f.ColName, date);
            record->solar.insert(f.ColName, solar);
            break;
        }
        default:
            break;
        }
    }
    return true;
}

bool CAddressInput::SaveRecord()
{
    AddressRecord record;
    // Add mode passes 0 every time, although m_nAddressNo holds the last person saved. After a
    // first person is stored as 12, the next save must add another one and not overwrite 12.
    record.addressNo = m_edit ? m_nAddressNo : 0;
    if (!collect(&record))
        return false;
    if (!AddressRecordStore::Save(m_fields, record, m_session.currentUser)) {
        // Deleted by another member while the dialog was open: no success is told.
        if (m_edit && !AddressRecordStore::Load(m_fields, m_nAddressNo, QString(), &record))
            refuseGoneRecord();
        return false;
    }
    // Brings the number of a newly added person back to the caller and to the recordSaved signal.
    m_nAddressNo = record.addressNo;
    return true;
}

bool CAddressInput::Store()
{
    // LoadRecord disables the OK button for a record the user may not change, so this test also
    // stops a save that does not come from a click on it.
    if (!m_ok->isEnabled())
        return false;
    if (!SaveRecord()) {
        // With the person gone there is nothing left to correct, so the dialog closes as
        // cancelled. After other failures it stays open with the input kept.
        if (m_recordGone)
            reject();
        return false;
    }
    m_editor->hide();
    return true;
}

void CAddressInput::reject()
{
    m_editor->hide();
    COwnDialog::reject();
}

void CAddressInput::OnSaveAndNew()
{
    if (m_edit || !SaveRecord())
        return;
    // SaveRecord has just put the new number into m_nAddressNo. The owner is told before the
    // fields are cleared and the message comes up.
    emit recordSaved(m_nAddressNo);
    m_editor->ClearValues();
    OwnMessageBoxId(134, 0, MB_ICONINFORMATION, this);
}

// A key press the focused control ignores is passed on to its parents, and a filter on those would
// see it again. Comparing with the focus widget lets the editor act on it once. Returning true
// swallows the key.
bool CAddressInput::eventFilter(QObject* watched, QEvent* event)
{
    // The editor moves the focus on Enter and Tab before the dialog's own handling.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()
        && m_editor->HandleNavigationKey(static_cast<QKeyEvent*>(event)))
        return true;
    return COwnDialog::eventFilter(watched, event);
}
