/*
 * Draws with the paint helpers into small in-memory images and checks the resulting pixels. Most
 * tests pass a lambda to paint(), which runs it on a canvas of one known colour; touched() then
 * gives the extent of what was drawn and countColour() the number of pixels in an exact colour.
 * The text tests instead check the returned TextFit and the rectangle that the call rewrites.
 * Expected positions are worked out from the rectangles passed in, so a change of size, centring
 * or edge rule in a helper shows up here.
 */
#include "foundation/paint/AlphaDrawing.h"
#include "foundation/paint/DrawingHelpers.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/IconTable.h"
#include "foundation/paint/ScrollBarDrawing.h"
#include "foundation/paint/QtColor.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <gtest/gtest.h>

namespace {
// qRgb sets alpha to 255, so this equals what pixel() returns for an untouched spot. Drawing in
// this same colour would go unnoticed by touched().
const QRgb Canvas = qRgb(0x12, 0x34, 0x56);

QImage paint(int w, int h, const std::function<void(QPainter&)>& draw)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Canvas);
    QPainter painter(&image);
    draw(painter);
    // End painting before the return, so that the painter is no longer active on the image when it
    // is handed over.
    painter.end();
    return image;
}

// COLORREF keeps red in its lowest byte and QRgb keeps blue there, so the raw numbers cannot be
// compared directly.
QRgb rgbOf(COLORREF c)
{
    return ToQColor(c).rgb();
}

// The bounding box of the pixels that differ from the canvas.
QRect touched(const QImage& image)
{
    // Starts null, and uniting a null rectangle with another gives the other, so the first
    // differing pixel sets the box. An untouched image yields an empty result.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Canvas)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Matches the whole value, so pixels blended by antialiasing are not counted.
int countColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}
} // namespace

TEST(DrawingHelpers, CheckBoxLeavesTheRestOfTheRectangleUntouched)
{
    const QImage unchecked = paint(40, 21, [](QPainter& p) { DrawCheckBox(p, QRect(2, 0, 30, 21), false); });
    // The 13-pixel box sits at the left edge and is centred in the height: (21 - 13) / 2 = 4.
    EXPECT_EQ(touched(unchecked), QRect(2, 4, 13, 13));
    EXPECT_EQ(unchecked.pixel(2, 4), rgbOf(CheckBoxFrame));
    EXPECT_EQ(unchecked.pixel(8, 10), qRgb(255, 255, 255));
    EXPECT_EQ(countColour(unchecked, rgbOf(CheckBoxTick)), 0);

    const QImage checked = paint(40, 21, [](QPainter& p) { DrawCheckBox(p, QRect(2, 0, 30, 21), true); });
    EXPECT_EQ(touched(checked), QRect(2, 4, 13, 13));
    EXPECT_GT(countColour(checked, rgbOf(CheckBoxTick)), 15);
}

TEST(DrawingHelpers, ArrowSizesAndColours)
{
    struct Case
    {
        int direction;
        int size;
        QSize box;
        // Black pixels in the solid triangle, whose rows or columns shrink by two down to a single
        // point: 7 + 5 + 3 + 1 = 16 for the small size, 25 for the large.
        int pixels;
    };
    for (const Case& c : {Case{ArrowDown, ArrowSmall, {7, 4}, 7 + 5 + 3 + 1},
                          Case{ArrowUp, ArrowLarge, {9, 5}, 9 + 7 + 5 + 3 + 1},
                          Case{ArrowLeft, ArrowSmall, {4, 7}, 16}, Case{ArrowRight, ArrowLarge, {5, 9}, 25}}) {
        const QImage image = paint(20, 20, [&](QPainter& p) { DrawArrow(p, 0, 0, 20, 20, c.direction, c.size, false, true); });
        EXPECT_EQ(touched(image).size(), c.box) << c.direction;
        EXPECT_EQ(countColour(image, qRgb(0, 0, 0)), c.pixels) << c.direction;
    }
    // The point of a down arrow is its lowest row; an up arrow's its highest.
    const QImage down = paint(20, 20, [](QPainter& p) { DrawArrow(p, 0, 0, 20, 20, ArrowDown, ArrowSmall, false, true); });
    const QRect box = touched(down);
    EXPECT_EQ(down.pixel(box.center().x(), box.bottom()), qRgb(0, 0, 0));
    EXPECT_NE(down.pixel(box.left(), box.bottom()), qRgb(0, 0, 0));

    // The first flag moves the arrow one pixel right and down; the second, cleared in the next
    // call, selects the disabled look.
    const QImage shifted = paint(20, 20, [](QPainter& p) { DrawArrow(p, 0, 0, 20, 20, ArrowDown, ArrowSmall, true, true); });
    EXPECT_EQ(touched(shifted), box.translated(1, 1));

    const QImage disabled = paint(20, 20, [](QPainter& p) { DrawArrow(p, 0, 0, 20, 20, ArrowDown, ArrowSmall, false, false); });
    // Grey still covers the full 16 pixels of the small arrow, so the white that goes with it must
    // not overlap the grey shape.
    EXPECT_EQ(countColour(disabled, rgbOf(DisabledGrey)), 16);
    EXPECT_GT(countColour(disabled, qRgb(255, 255, 255)), 0);
}

TEST(DrawingHelpers, ChevronFillsItsBox)
{
    const QImage down = paint(21, 21, [](QPainter& p) { DrawChevron(p, 0, 0, 21, 21, ArrowDown, false, true); });
    const QRect box = touched(down);
    EXPECT_EQ(box.size(), QSize(9, 5));
    EXPECT_EQ(down.pixel(box.center().x(), box.bottom()), rgbOf(HotChevron));
    EXPECT_EQ(down.pixel(box.left(), box.top()), rgbOf(HotChevron));
    // Canvas shows between the arms at the top, which tells the open chevron from a filled arrow.
    EXPECT_EQ(down.pixel(box.center().x(), box.top()), Canvas);

    const QImage left = paint(21, 21, [](QPainter& p) { DrawChevron(p, 0, 0, 21, 21, ArrowLeft, false, false); });
    const QRect leftBox = touched(left);
    EXPECT_EQ(leftBox.size(), QSize(5, 9));
    EXPECT_EQ(left.pixel(leftBox.left(), leftBox.center().y()), rgbOf(DisabledGrey));
}

TEST(DrawingHelpers, ExpandBoxShowsMinusOrPlus)
{
    const QImage minus = paint(21, 21, [](QPainter& p) { DrawExpandBox(p, QPoint(10, 10), false); });
    // The point passed is the centre: 10 - 5 = 5, and 11 pixels reach to 15.
    EXPECT_EQ(touched(minus), QRect(5, 5, 11, 11));
    EXPECT_EQ(minus.pixel(5, 5), rgbOf(ExpandBoxFrame));
    // (8, 10) lies on the horizontal stroke shared by both signs, while (10, 8) lies on the
    // vertical stroke that only the plus has.
    EXPECT_EQ(minus.pixel(8, 10), qRgb(0, 0, 0));
    EXPECT_EQ(minus.pixel(10, 8), qRgb(255, 255, 255));
    const QImage plus = paint(21, 21, [](QPainter& p) { DrawExpandBox(p, QPoint(10, 10), true); });
    EXPECT_EQ(plus.pixel(10, 8), qRgb(0, 0, 0));
}

TEST(DrawingHelpers, DottedRectAlternates)
{
    const QImage image = paint(12, 12, [](QPainter& p) { DrawDottedRect(p, 1, 1, 11, 11, false); });
    // Right and bottom are exclusive: 1 to 11 covers 10 pixels.
    EXPECT_EQ(touched(image), QRect(1, 1, 10, 10));
    EXPECT_NE(image.pixel(1, 1), image.pixel(2, 1));
    const QImage shifted = paint(12, 12, [](QPainter& p) { DrawDottedRect(p, 1, 1, 11, 11, true); });
    EXPECT_EQ(touched(shifted), QRect(2, 2, 10, 10));
}

TEST(DrawingHelpers, BitmapModes)
{
    // A QPixmap needs a QGuiApplication to exist before it is created.
    QPixmap picture(4, 4);
    picture.fill(Qt::red);
    const QRgb red = qRgb(255, 0, 0);
    const QImage centred = paint(10, 10, [&](QPainter& p) { DrawBitmapInRect(p, 10, 10, picture, BitmapCentred, 0, nullptr); });
    // Centring leaves (10 - 4) / 2 = 3 pixels on each side.
    EXPECT_EQ(touched(centred), QRect(3, 3, 4, 4));
    const QImage tiled = paint(10, 10, [&](QPainter& p) { DrawBitmapInRect(p, 10, 10, picture, BitmapTiled, 3, nullptr); });
    // With an offset of 3 the tiles start out of step with the area, yet all 10 x 10 pixels must
    // be red, without a gap at the edges.
    EXPECT_EQ(countColour(tiled, red), 100);
    // The canvas is two rows taller than the area, so drawing past the bottom would show.
    const QImage stretched = paint(10, 12, [&](QPainter& p) { DrawBitmapInRect(p, 10, 10, picture, BitmapStretched, 5, nullptr); });
    // Both copies together cover the area; nothing is drawn below it.
    EXPECT_EQ(touched(stretched), QRect(0, 0, 10, 10));
    const QRect clip(2, 2, 3, 3);
    const QImage clipped = paint(10, 10, [&](QPainter& p) { DrawBitmapInRect(p, 10, 10, picture, BitmapStretched, 0, &clip); });
    EXPECT_EQ(touched(clipped), clip);
}

TEST(DrawingHelpers, IconStateDrawsAKnownIconOnly)
{
    const QImage icon = paint(40, 40, [](QPainter& p) { DrawIconState(p, IconHand, 4, 4, 36, 36, true); });
    // The picture may have transparent margins, so the test asks for containment in the 32 x 32
    // area, not an exact box.
    EXPECT_TRUE(QRect(4, 4, 32, 32).contains(touched(icon)));
    EXPECT_FALSE(touched(icon).isEmpty());
    const QImage unknown = paint(40, 40, [](QPainter& p) { DrawIconState(p, 999999, 4, 4, 36, 36, true); });
    // An unknown id draws nothing, not even a placeholder.
    EXPECT_TRUE(touched(unknown).isEmpty());
}

TEST(AlphaDrawing, OpacityAndTransparency)
{
    EXPECT_EQ(AlphaFromOpacity(100), 255);
    // 255 * 50 / 100 is 127.5, cut to 127. Transparency 50 must give 127 as well; taking 255 - 127
    // would give 128.
    EXPECT_EQ(AlphaFromOpacity(50), 127);
    EXPECT_EQ(AlphaFromOpacity(0), 0);
    EXPECT_EQ(AlphaFromTransparency(0), 255);
    EXPECT_EQ(AlphaFromTransparency(50), 127);
    EXPECT_EQ(AlphaFromTransparency(100), 0);

    const QImage opaque = paint(10, 10, [](QPainter& p) { FillRectAlpha(p, 2, 2, 8, 8, 100, RGB(0, 200, 0)); });
    EXPECT_EQ(opaque.pixel(4, 4), qRgb(0, 200, 0));
    EXPECT_EQ(touched(opaque), QRect(2, 2, 6, 6));
    const QImage half = paint(10, 10, [](QPainter& p) { FillTransparentShape(p, 0, 0, 10, 10, RGB(255, 255, 255), 50, ShapeRectangle); });
    // Red goes from 18 to (18 * 128 + 255 * 127) / 255 = 136; the tolerance allows for rounding in
    // the blend.
    EXPECT_NEAR(qRed(half.pixel(5, 5)), (0x12 * 128 + 255 * 127) / 255, 2);
}

TEST(AlphaDrawing, GradientRunsFromColourToColour)
{
    const QImage image = paint(10, 40, [](QPainter& p) { FillGradientRect(p, 0, 0, 10, 40, RGB(0, 0, 0), RGB(200, 0, 0), GradientVertical); });
    // Red climbs by about 5 a row (200 over 40 rows), so a limit of 10 at either end leaves room
    // for how the end rows are sampled.
    EXPECT_LT(qRed(image.pixel(5, 0)), 10);
    EXPECT_GT(qRed(image.pixel(5, 39)), 190);
    EXPECT_LT(qRed(image.pixel(5, 10)), qRed(image.pixel(5, 30)));
    EXPECT_EQ(image.pixel(0, 20), image.pixel(9, 20));
}

TEST(AlphaDrawing, SingleLineTextIsCutAtACharacter)
{
    QImage image(300, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(DefaultGuiFont());
    const QString text = QStringLiteral("收支统计表格");
    // Measured with the painter's font and the same image as device, so the widths agree with
    // those used when drawing.
    const int full = QFontMetrics(painter.font(), &image).horizontalAdvance(text);
    // Three fifths of six equally wide characters is room for 3.6, so three whole ones fit.
    QRect rect(0, 0, full * 3 / 5, 30);
    const TextFit fit = DrawGdiplusTextEx(painter, TextSingleLine, text, rect, RGB(0, 0, 0), TextInColour);
    EXPECT_EQ(fit.linesFilled, 1);
    EXPECT_EQ(fit.charactersFitted, 3);
    EXPECT_LE(rect.width(), full * 3 / 5);

    QRect wide(0, 0, 290, 30);
    // Measuring narrows the rectangle from 290 to the width of the text.
    const TextFit all = DrawGdiplusTextEx(painter, TextSingleLine, text, wide, 0, TextInColour, TextMeasureOnly);
    EXPECT_EQ(all.charactersFitted, text.size());
    EXPECT_NEAR(wide.width(), full, 1);
}

TEST(AlphaDrawing, MultiLineTextWrapsAndCountsFilledLines)
{
    // Left unfilled because the call below only measures and no pixel is read.
    QImage image(200, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setFont(DefaultGuiFont());
    const double lineHeight = QFontMetricsF(painter.font(), &image).height();
    const QString text = QStringLiteral("one two three four five six seven eight");
    // Wide enough for about two words and two lines high, so eight words cannot fit. The counts
    // describe the part that fits the rectangle passed in, whereas its height afterwards covers
    // the whole text.
    QRect rect(0, 0, QFontMetrics(painter.font(), &image).horizontalAdvance(QStringLiteral("three four ")),
               qCeil(lineHeight * 2));
    const TextFit fit = DrawGdiplusTextEx(painter, TextMultiLine, text, rect, 0, TextEngraved, TextMeasureOnly);
    EXPECT_EQ(fit.linesFilled, 2);
    EXPECT_GT(fit.charactersFitted, 0);
    EXPECT_LT(fit.charactersFitted, text.size());
    // Not clipped: the measured rectangle holds every line.
    EXPECT_GT(rect.height(), lineHeight * 2);
}

TEST(ScrollBarDrawing, FlatBarHasFramedButtonsAndThumb)
{
    const QRect bar(0, 0, 17, 100);
    const QRect thumb(0, 40, 17, 20);
    const QImage image = paint(17, 100, [&](QPainter& p) {
        DrawVertScrollBar(p, ScrollBarFlat, bar, thumb, RGB(240, 240, 240), RGB(200, 210, 230), {});
    });
    EXPECT_EQ(image.pixel(0, 0), rgbOf(FlatScrollFrame));
    EXPECT_EQ(image.pixel(16, 99), rgbOf(FlatScrollFrame));
    // Row 30 is bare track, between the first button (rows 0 to 16) and the thumb (rows 40 to 59);
    // the next check hits the thumb's left edge.
    EXPECT_EQ(image.pixel(8, 30), qRgb(240, 240, 240));
    EXPECT_EQ(image.pixel(0, 45), rgbOf(FlatScrollFrame));
    // The arrows are black in the flat style.
    EXPECT_GT(countColour(image.copy(ScrollBarFirstButton(bar, Qt::Vertical)), qRgb(0, 0, 0)), 10);
    // Buttons are squares as wide as the bar is thick, so the second starts at 100 - 17 = 83.
    EXPECT_EQ(ScrollBarSecondButton(bar, Qt::Vertical), QRect(0, 83, 17, 17));
    EXPECT_EQ(ScrollBarSecondButton(QRect(0, 0, 100, 17), Qt::Horizontal), QRect(83, 0, 17, 17));
}

TEST(ScrollBarDrawing, PressedButtonShiftsItsSymbol)
{
    const QRect bar(0, 0, 100, 17);
    // Finds the symbol of the first button by its colour, since frame and face also differ from
    // the canvas and would spoil touched(). The empty thumb keeps the bar down to track and
    // buttons.
    const auto chevronBox = [&](bool pressed) {
        const QImage image = paint(100, 17, [&](QPainter& p) {
            DrawHorzScrollBar(p, ScrollBarClassic, bar, QRect(), RGB(240, 240, 240), RGB(220, 220, 220),
                              {pressed, false});
        });
        // Cuts 2 pixels off each side of the 17-pixel button, which also leaves out the far
        // button. Coordinates become relative to the cut, the same for both states, so the boxes
        // can be compared.
        QImage button = image.copy(QRect(2, 2, 13, 13));
        QRect box;
        for (int y = 0; y < button.height(); ++y)
            for (int x = 0; x < button.width(); ++x)
                if (button.pixel(x, y) == rgbOf(HotChevron))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    const QRect up = chevronBox(false);
    EXPECT_EQ(up.size(), QSize(5, 9));
    EXPECT_EQ(chevronBox(true), up.translated(1, 1));
}
