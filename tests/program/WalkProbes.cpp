#include "WalkProbes.h"

#include "ProgramWalk.h"
#include "WalkDateProbe.h"
#include "WalkStoreProbe.h"

void AddWalkProbes(ProgramWalk& walk)
{
    walk.AddDialogProbe(WalkDateProbe);
    walk.AddDialogProbe(WalkStoreProbe);
}
