// The shared one-pixel 3D frame, and the drawn buttons and borders that use it.
#include "controls/base/Draw3dRect.h"
#include "controls/buttons/ExButtonPainter.h"
#include "controls/base/ScrollBorder.h"
#include "foundation/paint/QtColor.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
// Differs from the frame colours used below, so an untouched pixel can be recognised. The alpha
// byte is FF because pixel() returns opaque values for Format_RGB32.
constexpr QRgb Canvas = 0xFF336699;

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Canvas);
    return image;
}

// COLORREF keeps red in its lowest byte and QRgb keeps blue there, so expected colours must be
// converted before comparing.
QRgb rgbOf(COLORREF c)
{
    return ToQColor(c).rgb();
}
} // namespace

TEST(Draw3dRect, TopLeftEdgesStopShortOfTheCornersTheOtherColourTakes)
{
    QImage image = blank(6, 5);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        // The rectangle covers x 1 to 4 and y 1 to 3. Light takes x 1 to 3 on top and y 1 to 2 on
        // the left; shadow takes the whole right and bottom edges, including both shared corners.
        Draw3dRect(painter, QRect(1, 1, 4, 3), 0xFFFFFF, 0x808080);
        Draw3dRect(painter, QRect(0, 0, 0, 5), 0x0000FF, 0x0000FF); // empty: nothing
    }
    const QRgb light = rgbOf(0xFFFFFF);
    const QRgb shadow = rgbOf(0x808080);
    EXPECT_EQ(image.pixel(1, 1), light);
    EXPECT_EQ(image.pixel(3, 1), light);
    EXPECT_EQ(image.pixel(1, 2), light);
    EXPECT_EQ(image.pixel(4, 1), shadow) << "top-right corner";
    EXPECT_EQ(image.pixel(1, 3), shadow) << "bottom-left corner";
    EXPECT_EQ(image.pixel(4, 3), shadow);
    EXPECT_EQ(image.pixel(2, 2), Canvas) << "inside";
    EXPECT_EQ(image.pixel(0, 0), Canvas) << "outside";
}

TEST(Draw3dRect, HoveredAndPressedStripButtonsAreFramedAllRound)
{
    ExButton button;
    // The button kind sits above the low byte, and the state bits lie below it.
    button.flags = (unsigned(ExButtonPush) << 8) | ExButton::CreatedFlags | ExButton::HoveredFlag;
    const QRect at(2, 2, 30, 12);
    QImage hovered = blank(40, 20);
    {
        QPainter painter(&hovered);
        ExButtonPainter::paint(painter, button, at, QFont(), 0xC0C0C0);
    }
    EXPECT_EQ(hovered.pixel(2, 2), rgbOf(0xFFFFFF));
    EXPECT_EQ(hovered.pixel(2, 13), rgbOf(0x808080)) << "bottom-left corner";
    EXPECT_EQ(hovered.pixel(31, 13), rgbOf(0x808080));

    // The hover bit stays set, so this also shows that pressed wins over hovered and swaps the two
    // colours.
    button.flags |= ExButton::PressedFlag;
    QImage pressed = blank(40, 20);
    {
        QPainter painter(&pressed);
        ExButtonPainter::paint(painter, button, at, QFont(), 0xC0C0C0);
    }
    EXPECT_EQ(pressed.pixel(2, 2), rgbOf(0x808080));
    EXPECT_EQ(pressed.pixel(2, 13), rgbOf(0xFFFFFF)) << "bottom-left corner";
}

TEST(Draw3dRect, ScrollBorderRectanglesGoFromTheOutsideIn)
{
    QImage image = blank(10, 10);
    {
        QPainter painter(&image);
        // The 4 gives two one-pixel rings, at offsets 0 and 1, so the pixel at (2, 2) keeps the
        // background.
        DrawScrollBorder(painter, QRect(0, 0, 10, 10), 4); // gray/white, then black/silver
    }
    EXPECT_EQ(image.pixel(0, 0), rgbOf(0x808080));
    EXPECT_EQ(image.pixel(0, 9), rgbOf(0xFFFFFF));
    EXPECT_EQ(image.pixel(1, 1), rgbOf(0x000000));
    EXPECT_EQ(image.pixel(8, 8), rgbOf(0xC0C0C0));
    EXPECT_EQ(image.pixel(2, 2), Canvas);
}
