// Draws the pictures shipped in the program folder: the default backgrounds Image/Scenery1.jpg
// and Image/Flower2.jpg and the default welcome picture Default.gif (a small animation).
// Usage: MakePictures <program folder>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// ---- GIF writing (Qt reads GIF but does not write it) ----

class GifWriter
{
public:
    // Writes everything that comes before the first frame: signature, screen size, shared colour
    // table and loop block. The table is declared with 256 entries, so a shorter palette is filled
    // up with black; colours past the 256th are dropped.
    GifWriter(int width, int height, const QList<QRgb>& palette)
        : m_width(width), m_height(height)
    {
        put("GIF89a");
        word(width);
        word(height);
        byte(0xF7); // global colour table of 256 entries, 8 bits per colour
        byte(0);
        byte(0);
        for (int i = 0; i < 256; ++i) {
            const QRgb c = i < palette.size() ? palette[i] : 0;
            byte(qRed(c));
            byte(qGreen(c));
            byte(qBlue(c));
        }
        // Loop for ever.
        put("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        // The block announced three data bytes: the 1 just written and this 16-bit count, where 0
        // means no limit. The zero byte after it closes the block.
        word(0);
        byte(0);
    }

    // A frame drawn over the previous one: only the part that differs is stored.
    void frame(const QImage& indexed, int delayCentiseconds)
    {
        // The first frame has nothing to build on and is stored whole.
        QRect changed(0, 0, m_width, m_height);
        if (!m_previous.isNull())
            changed = difference(m_previous, indexed);
        // Two equal frames still need an image for the delay to hang on, so a single unchanged
        // pixel is stored.
        if (changed.isEmpty())
            changed = QRect(0, 0, 1, 1);
        // The whole frame is kept, not just the changed part, because it is what the screen shows
        // when the next one is drawn.
        m_previous = indexed;
        // The graphic control block: four data bytes (flags, a 16-bit delay, a transparent index
        // that is not used) and a closing zero. It applies to the image that follows, so it has to
        // come first.
        byte(0x21);
        byte(0xF9);
        byte(4);
        byte(0x04); // leave the frame in place for the next one
        word(delayCentiseconds);
        byte(0);
        byte(0);
        // The image descriptor gives the position and size of the stored part. The zero after it
        // means no colour table of its own and no interlacing.
        byte(0x2C);
        word(changed.x());
        word(changed.y());
        word(changed.width());
        word(changed.height());
        byte(0);
        std::vector<uchar> pixels;
        // QRect::bottom() and right() are the last row and column inside the rectangle, hence the
        // <= in both loops.
        for (int y = changed.top(); y <= changed.bottom(); ++y)
            for (int x = changed.left(); x <= changed.right(); ++x)
                pixels.push_back(indexed.pixelIndex(x, y));
        compress(pixels);
    }

    // Adds the trailer that ends a GIF, so it is to be called once, after the last frame.
    QByteArray finish()
    {
        byte(0x3B);
        return m_out;
    }

private:
    // Bounding rectangle of the pixels whose palette index differs. Changes at (3,2) and (5,7)
    // give x 3 to 5 and y 2 to 7, a part 3 wide and 6 high. Both images must have the same size
    // and be made with the same palette, because indices are compared and not colours. Equal
    // images give an empty rectangle.
    static QRect difference(const QImage& a, const QImage& b)
    {
        QRect r;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixelIndex(x, y) != b.pixelIndex(x, y))
                    r |= QRect(x, y, 1, 1);
        return r;
    }

    // LZW with 8-bit codes to start, clearing the table when it is full.
    void compress(const std::vector<uchar>& pixels)
    {
        // Codes 0 to 255 stand for single pixels, 256 clears the table, 257 ends the data, and new
        // strings are numbered from 258. The pixels 7, 7, 7 come out as 256, 7, 258, 257: the
        // first pair is entered as 258 when 7 is written, and the remaining two pixels then match
        // it.
        const int minCodeSize = 8;
        const int clear = 1 << minCodeSize;
        const int end = clear + 1;
        byte(minCodeSize);
        // The bit buffer belongs to the writer, so each image has to start with it empty.
        m_bits = 0;
        m_bitCount = 0;
        m_block.clear();
        // Maps a known string's code and the pixel after it to the code of the longer string.
        std::map<std::pair<int, int>, int> table;
        int codeSize = minCodeSize + 1;
        int next = end + 1;
        putCode(clear, codeSize);
        int prefix = pixels.empty() ? -1 : pixels[0];
        for (size_t i = 1; i < pixels.size(); ++i) {
            const auto key = std::make_pair(prefix, int(pixels[i]));
            const auto found = table.find(key);
            // The longer string is known already, so nothing is written yet; the search goes on
            // from its code.
            if (found != table.end()) {
                prefix = found->second;
                continue;
            }
            putCode(prefix, codeSize);
            table[key] = next++;
            // The first code that needs 10 bits is 512, and it has just been given out when next
            // becomes 513. A decoder enters each string one code later and widens at the same
            // place, so moving this test by one would garble the rest of the image.
            if (next > (1 << codeSize) && codeSize < 12)
                ++codeSize;
            // GIF codes have at most 12 bits, so 4095 is the last one. The clear code is still
            // written at the old width, and only then does the width fall back to 9. The current
            // pixel is not lost: it becomes the prefix below.
            if (next == 4096) {
                putCode(clear, codeSize);
                table.clear();
                codeSize = minCodeSize + 1;
                next = end + 1;
            }
            prefix = pixels[i];
        }
        // The last string is still pending here; -1 means there were no pixels at all.
        if (prefix >= 0)
            putCode(prefix, codeSize);
        putCode(end, codeSize);
        // The last few bits go out as a whole byte with zeros above them. An empty block then
        // marks the end of the image data.
        if (m_bitCount > 0)
            blockByte(uchar(m_bits & 0xFF));
        flushBlock();
        byte(0);
    }

    // Packs codes with the lowest bit first. Code 256 in 9 bits writes the byte 0 and leaves a
    // single 1 bit; code 7 then goes in above it and gives the byte 15. Fewer than 8 bits are left
    // over between calls, so with a 12-bit code at most 19 of the 32 are in use.
    void putCode(int code, int size)
    {
        m_bits |= quint32(code) << m_bitCount;
        m_bitCount += size;
        while (m_bitCount >= 8) {
            blockByte(uchar(m_bits & 0xFF));
            m_bits >>= 8;
            m_bitCount -= 8;
        }
    }
    void blockByte(uchar b)
    {
        m_block.push_back(b);
        // A block's length is stored in one byte, so it can hold no more than 255.
        if (m_block.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        if (m_block.empty())
            return;
        byte(int(m_block.size()));
        for (uchar b : m_block)
            byte(b);
        m_block.clear();
    }

    void byte(int b) { m_out.append(char(b & 0xFF)); }
    // GIF stores numbers with the low byte first: 160 becomes A0 00.
    void word(int w)
    {
        byte(w);
        byte(w >> 8);
    }
    // Without a size the text ends at its first zero byte, so data that contains one needs the
    // size given.
    void put(const char* text, int size = -1) { m_out.append(text, size < 0 ? int(qstrlen(text)) : size); }

    int m_width;
    int m_height;
    QByteArray m_out;
    QImage m_previous;
    quint32 m_bits = 0;
    int m_bitCount = 0;
    std::vector<uchar> m_block;
};

// ---- The pictures ----

QPainterPath hillPath(int width, int height, double base, double amplitude, double waves, double phase)
{
    // The outline runs from the bottom left corner along the ridge to the bottom right, so a
    // filled hill covers everything below it. Whatever lies in front has to be painted later.
    QPainterPath path(QPointF(0, height));
    for (int x = 0; x <= width; x += 4) {
        // The base is the middle height of the ridge, with y growing downwards. The two waves
        // together move it by at most 1.35 times the amplitude: 35 pixels for an amplitude of 26.
        // Widths of 800 and 160 are multiples of the step of 4, so the last point falls on the
        // right edge.
        const double t = double(x) / width;
        const double y = base + amplitude * qSin(t * waves * 2 * M_PI + phase)
                       + amplitude * 0.35 * qSin(t * waves * 5.3 * M_PI + phase * 2);
        path.lineTo(x, y);
    }
    path.lineTo(width, height);
    path.closeSubpath();
    return path;
}

// Morning over soft hills and a still lake; pale, so that text stays readable on it.
QImage scenery()
{
    const int w = 800, h = 600;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h * 0.62);
    sky.setColorAt(0, QColor(0x9c, 0xc8, 0xec));
    sky.setColorAt(0.7, QColor(0xdc, 0xec, 0xf6));
    sky.setColorAt(1, QColor(0xfb, 0xe9, 0xcf));
    p.fillRect(image.rect(), sky);
    // Beyond its radius a gradient keeps its last colour, which is fully transparent here, so
    // filling the whole image changes only the circle around the sun.
    QRadialGradient sun(QPointF(590, 250), 120);
    sun.setColorAt(0, QColor(255, 250, 220, 255));
    sun.setColorAt(0.25, QColor(255, 236, 170, 230));
    sun.setColorAt(1, QColor(255, 236, 170, 0));
    p.fillRect(image.rect(), sun);
    // Clouds: overlapping soft ellipses.
    p.setPen(Qt::NoPen);
    for (const QPointF c : {QPointF(170, 120), QPointF(420, 80), QPointF(680, 140)}) {
        for (int i = 0; i < 5; ++i) {
            // Five puffs stand 28 pixels apart, from -56 to 56 around the centre, and the second
            // and fourth sit 12 higher.
            QRadialGradient puff(c + QPointF(i * 28 - 56, (i % 2) * -12), 48);
            puff.setColorAt(0, QColor(255, 255, 255, 170));
            puff.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(puff);
            p.drawEllipse(c + QPointF(i * 28 - 56, (i % 2) * -12), 48, 30);
        }
    }
    const struct
    {
        double base, amplitude, waves, phase;
        QColor top, bottom;
    } hills[] = {
        {300, 26, 1.2, 0.5, QColor(0xa9, 0xbf, 0xd6), QColor(0xc4, 0xd4, 0xe2)},
        {330, 22, 1.7, 2.1, QColor(0x93, 0xbf, 0x9a), QColor(0xb8, 0xd6, 0xb2)},
        {362, 16, 2.4, 4.0, QColor(0x6f, 0xa8, 0x74), QColor(0x9c, 0xc9, 0x8e)},
    };
    // From the farthest hill to the nearest, since each one covers the lower part of those before
    // it.
    for (const auto& hill : hills) {
        QLinearGradient g(0, hill.base - hill.amplitude, 0, 380);
        g.setColorAt(0, hill.top);
        g.setColorAt(1, hill.bottom);
        p.setBrush(g);
        p.drawPath(hillPath(w, h, hill.base, hill.amplitude, hill.waves, hill.phase));
    }
    // The lake mirrors the sky, a little darker.
    QLinearGradient lake(0, 380, 0, h);
    lake.setColorAt(0, QColor(0xc9, 0xdf, 0xee));
    lake.setColorAt(1, QColor(0x8f, 0xb9, 0xdb));
    // Covers the feet of the hills, so the far shore is a straight line at 380.
    p.fillRect(QRect(0, 380, w, h - 380), lake);
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    // The ripples look scattered but follow from i alone, so each run draws the same picture. For
    // i = 3 the line lies at y 442, starts at x 411 and is 63 long. The start stays below 640 and
    // the length below 150, so no ripple leaves the image.
    for (int i = 0; i < 14; ++i) {
        const int y = 400 + i * 14 + (i * i) % 9;
        const int x = (i * 137) % (w - 160);
        p.drawLine(x, y, x + 60 + (i * 31) % 90, y);
    }
    // The near shore with reeds.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7a, 0xa8, 0x6a));
    p.drawPath(hillPath(w, h, 560, 12, 1.1, 1.0));
    p.setPen(QPen(QColor(0x5d, 0x86, 0x4e), 3, Qt::SolidLine, Qt::RoundCap));
    // The reeds stand between x 30 and 191, lean at most 2 pixels to either side, and have their
    // tips between y 505 and 544.
    for (int i = 0; i < 18; ++i) {
        const double x = 30 + i * 9 + (i % 3) * 4;
        p.drawLine(QPointF(x, 575), QPointF(x + (i % 5) - 2, 505 + (i * 13) % 40));
    }
    return image;
}

// Draws one petal upwards five times, turning the painter by 72 degrees after each, which makes a
// full circle. The yellow centre comes last to cover the place where the petals meet. save() and
// restore() keep the moved origin, pen and brush from reaching the caller.
void blossom(QPainter& p, QPointF centre, double radius, double turn, const QColor& petal)
{
    p.save();
    p.translate(centre);
    p.rotate(turn);
    for (int i = 0; i < 5; ++i) {
        QRadialGradient g(QPointF(0, -radius * 0.55), radius * 0.7);
        g.setColorAt(0, petal.lighter(118));
        g.setColorAt(1, petal);
        p.setBrush(g);
        p.setPen(QPen(petal.darker(115), 1));
        p.drawEllipse(QPointF(0, -radius * 0.55), radius * 0.42, radius * 0.58);
        p.rotate(72);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf6, 0xc9, 0x4a));
    p.drawEllipse(QPointF(0, 0), radius * 0.2, radius * 0.2);
    p.restore();
}

// Two curves from the stem to the tip and back form the leaf. A curve reaches only half-way to its
// control point, so the leaf is about 0.32 of its length wide.
void leaf(QPainter& p, QPointF at, double length, double turn)
{
    p.save();
    p.translate(at);
    p.rotate(turn);
    QPainterPath path(QPointF(0, 0));
    path.quadTo(length * 0.5, -length * 0.32, length, 0);
    path.quadTo(length * 0.5, length * 0.32, 0, 0);
    p.setPen(QPen(QColor(0x6b, 0x9a, 0x5b), 1));
    p.setBrush(QColor(0x9c, 0xc6, 0x86));
    p.drawPath(path);
    p.restore();
}

// A bramble spray on a warm, pale ground.
QImage flowers()
{
    const int w = 800, h = 600;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, w, h);
    ground.setColorAt(0, QColor(0xfd, 0xf1, 0xf4));
    ground.setColorAt(1, QColor(0xf4, 0xe3, 0xf0));
    p.fillRect(image.rect(), ground);
    // Stems sweeping in from the lower left.
    const struct
    {
        QPointF from, control, to;
    } stems[] = {
        {QPointF(-20, 620), QPointF(260, 420), QPointF(520, 180)},
        {QPointF(60, 640), QPointF(420, 560), QPointF(760, 380)},
        {QPointF(-30, 380), QPointF(140, 260), QPointF(300, 60)},
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8e, 0x6a, 0x66), 5, Qt::SolidLine, Qt::RoundCap));
    // leaf() puts the painter back as it was; without that the next stem would be filled with the
    // leaf's green and drawn with its thin pen.
    for (const auto& s : stems) {
        QPainterPath path(s.from);
        path.quadTo(s.control, s.to);
        p.drawPath(path);
        for (int i = 1; i < 6; ++i) {
            const QPointF at = path.pointAtPercent(i / 6.0);
            // The path's angle counts anticlockwise while rotate() turns clockwise, hence the -1.
            // Adding 55 or -55 puts the leaves on alternate sides of the stem.
            leaf(p, at, 46 + (i % 3) * 10, path.angleAtPercent(i / 6.0) * -1 + (i % 2 ? 55 : -55));
        }
    }
    // The first three blossoms sit on the ends of the three stems and must move with them.
    const struct
    {
        QPointF at;
        double radius, turn;
    } blooms[] = {
        {QPointF(520, 180), 48, 10}, {QPointF(760, 380), 44, 30}, {QPointF(300, 60), 40, 50},
        {QPointF(380, 300), 34, 20}, {QPointF(600, 470), 36, 5},  {QPointF(150, 250), 30, 40},
        {QPointF(250, 500), 32, 15},
    };
    for (const auto& b : blooms)
        blossom(p, b.at, b.radius, b.turn, QColor(0xf2, 0xb8, 0xcf));
    // Berries, ripening from red to dark.
    p.setPen(Qt::NoPen);
    const QPointF berries[] = {QPointF(450, 250), QPointF(462, 262), QPointF(440, 266), QPointF(680, 420),
                               QPointF(692, 432), QPointF(670, 436)};
    int i = 0;
    for (const QPointF& b : berries) {
        // The berries lie in two groups of three, and the first of each group is the red one.
        p.setBrush(i++ % 3 == 0 ? QColor(0xb8, 0x4a, 0x62) : QColor(0x6a, 0x3a, 0x5e));
        p.drawEllipse(b, 9, 9);
    }
    return image;
}

// The welcome picture: a cottage in the hills, with a bird crossing the sky.
QImage welcomeFrame(int frame, int frames)
{
    // Only the bird depends on the frame number. The rest comes out the same each time, which
    // keeps the changed rectangle in GifWriter small.
    const int w = 160, h = 120;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Each fill covers the top part of the one before: green ground, pale sky down to 70, a deeper
    // blue down to 30.
    p.fillRect(0, 0, w, h, QColor(0x9f, 0xcf, 0x8f));
    p.fillRect(0, 0, w, 70, QColor(0xcf, 0xe6, 0xf7));
    p.fillRect(0, 0, w, 30, QColor(0xb9, 0xda, 0xf3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe0, 0x7a));
    p.drawEllipse(QPointF(128, 26), 12, 12);
    p.setBrush(QColor(0x9f, 0xcf, 0x8f));
    p.drawPath(hillPath(w, h, 74, 8, 1.0, 0.8));
    p.setBrush(QColor(0x7d, 0xb9, 0x6e));
    p.drawPath(hillPath(w, h, 92, 6, 1.6, 2.4));
    // The cottage.
    p.setBrush(QColor(0xf7, 0xee, 0xdc));
    p.drawRect(QRectF(46, 64, 40, 28));
    p.setBrush(QColor(0xc2, 0x4e, 0x3e));
    p.drawPolygon(QPolygonF({QPointF(40, 66), QPointF(66, 46), QPointF(92, 66)}));
    p.setBrush(QColor(0x8a, 0x5a, 0x3c));
    p.drawRect(QRectF(60, 76, 10, 16));
    p.setBrush(QColor(0x8f, 0xc3, 0xe8));
    p.drawRect(QRectF(74, 72, 8, 8));
    // A bramble bush beside it.
    p.setBrush(QColor(0x5e, 0x9a, 0x55));
    p.drawEllipse(QPointF(108, 90), 16, 10);
    p.setBrush(QColor(0xf2, 0xb8, 0xcf));
    for (const QPointF f : {QPointF(100, 86), QPointF(112, 84), QPointF(118, 92)})
        p.drawEllipse(f, 2.5, 2.5);
    // The bird flaps its wings as it crosses.
    const double x = 10 + 140.0 * frame / frames;
    const double y = 40 - 8 * qSin(M_PI * frame / frames);
    // Odd frames raise the wing tips and even ones lower them. With an even number of frames the
    // beat also goes on without a break where the loop starts again.
    const double wing = frame % 2 ? -4 : 3;
    QPainterPath bird(QPointF(x - 6, y + wing));
    bird.quadTo(QPointF(x - 3, y - 1), QPointF(x, y + 1));
    bird.quadTo(QPointF(x + 3, y - 1), QPointF(x + 6, y + wing));
    p.setPen(QPen(QColor(0x3a, 0x4a, 0x5a), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bird);
    return image;
}

// The 256 colours used most in the frames; the drawing is mostly flat, so the rest are
// edge shades that the nearest of them stands in for well.
QList<QRgb> commonColours(const QList<QImage>& images)
{
    // Counted over all the frames together, because the GIF has a single colour table for them.
    QHash<QRgb, int> counts;
    for (const QImage& image : images)
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y) | 0xFF000000];
    QList<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        // Colours used equally often are ordered by value. The order of a QHash can change from
        // run to run, and without this the palette and the file could too.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> palette;
    for (qsizetype i = 0; i < byCount.size() && i < 256; ++i)
        palette.append(byCount[i].second);
    return palette;
}

// Gives each pixel the index of the palette colour with the smallest squared RGB distance. A
// colour that is in the palette has distance 0 and finds itself. On a tie the earlier entry wins,
// which is the more common colour.
QImage toPalette(const QImage& image, const QList<QRgb>& palette)
{
    QImage indexed(image.size(), QImage::Format_Indexed8);
    // The colour table has to be there before setPixel(), which refuses an index outside it.
    indexed.setColorTable(palette);
    // Remembers the answer for each colour, so the search through the palette runs once per colour
    // and not once per pixel.
    QHash<QRgb, int> nearest;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) | 0xFF000000;
            auto it = nearest.find(c);
            if (it == nearest.end()) {
                int best = 0;
                int bestDistance = INT_MAX;
                for (int i = 0; i < palette.size(); ++i) {
                    const int dr = qRed(c) - qRed(palette[i]);
                    const int dg = qGreen(c) - qGreen(palette[i]);
                    const int db = qBlue(c) - qBlue(palette[i]);
                    const int distance = dr * dr + dg * dg + db * db;
                    if (distance < bestDistance) {
                        bestDistance = distance;
                        best = i;
                    }
                }
                it = nearest.insert(c, best);
            }
            indexed.setPixel(x, y, uint(it.value()));
        }
    }
    return indexed;
}

QByteArray welcomeGif()
{
    const int frames = 16;
    QList<QImage> images;
    for (int i = 0; i < frames; ++i)
        images.append(welcomeFrame(i, frames));
    const QList<QRgb> palette = commonColours(images);
    GifWriter gif(images[0].width(), images[0].height(), palette);
    for (const QImage& image : images)
        gif.frame(toPalette(image, palette), 18);
    return gif.finish();
}

// Replaces what the file held before; a write that takes only part of the data counts as a
// failure.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakePictures <program folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath() also makes the program folder itself if needed, and succeeds when the folder is
    // already there.
    if (!folder.mkpath(QStringLiteral("Image"))) {
        std::fprintf(stderr, "MakePictures: cannot make the Image folder\n");
        return 1;
    }
    // The chain stops at the first picture that fails, and those written before it stay. 82 is the
    // JPEG quality on a scale up to 100.
    const bool ok = scenery().save(folder.filePath(QStringLiteral("Image/Scenery1.jpg")), "JPG", 82)
                 && flowers().save(folder.filePath(QStringLiteral("Image/Flower2.jpg")), "JPG", 82)
                 && writeFile(folder.filePath(QStringLiteral("Default.gif")), welcomeGif());
    if (!ok) {
        std::fprintf(stderr, "MakePictures: cannot write the pictures\n");
        return 1;
    }
    return 0;
}
