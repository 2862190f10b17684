#pragma once
// The eight theme colours of a user and the built-in colour schemes.
#include "foundation/ColorRef.h"

#include <QString>
#include <array>

struct ThemeColors
{
    enum Index { BK, Btn, Navi, NaviBorder, Main, MainCap, Scroll, Frame, Count };
    std::array<COLORREF, Count> color{};

    // The colours of a frame without a user, and of custom colours left unset.
    static ThemeColors Defaults();
};

struct ColorScheme
{
    QString name;
    int number = 0;
    ThemeColors colors;
};

// Scheme 0 is the user's own colours (a column of 0 takes the default); 1 to 4 are built in.
// False, with `out` untouched, for any other number.
bool GetColorScheme(int number, const ThemeColors& userColumns, ColorScheme* out);

struct FontSetting
{
    QString faceName;
    COLORREF color = 0;
    int height = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

struct BackgroundSetting
{
    int type = 0; // 0 colour, 1 picture
    COLORREF color = 0;
    QString picturePath;
    int display = 0; // 0 centred, 1 stretched, 2 tiled; +10 scrolls with the view
    int transparency = 50;
};

// What a place shows before its user has chosen anything.
FontSetting DefaultFontSetting(int place);
BackgroundSetting DefaultBackgroundSetting(int place, const QString& programDir, COLORREF mainColor);
