/*
 * Lets the user set, for each of four modules, whether it is not shared, shared read-only or
 * writable. Each module has a button group whose button ids are the stored values 0 to 2.
 * OnInitDialog checks the buttons from the members and Store writes the choices back, both through
 * valueOf, before m_store is called.
 */
#include "CUserShare.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

CUserShare::CUserShare(QWidget* parent)
    : COwnDialog(parent),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("236"));
    setWindowTitle(QStringLiteral("共享设置"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);

    static const char* const labels[ModuleCount] = {"通 讯 录：", "事件提醒：", "电子日记：", "备 忘 录："};
    static const char* const choices[3] = {"不共享", "只读", "可写"};
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(20, 16, 20, 14);
    layout->setVerticalSpacing(10);
    for (int m = 0; m < ModuleCount; ++m) {
        layout->addWidget(new QLabel(QString::fromUtf8(labels[m]), this), m, 0);
        // All the radio buttons have the dialog as parent, so without a group per module Qt would
        // treat them as one exclusive set and allow a single choice in the whole table.
        auto* group = new QButtonGroup(this);
        for (int c = 0; c < 3; ++c) {
            auto* radio = new QRadioButton(QString::fromUtf8(choices[c]), this);
            radio->setObjectName(QString::number(RadioIds[size_t(m)][size_t(c)]));
            group->addButton(radio, c);
            layout->addWidget(radio, m, c + 1);
        }
        m_groups[size_t(m)] = group;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, ModuleCount, 0, 1, 4);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &CButtonST::clicked, this, &CUserShare::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CUserShare::reject);
}

// Returns a pointer so that reading and writing share one mapping. Any number without its own case
// lands on m_nNoteBook, so a further module needs a case here.
int* CUserShare::valueOf(int module)
{
    switch (module) {
    case AddressBook: return &m_nAddress;
    case Events: return &m_nEvent;
    case Diary: return &m_nLog;
    default: return &m_nNoteBook;
    }
}

void CUserShare::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    for (int m = 0; m < ModuleCount; ++m) {
        // button returns null for a value outside 0 to 2. A stored 5 checks nothing, checkedId
        // then gives -1 in Store, and the 5 is kept unless the user chooses.
        if (QAbstractButton* radio = m_groups[size_t(m)]->button(*valueOf(m)))
            radio->setChecked(true);
    }
}

bool CUserShare::Store()
{
    // A module left without a choice keeps its value.
    for (int m = 0; m < ModuleCount; ++m) {
        const int checked = m_groups[size_t(m)]->checkedId();
        if (checked >= 0)
            *valueOf(m) = checked;
    }
    if (m_store && !m_store())
        return false;
    return true;
}
