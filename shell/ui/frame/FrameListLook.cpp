/*
 * Finds the main frame above a widget and copies that frame's theme colours and interface font to
 * a list.
 */
#include "FrameListLook.h"

#include "controls/lists/CListWnd.h"
#include "shell/CMainFrameBase.h"

CMainFrameBase* FindParentMainFrame(const QWidget* widget)
{
    // The walk starts at the widget itself, so a frame passed in is its own answer; a null widget
    // gives null.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<CMainFrameBase*>(const_cast<QWidget*>(w)))
            return frame;
    }
    return nullptr;
}

bool ApplyFrameListLook(CListWnd* list, const QWidget* inside, QFont* font)
{
    const CMainFrameBase* frame = FindParentMainFrame(inside);
    // Checked before anything is written, so on failure `font` is untouched as well.
    if (!list || !frame)
        return false;
    const ThemeColors& theme = frame->Theme();
    list->SetThemeColors(theme.color[ThemeColors::Main], theme.color[ThemeColors::MainCap]);
    list->SetScrollBarColor(theme.color[ThemeColors::Scroll]);
    *font = frame->UIFont();
    list->SetFont(font);
    return true;
}
