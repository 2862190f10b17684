#pragma once
// The road every command takes: the panel's veto, the panel, then the frame. Enabling
// queries take the same road, without the veto.

// What a menu entry or toolbar button shows for a command. Entries stay enabled unless a
// handler says otherwise.
struct CommandState
{
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
};

class CommandTarget
{
public:
    virtual ~CommandTarget() = default;
    // True when the command was handled.
    virtual bool OnCommand(int id) = 0;
    // True when the query was answered.
    virtual bool OnUpdateCommand(int id, CommandState& state) = 0;
};

// What the router needs of the current panel.
class RoutedPanel : public CommandTarget
{
public:
    // False refuses the command (the panel has told the user why).
    virtual bool CanExecuteCommand(int id) = 0;
    virtual bool HasMainContent() const = 0;
    // The focus is on the main content window or one of its direct children.
    virtual bool MainContentHoldsFocus() const = 0;
    virtual void FocusMainContent() = 0;
};

enum class CommandRoute {
    Refused,   // the panel's veto: swallowed, as if handled
    Panel,     // the panel handled it
    Frame,     // the frame handled it
    Unhandled, // nobody did
};

class CommandRouter
{
public:
    explicit CommandRouter(CommandTarget& frame) : m_frame(frame) {}

    void setPanel(RoutedPanel* panel) { m_panel = panel; }
    RoutedPanel* panel() const { return m_panel; }

    CommandRoute execute(int id);
    CommandRoute update(int id, CommandState& state);

private:
    // After the frame's turn, a panel command pulls the focus back to the panel's main window.
    void pullFocusBack(int id);

    CommandTarget& m_frame;
    RoutedPanel* m_panel = nullptr;
};
