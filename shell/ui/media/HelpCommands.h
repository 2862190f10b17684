#pragma once
// The help menu's commands and the calculator: the about box, the help pages, the maker's
// web pages, the daily tip and the desktop's calculator. Pages and programs are opened through
// the desktop launcher.
#include "shell/CommandRouter.h"

class CMainFrameBase;

class HelpCommands
{
public:
    static constexpr int Help = 32703;
    static constexpr int HomePage = 32701;
    static constexpr int SupportPage = 32702;
    static constexpr int Calculator = 32761;
    static constexpr int DailyNote = 32776;
    static constexpr int About = 57664;

    explicit HelpCommands(CMainFrameBase& frame);

    bool OnCommand(int id);
    bool OnUpdateCommand(int id, CommandState& state);

    // The tip of the day for the current user. At logon only when the user wants it, and
    // nothing is said when there is no tip to show.
    void ShowDailyNote(bool atLogon);
    void ShowHelp();
    void StartCalculator();

private:
    CMainFrameBase& m_frame;
};
