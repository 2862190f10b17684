#pragma once
// The steps every panel-opening command takes: save the panel's state into the history,
// keep or replace the panel, open the view, record the step and lay the windows out.
#include "shell/PanelCommands.h"

class NavigationHistory;

// What the switch needs of the frame.
class PanelSwitchHost
{
public:
    virtual ~PanelSwitchHost() = default;
    virtual int CurrentPanelCommand() const = 0;
    // Whether the command's view is on screen as the command would open it.
    virtual bool IsViewShown(int command) const { return CurrentPanelCommand() == command; }
    virtual void SetCurrentPanelCommand(int command) = 0;
    // Whether the view may be opened at all (a module that is there, a right the user has).
    virtual bool MayOpenView(int command) const = 0;
    virtual bool HasPanel() const = 0;
    virtual void SavePanelState() = 0;
    virtual void DestroyCurrentPanel() = 0;
    // Makes the panel and its window; false when that failed (no panel is left behind).
    virtual bool CreatePanel(PanelKind kind) = 0;
    // The panel's open routine; true when it opened a view.
    virtual bool OpenView(int command, bool historyNavigation) = 0;
    virtual void UpdateHistoryButtons() = 0;
    // Style, module toolbar and layout.
    virtual void FinishSwitch() = 0;
};

enum class SwitchOutcome {
    Opened,       // a view was opened and recorded
    NothingToDo,  // the panel found nothing to open
    AlreadyShown, // the same view again, not by the history
    Unavailable,  // no panel serves it, or the user may not open it
    CreateFailed, // the panel's window could not be made
};

// Runs the switch for a command that PanelForCommand maps to a panel. A switch that does not
// open a view leaves no pending history target, and one whose panel could not be made
// leaves no current command, so the next switch runs afresh.
SwitchOutcome SwitchPanel(PanelSwitchHost& host, NavigationHistory& history, int command);
