/*
 * Builds a small form with a list of sort keys and two direction buttons, and carries the choice
 * in and out through the public members key and ascending. The caller sets these and calls
 * SetSortItems before the dialog starts; OnInitDialog turns them into widget state and Store reads
 * the widgets back.
 */
#include "CSort.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

CSort::CSort(QWidget* parent)
    : COwnDialog(parent),
      m_keyList(new CComboEx(this)),
      m_ascending(new QRadioButton(QStringLiteral("升序"))),
      m_descending(new QRadioButton(QStringLiteral("降序"))),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("610"));
    m_keyList->setObjectName(QStringLiteral("1005"));
    m_ascending->setObjectName(QStringLiteral("1033"));
    m_descending->setObjectName(QStringLiteral("1034"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("类    型："), this), 0, 0);
    grid->addWidget(m_keyList, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("排序方式："), this), 1, 0);
    auto* frame = new QGroupBox(this);
    auto* radios = new QHBoxLayout(frame);
    // The radio buttons were made without a parent. The frame's layout gives them to the frame,
    // and sharing that parent makes them exclude each other.
    radios->addWidget(m_ascending);
    radios->addWidget(m_descending);
    grid->addWidget(frame, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    connect(m_ok, &CButtonST::clicked, this, &CSort::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CSort::reject);
}

void CSort::SetSortItems(const QStringList& keys, const QList<unsigned>& ids)
{
    // Only kept here, keys[i] paired with ids[i]. The combo box is filled in OnInitDialog, so a
    // later call does not reach the list.
    m_keys = keys;
    m_ids = ids;
}


void CSort::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    // A text without an id of its own is left out rather than given another's.
    for (int i = 0; i < m_keys.size() && i < m_ids.size(); ++i)
        m_keyList->AddItem(m_keys[i], m_ids[i]);
    // The items have to be in the list before the current key can be selected.
    m_keyList->SelectByData(key);
    (ascending ? m_ascending : m_descending)->setChecked(true);
    m_keyList->setFocus();
}

bool CSort::Store()
{
    quint32 chosen = 0;
    // When the list reports no current data, key keeps the value it came in with.
    if (m_keyList->GetCurSelData(&chosen))
        key = chosen;
    ascending = m_ascending->isChecked();
    return NoStore();
}
