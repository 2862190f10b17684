/*
 * Runs the scheduled plans for the logged-on user. Execute starts a CExecuteCP with this object as
 * its host, and the run calls back through ShowPlans and Tell. Windows on show are listed in
 * m_windows, through which Stop reaches them.
 */
#include "BookkeepingPlanExecutor.h"

#include "CChargeupPlanConfirm.h"
#include "CChargeupPlanWnd.h"

#include "bookkeeping/CExecuteCP.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "shell/CMainFrame.h"

#include <QApplication>

// Finds the main window whose registry holds this very executor; null when there is none, so
// callers must check.
CMainFrame* BookkeepingPlanExecutor::frame() const
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<CMainFrame*>(widget);
        if (main && main->Modules().Plans() == this)
            return main;
    }
    return nullptr;
}

void BookkeepingPlanExecutor::Execute()
{
    const CMainFrame* main = frame();
    // Without a frame or a user number above 0 no run starts.
    if (!main || main->CurrentUser() <= 0)
        return;
    CExecuteCP executor(main->CurrentUser(), this);
    executor.Execute();
}

void BookkeepingPlanExecutor::Stop()
{
    for (const QPointer<CChargeupPlanConfirm>& window : std::as_const(m_windows)) {
        if (window)
            window->Stop();
    }
}

bool BookkeepingPlanExecutor::ShowPlans(QList<ChargeupPlan>& plans, PlanWindowMode mode)
{
    CChargeupPlanConfirm window(&plans, mode);
    if (const CMainFrame* main = frame()) {
        const ThemeColors& theme = main->Theme();
        int flag = 0;
        window.Window()->GetBkColor(&flag, nullptr);
        window.Window()->SetBkColor(flag, theme.color[ThemeColors::Main]);
        window.Window()->SetScrollBarColor(theme.color[ThemeColors::Scroll]);
        window.Window()->SetButtonColor(theme.color[ThemeColors::Btn]);
        window.Window()->SetRowFont(main->UIFont());
    }
    // The window lives on the stack, so its entry must go before the return. Runs can nest, and
    // removing by address leaves the entries of other waiting windows alone.
    m_windows.append(&window);
    const bool goesOn = window.RunWithoutOwner();
    m_windows.removeAll(&window);
    return goesOn;
}

void BookkeepingPlanExecutor::Tell(const QString& message)
{
    OwnMessageBox(message, QString(), MB_OK | MB_ICONINFORMATION);
}

QList<CChargeupPlanConfirm*> BookkeepingPlanExecutor::OpenWindows() const
{
    QList<CChargeupPlanConfirm*> open;
    for (const QPointer<CChargeupPlanConfirm>& window : m_windows) {
        if (window)
            open.append(window);
    }
    return open;
}
