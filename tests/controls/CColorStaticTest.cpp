/*
 * Grabs a label into an image and compares single pixels, then checks how SetStyle picks the font.
 * The label shows its background colour, a button-face box behind the text line, and the strokes
 * on top of that.
 */
#include "controls/pictures/CColorStatic.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <gtest/gtest.h>

TEST(CColorStatic, TextSitsOnAButtonFaceBoxOverTheBackground)
{
    CColorStatic label;
    label.resize(200, 60);
    label.SetStyle(QString(), 20, RGB(0, 0, 0), RGB(255, 0, 0));
    label.SetText(QStringLiteral("今日提示"));
    const QImage image = label.grab().toImage();
    const QColor face = ToQColor(CachedSystemColors().controlFace);
    EXPECT_EQ(image.pixelColor(199, 30), QColor(Qt::red)); // right of the text
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));    // above it
    // Inside the text line, between strokes, the opaque box shows the button face.
    bool sawFace = false;
    // Which column falls between strokes depends on the font, so the first 40 pixels of the middle
    // row are scanned until one matches.
    for (int x = 0; x < 40 && !sawFace; ++x)
        sawFace = image.pixelColor(x, 30) == face;
    EXPECT_TRUE(sawFace);
}

TEST(CColorStatic, FaceIsMappedAndKeptWhenNoneIsGiven)
{
    CColorStatic label;
    label.SetStyle(QStringLiteral("宋体"), 16, 0, 0xFFFFFF);
    EXPECT_EQ(label.labelFont().family(), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(label.labelFont().pixelSize(), 16);
    // An empty face name keeps the family from the call before, while the size still goes from 16
    // to 12.
    label.SetStyle(QString(), 12, 0, 0xFFFFFF);
    EXPECT_EQ(label.labelFont().family(), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(label.labelFont().pixelSize(), 12);
}
