#include "WalkProbes.h"

#include "ProgramWalk.h"
#include "WalkCloseRequestProbe.h"
#include "WalkGridProbe.h"
#include "WalkTextLimitProbe.h"

void AddWalkProbes(ProgramWalk& walk)
{
    // The close request first: it must find every dialog as the walk opened it.
    AddCloseRequestProbe(walk);
    walk.AddDialogProbe(&ProbeTextLimits);
    walk.AddDialogProbe(&ProbeGridTyping);
}
