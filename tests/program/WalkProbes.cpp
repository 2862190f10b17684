#include "WalkProbes.h"

#include "ProgramWalk.h"
#include "WalkCloseRequestProbe.h"
#include "WalkDateProbe.h"
#include "WalkGridProbe.h"
#include "WalkStoreProbe.h"
#include "WalkTextLimitProbe.h"

void AddWalkProbes(ProgramWalk& walk)
{
    // The close request first: it must find every dialog as the walk opened it.
    AddCloseRequestProbe(walk);
    walk.AddDialogProbe(&ProbeTextLimits);
    walk.AddDialogProbe(&ProbeGridTyping);
    walk.AddDialogProbe(WalkDateProbe);
    walk.AddDialogProbe(WalkStoreProbe);
}
