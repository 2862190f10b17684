#pragma once
// At each dialog: every editable grid cell it shows is clicked and typed into, and
// double-clicked and typed into; the typed value must replace the old one. Each edit is then
// abandoned (Esc), so nothing is stored.
#include "ProgramWalk.h"

void ProbeGridTyping(COwnDialog& dialog, CMainFrame& frame, QStringList* faults);
