#pragma once
// At every own dialog and message box the walk opens, the updater's close request arrives over
// the program's single-instance socket while the dialog's loop runs. Nothing may go: the dialog
// stays open with what its fields hold, the frame keeps its view and panel, the book stays open.
class ProgramWalk;

void AddCloseRequestProbe(ProgramWalk& walk);
