/*
 * Holds either a still image or a GIF movie; a set m_movie is what tells the two apart. Loading
 * reads the GIF blocks first and tries a movie when they hold several images, with the still
 * decoder as fallback. A single-shot timer then drives the animation: each timeout moves one frame
 * on, emits the signal and sets the timer for the new frame's delay.
 */
#include "CPictureEx.h"

#include "foundation/paint/AlphaDrawing.h"

#include <QFile>
#include <QMovie>
#include <QPainter>

CPictureEx::CPictureEx(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CPictureEx::advance);
}

CPictureEx::~CPictureEx()
{
    UnLoad();
}

bool CPictureEx::LoadFromFile(const QString& path)
{
    // Unloads before opening, so a file that cannot be read leaves nothing of the old picture.
    UnLoad();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    return LoadFromMemory(data);
}

bool CPictureEx::LoadFromMemory(const QByteArray& data)
{
    UnLoad();
    const GifStructure gif = GifStructure::read(data);
    if (gif.isGif && gif.frames.isEmpty())
        return false;
    if (gif.isAnimated()) {
        m_data = data;
        // QBuffer ignores setData while open; the UnLoad above has closed it.
        m_buffer.setData(m_data);
        m_buffer.open(QIODevice::ReadOnly);
        auto movie = std::make_unique<QMovie>(&m_buffer, QByteArray("gif"));
        movie->setCacheMode(QMovie::CacheAll);
        // Decoding the first frame here gives GetSize and Draw an image before playback starts.
        if (movie->isValid() && movie->jumpToFrame(0) && !movie->currentImage().isNull()) {
            m_movie = std::move(movie);
            m_frames = gif.frames;
            m_loaded = true;
            return true;
        }
        m_buffer.close();
        m_data.clear();
        // Frames Qt cannot decode one by one: try the file as a still picture.
    }
    QImage image;
    if (!image.loadFromData(data) || image.isNull())
        return false;
    m_still = image;
    m_loaded = true;
    return true;
}

void CPictureEx::UnLoad()
{
    StopAnimation();
    // The movie reads from the buffer, so it goes first.
    m_movie.reset();
    if (m_buffer.isOpen())
        m_buffer.close();
    m_data.clear();
    m_frames.clear();
    m_still = QImage();
    m_loaded = false;
    m_frame = 0;
}

QSize CPictureEx::GetSize() const
{
    if (m_movie)
        return m_movie->currentImage().size();
    return m_loaded ? m_still.size() : QSize(0, 0);
}

int CPictureEx::frameCount() const
{
    return m_movie ? int(m_frames.size()) : (m_loaded ? 1 : 0);
}

int CPictureEx::currentFrameDelay() const
{
    // A still picture has no frame list and gets the 100 ms default.
    if (m_frame < 0 || m_frame >= m_frames.size())
        return FrameDelayMs(GifFrameInfo::NoDelay);
    return FrameDelayMs(m_frames[m_frame].delay);
}

bool CPictureEx::StartAnimation()
{
    if (!m_loaded)
        return false;
    // A second call while playing leaves the running delay alone.
    if (m_movie && !m_timer.isActive())
        m_timer.start(currentFrameDelay());
    return true;
}

void CPictureEx::StopAnimation()
{
    // The frame number stays, so starting again resumes from it.
    m_timer.stop();
}

void CPictureEx::advance()
{
    if (!m_movie)
        return;
    int next = m_frame + 1;
    // Past the last frame, or at one Qt cannot reach, play returns to frame 0: with 5 frames
    // listed but 3 decodable, it runs 0, 1, 2, 0.
    if (next >= m_frames.size() || !m_movie->jumpToFrame(next)) {
        next = 0;
        m_movie->jumpToFrame(0);
    }
    m_frame = next;
    emit frameChanged(m_frame);
    m_timer.start(currentFrameDelay());
}

QImage CPictureEx::currentImage() const
{
    return m_movie ? m_movie->currentImage() : m_still;
}

bool CPictureEx::Draw(QPainter& painter, int washPercent, int left, int top, int right, int bottom,
                      COLORREF washColour) const
{
    if (!m_loaded)
        return false;
    const QSize own = GetSize();
    if (right == 0)
        right = own.width();
    if (bottom == 0)
        bottom = own.height();
    const QRect target(left, top, right - left, bottom - top);
    if (target.isEmpty())
        return false;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, currentImage());
    painter.restore();
    if (!m_movie && washPercent > 0)
        FillRectAlpha(painter, left, top, right, bottom, washPercent, washColour);
    return true;
}
