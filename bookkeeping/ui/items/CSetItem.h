#pragma once
// The chart-of-accounts dialog: manages the items (mode 1, with a toolbar of the item
// commands) or lets the user choose one (mode 2, with OK and Cancel).
#include "controls/dialogs/OwnDialog.h"

#include <memory>

class CButtonST;
class CComboEx;
class CDToolBar;
class ChartOfAccountsPage;

class CSetItem : public COwnDialog
{
    Q_OBJECT
public:
    enum Mode { Manage = 1, Choose = 2 };
    static constexpr int ExitCommand = 736;

    CSetItem(int mode, int voucherInput, QWidget* parent = nullptr);
    ~CSetItem() override;

    // The category shown first: the one of this item type.
    void SetStartItemType(int itemType);

    // Results.
    QString m_strItemNo;
    QString m_strItemName;
    bool m_bItemsModified = false;

    ChartOfAccountsPage* Page() const { return m_page.get(); }
    CDToolBar* ToolBar() const { return m_toolBar; }
    CComboEx* CategoryField() const { return m_categories; }
    bool OnCommand(int id);

public:
    // OK: checks the input first; the dialog stays open on a refusal.
    bool Store() override;
    void reject() override;

protected:
    void OnInitDialog() override;

private:
    void fillCategories();

    int m_mode;
    int m_voucherInput;
    std::unique_ptr<ChartOfAccountsPage> m_page;
    CDToolBar* m_toolBar = nullptr;
    CComboEx* m_categories;
    CButtonST* m_ok = nullptr;
    CButtonST* m_cancel = nullptr;
};
