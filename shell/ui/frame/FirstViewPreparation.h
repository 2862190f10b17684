#pragma once
// What the first view of a session would otherwise do for the first time while the user waits
// for it: build and draw off screen the view a module named (see ViewRehearsal), open the face
// of the pane's bold headings, which the home page does not use, and touch memory the process
// has not used yet, which costs a page fault per 4 KB on first use: a layer as big as the
// content area, and heap for the rows, texts and database pages of a view.
// Done once per process, idle, after the home page is complete, and never inside a dialog.
#include <QSize>

class CMainFrameBase;

void PrepareFirstView(const CMainFrameBase& frame, QSize contentSize);
