#include "WalkProbes.h"

#include "ProgramWalk.h"

void AddWalkProbes(ProgramWalk& walk)
{
    (void)walk;
}
