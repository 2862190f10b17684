/*
 * Turns the bars that each paint returns into the tips shown under the mouse. DrawChart stores
 * their rectangles in body coordinates, and TipAt and mouseMoveEvent search that list.
 */
#include "CRectWnd.h"

#include <QMouseEvent>
#include <QToolTip>

namespace {
constexpr int TipShowMs = 20000;
}

CRectWnd::CRectWnd(QWidget* parent) : CChartWnd(parent) {}

void CRectWnd::SetData(const CurveChartData& data)
{
    m_data = data;
    // Bars of the old data would otherwise go on answering the mouse until the next paint.
    m_bars.clear();
}

void CRectWnd::ResetData()
{
    m_data = CurveChartData{};
    m_bars.clear();
}

QString CRectWnd::TipAt(QPoint position) const
{
    const int bar = FindBar(m_bars, position);
    return bar < 0 ? QString() : BarTipText(m_bars[bar].value);
}

QSize CRectWnd::CalcLayout(QSize body)
{
    return m_painter.Layout(m_data, body);
}

void CRectWnd::DrawChart(QPainter& painter, const ChartView& view)
{
    // Every paint replaces the tips, so they follow the data and the scroll position.
    m_bars = m_painter.Paint(painter, m_data, view);
}

void CRectWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    const int bar = FindBar(m_bars, ToBody(position));
    if (bar >= 0) {
        // showText takes its rectangle in widget coordinates, so the bar is moved back by the
        // body's offset; the tip then holds while the mouse stays on the bar.
        const QRect area = m_bars[bar].rect.translated(bodyRect().topLeft());
        QToolTip::showText(mapToGlobal(position), BarTipText(m_bars[bar].value), this, area, TipShowMs);
    } else {
        QToolTip::hideText();
    }
    CChartWnd::mouseMoveEvent(event);
}
