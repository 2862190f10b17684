/*
 * Offers two exclusive choices and hands the result over in m_nOperate. The value it holds before
 * the dialog opens decides which button OnInitDialog checks, and Store writes the checked one
 * back, so a caller reads it only after DoModal has returned IDOK.
 */
#include "CSelectDiaryOperate.h"

#include "pim/ui/DialogButtonRow.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

CSelectDiaryOperate::CSelectDiaryOperate(QWidget* parent)
    : COwnDialog(parent),
      m_append(new QRadioButton(
          QStringLiteral("将当前日记添加到所选择日记的末尾\n（被选择日记的天气资料保持不变）"), this)),
      m_replace(new QRadioButton(
          QStringLiteral("用当前日记替换所选择日记\n（当前日记的天气以对话框中的设置为准）"), this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("710"));
    setWindowTitle(QStringLiteral("操作类型"));
    m_append->setObjectName(QStringLiteral("1033"));
    m_replace->setObjectName(QStringLiteral("1034"));
    // The ids match the values of m_nOperate, 0 to append and 1 to replace, but Store asks the
    // button itself and does not read them.
    auto* group = new QButtonGroup(this);
    group->addButton(m_append, 0);
    group->addButton(m_replace, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 14);
    layout->addWidget(new QLabel(QStringLiteral("您所选择的日记已经存在，您想进行何种操作？"), this));
    layout->addWidget(m_append);
    layout->addWidget(m_replace);
    layout->addLayout(OkCancelRow(this, m_ok, m_cancel));
}

void CSelectDiaryOperate::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    (m_nOperate == 1 ? m_replace : m_append)->setChecked(true);
}

bool CSelectDiaryOperate::Store()
{
    // OnInitDialog has checked one of the two, so an unchecked replace button means append.
    m_nOperate = m_replace->isChecked() ? 1 : 0;
    return NoStore();
}
