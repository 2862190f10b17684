/*
 * Walks a GIF's blocks without decoding pixels and lists its images with their position, delay and
 * disposal. After the header, screen descriptor and global colour table, each pass of the loop
 * reads one block by its introducer byte and moves the offset past it. A graphic control extension
 * is held back until the image it applies to. Frames gathered before a break are still returned.
 */
#include "GifStructure.h"

#include <optional>

namespace {
constexpr int HeaderSize = 6;
constexpr int ScreenDescriptorSize = 7;
constexpr quint32 LongestDelay = 0xFFFF;

int colourTableSize(quint8 packed)
{
    // A set top bit means a table follows: 0x81 gives 4 entries of 3 bytes, 12 in all.
    return (packed & 0x80) ? 3 * (1 << ((packed & 7) + 1)) : 0;
}

class Reader
{
public:
    explicit Reader(const QByteArray& data)
        : m_data(data)
    {
    }
    qsizetype size() const { return m_data.size(); }
    quint8 at(qsizetype i) const { return quint8(m_data[i]); }
    // Low byte first; callers check the range with has() beforehand, as at() does not.
    int word(qsizetype i) const { return at(i) | (at(i + 1) << 8); }
    bool has(qsizetype offset, qsizetype count) const { return offset >= 0 && count >= 0 && offset + count <= size(); }

    // The end of a run of sub-blocks starting at offset, closing zero included; none when it
    // runs past the data.
    std::optional<qsizetype> skipSubBlocks(qsizetype offset) const
    {
        // Each sub-block is a length byte and that many bytes: 3, a, b, c, 0 moves the offset by
        // 4, then 1.
        while (has(offset, 1)) {
            const int length = at(offset);
            offset += 1 + length;
            if (length == 0)
                return offset;
        }
        return std::nullopt;
    }

private:
    const QByteArray& m_data;
};
} // namespace

GifStructure GifStructure::read(const QByteArray& data)
{
    GifStructure gif;
    const Reader r(data);
    if (!r.has(0, 3) || data.left(3) != "GIF")
        return gif;
    gif.isGif = true;
    if (!r.has(0, HeaderSize + ScreenDescriptorSize))
        return gif;
    gif.screenWidth = r.word(6);
    gif.screenHeight = r.word(8);
    qsizetype offset = HeaderSize + ScreenDescriptorSize + colourTableSize(r.at(10));

    std::optional<GifFrameInfo> control; // the graphic control extension waiting for its graphic
    while (r.has(offset, 1)) {
        const quint8 introducer = r.at(offset);
        if (introducer == 0x3B)
            break;
        if (introducer == 0x2C) {
            constexpr int DescriptorSize = 10;
            if (!r.has(offset, DescriptorSize + 1))
                break;
            GifFrameInfo frame = control.value_or(GifFrameInfo());
            frame.left = r.word(offset + 1);
            frame.top = r.word(offset + 3);
            frame.width = r.word(offset + 5);
            frame.height = r.word(offset + 7);
            // The extra byte is the LZW minimum code size ahead of the image data.
            const qsizetype data_ = offset + DescriptorSize + 1 + colourTableSize(r.at(offset + 9));
            const auto end = r.has(data_, 0) ? r.skipSubBlocks(data_) : std::nullopt;
            if (!end)
                break;
            gif.frames.append(frame);
            control.reset();
            offset = *end;
            continue;
        }
        if (introducer != 0x21 || !r.has(offset, 2))
            break;
        const quint8 label = r.at(offset + 1);
        if (label == 0xF9) {
            constexpr int ControlSize = 8;
            if (!r.has(offset, ControlSize))
                break;
            GifFrameInfo frame;
            // Bits 2 to 4: a packed byte of 0x09 gives disposal 2.
            frame.disposal = (r.at(offset + 3) >> 2) & 7;
            frame.delay = quint32(r.word(offset + 4));
            control = frame;
            offset += ControlSize;
            continue;
        }
        // Bytes before the first sub-block: introducer and label, plus a size byte and 11 or 12
        // bytes of fixed data for 0xFF and 0x01.
        qsizetype fixed = 0;
        if (label == 0xFF)
            fixed = 14;
        else if (label == 0xFE)
            fixed = 2;
        else if (label == 0x01)
            fixed = 15;
        else
            break;
        const auto end = r.has(offset, fixed) ? r.skipSubBlocks(offset + fixed) : std::nullopt;
        if (!end)
            break;
        if (label == 0x01)
            control.reset(); // a plain-text graphic used its control extension; it is not drawn
        offset = *end;
    }
    return gif;
}

int FrameDelayMs(quint32 delayHundredths)
{
    if (delayHundredths == GifFrameInfo::NoDelay || delayHundredths < 5)
        return 100;
    // A delay of 5 gives 50 ms; 70000 is capped to 65535 and gives 655350.
    return int(qMin(delayHundredths, LongestDelay) * 10);
}
