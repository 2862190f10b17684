/*
 * Loading, fitting, drawing and animating pictures is tested here with images made on the spot.
 * CPictureCtrl loads from a path and places the picture inside its frame; the CPictureEx behind it
 * holds the image, paints it and steps through the frames of an animated GIF. The fixture writes
 * the input files to a temporary folder that disappears with it. The GIFs are put together byte by
 * byte because the delay of each frame is under test.
 */
#include "controls/pictures/CPictureCtrl.h"

#include "support/Screenshot.h"

#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A sample picture: a sky, a sun and a house.
QImage samplePicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(150, 200, 240));
    p.fillRect(QRect(0, h * 2 / 3, w, h / 3), QColor(90, 160, 80));
    p.setBrush(QColor(250, 200, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(w * 3 / 4, h / 4), h / 8, h / 8);
    p.setBrush(QColor(200, 80, 60));
    p.drawRect(QRect(w / 4, h / 2, w / 4, h / 4));
    return image;
}

// The delay is in hundredths of a second and goes in as one byte followed by a zero, so a value
// above 255 would lose its upper bits.
QByteArray gifFrame(int delay)
{
    QByteArray b = QByteArray::fromHex("21F904");
    b += char(0);
    b += char(delay);
    b += char(0);
    b += QByteArray::fromHex("0000");
    b += QByteArray::fromHex("2C000000000100010000");
    b += QByteArray::fromHex("0202440100");
    return b;
}

// Three 1 x 1 frames shown 10, 2 and 50 hundredths.
QByteArray animatedGif()
{
    QByteArray gif("GIF89a");
    gif += QByteArray::fromHex("01000100800000FFFFFF000000");
    gif += gifFrame(10) + gifFrame(2) + gifFrame(50);
    gif += char(0x3B);
    return gif;
}

class PictureTest : public ::testing::Test
{
protected:
    // The file is flushed and closed when f leaves scope, so the returned path can be loaded at
    // once. It stays valid only as long as dir lives.
    QString write(const QString& name, const QByteArray& data)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return path;
    }
    QString writeImage(const QString& name, const QImage& image)
    {
        const QString path = dir.filePath(name);
        image.save(path);
        return path;
    }
    QTemporaryDir dir;
};
} // namespace

TEST_F(PictureTest, BrokenFilesLoadNothingAndPaintNothing)
{
    const QString cases[] = {
        write("text.jpg", "this is not a picture"),
        write("cut.png", QByteArray::fromHex("89504E470D0A1A0A0000000D49484452")),
        write("empty.gif", QByteArray()),
        write("noframes.gif", QByteArray("GIF89a") + QByteArray::fromHex("010001000000003B")),
        dir.filePath("missing.bmp"),
    };
    CPictureCtrl control;
    control.resize(120, 80);
    // One control takes the bad files in turn, so each failed Load must leave it empty and still
    // able to paint.
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(control.Load(path));
        EXPECT_FALSE(control.picture().IsLoaded());
        EXPECT_EQ(control.picture().GetSize(), QSize(0, 0));
        control.grab(); // paints without a picture
    }
    CPictureEx picture;
    QImage target(10, 10, QImage::Format_RGB32);
    QPainter painter(&target);
    // A picture that never loaded anything reports failure from both calls.
    EXPECT_FALSE(picture.Draw(painter, 0, 0, 0, 0, 0));
    EXPECT_FALSE(picture.StartAnimation());
}

TEST_F(PictureTest, StillPictureIsFittedIntoTheFrame)
{
    CPictureCtrl control;
    control.resize(202, 102);
    ASSERT_TRUE(control.Load(writeImage("small.png", samplePicture(50, 20))));
    EXPECT_FALSE(control.picture().IsAnimatedGIF());
    // The frame takes 1 pixel on each side and leaves 200 x 100. A smaller picture is not enlarged
    // but centred: (200 - 50) / 2 = 75 and (100 - 20) / 2 = 40.
    EXPECT_EQ(control.pictureRect(), QRect(1 + 75, 1 + 40, 50, 20));
    ASSERT_TRUE(control.Load(writeImage("wide.png", samplePicture(400, 100))));
    // 400 x 100 is halved to fit the width, then centred in height: (100 - 50) / 2 = 25.
    EXPECT_EQ(control.pictureRect(), QRect(1, 1 + 25, 200, 50));
}

TEST_F(PictureTest, SingleImageGifIsAStillPicture)
{
    QByteArray gif("GIF89a");
    gif += QByteArray::fromHex("01000100800000FFFFFF000000") + gifFrame(10) + char(0x3B);
    CPictureEx picture;
    ASSERT_TRUE(picture.LoadFromMemory(gif));
    EXPECT_FALSE(picture.IsAnimatedGIF());
    // Starting succeeds for a loaded picture even if its single frame leaves nothing to play.
    EXPECT_TRUE(picture.StartAnimation());
    EXPECT_FALSE(picture.isPlaying());
}

TEST_F(PictureTest, AnimatedGifPlaysAtItsDelaysAndWraps)
{
    CPictureEx picture;
    ASSERT_TRUE(picture.LoadFromMemory(animatedGif()));
    ASSERT_TRUE(picture.IsAnimatedGIF());
    EXPECT_EQ(picture.frameCount(), 3);
    EXPECT_EQ(picture.GetSize(), QSize(1, 1));
    // Delays are reported in milliseconds, so 10 hundredths become 100.
    EXPECT_EQ(picture.currentFrameDelay(), 100);

    QSignalSpy frames(&picture, &CPictureEx::frameChanged);
    ASSERT_TRUE(picture.StartAnimation());
    EXPECT_TRUE(picture.isPlaying());
    ASSERT_TRUE(frames.wait(2000));
    EXPECT_EQ(picture.GetCurrentFrame(), 1);
    EXPECT_EQ(picture.currentFrameDelay(), 100); // 2 hundredths play at a tenth
    ASSERT_TRUE(frames.wait(2000));
    EXPECT_EQ(picture.GetCurrentFrame(), 2);
    EXPECT_EQ(picture.currentFrameDelay(), 500);
    picture.StopAnimation();
    EXPECT_FALSE(picture.isPlaying());
}

TEST_F(PictureTest, LoadingAnotherFileStopsThePlayingAnimation)
{
    CPictureCtrl control;
    control.resize(100, 100);
    ASSERT_TRUE(control.Load(write("anim.gif", animatedGif())));
    // Load has started the animation itself; the test makes no call to StartAnimation.
    EXPECT_TRUE(control.picture().isPlaying());
    ASSERT_TRUE(control.Load(writeImage("still.png", samplePicture(20, 20))));
    EXPECT_FALSE(control.picture().isPlaying());
    EXPECT_FALSE(control.picture().IsAnimatedGIF());
    EXPECT_EQ(control.picture().GetCurrentFrame(), 0);
}

TEST_F(PictureTest, WashPalesAStillPicture)
{
    CPictureEx picture;
    QImage black(4, 4, QImage::Format_RGB32);
    black.fill(Qt::black);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        black.save(&buffer, "PNG");
    }
    ASSERT_TRUE(picture.LoadFromMemory(png));
    QImage target(4, 4, QImage::Format_RGB32);
    // On a red target an unpainted pixel would fail the last check, where red and blue must be
    // equal. Black under white at half strength gives 255 / 2, about 127.
    target.fill(Qt::red);
    QPainter painter(&target);
    EXPECT_TRUE(picture.Draw(painter, 50, 0, 0, 0, 0, 0xFFFFFF));
    painter.end();
    const QColor pixel = target.pixelColor(1, 1);
    EXPECT_NEAR(pixel.red(), 127, 2);
    EXPECT_EQ(pixel.red(), pixel.blue());
}

TEST_F(PictureTest, Screenshot)
{
    CPictureCtrl control;
    control.resize(240, 160);
    ASSERT_TRUE(control.Load(writeImage("house.png", samplePicture(320, 180))));
    EXPECT_FALSE(saveScreenshot(&control, "picture_control").isEmpty());
}
