/*
 * One dialog serves both adding and renaming, and the kind picks its texts and the table it
 * searches. The caller fills the public fields after construction, and OnInitDialog carries them
 * into the widgets when the dialog opens. Store takes the typed text, turns away an empty or taken
 * name and hands an accepted one to the caller's store function. The name is looked up in the
 * database at that moment, not in a list loaded earlier.
 */
#include "CClassInput.h"
#include "foundation/text/TextFormat.h"

#include "pim/ui/NameDialogParts.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/WholeCharacters.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/SqlTexts.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// The find-by-name statement of each kind's table.
int findStatement(int kind)
{
    switch (kind) {
    case CClassInput::Persons: return 454;
    case CClassInput::Diaries: return 620;
    case CClassInput::Goods: return 803;
    // 0 means an unknown kind; FindByName answers -1 for it without running a query.
    default: return 0;
    }
}
} // namespace

CClassInput::CClassInput(int kind, bool edit, QWidget* parent)
    : COwnDialog(parent),
      m_bEdit(edit),
      m_nKind(kind),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this)),
      m_label(new QLabel(QStringLiteral("人员类别："), this)),
      m_name(new QLineEdit(this))
{
    setObjectName(QStringLiteral("589"));
    // Stands only until OnInitDialog puts in the texts of m_nKind: kind 1 opens as 日记类别.
    setWindowTitle(QStringLiteral("人员类别"));
    m_label->setObjectName(QStringLiteral("1142"));
    LayOutNameDialog(this, nullptr, m_label, m_name, m_ok, m_cancel);
}

QString CClassInput::KindCaption(int kind)
{
    switch (kind) {
    case Persons: return QStringLiteral("人员类别");
    case Diaries: return QStringLiteral("日记类别");
    case Goods: return QStringLiteral("物品类别");
    default: return QString();
    }
}

int CClassInput::FindByName(int kind, const QString& name)
{
    const int statement = findStatement(kind);
    if (statement == 0)
        return -1;
    CDBPack rs;
    rs.Open(LoadSqlText(statement), {SqlArg::Text(name)});
    return rs.IsEOF() ? -1 : int(rs.GetLong("ClassID"));
}

void CClassInput::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    const QString caption = KindCaption(m_nKind);
    setWindowTitle(caption);
    m_label->setText(caption + QStringLiteral("："));
    if (m_nMaxLength > 0)
        LimitWholeCharacters(m_name, m_nMaxLength);
    m_name->setText(m_strName);
    m_name->selectAll();
    m_name->setFocus();
}

bool CClassInput::Store()
{
    if (!TakeLimitedText(this, m_name, &m_strName))
        return false;
    if (m_strName.isEmpty()) {
        RefuseName(this, m_name, 566);
        return false;
    }
    const int found = FindByName(m_nKind, m_strName);
    // Renaming category 7, a hit on key 7 is its own name and passes, while a hit on key 9 is
    // refused. When adding, any hit is refused.
    if (found >= 0 && !(m_bEdit && found == m_nClassID)) {
        RefuseName(this, m_name, 567);
        return false;
    }
    // Tested first because calling an empty std::function throws.
    if (store && !store(m_strName))
        return false; // refused: the name stays for another try
    return true;
}
