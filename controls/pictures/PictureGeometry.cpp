/*
 * Shrinks a picture to fit an area, never enlarging it, and centres the result.
 */
#include "PictureGeometry.h"

QRect FitPictureRect(const QSize& picture, const QRect& area)
{
    int w = picture.width();
    int h = picture.height();
    const int aw = area.width();
    const int ah = area.height();
    if (w <= 0 || h <= 0 || aw <= 0 || ah <= 0)
        return QRect(area.topLeft(), QSize(0, 0));
    // A 400 x 200 picture in a 100 x 100 area becomes 100 x 50, placed 25 down.
    if (w > aw || h > ah) {
        // h / ah < w / aw, compared without division
        if (qint64(h) * aw < qint64(w) * ah) {
            h = int(qint64(aw) * h / w);
            w = aw;
        } else {
            w = int(qint64(ah) * w / h);
            h = ah;
        }
    }
    return QRect(area.left() + (aw - w) / 2, area.top() + (ah - h) / 2, w, h);
}
