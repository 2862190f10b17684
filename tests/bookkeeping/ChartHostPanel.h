#pragma once
// A panel that hosts the chart-of-accounts view the way the system panel does: the tree as its
// content window, the category group at pane position 2, pane messages and commands forwarded.
#include "bookkeeping/ui/BookkeepingModule.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/ModuleRegistry.h"

class ChartHostPanel : public CCkCtrlWnd
{
public:
    ChartHostPanel()
    {
        RegisterBookkeepingModule(registry);
        view = registry.Bookkeeping()->CreateChartOfAccountsView(this);
    }
    bool OpenView(int command, bool) override
    {
        SetCurrentCommand(command);
        AddItem(nullptr, 1, QStringLiteral("系统管理"), 0);
        SetContentWindows(view->Window());
        view->Show(2);
        return true;
    }
    bool OnCommand(int id) override { return view->OnCommand(id) || CCkCtrlWnd::OnCommand(id); }
    bool CanExecuteCommand(int id) override { return view->CanExecuteCommand(id); }
    void deliver(const PaneItemMessage& message) { OnPaneMessage(message); }

    ModuleRegistry registry;
    ChartOfAccountsViewPtr view;

protected:
    void OnPaneMessage(const PaneItemMessage& message) override
    {
        if (!view->OnPaneMessage(message))
            CCkCtrlWnd::OnPaneMessage(message);
    }
};
