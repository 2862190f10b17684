/*
 * Keeps the lists, titles and mode of the pies in one content record that layout, painting and hit
 * testing all read. DrawChart passes the finder to the painter, and TipAt then asks that same
 * finder which slice lies under a position. The data setters only store, while the mode and frame
 * setters also redraw.
 */
#include "CPieWnd.h"

#include <QMouseEvent>
#include <QToolTip>

namespace {
constexpr int TipShowMs = 20000;
} // namespace

CPieWnd::CPieWnd(QWidget* parent) : CChartWnd(parent) {}

void CPieWnd::SetData(const QList<PieItem>& items, int pie)
{
    // The number indexes the two lists directly, so it must be 0 or 1.
    if (pie == 0 || pie == 1)
        m_content.lists[pie] = items;
}

void CPieWnd::SetTitle(const QString& title, int pie)
{
    if (pie == 0 || pie == 1)
        m_content.titles[pie] = title;
}

void CPieWnd::ResetData()
{
    m_content.lists = {};
}

void CPieWnd::SetPieCount(int count)
{
    m_content.pieCount = count;
}

void CPieWnd::SetFitMode(bool fit)
{
    m_content.fitMode = fit;
    Redraw();
}

void CPieWnd::SetFrameStyle(int borderStyle, COLORREF scrollBarColour)
{
    SetBorderStyle(borderStyle);
    SetScrollBarColor(scrollBarColour);
    // A wider or narrower border changes the body the chart is laid out for.
    Redraw();
}

int CPieWnd::GetItemCount() const
{
    return int(m_content.lists[0].size() + m_content.lists[1].size());
}

QSize CPieWnd::CalcContentSize()
{
    return m_painter.Layout(m_content);
}

QString CPieWnd::TipAt(QPoint position) const
{
    // A negative item means that no slice was hit; otherwise the item index counts within the list
    // of the hit pie.
    const PieHit hit = m_finder.HitTest(m_content.lists, position);
    if (hit.item < 0)
        return {};
    return PieTipText(m_content.lists[hit.pie][hit.item]);
}

QSize CPieWnd::CalcLayout(QSize)
{
    // The body size plays no part: item count, pie count and fit mode decide the content size.
    return m_painter.Layout(m_content);
}

void CPieWnd::DrawChart(QPainter& painter, const ChartView& view)
{
    m_painter.Paint(painter, m_content, view, m_finder);
}

void CPieWnd::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // The hit test needs body coordinates, while the tip's rectangle below stays in widget
    // coordinates.
    const QString tip = TipAt(ToBody(position));
    // Off every slice the last tip stays until the mouse leaves its small rectangle.
    if (!tip.isEmpty())
        QToolTip::showText(mapToGlobal(position), tip, this, QRect(position - QPoint(2, 2), QSize(4, 4)), TipShowMs);
    CChartWnd::mouseMoveEvent(event);
}
