/*
 * Two flags decide how much work a paint does, one for the layout and one for the painted layer.
 * Changes clear flags and ask for an update, and paintEvent then runs CalcLayout and DrawChart
 * only where their flags demand it. A stale layout makes the picture stale too, while scrolling or
 * a new background colour redraws the picture on the same layout.
 */
#include "CChartWnd.h"

#include "controls/ChartDrawing.h"
#include "foundation/ConstTexts.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

CChartWnd::CChartWnd(QWidget* parent)
    : QAbstractScrollArea(parent), m_font(chartdraw::DefaultChartFont()),
      m_background(CachedSystemColors().controlFace)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Qt no longer erases the viewport before a paint, because the layer covers it whole. The
    // layer itself is reused with its old pixels, so DrawChart must fill the entire body.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void CChartWnd::Redraw()
{
    m_layoutCurrent = false;
    m_pictureCurrent = false;
    viewport()->update();
}

QFont CChartWnd::SetFont(const QFont& font)
{
    const QFont previous = m_font;
    m_font = font;
    Redraw();
    return previous;
}

void CChartWnd::SetBkColor(int flag, COLORREF colour)
{
    m_backgroundFlag = flag;
    if (m_background == colour)
        return;
    m_background = colour;
    m_pictureCurrent = false;
    viewport()->update();
}

QSize CChartWnd::GetBodySize() const
{
    return viewport()->size();
}

QSize CChartWnd::GetContentSize() const
{
    return m_content.expandedTo(GetBodySize());
}

QPoint CChartWnd::GetScrollOrigin() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CChartWnd::EnsureLayout()
{
    if (m_layoutCurrent)
        return;
    m_content = CalcLayout(GetBodySize());
    // Set before UpdateScrollBars, since a bar that appears or goes can resize the viewport, and
    // viewportEvent must be able to clear the flag again.
    m_layoutCurrent = true;
    m_pictureCurrent = false;
    UpdateScrollBars();
}

void CChartWnd::UpdateScrollBars()
{
    const QSize body = GetBodySize();
    const QSize content = GetContentSize();
    // GetContentSize is at least the body, so the range is never negative: content 900 wide in a
    // body of 600 scrolls from 0 to 300.
    horizontalScrollBar()->setRange(0, content.width() - body.width());
    horizontalScrollBar()->setPageStep(body.width());
    // A body narrower than 10 pixels would otherwise give a step of 0.
    horizontalScrollBar()->setSingleStep(std::max(1, body.width() / 10));
    verticalScrollBar()->setRange(0, content.height() - body.height());
    verticalScrollBar()->setPageStep(body.height());
    verticalScrollBar()->setSingleStep(std::max(1, body.height() / 10));
}

void CChartWnd::paintEvent(QPaintEvent*)
{
    EnsureLayout();
    // Read after EnsureLayout, which may have changed the viewport's size through the scroll bars.
    const QSize body = GetBodySize();
    if (!m_pictureCurrent || m_layer.size() != body) {
        // An empty body still gets a layer of one pixel, as a QPainter cannot paint on a null
        // image.
        if (m_layer.size() != body)
            m_layer = QImage(body.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        QPainter layer(&m_layer);
        layer.setRenderHint(QPainter::TextAntialiasing, true);
        DrawChart(layer, ChartView{body, GetContentSize(), GetScrollOrigin(), ToQColor(m_background), m_font});
        m_pictureCurrent = true;
    }
    QPainter painter(viewport());
    painter.drawImage(0, 0, m_layer);
}

bool CChartWnd::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        m_layoutCurrent = false;
        m_pictureCurrent = false;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CChartWnd::scrollContentsBy(int, int)
{
    // Scrolling keeps the scale and paints the picture again at the new origin.
    m_pictureCurrent = false;
    viewport()->update();
}
