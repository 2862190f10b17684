#pragma once
// The chart-of-accounts page: the item tree for the selected category, the pane's group of
// categories, adding, changing and deleting items, and the item-transfer dialog picking in
// the tree. Hosted by the system panel (view 33201) or, without a panel, by the item
// management dialog.
#include "CItemTransfer.h"
#include "CItemTreeWnd.h"
#include "bookkeeping/ChartCategories.h"
#include "shell/ChartOfAccountsView.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CCkCtrlWnd;
struct ItemTreeNode;

class ChartOfAccountsPage : public QObject, public ChartOfAccountsView
{
    Q_OBJECT
public:
    static constexpr unsigned CategoryMessage = 0x400 + 181;
    static constexpr int CategoryIcon = 624;
    enum Command { AddChild = 761, AddSibling = 768, Change = 702, Delete = 703, Transfer = 737 };

    // panel null: no pane (the item management dialog chooses categories itself).
    explicit ChartOfAccountsPage(CCkCtrlWnd* panel);
    ~ChartOfAccountsPage() override;

    QWidget* Window() const override;
    void Show(int panePosition) override;
    bool OnPaneMessage(const PaneItemMessage& message) override;
    bool OnCommand(int id) override;
    bool CanExecuteCommand(int id) const override;
    bool IsItemsModified() const override { return m_itemsModified; }

    // The type whose category is chosen while none is (cash unless told).
    void SetFirstCategoryType(int itemType) { m_firstCategoryType = itemType; }
    int FirstCategoryType() const { return m_firstCategoryType; }
    QString CategoryCode() const { return m_categoryCode; }
    QString CategoryPrefix() const { return m_categoryPrefix; }
    QList<ChartCategory> Categories() const;
    // Selects a category and fills the tree for it; nothing when it is selected already.
    void SelectCategory(const QString& code, int order);
    // Chooses the category of the first-category type when none is chosen; fills the tree.
    void ChooseStartCategory();
    void FillTree();

    void AddItem(bool child);
    void EditItem();
    void DeleteItem();
    void ShowTransferDialog();

    // The full code of the tree's current item; empty when none.
    QString GetSelectedItemCode() const;
    // The names from the top level down to the item, joined by "\".
    static QString GetItemFullName(const QString& code);
    CItemTreeWnd* Tree() const { return m_tree.data(); }
    CItemTransfer* TransferDialog() const { return m_transfer; }

private:
    QString fullCode(const ItemTreeNode* node) const;
    void markCategory();
    void itemsChanged();
    void closeTransfer();

    QPointer<CCkCtrlWnd> m_panel;
    QPointer<CItemTreeWnd> m_tree;
    QPointer<CItemTransfer> m_transfer;
    int m_panePosition = 2;
    bool m_categoryChosen = false;
    QString m_categoryCode;
    QString m_categoryPrefix;
    int m_categoryOrder = 0;
    int m_firstCategoryType = 3;
    bool m_itemsModified = false;
};
