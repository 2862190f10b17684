#include "CColorWnd.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <QKeyEvent>
#include <QPainter>

CColorWnd::CColorWnd(QWidget* parent)
    : CScrollWnd(parent)
    , m_color(CachedSystemColors().controlFace)
{
}

void CColorWnd::SetBkColor(COLORREF colour)
{
    m_color = colour;
    // Children that paint a background of their own take it from the palette.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    palette.setColor(QPalette::Button, ToQColor(colour));
    setPalette(palette);
    update();
}

void CColorWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_color));
}

void CColorWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        QWidget* focus = focusWidget();
        if (focus && focus != this && isAncestorOf(focus)) {
            event->accept(); // a child's key: the container does not scroll on it
            return;
        }
        break;
    }
    default:
        break;
    }
    CScrollWnd::keyPressEvent(event);
}
