/*
 * Keeps its own copy of the data, because CalcLayout and DrawChart hand it to the painter again at
 * later layouts and paints.
 */
#include "CCurveWnd.h"

CCurveWnd::CCurveWnd(QWidget* parent) : CChartWnd(parent) {}

void CCurveWnd::SetData(const CurveChartData& data)
{
    m_data = data;
}

void CCurveWnd::ResetData()
{
    m_data = CurveChartData{};
}

QSize CCurveWnd::CalcLayout(QSize body)
{
    return m_painter.Layout(m_data, body);
}

void CCurveWnd::DrawChart(QPainter& painter, const ChartView& view)
{
    m_painter.Paint(painter, m_data, view);
}
