#pragma once
// The line chart of the statistics views: one curve of the points' first values.
#include "CChartWnd.h"
#include "CurveChartData.h"
#include "CurveChartPainter.h"

class CCurveWnd : public CChartWnd
{
    Q_OBJECT
public:
    explicit CCurveWnd(QWidget* parent = nullptr);

    // Neither repaints; the owner calls Redraw afterwards.
    void SetData(const CurveChartData& data);
    void ResetData();
    const CurveChartData& GetData() const { return m_data; }

    const ChartScale& GetScale() const { return m_painter.Scale(); }
    int GetPointSpacing() const { return m_painter.Spacing(); }
    const QList<CurveChartPoint>& LaidOutPoints() const { return m_painter.LastPoints(); }

protected:
    QSize CalcLayout(QSize body) override;
    void DrawChart(QPainter& painter, const ChartView& view) override;

private:
    CurveChartData m_data;
    CurveChartPainter m_painter;
};
