#pragma once
// The grouped bar chart of the statistics views: one bar per series at every point, with a tip
// that gives each bar's amount.
#include "BarChartPainter.h"
#include "CChartWnd.h"
#include "CurveChartData.h"

class CRectWnd : public CChartWnd
{
    Q_OBJECT
public:
    explicit CRectWnd(QWidget* parent = nullptr);

    // Neither repaints; the owner calls Redraw afterwards. The old bars' tips go at once.
    void SetData(const CurveChartData& data);
    void ResetData();
    const CurveChartData& GetData() const { return m_data; }

    const ChartScale& GetScale() const { return m_painter.Scale(); }
    int GetBarWidth() const { return m_painter.BarWidth(); }

    // The bars of the last paint, in body positions: one tip each.
    const QList<ChartBar>& GetBarTips() const { return m_bars; }
    // The tip at a body position: the bar's amount with two decimals, or empty.
    QString TipAt(QPoint position) const;

protected:
    QSize CalcLayout(QSize body) override;
    void DrawChart(QPainter& painter, const ChartView& view) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CurveChartData m_data;
    BarChartPainter m_painter;
    QList<ChartBar> m_bars;
};
