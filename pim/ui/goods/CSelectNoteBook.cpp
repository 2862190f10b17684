/*
 * Collects up to four memo conditions, each with a check box that switches it on, and builds a
 * search from them. updateEnabled keeps each field usable only while its box is ticked. Criteria
 * reads boxes and fields into one structure, and Store builds the statement from it, tries it and
 * hands it over in m_search. The trial applies the session's share filter but the published
 * statement does not contain it, so the caller has to add the filter itself.
 */
#include "CSelectNoteBook.h"

#include "pim/CClassTable.h"
#include "pim/MemoStore.h"
#include "pim/ui/SearchTrial.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/WholeCharacters.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>

CSelectNoteBook::CSelectNoteBook(const PimSession& session, QWidget* parent)
    : COwnDialog(parent),
      m_session(session),
      m_byCaption(new QCheckBox(QStringLiteral("标题中包含"), this)),
      m_byClass(new QCheckBox(QStringLiteral("类别"), this)),
      m_byImportance(new QCheckBox(QStringLiteral("重要性"), this)),
      m_byContent(new QCheckBox(QStringLiteral("内容中包含"), this)),
      m_caption(new QLineEdit(this)),
      m_content(new QLineEdit(this)),
      m_class(new CComboEx(this)),
      m_importance(new CComboEx(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("766"));
    setWindowTitle(QStringLiteral("备忘录查找"));
    m_byCaption->setObjectName(QStringLiteral("1216"));
    m_byClass->setObjectName(QStringLiteral("1217"));
    m_byImportance->setObjectName(QStringLiteral("1218"));
    m_byContent->setObjectName(QStringLiteral("1219"));
    m_caption->setObjectName(QStringLiteral("1215"));
    m_content->setObjectName(QStringLiteral("1151"));
    m_class->setObjectName(QStringLiteral("1182"));
    m_importance->setObjectName(QStringLiteral("1214"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);
    LimitWholeCharacters(m_caption, MemoStore::CaptionMax);
    // The title condition is on at the start, matching the focus that OnInitDialog gives to the
    // title field.
    m_byCaption->setChecked(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 18, 20, 14);
    grid->setVerticalSpacing(10);
    grid->addWidget(m_byCaption, 0, 0);
    grid->addWidget(m_caption, 0, 1);
    grid->addWidget(m_byClass, 1, 0);
    grid->addWidget(m_class, 1, 1);
    grid->addWidget(m_byImportance, 2, 0);
    grid->addWidget(m_importance, 2, 1);
    grid->addWidget(m_byContent, 3, 0);
    grid->addWidget(m_content, 3, 1);
    grid->setColumnMinimumWidth(1, 220);
    m_class->setMinimumHeight(22);
    m_importance->setMinimumHeight(22);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 4, 0, 1, 2);

    for (QCheckBox* box : {m_byCaption, m_byClass, m_byImportance, m_byContent})
        connect(box, &QCheckBox::toggled, this, &CSelectNoteBook::updateEnabled);
    connect(m_ok, &CButtonST::clicked, this, &CSelectNoteBook::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CSelectNoteBook::reject);
    // Needed once by hand: the title box was ticked before the signals were connected, and the
    // other boxes have not changed, so no toggled signal has set the fields' initial state.
    updateEnabled();
}

void CSelectNoteBook::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    m_class->ResetContent();
    for (const ClassEntry& e : CClassTable(QString::fromLatin1(MemoStore::ClassTable)).Load())
        m_class->AddItem(e.Class, quint32(e.ClassID));
    // With no categories the box stays without a selection, and Criteria then ignores the category
    // condition even if it is ticked.
    if (m_class->GetCount() > 0)
        m_class->SetCurSel(0);
    m_importance->ResetContent();
    const QStringList names = MemoStore::ImportanceNames();
    // Stores the position as item data, the same numbering CNoteBookInput uses when it saves a
    // memo's importance, so the two must stay in step.
    for (int i = 0; i < names.size(); ++i)
        m_importance->AddItem(names[i], quint32(i));
    m_importance->SetCurSel(0);
    m_caption->setFocus();
}

void CSelectNoteBook::updateEnabled()
{
    m_caption->setEnabled(m_byCaption->isChecked());
    m_class->setEnabled(m_byClass->isChecked());
    m_importance->setEnabled(m_byImportance->isChecked());
    m_content->setEnabled(m_byContent->isChecked());
}

// Texts are copied whether or not their box is ticked; the by... flags decide which values count.
// A reader of the structure must test the flag first.
MemoSearchCriteria CSelectNoteBook::Criteria() const
{
    MemoSearchCriteria c;
    c.byCaption = m_byCaption->isChecked();
    c.caption = m_caption->text();
    quint32 value = 0;
    // The condition needs both a ticked box and a selected entry. When the box is not ticked, the
    // selection is not read and classId becomes 0.
    c.byClass = m_byClass->isChecked() && m_class->GetCurSelData(&value);
    c.classId = int(value);
    m_class->GetCurSelText(c.className);
    // The variable is shared with the category above. If category 7 was read and the importance
    // box is not ticked, important ends up as 7, which is harmless only because byImportance is
    // false.
    c.byImportance = m_byImportance->isChecked() && m_importance->GetCurSelData(&value);
    c.important = int(value);
    c.byContent = m_byContent->isChecked();
    c.content = m_content->text();
    return c;
}

// A search without rows returns false and keeps the dialog open with its conditions unchanged,
// ready to be loosened.
bool CSelectNoteBook::Store()
{
    const MemoSearch search = MemoSearch::Build(Criteria());
    // Tried as the result view will show it: with the share filter.
    if (!SearchFindsRows(MemoStore::WithShareFilter(search.statement, m_session.ShareFilter(PimSession::NoteBook)), this))
        return false;
    // Assigned after the trial has succeeded, so a refused search does not replace an earlier
    // result.
    m_search = search;
    return NoStore();
}
