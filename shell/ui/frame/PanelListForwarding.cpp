/*
 * Passes a panel's colour, font and print requests on to the list it shows, and returns without
 * effect on the list when that pointer is null.
 */
#include "PanelListForwarding.h"

#include "controls/lists/CListWnd.h"
#include "shell/CControlWnd.h"

void PanelListForwarding::GetColors(const CListWnd* list, COLORREF* back, COLORREF* header)
{
    if (!list)
        return;
    // Either output may be null when the caller wants just one of the colours.
    if (back)
        *back = list->GetBkColor();
    if (header)
        *header = list->GetHeaderColor();
}

void PanelListForwarding::SetColors(CListWnd* list, COLORREF back, COLORREF header, bool redraw)
{
    if (!list)
        return;
    list->SetThemeColors(back, header);
    if (redraw)
        list->Refresh();
}

void PanelListForwarding::SetScrollBarColor(CListWnd* list, COLORREF colour)
{
    if (!list)
        return;
    list->SetScrollBarColor(colour);
    list->Refresh();
}

void PanelListForwarding::ShowFont(CListWnd* list, const QFont* font, bool header)
{
    if (!list)
        return;
    list->SetFont(font);
    if (header)
        list->SetHeaderFont(font);
    list->Refresh();
}

// The old font is copied first, because the assignment changes the very object the list may
// already point to. ShowFont then hands over the same address again, so that the list takes up the
// new font and repaints. Without a list `kept` still changes, ready for a list shown later.
QFont PanelListForwarding::ApplyFont(CListWnd* list, QFont& kept, const QFont& font, bool header)
{
    const QFont previous = kept;
    kept = font;
    ShowFont(list, &kept, header);
    return previous;
}

void PanelListForwarding::Print(CControlWnd& panel, const CListWnd* list, const QString& title, PrintSurface* dc,
                                int fromPage, int toPage, const TwipRect& page,
                                const std::vector<PrintColumn>* columns)
{
    if (list)
        panel.PrintList(dc, fromPage, toPage, page, columns, title, list);
}
