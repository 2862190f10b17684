/*
 * Asks for part of an item's name and turns it into a search the caller can run. Store does the
 * work: it refuses an empty text, builds the search, tries it, and publishes it in m_search only
 * if it finds rows. The caller should read m_search after IDOK only.
 */
#include "CSelectGoods.h"

#include "pim/GoodsStore.h"
#include "pim/ui/SearchTrial.h"

#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/WholeCharacters.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CSelectGoods::CSelectGoods(QWidget* parent)
    : COwnDialog(parent),
      m_name(new QLineEdit(this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this))
{
    setObjectName(QStringLiteral("759"));
    setWindowTitle(QStringLiteral("家庭物品查找"));
    m_name->setObjectName(QStringLiteral("1019"));
    LimitWholeCharacters(m_name, GoodsStore::NameMax);
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 18, 20, 14);
    grid->setVerticalSpacing(14);
    grid->addWidget(new QLabel(QStringLiteral("物品名称包含"), this), 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->setColumnMinimumWidth(1, 200);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 0, 1, 2);

    connect(m_ok, &CButtonST::clicked, this, &CSelectGoods::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CSelectGoods::reject);
}

void CSelectGoods::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    m_name->setFocus();
}

// Both refusals return false with the text selected and focused, so the user can type over it
// straight away.
bool CSelectGoods::Store()
{
    const QString text = m_name->text();
    // Only a text of length zero is caught here; it is refused before a search is built from it.
    if (text.isEmpty()) {
        OwnMessageBoxId(189, 552, MB_ICONINFORMATION, this);
        m_name->setFocus();
        m_name->selectAll();
        return false;
    }
    const GoodsSearch search = GoodsSearch::ByName(text);
    // The trial receives this dialog as its window and runs before m_search is touched, so a
    // search without result leaves the previous value of m_search in place.
    if (!SearchFindsRows(search.statement, this)) {
        m_name->setFocus();
        m_name->selectAll();
        return false;
    }
    m_search = search;
    return NoStore();
}
