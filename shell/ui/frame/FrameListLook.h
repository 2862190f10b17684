#pragma once
// The look a list inside a dialog takes from the main frame, as the panels' lists have it: the
// user's list background, header and scroll-bar colours and the interface font.
class CListWnd;
class CMainFrameBase;
class QFont;
class QWidget;

// The main frame among `widget` and its parents; null when there is none.
CMainFrameBase* FindParentMainFrame(const QWidget* widget);

// Gives `list` the look of the frame above `inside`. `font` receives the font and must live as
// long as the list, which keeps a pointer to it. False, the list unchanged, without a frame.
bool ApplyFrameListLook(CListWnd* list, const QWidget* inside, QFont* font);
