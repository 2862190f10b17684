#pragma once
// Which panel serves a view command, and whether a panel is kept when the next command is its own.

enum class PanelKind {
    None,
    Home,     // 32850, recreated each time
    Ledger,   // 32900-32908, 32999
    Graph,    // 32920-32922, 32951
    Query,    // 32930-32937, 32940-32947
    Budget,   // 32960-32962
    Calendar, // 33000-33001
    Diary,    // 33050-33054
    Event,    // 33100-33101
    Person,   // 33150-33154
    System,   // 33200-33202
    Goods,    // 33250-33252
    NoteBook, // 33300-33302
};

namespace PanelCommands {
inline constexpr int Home = 32850;
inline constexpr int Back = 32757;
inline constexpr int Forward = 32759;
inline constexpr int TodayDiary = 33051;
inline constexpr int LedgerSearchResult = 32999;
inline constexpr int DiarySearchResult = 33054;
inline constexpr int EventSearchResult = 33101;
inline constexpr int AddressSearchResult = 33154;
inline constexpr int IncomeBalance = 32940;
inline constexpr int ExpenseBalance = 32941;
inline constexpr int FirstPanelCommand = 32800; // the range a panel may veto
inline constexpr int LastPanelCommand = 33999;
inline constexpr int Exit = 57665;
inline constexpr int Relogon = 32750;
inline constexpr int Print = 745;
inline constexpr int DisplaySetting = 776; // a list panel's column display dialog
} // namespace PanelCommands

// The panel that serves the command; None for a command that opens no panel.
PanelKind PanelForCommand(int command);
// Whether the panel now showing `currentCommand` stays when `nextCommand` is opened.
bool KeepsPanel(int currentCommand, int nextCommand);
// A repeated command opens nothing, except the diary's today view and the search results.
bool RunsAgainWhenCurrent(int command);
// Commands that replace the current panel or end the session (views, back, forward, re-logon,
// exit): they never run inside a nested event loop, whose caller may be that panel.
bool LeavesPanel(int command);
// Commands the panel is asked about first (and may refuse).
inline bool IsPanelVetoCommand(int id)
{
    return id >= PanelCommands::FirstPanelCommand && id <= PanelCommands::LastPanelCommand;
}
