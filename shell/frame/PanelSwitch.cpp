#include "PanelSwitch.h"

#include "shell/NavigationHistory.h"

SwitchOutcome SwitchPanel(PanelSwitchHost& host, NavigationHistory& history, int command)
{
    const PanelKind kind = PanelForCommand(command);
    const bool nav = history.hasPendingTarget();
    if (kind == PanelKind::None || !host.MayOpenView(command)) {
        history.cancelPendingTarget();
        return SwitchOutcome::Unavailable;
    }
    if (!nav && host.IsViewShown(command) && !RunsAgainWhenCurrent(command))
        return SwitchOutcome::AlreadyShown;

    host.SavePanelState();
    if (!KeepsPanel(host.CurrentPanelCommand(), command))
        host.DestroyCurrentPanel();
    host.SetCurrentPanelCommand(command);
    if (!host.HasPanel() && !host.CreatePanel(kind)) {
        host.SetCurrentPanelCommand(0);
        history.cancelPendingTarget();
        host.UpdateHistoryButtons();
        return SwitchOutcome::CreateFailed;
    }
    SwitchOutcome outcome = SwitchOutcome::NothingToDo;
    if (host.OpenView(command, nav)) {
        history.commit();
        outcome = SwitchOutcome::Opened;
    } else {
        history.cancelPendingTarget();
    }
    // Laid out before the history buttons repaint: their repaint draws the whole window, and
    // would draw the new panel at a size it is about to lose.
    host.FinishSwitch();
    host.UpdateHistoryButtons();
    return outcome;
}
