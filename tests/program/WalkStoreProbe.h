#pragma once
// Fills the dialog's empty fields, then presses OK while the book refuses every write and the
// settings file cannot be written: a dialog that tried to store must stay open, say why and
// keep every value; one that closed must have written nothing.
#include "ProgramWalk.h"

void WalkStoreProbe(COwnDialog& dialog, CMainFrame& frame, QStringList* faults);
