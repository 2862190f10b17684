#pragma once
// Which entry types each ledger view offers in the entry dialog, and the type a user last
// confirmed per view group.
#include <QString>

// The first entry type of a view's group (32900 → 2 ...); 0 for other commands.
int GetBaseInputType(int view);
// The group number a view's remembered type is kept under (32900 → 2 ...); 0 for other commands.
int GetTypeGroup(int view);
// How many entry types (radios) the view offers: 1 to 3; 0 for other commands.
int GetTypeCount(int view);

// The view that lists an entry of the type and the type's radio index there. A card purchase is
// stored as an expense, so type 3 opened from the card view (32908) becomes 11. Any other type
// leaves the view as it was and gives index 0.
struct ViewOfType
{
    int view = 0;
    int inputType = 0;
    int radio = 0;
};
ViewOfType SyncViewToType(int inputType, int view);

// The radio index last confirmed for the view's group, read from "User%d" under the name
// prefix + group; 0 when missing or out of the view's range.
int LoadRememberedType(const QString& prefix, int user, int view);
void SaveRememberedType(const QString& prefix, int user, int view, int radio);
