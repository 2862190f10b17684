/*
 * Maps a border style to its width and bar look, and draws the border as nested one-pixel frames
 * from the outside in. The two tables must agree: a style's width equals its number of edges.
 */
#include "ScrollBorder.h"

#include "Draw3dRect.h"

#include <QPainter>
#include <array>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF White = 0xFFFFFF;
constexpr COLORREF Black = 0x000000;
constexpr COLORREF Silver = 0xC0C0C0;
constexpr COLORREF Gray = 0x808080;
// COLORREF holds blue in its high byte, so this is a dark blue.
constexpr COLORREF Navy = 0x800000;

using Edge = std::pair<COLORREF, COLORREF>; // top-left, bottom-right

std::vector<Edge> edgesOf(int style)
{
    switch (style) {
    case 1: return {{Black, Black}};
    case 2: return {{White, Black}, {Silver, Gray}, {Gray, Silver}, {Black, White}};
    case 3: return {{Black, Black}, {Black, Black}};
    case 4: return {{Gray, White}, {Black, Silver}};
    case 5: return {{Navy, Navy}};
    case 6: return {{Gray, White}};
    default: return {};
    }
}

} // namespace

ScrollBorderStyle ScrollBorderFor(int style)
{
    static constexpr std::array<ScrollBorderStyle, 7> table = {{
        {0, 0, false}, {1, 1, true}, {2, 4, false}, {3, 2, false}, {4, 2, false}, {5, 1, true}, {6, 1, true},
    }};
    // Numbers outside 0 to 6 get entry 0, which has no border.
    return style >= 0 && style < int(table.size()) ? table[size_t(style)] : table[0];
}

void DrawScrollBorder(QPainter& painter, const QRect& client, int style)
{
    QRect r = client;
    for (const Edge& edge : edgesOf(ScrollBorderFor(style).style)) {
        Draw3dRect(painter, r, edge.first, edge.second);
        // Each frame lies one pixel further in: after 100 by 50 comes 98 by 48.
        r.adjust(1, 1, -1, -1);
    }
}
