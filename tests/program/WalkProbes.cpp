#include "WalkProbes.h"

#include "ProgramWalk.h"
#include "WalkGridProbe.h"
#include "WalkTextLimitProbe.h"

void AddWalkProbes(ProgramWalk& walk)
{
    walk.AddDialogProbe(&ProbeTextLimits);
    walk.AddDialogProbe(&ProbeGridTyping);
}
