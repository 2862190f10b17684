#include "WalkProbes.h"

#include "ProgramWalk.h"
#include "WalkCloseRequestProbe.h"

void AddWalkProbes(ProgramWalk& walk)
{
    AddCloseRequestProbe(walk);
}
