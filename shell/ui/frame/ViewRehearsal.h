#pragma once
// A view built as the frame would show it (its panel, the module toolbar and the caption bar),
// drawn once into an image and dropped. Nothing of it is shown, saved or recorded in the
// history; what it leaves behind is what a view does only the first time in a process: code
// paged in, font faces opened at the table and caption sizes, glyphs and icons drawn, the
// database pages it reads. Run idle, it makes the user's first view as quick as the next.
class CMainFrameBase;

// False when no module serves the view or the user may not open it, or its panel did not
// open it.
bool RehearseView(const CMainFrameBase& frame, int command);
