/*
 * Paints the 3D borders chosen by a style number and supplies the ScrollBorderStyle record for
 * that number. DrawScrollBorder settles the number through ScrollBorderFor, then draws the colour
 * pairs from edgesOf as nested one-pixel rings, outermost first. No state is kept between calls.
 */
#include "ScrollBorder.h"

#include <QPainter>
#include <array>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF White = 0xFFFFFF;
constexpr COLORREF Black = 0x000000;
constexpr COLORREF Silver = 0xC0C0C0;
constexpr COLORREF Gray = 0x808080;
constexpr COLORREF Navy = 0x800000;

using Edge = std::pair<COLORREF, COLORREF>; // top-left, bottom-right

// Pairs run from the outer ring inwards; their count equals the second number of the style's table
// row below, so both change together.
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

void draw3dRect(QPainter& p, const QRect& r, COLORREF topLeft, COLORREF bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const int l = r.left();
    const int t = r.top();
    const int rr = r.left() + r.width() - 1;
    const int b = r.top() + r.height() - 1;
    // The top and left strips stop one pixel short, so bottomRight owns the shared corners: at
    // width 10 the top covers offsets 0 to 8.
    p.fillRect(QRect(l, t, r.width() - 1, 1), ToQColor(topLeft));
    p.fillRect(QRect(l, t, 1, r.height() - 1), ToQColor(topLeft));
    p.fillRect(QRect(rr, t, 1, r.height()), ToQColor(bottomRight));
    p.fillRect(QRect(l, b, r.width(), 1), ToQColor(bottomRight));
}

} // namespace

ScrollBorderStyle ScrollBorderFor(int style)
{
    static constexpr std::array<ScrollBorderStyle, 7> table = {{
        {0, 0, false}, {1, 1, true}, {2, 4, false}, {3, 2, false}, {4, 2, false}, {5, 1, true}, {6, 1, true},
    }};
    // An out-of-range number gets row 0, for which edgesOf returns no pairs.
    return style >= 0 && style < int(table.size()) ? table[size_t(style)] : table[0];
}

void DrawScrollBorder(QPainter& painter, const QRect& client, int style)
{
    QRect r = client;
    for (const Edge& edge : edgesOf(ScrollBorderFor(style).style)) {
        draw3dRect(painter, r, edge.first, edge.second);
        r.adjust(1, 1, -1, -1);
    }
}
