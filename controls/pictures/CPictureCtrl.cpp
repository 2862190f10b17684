/*
 * Loads a picture, plays it if it is animated and paints it inside a one-pixel frame. Each frame
 * change of the picture triggers an update, and painting then draws whichever frame is current.
 */
#include "CPictureCtrl.h"

#include "PictureGeometry.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <QPainter>

CPictureCtrl::CPictureCtrl(QWidget* parent)
    : QWidget(parent)
{
    connect(&m_picture, &CPictureEx::frameChanged, this, qOverload<>(&QWidget::update));
}

bool CPictureCtrl::Load(const QString& path)
{
    // Only schedules a repaint, which comes after the load and so shows its outcome, failure
    // included.
    update();
    if (!m_picture.LoadFromFile(path))
        return false;
    if (m_picture.IsAnimatedGIF())
        m_picture.StartAnimation();
    return true;
}

QRect CPictureCtrl::pictureRect() const
{
    return FitPictureRect(m_picture.GetSize(), rect().adjusted(1, 1, -1, -1));
}

void CPictureCtrl::paintEvent(QPaintEvent*)
{
    if (!m_picture.IsLoaded())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(CachedSystemColors().controlWindow));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect area = rect().adjusted(1, 1, -1, -1);
    painter.setClipRect(area);
    const QRect fit = pictureRect();
    // QRect::right() is left + width - 1, so the exclusive edges are added up here.
    m_picture.Draw(painter, 0, fit.left(), fit.top(), fit.left() + fit.width(), fit.top() + fit.height());
}
