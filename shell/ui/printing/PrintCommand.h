#pragma once
// The frame's print command: the print dialog with the panel's columns, then the panel's
// printout on the chosen printer (or PDF file), range, margins and columns.
class CControlWnd;
class QWidget;

void RunPrintCommand(CControlWnd* panel, QWidget* parent);
