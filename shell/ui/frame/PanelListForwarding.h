#pragma once
// What a panel hands on to the list it shows: the theme's colours, the scroll-bar colour, the
// interface font and the printing. Each does nothing when the panel shows no list (null).
#include "foundation/ColorRef.h"

#include <QFont>
#include <QString>
#include <vector>

class CControlWnd;
class CListWnd;
class PrintSurface;
struct PrintColumn;
struct TwipRect;

class PanelListForwarding
{
public:
    // Without a list the outputs stay as they are.
    static void GetColors(const CListWnd* list, COLORREF* back, COLORREF* header);
    // The background keeps its kind (colour or picture); redraws when asked.
    static void SetColors(CListWnd* list, COLORREF back, COLORREF header, bool redraw);
    static void SetScrollBarColor(CListWnd* list, COLORREF colour);

    // The list's rows (and with `header` its header) take the font; the list keeps the pointer.
    static void ShowFont(CListWnd* list, const QFont* font, bool header);
    // `kept`, the panel's font the list points to, takes `font`, which the list then shows;
    // returns the font kept before.
    static QFont ApplyFont(CListWnd* list, QFont& kept, const QFont& font, bool header);

    // The list as the panel's printed table under the title.
    static void Print(CControlWnd& panel, const CListWnd* list, const QString& title, PrintSurface* dc, int fromPage,
                      int toPage, const TwipRect& page, const std::vector<PrintColumn>* columns);
};
