/*
 * Puts a button strip on a plain widget and turns mouse input into hover, press and click. Drawing
 * and hit testing both take their rectangles from the strip's windowRect, so a button reacts where
 * it is drawn. The mouse handlers paint nothing themselves: they request an update when the strip
 * reports a change, and the derived class's paint code calls DrawButtons.
 */
#include "CWndExBtn.h"

#include "ExButtonPainter.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/SystemColors.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

CWndExBtn::CWndExBtn(QWidget* parent)
    : QWidget(parent)
    , m_buttonColor(CachedSystemColors().controlFace)
{
    setMouseTracking(true);
    // GetFont is virtual and is called at each measurement, not here, so links added after
    // construction are measured with a derived class's font.
    m_strip.setTextMeasure([this](const QString& text) {
        const QFontMetrics metrics(GetFont());
        return QSize(metrics.horizontalAdvance(text), metrics.height());
    });
}

QFont CWndExBtn::GetFont() const
{
    return DefaultGuiFont();
}

QRect CWndExBtn::GetButtonArea() const
{
    return rect();
}

void CWndExBtn::OnDrawButton(QPainter&, const QRect&)
{
}

bool CWndExBtn::AddButton(unsigned id, const QString& text, int left, int top, int right, int bottom, int kind,
                          bool flag)
{
    // Both origins are the same corner, so in this window the flag does not change where a button
    // sits.
    const QPoint origin = GetButtonArea().topLeft();
    m_strip.setOrigins(origin, origin);
    return m_strip.AddButton(id, text, left, top, right, bottom, kind, flag);
}

void CWndExBtn::RemoveAllButtons()
{
    m_strip.RemoveAllButtons();
}

void CWndExBtn::DrawButtons(QPainter& painter)
{
    const QFont font = GetFont();
    for (const ExButton& button : m_strip.buttons()) {
        ExButtonPainter::paint(painter, button, m_strip.windowRect(button), font, m_buttonColor,
                               [this](QPainter& p, const QRect& r) { OnDrawButton(p, r); });
    }
}

void CWndExBtn::updateCursor(const QPoint& point)
{
    // The cursor follows the point even during a press, when the strip keeps its hover marks
    // frozen.
    if (m_strip.isLinkAt(point))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void CWndExBtn::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    updateCursor(point);
    if (m_strip.mouseMove(point))
        update();
    QWidget::mouseMoveEvent(event);
}

void CWndExBtn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_strip.mousePress(event->position().toPoint()))
        update();
    QWidget::mousePressEvent(event);
}

void CWndExBtn::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click presses a second time.
    mousePressEvent(event);
}

void CWndExBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const ExButtonStrip::Release release = m_strip.mouseRelease(event->position().toPoint());
        if (release.command) {
            const unsigned id = *release.command;
            QMetaObject::invokeMethod(this, [this, id] { emit buttonClicked(id); }, Qt::QueuedConnection);
        }
        // A press released off its button gives no command but still needs a repaint to lose its
        // pressed look.
        if (release.handled)
            update();
    }
    QWidget::mouseReleaseEvent(event);
}
