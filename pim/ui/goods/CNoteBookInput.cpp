/*
 * Modal form that writes a memo, new or existing, and settles its reminder while saving.
 * OnInitDialog reads an existing memo through the session's share filter into m_record, and
 * MaySave judges from that copy whether the user may write it. SaveMemo starts from the same copy,
 * overlays the fields, may open CNoteBookPromptDate for the lead time, and stores the result.
 * Store and OnSaveAndNew share that path, while goneNow tells a deleted memo from other failures.
 * Categories can be added without leaving the form.
 */
#include "CNoteBookInput.h"

#include "pim/MemoReminder.h"
#include "pim/MemoStore.h"
#include "pim/ui/CNoteBookPromptDate.h"
#include "pim/ui/ClassTableDialogs.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/editor/CImageEdit.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/WholeCharacters.h"
#include "foundation/text/StringTable.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int DialogWidth = 540;
constexpr int FieldsHeight = 380;
// 380 + 50 gives a height of 430; the button strip starts at y = 388, below the fields.
constexpr int DialogHeight = FieldsHeight + 50;

// One place names the table, so the list filled in OnInitDialog and the categories added by
// OnAddCategory belong together.
CClassTable memoClasses()
{
    return CClassTable(QString::fromLatin1(MemoStore::ClassTable), CClassTable::DefaultMaxLength);
}
} // namespace

CNoteBookInput::CNoteBookInput(const PimSession& session, QWidget* parent)
    : COwnDialog(parent),
      m_session(session),
      m_caption(new QLineEdit(this)),
      m_category(new CComboEx(this, CComboEx::FootButton::Add)),
      m_importance(new CComboEx(this)),
      m_date(new CDateEditEx(this)),
      m_text(new CImageEdit(this)),
      m_buttons(this)
{
    setObjectName(QStringLiteral("765"));
    setWindowTitle(QStringLiteral("备忘录"));
    m_caption->setObjectName(QStringLiteral("1215"));
    LimitWholeCharacters(m_caption, MemoStore::CaptionMax);
    m_category->setObjectName(QStringLiteral("1182"));
    m_importance->setObjectName(QStringLiteral("1214"));
    m_date->setObjectName(QStringLiteral("1171"));
    m_text->setObjectName(QStringLiteral("1211"));

    auto* fields = new QWidget(this);
    fields->setGeometry(0, 0, DialogWidth, FieldsHeight);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(16, 14, 16, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    auto label = [fields](const char* text) { return new QLabel(QString::fromUtf8(text), fields); };
    grid->addWidget(label("标  题："), 0, 0);
    grid->addWidget(m_caption, 0, 1, 1, 3);
    grid->addWidget(label("类  别："), 1, 0);
    grid->addWidget(m_category, 1, 1);
    grid->addWidget(label("日  期："), 1, 2);
    grid->addWidget(m_date, 1, 3);
    grid->addWidget(label("重要性："), 2, 0);
    grid->addWidget(m_importance, 2, 1);
    grid->addWidget(label("备忘录："), 3, 0, Qt::AlignTop);
    grid->addWidget(m_text, 3, 1, 1, 3);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    for (QWidget* w : {static_cast<QWidget*>(m_category), static_cast<QWidget*>(m_importance),
                       static_cast<QWidget*>(m_date)})
        w->setMinimumHeight(22);

    m_buttons.Place(DialogWidth, FieldsHeight + 8);
    setFixedSize(DialogWidth, DialogHeight);

    connect(m_buttons.saveAndNew, &CButtonST::clicked, this, &CNoteBookInput::OnSaveAndNew);
    connect(m_buttons.ok, &CButtonST::clicked, this, &CNoteBookInput::accept);
    connect(m_buttons.cancel, &CButtonST::clicked, this, &CNoteBookInput::reject);
    connect(m_category, &CComboEx::addRequested, this, &CNoteBookInput::OnAddCategory);
}

void CNoteBookInput::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    m_text->SetBorderStyle(6);
    m_text->SetTextFont(QStringLiteral("宋体"), 14, RGB(0, 0, 0), 0, false, false, false);
    m_date->SetDate(CDateTime::GetCurrentTime().DatePart());

    m_category->ResetContent();
    for (const ClassEntry& e : memoClasses().Load())
        m_category->AddItem(e.Class, quint32(e.ClassID));
    // A memo to change shows its own category, or none when that was deleted.
    if (m_category->GetCount() > 0 && m_nNoteBookNo <= 0)
        m_category->SetCurSel(0);
    m_importance->ResetContent();
    const QStringList names = MemoStore::ImportanceNames();
    // The item data is the position in the list, and that number is what the memo stores: choosing
    // the third name saves 2. Reordering the names would change the meaning of stored memos.
    for (int i = 0; i < names.size(); ++i)
        m_importance->AddItem(names[i], quint32(i));
    // A default for new memos; fill replaces it for an existing one, so it has to come first.
    m_importance->SetCurSel(0);

    if (m_nNoteBookNo > 0) {
        // With the share filter a memo that exists may still not be readable here. Then m_record
        // keeps its initial state, the fields show their defaults and MaySave refuses to save.
        if (MemoStore::Load(m_nNoteBookNo, m_session.ShareFilter(PimSession::NoteBook), &m_record))
            fill(m_record);
        // Evaluated after the load because MaySave looks at the number and the author in m_record.
        m_buttons.ok->setEnabled(MaySave());
        m_buttons.SetEditMode(QStringLiteral("确定(&O)"));
    }
    BuildNavigationList();
    m_caption->setFocus();
}

int CNoteBookInput::DoModal()
{
    if (m_nNoteBookNo > 0 && goneNow())
        return IDCANCEL;
    return COwnDialog::DoModal();
}

// Reads with an empty filter instead of the session's share filter used in OnInitDialog, as the
// question here is whether the memo exists, not whether this user may see it. Returns false
// without a message when it does.
bool CNoteBookInput::goneNow()
{
    MemoRecord stored;
    if (MemoStore::Load(m_nNoteBookNo, QString(), &stored))
        return false;
    m_recordGone = true;
    OwnMessageBoxId(38013, 552, MB_ICONINFORMATION, isVisible() ? this : parentWidget());
    return true;
}

void CNoteBookInput::fill(const MemoRecord& r)
{
    m_caption->setText(r.caption);
    m_category->SelectByData(quint32(r.classId));
    m_importance->SelectByData(quint32(r.important));
    m_text->SetText(r.content);
    // A memo without a valid date keeps the current day that OnInitDialog has put into the field.
    if (r.date.IsValid())
        m_date->SetDate(r.date);
}

bool CNoteBookInput::MaySave() const
{
    // A memo that could not be read (deleted meanwhile, no longer shared) is not written blind.
    return m_nNoteBookNo <= 0 || (m_record.noteBookNo > 0 && m_session.CanModify(m_record.personNo, PimSession::NoteBook));
}

bool CNoteBookInput::SaveMemo()
{
    // Starting from the memo as read carries over what the form does not show, such as its author.
    // For a new memo m_record is still in its initial state.
    MemoRecord record = m_record;
    record.noteBookNo = m_nNoteBookNo;
    record.caption = m_caption->text();
    record.content = m_text->GetText();
    // Checked before the reminder question, so a memo that is going to be refused does not open
    // the prompt first. At this point just the number, title and text come from the form; the
    // other members are still those of m_record. Message 215 puts the focus on the title, every
    // other one on the text.
    if (const int refusal = MemoStore::Refusal(record)) {
        OwnMessageBoxId(refusal, 552, MB_ICONINFORMATION, this);
        (refusal == 215 ? static_cast<QWidget*>(m_caption) : m_text)->setFocus();
        return false;
    }
    quint32 value = 0;
    if (m_category->GetCurSelData(&value))
        record.classId = int(value); // else the memo keeps the category it has
    // Unlike the category, a missing importance is not kept from the old memo but becomes 0, the
    // first name in the list.
    record.important = m_importance->GetCurSelData(&value) ? int(value) : 0;
    if (!TakeDate(m_date, &record.date))
        return false;
    record.date = record.date.DatePart();
    // A memo dated today or earlier keeps no reminder; a later one asks for its lead time.
    const CDateTime now = CDateTime::GetCurrentTime();
    // Stays 0 when no question is asked and also when the prompt is answered with "否"; declining
    // the reminder does not stop the save.
    int leadDays = 0;
    if (MemoReminder::AsksForReminder(record.date, now)) {
        CNoteBookPromptDate prompt(this);
        prompt.m_date = record.date;
        if (prompt.DoModal() == IDOK)
            leadDays = prompt.m_nDays;
    }
    // Uses the same moment as the check above, so both agree on what today is even if the prompt
    // stays open past midnight.
    record.remindDate = MemoReminder::RemindDate(record.date, now, leadDays);
    // Only a new memo is given the current user as author. A shared memo changed by someone else
    // keeps its own.
    if (record.noteBookNo <= 0)
        record.personNo = m_session.currentUser;
    if (!MemoStore::Save(&record)) {
        // For an existing memo, goneNow finds out whether it was deleted meanwhile and sets
        // m_recordGone, which Store then acts on.
        if (record.noteBookNo > 0)
            goneNow();
        return false; // the data layer has said why; the input stays
    }
    m_nNoteBookNo = record.noteBookNo;
    m_remindDate = record.remindDate;
    return true;
}

// Asks MaySave again rather than relying on the disabled OK button. A deleted memo cancels the
// dialog; any other failure leaves it open.
bool CNoteBookInput::Store()
{
    if (MaySave() && SaveMemo())
        return true;
    if (m_recordGone)
        reject();
    return false;
}

void CNoteBookInput::OnSaveAndNew()
{
    if (m_nNoteBookNo > 0 || !SaveMemo())
        return;
    // Emitted while the number is still that of the saved memo; the reset to 0 afterwards makes
    // the next save create a new one. The fields are not cleared.
    emit memoSaved(m_nNoteBookNo);
    m_nNoteBookNo = 0;
    m_caption->setFocus();
    OwnMessageBoxId(134, 0, MB_ICONINFORMATION, this);
}

void CNoteBookInput::OnAddCategory()
{
    const ClassEntry entry = AddClassWithDialog(memoClasses(), QStringLiteral("备忘录类别"),
                                                QStringLiteral("请输入新的备忘录类别。"), QStringLiteral("类    别"), this);
    // A negative ClassID means that no category was added, so the list and the selection stay as
    // they are.
    if (entry.ClassID < 0)
        return;
    // The index returned for the new entry is selected at once, so the memo being written takes
    // the category just created.
    m_category->SetCurSel(m_category->AddItem(entry.Class, quint32(entry.ClassID)));
    emit categoriesChanged();
}
