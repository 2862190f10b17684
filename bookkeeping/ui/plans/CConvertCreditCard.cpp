/*
 * Sorts the borrowing items into two lists and turns those on the right into credit-card items.
 * OnInitDialog makes a first division by name, the user corrects it through OnCommand, and Store
 * writes the right-hand list in one transaction. The lists themselves hold the working state: each
 * entry shows the item's name and carries its code, and the codes are what ordering and storing
 * rely on. Nothing reaches the database before Store.
 */
#include "CConvertCreditCard.h"

#include "bookkeeping/CreditCardRecord.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemTypes.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqlTexts.h"
#include "foundation/db/SqlTransaction.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
const QString kCardMarker = QStringLiteral("信用卡");
// The code is kept in the entry's user data because the visible text is only the name.
constexpr int CodeRole = Qt::UserRole;
} // namespace

CConvertCreditCard::CConvertCreditCard(QWidget* parent)
    : COwnDialog(parent),
      m_left(new QListWidget(this)),
      m_right(new QListWidget(this)),
      m_add(new CButtonST(QStringLiteral("添    加(D)"), this)),
      m_addAll(new CButtonST(QStringLiteral("全部添加(&F)"), this)),
      m_remove(new CButtonST(QStringLiteral("删    除(&A)"), this)),
      m_removeAll(new CButtonST(QStringLiteral("全部删除(&S)"), this)),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this))
{
    setObjectName(QStringLiteral("760"));
    setWindowTitle(QStringLiteral("信用卡科目设置"));
    m_left->setObjectName(QStringLiteral("1078"));
    m_right->setObjectName(QStringLiteral("1079"));
    m_add->setObjectName(QStringLiteral("790"));
    m_addAll->setObjectName(QStringLiteral("791"));
    m_remove->setObjectName(QStringLiteral("788"));
    m_removeAll->setObjectName(QStringLiteral("789"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_ok->setDefault(true);

    auto* text = new QLabel(QStringLiteral("    这次升级增加了信用卡管理功能。程序已按科目名称从借入科目中挑选出了信用卡科目，"
                                           "请确认右边列出的科目都是信用卡科目：不是信用卡的科目请删除到左边，"
                                           "左边还有信用卡科目时请添加到右边。"),
                            this);
    text->setWordWrap(true);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("借入科目"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("信用卡科目"), this), 0, 2);
    grid->addWidget(m_left, 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (CButtonST* button : {m_add, m_addAll, m_remove, m_removeAll}) {
        button->setMinimumWidth(118);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(m_right, 1, 2);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(m_ok);
    okRow->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->addWidget(text);
    column->addLayout(grid);
    column->addLayout(okRow);
    resize(460, 340);

    connect(m_add, &CButtonST::clicked, this, [this] { OnCommand(Add); });
    connect(m_addAll, &CButtonST::clicked, this, [this] { OnCommand(AddAll); });
    connect(m_remove, &CButtonST::clicked, this, [this] { OnCommand(Remove); });
    connect(m_removeAll, &CButtonST::clicked, this, [this] { OnCommand(RemoveAll); });
    connect(m_ok, &CButtonST::clicked, this, &CConvertCreditCard::accept);
    // A double click runs the same command as the button, so it moves what is selected in the
    // list.
    connect(m_left, &QListWidget::itemDoubleClicked, this, [this] { OnCommand(Add); });
    connect(m_right, &QListWidget::itemDoubleClicked, this, [this] { OnCommand(Remove); });
}

void CConvertCreditCard::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_add, 479, 0);
    SetupButton(m_addAll, 477, 0);
    SetupButton(m_remove, 478, 0);
    SetupButton(m_removeAll, 476, 0);
    SetupButton(m_ok, 138, 0);
    CDBPack rs;
    // If the query cannot be opened, both lists simply stay empty.
    if (rs.Open(LoadSqlText(419), {SqlArg::Int(ItemType::MoneyBorrowed)})) {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString name = rs.GetString("Item_Name");
            // The name decides only the starting side: a name containing the marker goes to the
            // right, any other to the left.
            insertInOrder(name.contains(kCardMarker) ? m_right : m_left, rs.GetString("Item_No"), name);
        }
    }
    // insertInOrder makes each new entry the current one, which also selects it. Clearing this
    // means that Add or Remove pressed before a choice gives the message instead of moving the
    // last loaded item.
    m_left->clearSelection();
    m_right->clearSelection();
}

QStringList CConvertCreditCard::Codes(const QListWidget* list) const
{
    QStringList codes;
    for (int i = 0; i < list->count(); ++i)
        codes.append(list->item(i)->data(CodeRole).toString());
    return codes;
}

// Keeps a list ordered by code, whatever the order of arrival. The codes are compared as text:
// 0102 goes between 0101 and 0103, and an equal code would be placed after the one already there.
void CConvertCreditCard::insertInOrder(QListWidget* list, const QString& code, const QString& name)
{
    int at = 0;
    while (at < list->count() && list->item(at)->data(CodeRole).toString() <= code)
        ++at;
    auto* item = new QListWidgetItem(name);
    item->setData(CodeRole, code);
    list->insertItem(at, item);
    list->setCurrentRow(at);
}

// Moves the selected entries, or the whole list when `all` is set. An empty selection brings
// message 565, while moving all of an empty list does nothing and says nothing.
void CConvertCreditCard::move(QListWidget* from, QListWidget* to, bool all)
{
    // The entries are collected before any is taken out, because removing one shifts the rows of
    // those behind it and changes the selection.
    QList<QListWidgetItem*> moving;
    for (int i = 0; i < from->count(); ++i) {
        if (all || from->item(i)->isSelected())
            moving.append(from->item(i));
    }
    if (!all && moving.isEmpty()) {
        OwnMessageBoxId(565, 552, MB_ICONSTOP, this);
        return;
    }
    for (QListWidgetItem* item : moving) {
        // The target gets a new entry built from the old one's code and name, so this must come
        // before the old one is deleted.
        insertInOrder(to, item->data(CodeRole).toString(), item->text());
        // takeItem passes ownership to the caller, hence the delete. The row is looked up at this
        // moment because earlier removals may have shifted it.
        delete from->takeItem(from->row(item));
    }
    // Removing an entry can make the list select a neighbour; without this a second click would
    // move an item the user did not choose. The last entry moved stays selected in the target
    // list.
    from->clearSelection();
}

void CConvertCreditCard::OnCommand(int command)
{
    switch (command) {
    case Add: move(m_left, m_right, false); break;
    case AddAll: move(m_left, m_right, true); break;
    case Remove: move(m_right, m_left, false); break;
    case RemoveAll: move(m_right, m_left, true); break;
    // Numbers outside the four commands are ignored.
    default: break;
    }
}

bool CConvertCreditCard::Store()
{
    // All the chosen items change, or none: a half-converted chart would be read as it stands.
    SqlTransaction transaction;
    bool ok = transaction.IsActive();
    // One statement per code, with the new type as first argument and the code as second. The
    // first failure ends the loop. With an empty card side nothing is written and the commit still
    // counts as success.
    for (const QString& code : Codes(m_right)) {
        if (!ok)
            break;
        ok = ExecuteSql(LoadSqlText(530), {SqlArg::Int(ItemType::CreditCard), SqlArg::Text(code)});
    }
    if (!ok || !transaction.Commit())
        return false; // the database message was shown; the user may try again
    // The caches are dropped only after the commit, so that later readers fetch the new item
    // types; a failed attempt leaves them as they are.
    ClearItemCache();
    ClearCreditCardCache();
    return true;
}
