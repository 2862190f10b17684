/*
 * Derives the enabled controls of the dialog from its option bits, and packs display mode and
 * scroll flag into one placement number that ModeOf and ScrollsOf take apart again.
 */
#include "FontImageRules.h"

#include "foundation/text/ConstTexts.h"

#include <QtGlobal>

FontImageRules::Enabling FontImageRules::Enable(unsigned options, bool picture, int displayMode)
{
    Enabling e;
    e.fontButtons = options & FontPart;
    e.pictureCheck = options & (BackColor | BackPicture);
    // The one button chooses the picture or, for a plain background, its colour.
    e.pictureButton = picture ? (options & BackPicture) : (options & BackColor);
    // Set before scrollCheck, which builds on it: without a picture both stay false.
    e.layout = picture && (options & PictureLayout);
    // A centred picture has nothing to scroll with.
    e.scrollCheck = e.layout && (options & PictureScroll) && displayMode != Centred;
    return e;
}

int FontImageRules::ClampTransparency(int transparency)
{
    return qBound(0, transparency, 100);
}

QString FontImageRules::TransparencyLabel(int transparency)
{
    // The constant is used as a printf format, so it must hold exactly one integer conversion and
    // write its percent sign as %%.
    return QString::asprintf(ConstText::PictureTransparency.toUtf8().constData(), transparency);
}

int FontImageRules::Placement(int displayMode, bool scrolls)
{
    // Tiled with scrolling gives 12; ModeOf gets 2 back from the remainder.
    return displayMode + (scrolls ? 10 : 0);
}

int FontImageRules::ModeOf(int placement)
{
    const int mode = placement % 10;
    // A negative placement leaves a remainder of zero or below, which also ends as Centred.
    return mode >= Centred && mode <= Tiled ? mode : Centred;
}

bool FontImageRules::ScrollsOf(int placement)
{
    return placement >= 10;
}
