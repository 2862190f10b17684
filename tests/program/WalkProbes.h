#pragma once
// The checks the walk runs on every own dialog it opens, each in a file of its own.
class ProgramWalk;

void AddWalkProbes(ProgramWalk& walk);
