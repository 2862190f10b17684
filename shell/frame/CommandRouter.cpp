/*
 * Offers a command or an enabling query to the panel first and to the frame only when the panel
 * leaves it, and reports who took it. Once the frame has had its turn, both paths end in
 * pullFocusBack. What the panel takes or refuses returns before that, so the focus stays where the
 * panel put it.
 */
#include "CommandRouter.h"

#include "shell/PanelCommands.h"

CommandRoute CommandRouter::execute(int id)
{
    // The veto is asked before either handler runs, so a refused command has no effect in
    // OnCommand.
    if (m_panel && IsPanelVetoCommand(id) && !m_panel->CanExecuteCommand(id))
        return CommandRoute::Refused;
    if (m_panel && m_panel->OnCommand(id))
        return CommandRoute::Panel;
    // The frame's handler may replace the panel (a panel switch); look at it again afterwards.
    const bool handled = m_frame.OnCommand(id);
    pullFocusBack(id);
    return handled ? CommandRoute::Frame : CommandRoute::Unhandled;
}

CommandRoute CommandRouter::update(int id, CommandState& state)
{
    if (m_panel && m_panel->OnUpdateCommand(id, state))
        return CommandRoute::Panel;
    const bool handled = m_frame.OnUpdateCommand(id, state);
    pullFocusBack(id);
    return handled ? CommandRoute::Frame : CommandRoute::Unhandled;
}

void CommandRouter::pullFocusBack(int id)
{
    if (!IsPanelVetoCommand(id) || !m_panel || !m_panel->HasMainContent())
        return;
    if (!m_panel->MainContentHoldsFocus())
        m_panel->FocusMainContent();
}
