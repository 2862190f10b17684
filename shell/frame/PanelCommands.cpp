/*
 * Sorts command numbers by the panel that serves them, using one table of ranges. The other
 * functions build on PanelForCommand to decide whether a panel is kept, a view is reopened or the
 * current panel is left.
 */
#include "PanelCommands.h"

namespace {
struct Range
{
    int first;
    int last;
    PanelKind kind;
};

// Both ends are inclusive and no ranges overlap, so their order does not affect the result.
constexpr Range kRanges[] = {
    {32850, 32850, PanelKind::Home},     {32900, 32908, PanelKind::Ledger},   {32999, 32999, PanelKind::Ledger},
    {32920, 32922, PanelKind::Graph},    {32951, 32951, PanelKind::Graph},    {32930, 32937, PanelKind::Query},
    {32940, 32947, PanelKind::Query},    {32960, 32962, PanelKind::Budget},   {33000, 33001, PanelKind::Calendar},
    {33050, 33054, PanelKind::Diary},    {33100, 33101, PanelKind::Event},    {33150, 33154, PanelKind::Person},
    {33200, 33202, PanelKind::System},   {33250, 33252, PanelKind::Goods},    {33300, 33302, PanelKind::NoteBook},
};
} // namespace

PanelKind PanelForCommand(int command)
{
    for (const Range& r : kRanges) {
        if (command >= r.first && command <= r.last)
            return r.kind;
    }
    // Gaps between ranges end here too, such as 32909.
    return PanelKind::None;
}

bool KeepsPanel(int currentCommand, int nextCommand)
{
    const PanelKind next = PanelForCommand(nextCommand);
    // Going from 32930 to 32940 keeps the panel, as both ranges belong to Query. The None test
    // stops two commands without a panel from counting as a match.
    return next != PanelKind::None && next != PanelKind::Home && PanelForCommand(currentCommand) == next;
}

bool RunsAgainWhenCurrent(int command)
{
    // A statistics view opens again for each new range, as a step of the history.
    return command == PanelCommands::TodayDiary || command == PanelCommands::DiarySearchResult
        || command == PanelCommands::AddressSearchResult || command == PanelCommands::LedgerSearchResult
        || command == PanelCommands::EventSearchResult
        || PanelForCommand(command) == PanelKind::Graph;
}

bool LeavesPanel(int command)
{
    // Back, forward, re-logon and exit lie outside the table, so they have to be named.
    return PanelForCommand(command) != PanelKind::None || command == PanelCommands::Back
        || command == PanelCommands::Forward || command == PanelCommands::Relogon || command == PanelCommands::Exit;
}
