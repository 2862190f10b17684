/*
 * Asks for the name of an item and hands the result back through public members. OnInitDialog
 * copies the caller's location and name into the controls; Store checks the name, settles what
 * happens to the parent's voucher lines when adding, and then runs the caller's m_store. The
 * outputs are set before that call, so m_store can read them.
 */
#include "CItemInputEasy.h"

#include "bookkeeping/ItemChartStore.h"
#include "bookkeeping/ItemEntry.h"
#include "bookkeeping/ItemNameRule.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/WholeCharacters.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CItemInputEasy::CItemInputEasy(bool edit, QWidget* parent)
    : COwnDialog(parent),
      m_bEdit(edit),
      m_name(new QLineEdit(this)),
      m_location(new QLabel(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("528"));
    setWindowTitle(QStringLiteral("科目录入"));
    m_name->setObjectName(QStringLiteral("1019"));
    LimitWholeCharacters(m_name, ItemNameRule::MaxLength);
    m_location->setObjectName(QStringLiteral("1150"));
    m_location->setWordWrap(true);
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 18, 20, 14);
    grid->addWidget(m_location, 0, 0, 1, 2);
    auto* label = new QLabel(QStringLiteral("科目名称："), this);
    label->setBuddy(m_name);
    grid->addWidget(label, 1, 0);
    grid->addWidget(m_name, 1, 1);
    grid->setColumnMinimumWidth(1, 220);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    connect(m_ok, &CButtonST::clicked, this, &CItemInputEasy::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CItemInputEasy::reject);
}

void CItemInputEasy::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    m_location->setText(QStringLiteral("科目位置：“") + m_strLocation + QStringLiteral("”"));
    m_name->setText(m_strName);
    m_name->selectAll();
    m_name->setFocus();
}

bool CItemInputEasy::Store()
{
    const QString name = m_name->text();
    if (!ItemNameRule::IsValid(name)) {
        OwnMessageBoxId(585, 0, MB_ICONINFORMATION, this);
        m_name->setFocus();
        m_name->selectAll();
        return false;
    }
    m_strName = name;
    // Only adding raises the question. A code no longer than TopLength has no parent, so the
    // length is tested before ParentOf is used.
    if (!m_bEdit && m_strItemNo.size() > ItemCode::TopLength
        && ItemChartStore::HasVoucherLines(ItemCode::ParentOf(m_strItemNo))) {
        // Answering no gives up this attempt, not just the move: the dialog stays open with the
        // name selected, and m_store is not run.
        if (OwnMessageBoxId(549, 0, MB_YESNO | MB_ICONQUESTION, this) != IDYES) {
            m_name->setFocus();
            m_name->selectAll();
            return false;
        }
        m_bMoveParentData = true;
    }
    // An empty m_store is skipped, since calling one would throw; OK then rests on the checks
    // above.
    if (m_store && !m_store())
        return false;
    return true;
}
