/*
 * Gathers up to four search conditions and turns them into a statement through DiarySearch.
 * OnInitDialog fills the fields, and each check box then switches its own field on or off through
 * enableFields. Store collects the conditions, refuses an empty text or a search without a match,
 * and only then sets m_strSQL, m_strText and m_strDesc for the caller.
 */
#include "CSelectLog.h"

#include "pim/ui/DialogButtonRow.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/CComboEx.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>

CSelectLog::CSelectLog(const QList<ClassEntry>& categories, int personNo, const QString& ownName,
                       const QString& visibility, QWidget* parent)
    : COwnDialog(parent),
      m_categories(categories),
      m_personNo(personNo),
      m_ownName(ownName),
      m_visibility(visibility),
      m_byText(new QCheckBox(QStringLiteral("日记中包含"), this)),
      m_byDate(new QCheckBox(QStringLiteral("日期等于"), this)),
      m_byCategory(new QCheckBox(QStringLiteral("类别为"), this)),
      m_byAuthor(new QCheckBox(QStringLiteral("作者是"), this)),
      m_text(new QLineEdit(this)),
      m_dateField(new CDateEditEx(this)),
      m_category(new CComboEx(this)),
      m_author(new CComboEx(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("538"));
    setWindowTitle(QStringLiteral("电子日记查找"));
    m_byText->setObjectName(QStringLiteral("1068"));
    m_byDate->setObjectName(QStringLiteral("1069"));
    m_byCategory->setObjectName(QStringLiteral("1070"));
    m_byAuthor->setObjectName(QStringLiteral("1072"));
    m_text->setObjectName(QStringLiteral("1003"));
    m_dateField->setObjectName(QStringLiteral("1171"));
    m_category->setObjectName(QStringLiteral("1005"));
    m_author->setObjectName(QStringLiteral("1006"));
    m_byText->setChecked(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 16, 20, 14);
    grid->addWidget(m_byText, 0, 0);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(m_byDate, 1, 0);
    grid->addWidget(m_dateField, 1, 1);
    grid->addWidget(m_byCategory, 2, 0);
    grid->addWidget(m_category, 2, 1);
    grid->addWidget(m_byAuthor, 3, 0);
    grid->addWidget(m_author, 3, 1);
    grid->setColumnMinimumWidth(1, 200);
    grid->addLayout(OkCancelRow(this, m_ok, m_cancel), 4, 0, 1, 2);
    // A click emits clicked but setChecked does not, so code that ticks a box through check()
    // leaves its field's enabled state as it was.
    for (QCheckBox* box : {m_byText, m_byDate, m_byCategory, m_byAuthor})
        connect(box, &QCheckBox::clicked, this, [this] { enableFields(true); });
}

// Takes the numbers used as object names above; they skip 1071, which gives null like every other
// number.
QCheckBox* CSelectLog::check(int id) const
{
    switch (id) {
    case 1068: return m_byText;
    case 1069: return m_byDate;
    case 1070: return m_byCategory;
    case 1072: return m_byAuthor;
    default: return nullptr;
    }
}

void CSelectLog::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    m_dateField->SetDate(CDateTime::GetCurrentTime().DatePart());
    for (const ClassEntry& e : m_categories)
        m_category->AddItem(e.Class, quint32(e.ClassID));
    if (m_category->GetCount() > 0)
        m_category->SetCurSel(0);
    // The own name first, then every user who shares the diary.
    m_author->AddItem(m_ownName, quint32(m_personNo));
    CDBPack rs;
    // The added text starts with AND, so statement 310 must end where a further condition can
    // follow.
    SqlStatement others(LoadSqlText(310), {SqlArg::Int(m_personNo)});
    others.append(QStringLiteral(" AND Log_Share > 0"));
    rs.Open(others);
    for (; !rs.IsEOF(); rs.MoveNext())
        m_author->AddItem(rs.GetString("Person_Name"), quint32(rs.GetLong("Person_No")));
    m_author->SetCurSel(0);
    // With only the text box ticked by the constructor, this disables the other three fields;
    // false keeps the focus out of it.
    enableFields(false);
    m_text->setFocus();
}

void CSelectLog::enableFields(bool focus)
{
    const struct
    {
        QCheckBox* box;
        QWidget* field;
    } pairs[] = {{m_byText, m_text}, {m_byDate, m_dateField}, {m_byCategory, m_category}, {m_byAuthor, m_author}};
    for (const auto& p : pairs) {
        const bool enable = p.box->isChecked();
        // Read before setEnabled, since only a field that has just been switched on may take the
        // focus. Ticking the date box while the text box is ticked moves the focus to the date:
        // the text field was enabled already and its box is not the sender.
        const bool wasEnabled = p.field->isEnabled();
        p.field->setEnabled(enable);
        if (focus && enable && !wasEnabled && p.box == sender())
            p.field->setFocus();
    }
}

bool CSelectLog::Store()
{
    DiarySearchConditions conditions;
    conditions.byText = m_byText->isChecked();
    conditions.text = m_text->text();
    if (conditions.byText && conditions.text.isEmpty()) {
        OwnMessageBoxId(689, 552, MB_ICONINFORMATION, this);
        m_text->setFocus();
        return false;
    }
    // TakeDate is not called while the box is unticked, so the contents of an unused date field
    // cannot hold up OK.
    conditions.byDate = m_byDate->isChecked();
    if (conditions.byDate && !TakeDate(m_dateField, &conditions.date))
        return false;
    // Category and author are read even when their boxes are unticked; byCategory and byAuthor
    // tell whether they count.
    conditions.byCategory = m_byCategory->isChecked();
    m_category->GetCurSelText(conditions.categoryName);
    conditions.byAuthor = m_byAuthor->isChecked();
    quint32 author = 0;
    m_author->GetCurSelData(&author);
    conditions.authorNo = int(author);
    m_author->GetCurSelText(conditions.authorName);

    const SqlStatement statement = DiarySearch::Build(conditions, m_visibility, m_categories);
    // Text typed earlier stays in the field after its box is unticked, so it is dropped here and
    // does not narrow the search.
    const QString text = conditions.byText ? conditions.text : QString();
    // The search is tried while the dialog is still open, so the user can change the conditions
    // when no page meets them.
    if (!DiarySearch::HasMatch(statement, text)) {
        OwnMessageBoxId(687, 0, MB_ICONINFORMATION, this);
        return false;
    }
    // Set after the last refusal above: a failed attempt leaves the three results as they were.
    m_strSQL = statement;
    m_strText = text;
    m_strDesc = DiarySearch::Describe(conditions);
    return NoStore();
}
