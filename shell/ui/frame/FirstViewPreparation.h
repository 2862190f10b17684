#pragma once
// What the first view of a session would otherwise do for the first time while the user waits
// for it: open the face of the pane's bold headings, which the home page does not use, and touch
// the memory of a layer as big as the content area. Done once per process, idle, after the home
// page is complete.
#include <QFont>
#include <QSize>

void PrepareFirstView(const QFont& paneFont, QSize contentSize);
