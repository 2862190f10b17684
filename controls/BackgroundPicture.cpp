/*
 * Keeps a picture to be painted behind scrolling content and puts off loading it until it is
 * needed. set only records the choice, prepare loads and fades the picture into a cache, and paint
 * draws from that cache alone. So prepare has to run after set and before paint, or the previous
 * picture is still drawn.
 */
#include "BackgroundPicture.h"

#include <QPainter>

void BackgroundPicture::set(const QString& path, int placement, int transparency)
{
    m_on = true;
    m_stale = true;
    m_path = path;
    m_placement = qMax(0, placement);
    // The clamp keeps the alpha worked out in prepare within 0 to 255: 40 gives 40 * 255 / 100 =
    // 102.
    m_transparency = qBound(0, transparency, 100);
}

void BackgroundPicture::switchOff()
{
    m_on = false;
    m_stale = false;
    m_cache = QImage();
}

bool BackgroundPicture::prepare()
{
    if (!m_on || !m_stale)
        return m_on;
    m_stale = false;
    const QImage picture = m_path.isEmpty() ? QImage() : QImage(m_path);
    if (picture.isNull()) {
        // A file that cannot be loaded turns the background off until the next set, so later calls
        // do not try it again.
        switchOff();
        return false;
    }
    // This format has no alpha, so transparent parts of the picture come out white.
    m_cache = QImage(picture.size(), QImage::Format_RGB32);
    m_cache.fill(Qt::white);
    QPainter painter(&m_cache);
    painter.drawImage(0, 0, picture);
    // A higher transparency pales the picture towards white, so text stays readable on it.
    if (m_transparency > 0)
        painter.fillRect(m_cache.rect(), QColor(255, 255, 255, m_transparency * 255 / 100));
    return true;
}

int BackgroundPicture::yOffset(int scrollY, int bodyHeight) const
{
    // Below 11 the picture stays put while the content scrolls. At 11 it repeats with the body
    // height: a body of 400 scrolled to 950 gives 950 % 400 = 150.
    if (m_placement < 11)
        return 0;
    const int period = m_placement == 11 ? bodyHeight : m_cache.height();
    return period > 0 ? qMax(0, scrollY) % period : 0;
}

void BackgroundPicture::paint(QPainter& painter, QSize body, int scrollY) const
{
    if (!m_on || m_cache.isNull() || body.isEmpty())
        return;
    const int w = body.width();
    const int h = body.height();
    const int offset = yOffset(scrollY, h);
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), body), Qt::IntersectClip);
    switch (mode()) {
    case Stretched:
        // Drawn twice, one below the other, so a scrolled background continues.
        painter.drawImage(QRect(0, -offset, w, h), m_cache);
        painter.drawImage(QRect(0, h - offset, w, h), m_cache);
        break;
    case Tiled:
        // Starting above the top edge fills the strip that a partly scrolled tile leaves.
        for (int y = -offset; y < h; y += m_cache.height())
            for (int x = 0; x < w; x += m_cache.width())
                painter.drawImage(x, y, m_cache);
        break;
    default:
        painter.drawImage((w - m_cache.width()) / 2, (h - m_cache.height()) / 2 - offset, m_cache);
        break;
    }
    painter.restore();
}
