#pragma once
// What a user may open, and which right each command needs.
#include <array>

struct UserRights
{
    enum Right { Voucher, VoucherQuery, VoucherGraph, Budget, SystemSet, Goods, Address, NoteBook, Event, Log, Calendar, Count };

    std::array<int, Count> allow{}; // 1 allowed, 0 not

    static UserRights All()
    {
        UserRights r;
        r.allow.fill(1);
        return r;
    }
    static UserRights None() { return UserRights(); }
    bool has(Right right) const { return allow[right] != 0; }
};

// The right a menu entry or view command needs; -1 when none does.
int RightForCommand(int command);
// Whether the user may run the command: by right, and 33200 (user management) only for an
// administrator (user level 0) who has the system right.
bool IsCommandAllowed(const UserRights& rights, int userLevel, int command);
