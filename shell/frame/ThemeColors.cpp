/*
 * Supplies the starting appearance of the shell: colour schemes, and the font and background of a
 * place nobody has customised. Everything is computed from the arguments and constants, with no
 * stored state. GetColorScheme either copies a built-in row or merges the user's columns over
 * ThemeColors::Defaults.
 */
#include "ThemeColors.h"


ThemeColors ThemeColors::Defaults()
{
    return ThemeColors{{0xF5DCCD, 0xE6B450, 0xFAF0F0, 0xE69678, 0xFFFFFF, 0xFFDCDC, 0xFCD5C5, 0xFADCDC}};
}

bool GetColorScheme(int number, const ThemeColors& userColumns, ColorScheme* out)
{
    static const struct
    {
        const char* name;
        ThemeColors colors;
    } builtIn[] = {
        {"蓝色海洋", {{0xFAE6E6, 0xEB9B4B, 0xFAF0F0, 0xE69678, 0xFAF0F0, 0xF5B9A5, 0xF5B9A5, 0xFAE6E6}}},
        {"金色沙漠", {{0xDCFAFA, 0x28C8FA, 0xDCFAFA, 0x0AB4E6, 0xDCFAFA, 0x3CD2E6, 0x3CD2E6, 0xDCFAFA}}},
        {"绿色草原", {{0xE6FFE1, 0x91EB7D, 0xE6FFE1, 0x23A014, 0xE6FFE1, 0x8CDC78, 0x8CDC78, 0xE6FFE1}}},
        {"粉红玫瑰", {{0xFAEBFA, 0xE6A0E1, 0xFAEBFA, 0xD250CD, 0xFAEBFA, 0xF596EB, 0xF596EB, 0xFAEBFA}}},
    };
    if (number < 0 || number > 4 || !out)
        return false;
    // The check above must stay ahead of this first write: it keeps number - 1 inside the four-row
    // table and leaves a rejected caller's scheme unchanged.
    out->number = number;
    if (number == 0) {
        out->name = QStringLiteral("自定义");
        const ThemeColors defaults = ThemeColors::Defaults();
        // Zero means unset, column by column, so a user can't choose the colour value 0 itself.
        for (int i = 0; i < ThemeColors::Count; ++i)
            out->colors.color[i] = userColumns.color[i] != 0 ? userColumns.color[i] : defaults.color[i];
        return true;
    }
    // Scheme numbers start at 1 and rows at 0, so scheme 4 reads row 3.
    out->name = QString::fromUtf8(builtIn[number - 1].name);
    out->colors = builtIn[number - 1].colors;
    return true;
}

FontSetting DefaultFontSetting(int place)
{
    FontSetting f;
    f.faceName = QStringLiteral("宋体");
    if (place == 1 || place == 61) {
        f.height = 14;
    } else if (place == 62) {
        f.faceName = QStringLiteral("华文行楷");
        f.color = 0xFF0000;
        f.height = 20;
    }
    return f;
}

BackgroundSetting DefaultBackgroundSetting(int place, const QString& programDir, COLORREF mainColor)
{
    BackgroundSetting b;
    b.color = mainColor;
    switch (place) {
    case 1:
        // Type 0 paints the colour although a picture path is filled in. Display 11 is 1 + 10,
        // stretched and scrolling.
        b = {0, mainColor, programDir + QStringLiteral("/Image/Scenery1.jpg"), 11, 70};
        break;
    case 61:
        b = {1, mainColor, programDir + QStringLiteral("/Image/Flower2.jpg"), 11, 70};
        break;
    case 71:
        b = {1, mainColor, programDir + QStringLiteral("/Image/Scenery1.jpg"), 1, 70};
        break;
    default:
        break;
    }
    return b;
}
