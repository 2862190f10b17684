/*
 * Decides whether a user may run a command. The command number is matched against inclusive
 * ranges, each tied to one right, and the user must hold that right. A number in no range is open
 * to everyone.
 */
#include "UserRights.h"

namespace {
struct Gate
{
    int first;
    int last;
    UserRights::Right right;
};

// Ctrl+D opens 33051 (today's diary), which the diary right gates like the diary's other views.
constexpr Gate kGates[] = {
    {32900, 32908, UserRights::Voucher},     {32999, 32999, UserRights::Voucher},
    {32930, 32937, UserRights::VoucherQuery}, {32940, 32947, UserRights::VoucherQuery},
    {32951, 32951, UserRights::VoucherGraph}, {32920, 32922, UserRights::VoucherGraph},
    {32960, 32962, UserRights::Budget},       {33250, 33252, UserRights::Goods},
    {33150, 33154, UserRights::Address},      {33300, 33302, UserRights::NoteBook},
    {33100, 33101, UserRights::Event},        {33050, 33054, UserRights::Log},
    {33000, 33001, UserRights::Calendar},     {33200, 33202, UserRights::SystemSet},
};
} // namespace

// The ranges do not overlap, so their order in the table does not matter: 33053 gives Log, 33055
// gives -1.
int RightForCommand(int command)
{
    for (const Gate& g : kGates) {
        if (command >= g.first && command <= g.last)
            return g.right;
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
    // The right alone is not enough for 33200; it also takes user level 0.
    return command != 33200 || userLevel == 0;
}
