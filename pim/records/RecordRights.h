#pragma once
// Who may change or delete a record of the personal-information modules: its owner, and
// everybody else only when the owner shares the module with a flag of 2 or more.

inline bool CanModifyRecord(int owner, int currentUser, int ownerShareFlag)
{
    return owner == currentUser || ownerShareFlag >= 2;
}
