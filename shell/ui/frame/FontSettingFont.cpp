/*
 * Converts a font setting to a QFont for the dialog and back at 96 pixels to 72 points: 12 pixels
 * go out as 9 points and come back as 12.
 */
#include "FontSettingFont.h"

#include "foundation/paint/FontMapping.h"

#include <QtMath>

QFont FontForDialog(const FontSetting& setting)
{
    QFont font(MapFontFace(setting.faceName));
    font.setPointSizeF(qMax(1, setting.height) * 72.0 / 96.0);
    font.setWeight(setting.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(setting.italic);
    font.setUnderline(setting.underline);
    font.setStrikeOut(setting.strikeOut);
    return font;
}

void TakeDialogFont(const QFont& font, FontSetting* setting)
{
    const QString family = font.family();
    if (family != MapFontFace(setting->faceName))
        setting->faceName = family;
    // A QFont is sized in pixels or in points and reports -1 for the other, so pixels are taken as
    // they are and points converted: 10.5 points give 14 pixels.
    if (font.pixelSize() > 0)
        setting->height = font.pixelSize();
    else if (font.pointSizeF() > 0)
        setting->height = qMax(1, qRound(font.pointSizeF() * 96.0 / 72.0));
    // A weight between Normal and Bold, such as Medium, counts as bold too, and FontForDialog then
    // sends it out as full Bold.
    setting->bold = font.weight() > QFont::Normal;
    setting->italic = font.italic();
    setting->underline = font.underline();
    setting->strikeOut = font.strikeOut();
}
