#pragma once
// Puts a year before 1900 into each date field of the dialog and presses OK, twice: the dialog
// must refuse with a message both times and stay open, so that nothing is stored as 1900.
#include "ProgramWalk.h"

void WalkDateProbe(COwnDialog& dialog, CMainFrame& frame, QStringList* faults);
