/*
 * Keeps one lazily built record with the two colours and a brush, which the free functions read
 * and change. The first call of any of them, setters included, fills it from the system colours.
 */
#include "DialogTheme.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"


namespace {
struct Theme
{
    COLORREF back;
    COLORREF button;
    QBrush backBrush;
};

Theme& theme()
{
    // Read on first use: the system colours need the application object.
    static Theme t = [] {
        const COLORREF face = CachedSystemColors().dialogTheme;
        return Theme{face, face, QBrush(ToQColor(face))};
    }();
    return t;
}
} // namespace

COLORREF ThemeBackColor()
{
    return theme().back;
}

COLORREF ThemeButtonColor()
{
    return theme().button;
}

const QBrush& ThemeBackBrush()
{
    return theme().backBrush;
}

void SetThemeBackColor(COLORREF colour)
{
    // Colour and brush change together, or code painting with one would differ from code using the
    // other. The brush is assigned in place, so references from ThemeBackBrush stay valid.
    theme().back = colour;
    theme().backBrush = QBrush(ToQColor(colour));
}

void SetThemeButtonColor(COLORREF colour)
{
    theme().button = colour;
}
