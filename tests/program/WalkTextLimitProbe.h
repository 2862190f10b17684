#pragma once
// At each dialog: an emoji typed as the last character of every limited line edit (filled to
// one below its limit first) must stay whole, never half a character.
#include "ProgramWalk.h"

void ProbeTextLimits(COwnDialog& dialog, CMainFrame& frame, QStringList* faults);
