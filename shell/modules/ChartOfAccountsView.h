#pragma once
// The chart-of-accounts view that the bookkeeping module puts into the system panel's view
// 33201 "记账科目管理": the item tree, the pane's group of item categories and the view's
// commands. The panel makes one on first use through BookkeepingServices, keeps it for its
// lifetime and forwards to it while the view is shown; the shell never includes the module.
#include <memory>

class CCkCtrlWnd;
class QWidget;
struct PaneItemMessage;

class ChartOfAccountsView
{
public:
    virtual ~ChartOfAccountsView() = default;

    // The tree window. The panel makes it its first content window while the view is shown.
    virtual QWidget* Window() const = 0;
    // The view is being shown: the pane's top-level item at panePosition becomes the group of
    // item categories, and the tree is filled for the selected category.
    virtual void Show(int panePosition) = 0;
    // A pane item's message while the view is shown; true when it was the view's.
    virtual bool OnPaneMessage(const PaneItemMessage& message) = 0;
    // The view's commands (761 add below, 768 add beside, 702 change, 703 delete, 737 the
    // item-transfer dialog); true when handled.
    virtual bool OnCommand(int id) = 0;
    virtual bool CanExecuteCommand(int id) const = 0;
    // True once an item was added, changed or deleted through this view.
    virtual bool IsItemsModified() const = 0;
};

// Made by the bookkeeping module for a panel (the panel owns the result).
using ChartOfAccountsViewPtr = std::unique_ptr<ChartOfAccountsView>;
