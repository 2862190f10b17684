/*
 * Computes colours channel by channel, looks up palette entries and scales rectangles, all in
 * plain functions that keep no state.
 */
#include "ColorMath.h"

#include <array>
#include <cassert>

COLORREF AverageColor(COLORREF a, COLORREF b)
{
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2,
               (GetBValue(a) + GetBValue(b)) / 2);
}

COLORREF LightenColor(COLORREF c, double k)
{
    if (k <= 0)
        return 0xFFFFFFFF;
    // For k = 0.5 a channel of 100 becomes 227.5 / 1.5, truncated to 151.
    const auto lighten = [k](int channel) { return qMin(255, static_cast<int>((channel + 255 * k) / (k + 1))); };
    return RGB(lighten(GetRValue(c)), lighten(GetGValue(c)), lighten(GetBValue(c)));
}

COLORREF GetChartColor(int index)
{
    static constexpr std::array<COLORREF, 18> palette = {
        0x0000FF, 0xFF0000, 0x408000, 0xFFFF80, 0x008080, 0xFF00FF, 0xC08000, 0x4080FF, 0x804000,
        0x80FF80, 0x800080, 0x404080, 0x408000, 0x800080, 0x404080, 0x008080, 0x808040, 0xC0C0C0};
    const int n = static_cast<int>(palette.size());
    // The second modulo brings negative indexes into range: -1 gives (-1 + 18) % 18 = 17.
    return palette[static_cast<size_t>(((index % n) + n) % n)];
}

QRect MapRect(const QRect& from, const QRect& to, const QRect& r)
{
    assert(from.width() != 0 && from.height() != 0);
    // Where asserts are compiled out, an empty source space returns r unchanged instead of
    // dividing by zero.
    if (from.width() == 0 || from.height() == 0)
        return r;
    const auto mapX = [&](int x) {
        return static_cast<int>(static_cast<long long>(x - from.left()) * to.width() / from.width()) + to.left();
    };
    const auto mapY = [&](int y) {
        return static_cast<int>(static_cast<long long>(y - from.top()) * to.height() / from.height()) + to.top();
    };
    const int left = mapX(r.left());
    const int top = mapY(r.top());
    // Sizes come from the mapped edges, so adjoining rectangles still adjoin: mapping width 3 to
    // 10 puts edges at 0, 3, 6 and 10.
    return QRect(left, top, mapX(r.left() + r.width()) - left, mapY(r.top() + r.height()) - top);
}
