#pragma once
// A picture loaded from a file or from memory: a still picture of any format Qt reads, or an
// animated GIF played frame by frame at the delays its file gives.
#include "GifStructure.h"

#include "foundation/ColorRef.h"

#include <QBuffer>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <memory>

class QMovie;
class QPainter;

class CPictureEx : public QObject
{
    Q_OBJECT
public:
    explicit CPictureEx(QObject* parent = nullptr);
    ~CPictureEx() override;

    // False for a file that cannot be read or is not a picture; nothing stays loaded then.
    bool LoadFromFile(const QString& path);
    bool LoadFromMemory(const QByteArray& data);
    void UnLoad();

    bool IsLoaded() const { return m_loaded; }
    bool IsAnimatedGIF() const { return m_movie != nullptr; }
    // The picture's size in pixels; empty when nothing is loaded.
    QSize GetSize() const;
    int GetCurrentFrame() const { return m_frame; }
    int frameCount() const;
    // How long the current frame stays, in milliseconds.
    int currentFrameDelay() const;

    // False when nothing is loaded; an animated GIF starts playing.
    bool StartAnimation();
    void StopAnimation();
    bool isPlaying() const { return m_timer.isActive(); }

    // Draws into (left, top, right, bottom); a right or bottom of 0 takes the picture's own
    // size. A wash above 0 per cent lays washColour over a still picture.
    bool Draw(QPainter& painter, int washPercent, int left, int top, int right, int bottom,
              COLORREF washColour = 0xFFFFFF) const;
    // The frame being shown.
    QImage currentImage() const;

signals:
    // The animation moved on to another frame.
    void frameChanged(int frame);

private:
    void advance();

    bool m_loaded = false;
    QImage m_still;
    QByteArray m_data;
    QBuffer m_buffer;
    std::unique_ptr<QMovie> m_movie;
    QList<GifFrameInfo> m_frames;
    int m_frame = 0;
    QTimer m_timer;
};
