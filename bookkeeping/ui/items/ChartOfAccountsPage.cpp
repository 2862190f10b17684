/*
 * Shows one category of the item chart as a tree and carries out the commands that change it. The
 * category code, order and prefix are set together, then FillTree rebuilds the tree with codes
 * shortened by that prefix; fullCode puts it back before the store or the cache is asked. Commands
 * arrive through OnCommand or the tree's signals, work on the tree's current node and update it
 * only after the store has accepted the change. itemsChanged then marks the page modified and
 * invalidates the item cache.
 */
#include "ChartOfAccountsPage.h"

#include "CCreditCardInput.h"
#include "CItemInputEasy.h"
#include "CItemTransfer.h"
#include "CItemTreeWnd.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemChartStore.h"
#include "bookkeeping/CreditCardStore.h"
#include "bookkeeping/ItemTypes.h"
#include "bookkeeping/PeriodTotals.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "shell/CCkCtrlWnd.h"

namespace {
enum : int { ItemGoneText = 45700 };

QList<ItemEntry> itemList()
{
    QList<ItemEntry> items;
    GetItemList(items);
    return items;
}
} // namespace

// The tree starts without a parent, which is what the destructor tests to decide who deletes it.
ChartOfAccountsPage::ChartOfAccountsPage(CCkCtrlWnd* panel)
    : m_panel(panel),
      m_tree(new CItemTreeWnd)
{
    m_tree->setObjectName(QStringLiteral("ItemTreeWnd"));
    m_tree->SetEditMode(false, false);
    m_tree->SetIcons(527, 525, 526);
    connect(m_tree, &CItemTreeWnd::addChildRequested, this, [this] { AddItem(true); });
    connect(m_tree, &CItemTreeWnd::addSiblingRequested, this, [this] { AddItem(false); });
    connect(m_tree, &CItemTreeWnd::changeRequested, this, &ChartOfAccountsPage::EditItem);
    connect(m_tree, &CItemTreeWnd::deleteRequested, this, &ChartOfAccountsPage::DeleteItem);
    // A pick is a one-shot: pickRequested switches the notification on and the first pick switches
    // it off, even if the transfer dialog has gone by then.
    connect(m_tree, &CItemTreeWnd::itemPicked, this, [this](const QString& code, const QString& name) {
        // The tree shows codes less the category prefix; the dialog works on full codes.
        m_tree->SetSelectNotify(false);
        // An empty code is passed on as empty; adding the prefix would turn "no item" into
        // something that looks like a code.
        if (m_transfer)
            m_transfer->OnItemPicked(code.isEmpty() ? QString() : m_categoryPrefix + code, name);
    });
}

ChartOfAccountsPage::~ChartOfAccountsPage()
{
    // The transfer dialog is created without a parent, so the page deletes it. The QPointer yields
    // null if it is already gone, and deleting null does nothing.
    delete m_transfer.data();
    // A panel that took the tree as its content window deletes it; otherwise it is ours.
    if (m_tree && !m_tree->parent())
        delete m_tree.data();
}

QWidget* ChartOfAccountsPage::Window() const
{
    return m_tree.data();
}

QList<ChartCategory> ChartOfAccountsPage::Categories() const
{
    return ChartCategories::Build(itemList());
}

void ChartOfAccountsPage::Show(int panePosition)
{
    m_panePosition = panePosition;
    if (m_panel) {
        // The old group goes first, so showing the page again does not list the categories twice.
        m_panel->RemoveItem(nullptr, panePosition);
        PaneItem* group = m_panel->AddItem(nullptr, panePosition, QStringLiteral("科目类别"), 0);
        // The order doubles as the pane item's id, by which markCategory finds it again. Code and
        // order are also stored as values for OnPaneMessage to read.
        for (const ChartCategory& category : Categories()) {
            PaneItem* item = m_panel->AddItem(group, category.order, category.name, 0, CategoryIcon);
            PaneTree::MakeValueItem(item, CategoryMessage, 0, category.order, PaneItem::TextValue, category.code);
        }
    }
    ChooseStartCategory();
}

// Refills the tree on each call, even when a category is already chosen. If no category has the
// wanted order, the code stays empty, m_categoryChosen stays false and the search is repeated next
// time.
void ChartOfAccountsPage::ChooseStartCategory()
{
    if (!m_categoryChosen) {
        // The category the group shows for the type, so that the pane marks the one in use.
        const int order = ChartCategories::OrderOfType(m_firstCategoryType);
        for (const ChartCategory& category : Categories()) {
            if (order > 0 && category.order == order) {
                m_categoryCode = category.code;
                m_categoryOrder = order;
                m_categoryChosen = true;
            }
        }
    }
    m_categoryPrefix = ChartCategories::PrefixOf(m_categoryCode);
    FillTree();
    markCategory();
}

void ChartOfAccountsPage::markCategory()
{
    if (!m_panel)
        return;
    PaneItem* group = m_panel->FindItem(nullptr, m_panePosition);
    if (!group)
        return;
    // Pane items are identified by category order; 1 is marked while no category is chosen.
    m_panel->SetCurrentItemById(group, m_categoryChosen ? m_categoryOrder : 1);
    m_panel->Refresh();
}

bool ChartOfAccountsPage::OnPaneMessage(const PaneItemMessage& message)
{
    if (message.message != CategoryMessage)
        return false;
    SelectCategory(message.value1.toString(), message.value2.toInt());
    return true;
}

void ChartOfAccountsPage::SelectCategory(const QString& code, int order)
{
    // The flag is tested as well because the code starts out empty: without it, a first request
    // for an empty code would be taken for a repeat.
    if (m_categoryChosen && code == m_categoryCode)
        return;
    m_categoryChosen = true;
    m_categoryCode = code;
    m_categoryOrder = order;
    m_categoryPrefix = ChartCategories::PrefixOf(code);
    FillTree();
    markCategory();
}

// Relies on m_categoryPrefix already matching m_categoryCode, since the prefix's length is cut
// from the front of each code: with a three-character prefix, an eight-character code leaves five.
// An empty category code is looked up as type 0.
void ChartOfAccountsPage::FillTree()
{
    m_tree->DeleteAll();
    const int type = m_categoryCode.isEmpty() ? 0 : GetItemType(m_categoryCode);
    for (const ItemEntry& item : ChartCategories::ItemsOf(itemList(), m_categoryCode, type))
        m_tree->AddNode(item.Item_No.mid(m_categoryPrefix.size()), item.Item_Name, GetItemTypeName(item.ItemType));
    ItemTree& tree = m_tree->Tree();
    // Makes the first root current so that the commands have a node to work on. An empty category
    // has no root, and this step is skipped.
    if (ItemTreeNode* first = tree.GetRelatedNode(ItemTree::FirstRoot, nullptr))
        tree.SetCurrentNode(first);
    tree.ExpandAll();
    m_tree->Redraw();
}

QString ChartOfAccountsPage::fullCode(const ItemTreeNode* node) const
{
    // No node gives an empty string, not the bare prefix, so callers can test for "nothing
    // selected".
    return node ? m_categoryPrefix + node->code : QString();
}

QString ChartOfAccountsPage::GetSelectedItemCode() const
{
    return fullCode(m_tree->Tree().GetCurrentNode());
}

QString ChartOfAccountsPage::GetItemFullName(const QString& code)
{
    // No separator is added here; the path has to end with its own.
    return GetItemFullPath(code) + GetItemName(code);
}

// Call this after a stored change and before reading the items again, or the old cached list is
// used. Nothing in this class resets the modified flag.
void ChartOfAccountsPage::itemsChanged()
{
    m_itemsModified = true;
    InvalidateItemCache();
}

// Adds below the current node, or below its parent for a sibling. The new code is computed before
// the dialog opens, and the item takes its type from the parent, which also decides which dialog
// is shown.
void ChartOfAccountsPage::AddItem(bool child)
{
    ItemTree& tree = m_tree->Tree();
    ItemTreeNode* current = tree.GetCurrentNode();
    if (!current)
        return;
    // A root has no parent, so asking for its sibling ends in the message below.
    ItemTreeNode* parent = child ? current : current->parent;
    if (!parent) {
        OwnMessageBoxId(769, 0, MB_ICONINFORMATION);
        return;
    }
    const QString parentCode = fullCode(parent);
    const QString code = NextFreeItemCode(parentCode);
    // A code as long as the top part plus the full number of levels is refused as too deep. An
    // empty code passes this test and is caught by the next one, where it means the parent's
    // numbers are used up.
    if (code.size() >= ItemCode::TopLength + ItemCode::MaxLevels * ItemCode::LevelLength) {
        OwnMessageBoxId(674, 0, MB_ICONINFORMATION);
        return;
    }
    if (code.isEmpty()) {
        OwnMessageBox(QStringLiteral("该科目已有99个下级科目，不能再建立下级科目！"), QString(), MB_ICONINFORMATION);
        return;
    }
    const int type = GetItemType(parentCode);
    QString name;
    if (type == ItemType::CreditCard) {
        CCreditCardInput dialog(false, m_tree->window());
        dialog.m_strItemNo = code;
        // The store call runs from inside the dialog. It holds the local dialog by reference, so
        // it must not be called after DoModal has returned and the dialog is destroyed.
        dialog.m_store = [&dialog] { return CreditCardStore::AddCard(dialog.m_card, dialog.m_strName, dialog.m_bTransfer); };
        if (dialog.DoModal() != IDOK)
            return;
        name = dialog.m_strName;
    } else {
        CItemInputEasy dialog(false, m_tree->window());
        dialog.m_strItemNo = code;
        dialog.m_strLocation = ItemTree::GetNodePath(parent);
        dialog.m_store = [&] {
            return ItemChartStore::AddItem({code, dialog.m_strName, type, parentCode, parent->name, dialog.m_bMoveParentData});
        };
        if (dialog.DoModal() != IDOK)
            return;
        name = dialog.m_strName;
    }
    m_tree->AddNode(code.mid(m_categoryPrefix.size()), name, GetItemTypeName(type));
    // The parent now has children and so shows no type of its own; EditItem and DeleteItem follow
    // the same rule.
    parent->typeName.clear();
    m_tree->EnsureVisible(true);
    itemsChanged();
}

void ChartOfAccountsPage::EditItem()
{
    ItemTreeNode* node = m_tree->Tree().GetCurrentNode();
    if (!node)
        return;
    const QString code = fullCode(node);
    // A parent keeps no type of its own; the type it shows is its children's.
    const int type = node->hasChildren() ? 0 : ParseItemTypeName(node->typeName);
    // Only a leaf can reach the card dialog, because a node with children was given type 0 above.
    if (type == ItemType::CreditCard) {
        CCreditCardInput dialog(true, m_tree->window());
        dialog.m_strItemNo = code;
        dialog.m_strName = node->name;
        dialog.m_card = ReadCreditCard(code);
        dialog.m_store = [&dialog] { return CreditCardStore::ChangeCard(dialog.m_card, dialog.m_strName); };
        if (dialog.DoModal() != IDOK)
            return;
        node->name = dialog.m_strName;
    } else {
        CItemInputEasy dialog(true, m_tree->window());
        dialog.m_strItemNo = code;
        dialog.m_strName = node->name;
        dialog.m_strLocation = ItemTree::GetNodePath(node->parent);
        // Set by the store callback so that, after the dialog closes, a vanished item can be told
        // from a plain cancel.
        bool gone = false;
        dialog.m_store = [&] {
            switch (ItemChartStore::RenameItem(code, dialog.m_strName, type)) {
            case ChartRenameResult::Renamed:
                return true;
            case ChartRenameResult::Gone:
                // Deleted by another window meanwhile: say so and show the chart as it now is.
                gone = true;
                OwnMessageBoxId(ItemGoneText, 0, MB_ICONINFORMATION, &dialog);
                dialog.reject();
                return false;
            // Returns false like Gone does, but without rejecting the dialog or marking the item
            // as gone.
            case ChartRenameResult::Failed:
                break;
            }
            return false;
        };
        if (dialog.DoModal() != IDOK) {
            if (gone) {
                // The cache is dropped first; otherwise FillTree would show the deleted item
                // again.
                itemsChanged();
                FillTree();
            }
            return;
        }
        node->name = dialog.m_strName;
    }
    m_tree->Redraw();
    itemsChanged();
}

// Works through the refusals before asking for confirmation: the card interest item, a node with
// children, a top-level code, then an item that cards are repaid from. Only then is the item's
// usage looked at, since data in use can be moved to the parent only if no sibling remains.
void ChartOfAccountsPage::DeleteItem()
{
    ItemTree& tree = m_tree->Tree();
    ItemTreeNode* node = tree.GetCurrentNode();
    if (!node)
        return;
    const QString code = fullCode(node);
    if (code == ItemCode::CardInterestItem) {
        OwnMessageBoxId(202, 0, MB_ICONINFORMATION);
        return;
    }
    if (node->hasChildren()) {
        OwnMessageBoxId(581, 0, MB_ICONINFORMATION);
        return;
    }
    if (code.size() == ItemCode::TopLength) {
        OwnMessageBoxId(673, 0, MB_ICONINFORMATION);
        return;
    }
    // A card repaid from the item would book its repayments on an item that is gone.
    if (const QStringList cards = GetCardsPaidFrom(code); !cards.isEmpty()) {
        QStringList names;
        for (const QString& card : cards)
            names.append(QStringLiteral("“%1”").arg(GetItemName(card)));
        OwnMessageBox(QStringLiteral("此科目是信用卡%1的还款科目，不能删除。\n\n请先在信用卡设置中更改还款科目。")
                          .arg(names.join(QStringLiteral("、"))),
                      QString(), MB_ICONINFORMATION);
        return;
    }
    if (OwnMessageBoxId(559, 618, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    ItemTreeNode* parent = node->parent;
    // Deleting an only child turns its parent back into a leaf, which can then take over the
    // child's data and type.
    const bool onlyChild = parent && parent->children.size() == 1;
    bool moveToParent = false;
    if (const int usage = GetItemUsage(code); usage > 0) {
        if (!onlyChild) {
            // The usage bits choose the message: 582 if vouchers use the item, otherwise 160.
            OwnMessageBoxId((usage & ItemUsage::Vouchers) ? 582 : 160, 0, MB_ICONINFORMATION);
            return;
        }
        if (OwnMessageBoxId(550, 0, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        moveToParent = true;
    }
    const ChartDeleteResult result =
        ItemChartStore::DeleteItem(code, fullCode(parent), moveToParent, onlyChild, GetItemType(code));
    // Vouchers can still be reported here although usage was checked above. The store's answer
    // decides, and the tree stays as it is unless the result is Deleted.
    if (result == ChartDeleteResult::VouchersRemain)
        OwnMessageBoxId(582, 0, MB_ICONINFORMATION);
    if (result != ChartDeleteResult::Deleted)
        return;
    // The parent is a leaf again and shows the type its last child had.
    if (onlyChild)
        parent->typeName = node->typeName;
    // The next current node is found while the deleted one is still linked: next sibling, then
    // previous, then parent.
    ItemTreeNode* next = tree.GetRelatedNode(ItemTree::NextSibling, node);
    if (!next)
        next = tree.GetRelatedNode(ItemTree::PrevSibling, node);
    if (!next)
        next = parent;
    tree.DeleteNode(node);
    tree.SetCurrentNode(next);
    m_tree->Redraw();
    itemsChanged();
}

void ChartOfAccountsPage::ShowTransferDialog()
{
    if (!m_transfer) {
        m_transfer = new CItemTransfer(&ChartOfAccountsPage::GetItemFullName);
        // Closing must not delete the dialog by itself; closeTransfer hides and deletes it.
        m_transfer->setAttribute(Qt::WA_DeleteOnClose, false);
        connect(m_transfer, &CItemTransfer::pickRequested, this, [this] { m_tree->SetSelectNotify(true); });
        connect(m_transfer, &CItemTransfer::closeRequested, this, &ChartOfAccountsPage::closeTransfer);
    }
    m_transfer->show();
    m_transfer->raise();
    m_transfer->activateWindow();
}

void ChartOfAccountsPage::closeTransfer()
{
    m_tree->SetSelectNotify(false);
    if (m_transfer) {
        m_transfer->hide();
        // Deletion is deferred because this runs as a slot of the dialog's own closeRequested
        // signal. Clearing the pointer makes the next ShowTransferDialog build a new one.
        m_transfer->deleteLater();
        m_transfer = nullptr;
    }
}

bool ChartOfAccountsPage::OnCommand(int id)
{
    switch (id) {
    case AddChild: AddItem(true); return true;
    case AddSibling: AddItem(false); return true;
    case Change: EditItem(); return true;
    case Delete: DeleteItem(); return true;
    case Transfer: ShowTransferDialog(); return true;
    default: return false;
    }
}

bool ChartOfAccountsPage::CanExecuteCommand(int id) const
{
    // The editing commands need a current node. A sibling command stays enabled on a root, where
    // AddItem answers with a message instead.
    switch (id) {
    case AddChild:
    case AddSibling:
    case Change:
    case Delete: return m_tree->Tree().GetCurrentNode() != nullptr;
    default: return true;
    }
}
