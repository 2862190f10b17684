/*
 * Connects a button strip to a scroll window: the strip holds the buttons and decides what the
 * mouse does to them, while the code here paints them, asks for repaints and reports clicks.
 * Painting works in layer coordinates and uses each rectangle as stored. Mouse points arrive in
 * window coordinates, so the move, press and release handlers first hand the current header and
 * body corners to the strip. A release that yields a command leaves as a queued buttonClicked.
 */
#include "CScrollWndExBtn.h"

#include "ExButtonPainter.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/SystemColors.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

CScrollWndExBtn::CScrollWndExBtn(QWidget* parent)
    : CScrollWnd(parent)
    , m_buttonColor(CachedSystemColors().controlFace)
{
    setMouseTracking(true);
    // Links are measured with the same font that DrawLayers paints with, so a link's box fits its
    // caption. Without a measure, a link would get an empty rectangle and could not be hit.
    m_strip.setTextMeasure([this](const QString& text) {
        const QFontMetrics metrics(GetDefaultFont());
        return QSize(metrics.horizontalAdvance(text), metrics.height());
    });
}

// The strip adds these corners to its stored rectangles when it looks for the button under a
// point, so they must be current before each hit test.
void CScrollWndExBtn::syncOrigins()
{
    m_strip.setOrigins(headerRect().topLeft(), bodyRect().topLeft());
}

bool CScrollWndExBtn::AddButton(unsigned id, const QString& text, int left, int top, int right, int bottom,
                                int kind, bool flag)
{
    const bool added = m_strip.AddButton(id, text, left, top, right, bottom, kind, flag);
    if (added)
        update();
    return added;
}

void CScrollWndExBtn::RemoveAllButtons()
{
    m_strip.RemoveAllButtons();
    update();
}

bool CScrollWndExBtn::SetButtonText(unsigned id, const QString& text)
{
    const bool done = m_strip.SetButtonText(id, text);
    if (done)
        update();
    return done;
}

bool CScrollWndExBtn::SetButtonRect(unsigned id, int left, int top, int right, int bottom)
{
    const bool done = m_strip.SetButtonRect(id, left, top, right, bottom);
    if (done)
        update();
    return done;
}

bool CScrollWndExBtn::SetCheck(unsigned id, bool checked)
{
    const bool done = m_strip.SetCheck(id, checked);
    if (done)
        update();
    return done;
}

void CScrollWndExBtn::SetButtonColor(COLORREF colour)
{
    m_buttonColor = colour;
    update();
}

void CScrollWndExBtn::OnDrawButton(QPainter&, const QRect&)
{
}

void CScrollWndExBtn::DrawLayers()
{
    DrawContentLayers();
    const QFont font = GetDefaultFont();
    for (int layer : {int(HeaderLayer), int(BodyLayer)}) {
        QImage* image = GetMemDC(layer);
        if (!image || image->isNull())
            continue;
        QPainter painter(image);
        for (const ExButton& button : m_strip.buttons()) {
            // Each button passes in one of the two rounds: placed ones in the body layer, the rest
            // in the header layer.
            if (button.isPlaced() != (layer == BodyLayer))
                continue;
            ExButtonPainter::paint(painter, button, button.rect, font, m_buttonColor,
                                   [this](QPainter& p, const QRect& r) { OnDrawButton(p, r); });
        }
    }
}

void CScrollWndExBtn::mouseMoveEvent(QMouseEvent* event)
{
    syncOrigins();
    const QPoint point = event->position().toPoint();
    if (m_strip.isLinkAt(point))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    if (m_strip.mouseMove(point))
        update();
    CScrollWnd::mouseMoveEvent(event);
}

void CScrollWndExBtn::mousePressEvent(QMouseEvent* event)
{
    syncOrigins();
    if (event->button() == Qt::LeftButton && m_strip.mousePress(event->position().toPoint()))
        update();
    CScrollWnd::mousePressEvent(event);
}

void CScrollWndExBtn::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click presses a second time.
    mousePressEvent(event);
}

void CScrollWndExBtn::mouseReleaseEvent(QMouseEvent* event)
{
    syncOrigins();
    if (event->button() == Qt::LeftButton) {
        const ExButtonStrip::Release release = m_strip.mouseRelease(event->position().toPoint());
        if (release.command) {
            const unsigned id = *release.command;
            // The id is copied because release is gone when the call runs. With this as the
            // context object, Qt drops the call if the window is destroyed first.
            QMetaObject::invokeMethod(this, [this, id] { emit buttonClicked(id); }, Qt::QueuedConnection);
        }
        if (release.handled)
            update();
    }
    CScrollWnd::mouseReleaseEvent(event);
}
