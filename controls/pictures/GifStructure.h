#pragma once
// The block structure of a GIF file: how many images it holds and how long each is shown.
// Reading stops at the trailer, at an unknown block and at a block that would run past the
// end of the data.
#include <QByteArray>
#include <QList>

struct GifFrameInfo
{
    static constexpr quint32 NoDelay = 0xFFFFFFFF; // the image has no graphic control extension

    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    quint32 delay = NoDelay; // hundredths of a second
    int disposal = 0;
};

struct GifStructure
{
    bool isGif = false;        // the data starts with "GIF"
    int screenWidth = 0;
    int screenHeight = 0;
    QList<GifFrameInfo> frames; // images in file order

    bool isAnimated() const { return frames.size() > 1; }
    static GifStructure read(const QByteArray& data);
};

// How long a frame stays on screen: delays below 5 hundredths play at 100 ms, longer ones at
// their own length, at most the 16-bit field's 655.35 s; a frame without a delay plays at 100 ms.
int FrameDelayMs(quint32 delayHundredths);
