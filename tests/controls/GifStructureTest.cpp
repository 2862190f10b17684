/*
 * Builds small GIF streams byte by byte and checks what GifStructure::read() reports about their
 * screen, frames, delays and disposal, including data that is cut or unknown. The helpers each
 * return one block, and the tests join them in file order, with a control block directly before
 * the image it describes. The last two tests need no stream: they check how a delay becomes
 * milliseconds and how a picture is fitted into an area.
 */
#include "controls/pictures/GifStructure.h"

#include "controls/pictures/PictureGeometry.h"

#include <gtest/gtest.h>

namespace {
// GIF stores 16-bit numbers low byte first, so width 4 becomes 04 00. The result is 19 bytes long:
// 13 up to the end of the screen descriptor and 6 for the colour table.
QByteArray header(int width, int height)
{
    QByteArray gif("GIF89a");
    gif += char(width & 0xFF);
    gif += char(width >> 8);
    gif += char(height & 0xFF);
    gif += char(height >> 8);
    gif += QByteArray::fromHex("800000"); // two-colour global table
    gif += QByteArray::fromHex("FFFFFF000000");
    return gif;
}

QByteArray control(int delay, int disposal)
{
    QByteArray b = QByteArray::fromHex("21F904");
    // Disposal sits above the two lowest bits of the flags byte, so 2 is written as 08.
    b += char(disposal << 2);
    b += char(delay & 0xFF);
    b += char(delay >> 8);
    b += QByteArray::fromHex("0000");
    return b;
}

// A 1 x 1 image at (left, top).
QByteArray image(int left, int top)
{
    QByteArray b("\x2C", 1);
    // Only the low byte of each position is written, so left and top must stay below 256.
    b += char(left);
    b += char(0);
    b += char(top);
    b += char(0);
    b += QByteArray::fromHex("0100010000"); // 1 x 1, no local table
    b += QByteArray::fromHex("0202440100"); // LZW code size 2, one sub-block, terminator
    return b;
}

// Extension data is a run of sub-blocks, each led by its length, and a zero length ends the run.
const QByteArray Comment = QByteArray::fromHex("21FE03616263" "00");
const QByteArray Loop = QByteArray::fromHex("21FF0B4E45545343415045322E30" "03010000" "00");
} // namespace

TEST(GifStructure, CountsImagesWithTheirDelaysAndDisposal)
{
    const QByteArray gif = header(4, 3) + Loop + control(10, 2) + image(0, 0) + Comment + control(3, 1) +
                           image(2, 1) + image(3, 2) + QByteArray("\x3B", 1);
    const GifStructure s = GifStructure::read(gif);
    EXPECT_TRUE(s.isGif);
    EXPECT_EQ(s.screenWidth, 4);
    EXPECT_EQ(s.screenHeight, 3);
    ASSERT_EQ(s.frames.size(), 3);
    EXPECT_TRUE(s.isAnimated());
    EXPECT_EQ(s.frames[0].delay, 10u);
    EXPECT_EQ(s.frames[0].disposal, 2);
    EXPECT_EQ(s.frames[1].delay, 3u);
    EXPECT_EQ(s.frames[1].left, 2);
    EXPECT_EQ(s.frames[1].top, 1);
    EXPECT_EQ(s.frames[1].width, 1);
    // The third image has no control block of its own, so it must not inherit the delay 3 of the
    // one before.
    EXPECT_EQ(s.frames[2].delay, GifFrameInfo::NoDelay);
    EXPECT_EQ(s.frames[2].disposal, 0);
}

TEST(GifStructure, SingleImageIsNotAnimated)
{
    const GifStructure s = GifStructure::read(header(1, 1) + control(0, 0) + image(0, 0) + QByteArray("\x3B", 1));
    EXPECT_EQ(s.frames.size(), 1);
    EXPECT_FALSE(s.isAnimated());
}

TEST(GifStructure, BrokenDataEndsTheParseWithoutReadingPastIt)
{
    const QByteArray good = header(2, 2) + image(0, 0) + image(1, 1);
    struct Case
    {
        const char* name;
        QByteArray data;
        bool isGif;
        int frames;
    };
    // An image counts only when its data is complete, and parsing stops at the first thing it
    // cannot follow. That is why the whole image after an unknown block is not counted and those
    // cases expect 1 frame, not 2.
    const Case cases[] = {
        {"not a gif", QByteArray("\x89PNG\r\n"), false, 0},
        {"empty", QByteArray(), false, 0},
        {"header only", QByteArray("GIF89a"), true, 0},
        {"colour table cut", header(2, 2).left(15), true, 0},
        {"image cut in its data", good.left(good.size() - 2), true, 1},
        {"image descriptor cut", header(2, 2) + image(0, 0).left(6), true, 0},
        {"unknown block", header(2, 2) + image(0, 0) + QByteArray("\x99", 1) + image(1, 1), true, 1},
        {"unknown extension", header(2, 2) + image(0, 0) + QByteArray::fromHex("21AA0100") + image(1, 1), true, 1},
        {"control extension cut", header(2, 2) + image(0, 0) + control(5, 0).left(5), true, 1},
        {"sub-block longer than the data", header(2, 2) + QByteArray::fromHex("21FEFF6162"), true, 0},
        {"no trailer", good, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GifStructure s = GifStructure::read(c.data);
        EXPECT_EQ(s.isGif, c.isGif);
        EXPECT_EQ(s.frames.size(), c.frames);
    }
}

TEST(FrameDelay, ShortDelaysPlayAtATenthAndLongOnesAreClamped)
{
    // Delays are hundredths of a second, so the result is ten times the delay: 5 gives 50. Below 5
    // it is 100, and above 65535 the delay is capped, which also keeps the product within an int.
    const quint32 cases[][2] = {{0, 100},      {4, 100},         {5, 50},          {10, 100},
                                {50, 500},     {65535, 655350},  {65536, 655350},  {0x7FFFFFFF, 655350},
                                {GifFrameInfo::NoDelay, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(FrameDelayMs(c[0]), int(c[1]));
    }
}

TEST(PictureFit, SmallPicturesAreCentredBigOnesScaledInProportion)
{
    const QRect area(1, 1, 200, 100);
    // Centred by half the free space: (200 - 50) / 2 = 75 and (100 - 20) / 2 = 40, added to the
    // area's corner at 1, 1.
    EXPECT_EQ(FitPictureRect({50, 20}, area), QRect(1 + 75, 1 + 40, 50, 20));
    EXPECT_EQ(FitPictureRect({400, 100}, area), QRect(1, 1 + 25, 200, 50));  // wider: width fills
    // 300 shrinks to 100, so 100 becomes 33, and (200 - 33) / 2 is rounded down to 83.
    EXPECT_EQ(FitPictureRect({100, 300}, area), QRect(1 + 83, 1, 33, 100)); // taller: height fills
    EXPECT_EQ(FitPictureRect({200, 100}, area), area);
    EXPECT_EQ(FitPictureRect({0, 0}, area).size(), QSize(0, 0));
}
