#include "UserRights.h"

#include "PanelCommands.h"

// A view command needs the right of the panel that serves it, so the rights follow the panels'
// command ranges. Ctrl+D opens 33051 (today's diary), gated like the diary's other views.
int RightForCommand(int command)
{
    switch (PanelForCommand(command)) {
    case PanelKind::Ledger: return UserRights::Voucher;
    case PanelKind::Query: return UserRights::VoucherQuery;
    case PanelKind::Graph: return UserRights::VoucherGraph;
    case PanelKind::Budget: return UserRights::Budget;
    case PanelKind::Goods: return UserRights::Goods;
    case PanelKind::Person: return UserRights::Address;
    case PanelKind::NoteBook: return UserRights::NoteBook;
    case PanelKind::Event: return UserRights::Event;
    case PanelKind::Diary: return UserRights::Log;
    case PanelKind::Calendar: return UserRights::Calendar;
    case PanelKind::System: return UserRights::SystemSet;
    case PanelKind::Home:
    case PanelKind::None: return -1;
    }
    return -1;
}

bool IsCommandAllowed(const UserRights& rights, int userLevel, int command)
{
    const int right = RightForCommand(command);
    if (right < 0)
        return true;
    if (!rights.has(static_cast<UserRights::Right>(right)))
        return false;
    return command != 33200 || userLevel == 0;
}
