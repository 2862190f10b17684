/*
 * Prepares and draws a background picture in two stages. Setting it only stores the values and
 * marks them stale; prepare() then loads the file, washes it and fills the pixmap that paint()
 * draws, so prepare() has to run before a new picture shows.
 */
#include "BackgroundPicture.h"

#include "foundation/paint/AlphaDrawing.h"
#include "foundation/paint/DrawingHelpers.h"

#include <QImage>
#include <QPainter>

void BackgroundPicture::set(const QString& path, int placement, int transparency)
{
    m_on = true;
    m_stale = true;
    m_path = path;
    // A negative placement becomes 0, since mode() takes the remainder by 10.
    m_placement = qMax(0, placement);
    m_transparency = qBound(0, transparency, 100);
}

void BackgroundPicture::switchOff()
{
    m_on = false;
    m_stale = false;
    m_cache = QPixmap();
}

bool BackgroundPicture::prepare()
{
    if (!m_on || !m_stale)
        return m_on;
    m_stale = false;
    const QImage picture = m_path.isEmpty() ? QImage() : QImage(m_path);
    if (picture.isNull()) {
        switchOff();
        return false;
    }
    // An opaque white ground, so transparent parts of the picture come out white.
    QImage washed(picture.size(), QImage::Format_RGB32);
    washed.fill(Qt::white);
    QPainter painter(&washed);
    painter.drawImage(0, 0, picture);
    // A higher transparency pales the picture towards white, so text stays readable on it.
    if (m_transparency > 0)
        FillRectAlpha(painter, 0, 0, washed.width(), washed.height(), m_transparency, 0xFFFFFF);
    painter.end();
    m_cache = QPixmap::fromImage(washed);
    return true;
}

int BackgroundPicture::yOffset(int scrollY, int bodyHeight) const
{
    if (m_placement < 11)
        return 0;
    // With placement 12, a picture 100 high and a scroll of 250, the shift is 50.
    const int period = m_placement == 11 ? bodyHeight : m_cache.height();
    return period > 0 ? qMax(0, scrollY) % period : 0;
}

void BackgroundPicture::paint(QPainter& painter, QSize body, int scrollY) const
{
    if (!m_on || m_cache.isNull() || body.isEmpty())
        return;
    DrawBitmapInRect(painter, body.width(), body.height(), m_cache, mode(), yOffset(scrollY, body.height()), nullptr);
}
