#include "controls/base/FieldPainting.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
QImage drawButton(bool pressed)
{
    QImage image(17, 20, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    FieldPainting::DrawDropButton(painter, QRect(1, 1, 15, 18), 0xC0C0C0, pressed, true);
    return image;
}
} // namespace

// The corners decide whether a button reads as raised or sunken.
TEST(FieldPaintingTest, DropButtonIsRaisedAtRestAndSunkenWhilePressed)
{
    const QImage rest = drawButton(false);
    EXPECT_EQ(rest.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(rest.pixelColor(15, 1), QColor(Qt::black));  // top-right takes the lower edge
    EXPECT_EQ(rest.pixelColor(1, 18), QColor(Qt::black));  // so does bottom-left
    EXPECT_EQ(rest.pixelColor(15, 18), QColor(Qt::black));
    EXPECT_EQ(rest.pixelColor(3, 3), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(rest.pixelColor(0, 0), QColor(Qt::magenta)); // nothing outside the button

    const QImage pressed = drawButton(true);
    EXPECT_EQ(pressed.pixelColor(1, 1), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(pressed.pixelColor(1, 18), QColor(Qt::white));
    EXPECT_EQ(pressed.pixelColor(15, 18), QColor(Qt::white));
    // The arrow moves one pixel right and down.
    auto arrowTop = [](const QImage& image) {
        for (int y = 2; y < 18; ++y)
            for (int x = 2; x < 15; ++x)
                if (image.pixelColor(x, y) == QColor(Qt::black))
                    return QPoint(x, y);
        return QPoint();
    };
    EXPECT_EQ(arrowTop(pressed), arrowTop(rest) + QPoint(1, 1));
}
