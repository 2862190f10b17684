/*
 * Wraps a ChartOfAccountsPage, built without a panel, in a dialog that either edits the chart or
 * returns one item. The constructor lays out the page's tree, the category field and, according to
 * the mode, a toolbar or OK and Cancel. OnInitDialog picks the start category, so SetStartItemType
 * has to be called before it runs. Toolbar commands go through OnCommand to the page, and the
 * closing paths copy the page's modified flag into m_bItemsModified.
 */
#include "CSetItem.h"

#include "CItemTreeWnd.h"
#include "ChartOfAccountsPage.h"
#include "bookkeeping/ItemCache.h"
#include "controls/bars/CDToolBar.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/fields/CComboEx.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr unsigned ExitTipId = 10736; // "退出本窗口"
} // namespace

CSetItem::CSetItem(int mode, int voucherInput, QWidget* parent)
    : COwnDialog(parent),
      m_mode(mode),
      m_voucherInput(voucherInput),
      m_page(std::make_unique<ChartOfAccountsPage>(nullptr)),
      m_categories(new CComboEx(this))
{
    setObjectName(QStringLiteral("534"));
    setWindowTitle(mode == Manage ? QStringLiteral("记账科目管理") : QStringLiteral("选择科目"));
    m_categories->setObjectName(QStringLiteral("ItemCategories"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (mode == Manage) {
        m_toolBar = new CDToolBar(this);
        // Tips by string number: 751, 768, 623 and 624 are the module toolbar's too.
        m_toolBar->AddButton(0, ToolBarButtonKind, QStringLiteral("新增下级科目"), 751, 0, ChartOfAccountsPage::AddChild);
        m_toolBar->AddButton(1, ToolBarButtonKind, QStringLiteral("新增同级科目"), 768, 0, ChartOfAccountsPage::AddSibling);
        m_toolBar->AddButton(2, ToolBarButtonKind, QStringLiteral("更改"), 623, 0, ChartOfAccountsPage::Change);
        m_toolBar->AddButton(3, ToolBarButtonKind, QStringLiteral("删除"), 624, 0, ChartOfAccountsPage::Delete);
        m_toolBar->AddButton(4, ToolBarSeparatorKind, QString(), 0, 0, 0);
        // The page does not handle this command, so it falls through to the dialog's own branch in
        // OnCommand.
        m_toolBar->AddButton(5, ToolBarButtonKind, QStringLiteral("退出"), ExitTipId, 0, ExitCommand);
        connect(m_toolBar, &CDToolBar::commandTriggered, this, [this](unsigned command) { OnCommand(int(command)); });
        layout->addWidget(m_toolBar);
    }
    // Without the system panel's pane, the categories are a field above the tree.
    auto* categoryRow = new QHBoxLayout;
    categoryRow->setContentsMargins(8, 6, 8, 6);
    categoryRow->addWidget(new QLabel(QStringLiteral("科目类别："), this));
    categoryRow->addWidget(m_categories, 1);
    layout->addLayout(categoryRow);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 0, 8, 8);
    CItemTreeWnd* tree = m_page->Tree();
    // With a parent set, the tree belongs to the dialog and the page's destructor leaves it alone.
    tree->setParent(this);
    tree->setMinimumSize(360, 320);
    body->addWidget(tree, 1);
    if (mode == Choose) {
        m_ok = new CButtonST(QStringLiteral("确定(&O)"), this);
        m_cancel = new CButtonST(QStringLiteral("取消(&C)"), this);
        m_ok->setObjectName(QStringLiteral("1"));
        m_cancel->setObjectName(QStringLiteral("2"));
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(m_ok);
        buttons->addWidget(m_cancel);
        buttons->addStretch();
        body->addLayout(buttons);
        connect(m_ok, &CButtonST::clicked, this, &CSetItem::accept);
        connect(m_cancel, &CButtonST::clicked, this, &CSetItem::reject);
    }
    layout->addLayout(body, 1);
    // The field holds only names, so its index is looked up in a freshly built category list; both
    // must keep the same order. The range check covers a missing selection and a list that has
    // become shorter.
    connect(m_categories, &CComboEx::selectionCommitted, this, [this](int index) {
        const QList<ChartCategory> categories = m_page->Categories();
        if (index >= 0 && index < categories.size())
            m_page->SelectCategory(categories[index].code, categories[index].order);
    });
}

// Defined here because the header only forward-declares ChartOfAccountsPage, and unique_ptr needs
// the full type to delete it.
CSetItem::~CSetItem() = default;

void CSetItem::SetStartItemType(int itemType)
{
    // Zero or less keeps the page's own default type.
    if (itemType > 0)
        m_page->SetFirstCategoryType(itemType);
}

void CSetItem::fillCategories()
{
    m_categories->ResetContent();
    // Entry 0 is shown when no category matches the page's code.
    int current = 0;
    const QList<ChartCategory> categories = m_page->Categories();
    for (int i = 0; i < categories.size(); ++i) {
        m_categories->AddString(categories[i].name);
        if (categories[i].code == m_page->CategoryCode())
            current = i;
    }
    // Signals are blocked so that setting the entry cannot arrive as a user's pick.
    m_categories->blockSignals(true);
    m_categories->SetCurSel(current);
    m_categories->blockSignals(false);
}

void CSetItem::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    if (m_ok) {
        SetupButton(m_ok, 138, 0);
        SetupButton(m_cancel, 202, 0);
    }
    // The page must have its category before fillCategories compares codes with it.
    m_page->ChooseStartCategory();
    fillCategories();
    m_page->Tree()->setFocus();
}

bool CSetItem::OnCommand(int id)
{
    if (m_page->OnCommand(id))
        return true;
    if (id == ExitCommand && m_mode == Manage) {
        // This path calls done() directly instead of reject(), so the flag is copied here too.
        m_bItemsModified = m_page->IsItemsModified();
        done(IDCANCEL);
        return true;
    }
    return false;
}

bool CSetItem::Store()
{
    // Manage mode has no OK button, so there is nothing to confirm.
    if (!m_ok || !m_ok->isVisible())
        return false;
    m_bItemsModified = m_page->IsItemsModified();
    const QString code = m_page->GetSelectedItemCode();
    if (code.isEmpty()) {
        OwnMessageBoxId(565, 0, MB_ICONINFORMATION, this);
        return false;
    }
    m_strItemNo = code;
    m_strItemName = GetItemName(code);
    return NoStore();
}

void CSetItem::reject()
{
    // Chart changes are stored as they are made. Cancelling does not undo them, so the caller
    // still has to learn of them.
    m_bItemsModified = m_page->IsItemsModified();
    COwnDialog::reject();
}
