#include "CChartWnd.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>

namespace {
// A scroll bar that comes or goes with the content changes the body; a few rounds settle it.
constexpr int MaxLayoutRounds = 3;
} // namespace

CChartWnd::CChartWnd(QWidget* parent) : CScrollWnd(parent)
{
    m_font = GetDefaultFont();
    setMouseTracking(true);
}

void CChartWnd::Redraw()
{
    m_layoutCurrent = false;
    m_pictureCurrent = false;
    update();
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
    if (colour != GetBkColor())
        m_pictureCurrent = false;
    CScrollWnd::SetBkColor(flag, colour);
}

void CChartWnd::EnsureLayout()
{
    if (m_layoutCurrent)
        return;
    // The scale is laid out for the body the bars leave, so the plot never overhangs it.
    for (int round = 0; round < MaxLayoutRounds; ++round) {
        const QSize body = GetBodySize();
        const QSize content = CalcLayout(body);
        SetScrollSizes(0, content, body, body / 10);
        if (GetBodySize() == body)
            break;
    }
    m_layoutCurrent = true;
    m_pictureCurrent = false;
}

void CChartWnd::DrawLayers()
{
    EnsureLayout();
    if (m_pictureCurrent)
        return;
    QImage* layer = GetMemDC(BodyLayer);
    if (!layer)
        return;
    QPainter painter(layer);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    DrawChart(painter, ChartView{GetBodySize(), GetContentSize(), GetScrollOrigin(), ToQColor(GetBkColor()), m_font});
    m_pictureCurrent = true;
}

void CChartWnd::OnHScroll(ScrollCode code, int pos)
{
    m_pictureCurrent = false;
    CScrollWnd::OnHScroll(code, pos);
}

void CChartWnd::OnVScroll(ScrollCode code, int pos)
{
    m_pictureCurrent = false;
    CScrollWnd::OnVScroll(code, pos);
}

void CChartWnd::resizeEvent(QResizeEvent* event)
{
    CScrollWnd::resizeEvent(event);
    Redraw();
}
