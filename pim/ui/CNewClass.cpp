/*
 * Asks for one name and stays open until the name is acceptable or the user cancels. The
 * constructor builds and wires the widgets, OnInitDialog puts in the initial text, and accept
 * checks the entry and leaves it in m_strName. Set m_nMaxLength before OnInitDialog runs and
 * m_existingNames before OK is pressed, as the code here reads each only at that point.
 */
#include "CNewClass.h"

#include "controls/ButtonST.h"
#include "controls/ButtonSetup.h"
#include "controls/OwnMessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CNewClass::CNewClass(const QString& caption, const QString& prompt, const QString& label, const QString& initial,
                     QWidget* parent)
    : COwnDialog(parent),
      m_strInitial(initial),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this)),
      m_prompt(new QLabel(prompt, this)),
      m_label(new QLabel(label + QStringLiteral("："), this)),
      m_name(new QLineEdit(this))
{
    setObjectName(QStringLiteral("764"));
    setWindowTitle(caption);
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_prompt->setObjectName(QStringLiteral("1166"));
    m_label->setObjectName(QStringLiteral("1213"));
    m_name->setObjectName(QStringLiteral("1157"));
    m_ok->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 16, 20, 14);
    grid->addWidget(m_prompt, 0, 0, 1, 2);
    grid->addWidget(m_label, 1, 0);
    grid->addWidget(m_name, 1, 1);
    grid->setColumnMinimumWidth(1, 180);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(m_ok, &CButtonST::clicked, this, &CNewClass::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CNewClass::reject);
}

void CNewClass::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    // Zero or less leaves the line edit's own limit in force.
    if (m_nMaxLength > 0)
        m_name->setMaxLength(m_nMaxLength);
    if (!m_strInitial.isEmpty()) {
        m_name->setText(m_strInitial);
        m_name->selectAll();
    }
    m_name->setFocus();
}

// The dialog stays open because accept returns after this without reaching the base class.
// Selecting the text lets the next keystroke replace it.
void CNewClass::refuse(int messageId)
{
    OwnMessageBoxId(messageId, 552, MB_ICONERROR, this);
    m_name->setFocus();
    m_name->selectAll();
}

void CNewClass::accept()
{
    // Stored before the checks, so after a refusal it holds the refused text. It is a valid result
    // only once the dialog was accepted.
    m_strName = m_name->text();
    if (m_strName.isEmpty()) {
        refuse(566);
        return;
    }
    // An unchanged name is kept even though the refused names hold it.
    const bool unchanged = !m_strInitial.isEmpty() && m_strName == m_strInitial;
    // With Home as the initial name and both Home and Work taken, Home passes and Work is refused.
    if (!unchanged && m_existingNames.contains(m_strName)) {
        refuse(567);
        return;
    }
    COwnDialog::accept();
}
