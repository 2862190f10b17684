/*
 * The texts and the initial name come in through the constructor, the names to refuse through
 * SetExistingNames, and OnInitDialog moves the texts into the widgets. Store checks the typed name
 * against that set in memory, without a query, and then passes it to the store function. The set
 * is therefore only as fresh as the moment the caller loaded it.
 */
#include "CNewClass.h"

#include "pim/ui/NameDialogParts.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/fields/WholeCharacters.h"

#include <QLabel>
#include <QLineEdit>

CNewClass::CNewClass(const QString& caption, const QString& prompt, const QString& label, const QString& initial,
                     QWidget* parent)
    : COwnDialog(parent),
      m_strCaption(caption),
      m_strPrompt(prompt),
      m_strLabel(label),
      m_strInitial(initial),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this)),
      // The template's texts, until the caller's take their place as the dialog opens.
      m_prompt(new QLabel(QStringLiteral("请输入类别"), this)),
      m_label(new QLabel(QStringLiteral("类别名称："), this)),
      m_name(new QLineEdit(this))
{
    setObjectName(QStringLiteral("764"));
    setWindowTitle(QStringLiteral("类别输入"));
    m_prompt->setObjectName(QStringLiteral("1166"));
    m_label->setObjectName(QStringLiteral("1213"));
    LayOutNameDialog(this, m_prompt, m_label, m_name, m_ok, m_cancel);
}

void CNewClass::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    setWindowTitle(m_strCaption);
    m_prompt->setText(m_strPrompt);
    // The caller's label comes without the colon: 类别 is shown as 类别：.
    m_label->setText(m_strLabel + QStringLiteral("："));
    if (m_nMaxLength > 0)
        LimitWholeCharacters(m_name, m_nMaxLength);
    if (!m_strInitial.isEmpty()) {
        m_name->setText(m_strInitial);
        m_name->selectAll();
    }
    m_name->setFocus();
}

bool CNewClass::Store()
{
    if (!TakeLimitedText(this, m_name, &m_strName))
        return false;
    if (m_strName.isEmpty()) {
        RefuseName(this, m_name, 566);
        return false;
    }
    // An unchanged name is kept even though the refused names hold it.
    const bool unchanged = !m_strInitial.isEmpty() && m_strName == m_strInitial;
    // With 家具 and 书 in the set and 书 as the initial name, 书 passes and 家具 gets message 567. With
    // no initial name both are refused.
    if (!unchanged && m_existingNames.contains(m_strName)) {
        RefuseName(this, m_name, 567);
        return false;
    }
    // m_strName already holds the typed text here even if the store refuses it, so its value
    // counts only after IDOK.
    if (store && !store(m_strName))
        return false; // refused: the name stays for another try
    return true;
}
