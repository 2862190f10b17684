#pragma once
// One or two pies with a common colour legend and a tip that names the slice under the mouse.
#include "CChartWnd.h"
#include "PieChartPainter.h"
#include "PieSliceFinder.h"

class CPieWnd : public CChartWnd
{
    Q_OBJECT
public:
    explicit CPieWnd(QWidget* parent = nullptr);

    // None of these repaints; the owner calls Redraw after setting the data. Pie numbers other
    // than 0 and 1 are ignored.
    void SetData(const QList<PieItem>& items, int pie);
    void SetTitle(const QString& title, int pie);
    void ResetData(); // empties both lists; the titles stay
    void SetPieCount(int count);

    // Two pies one above the other, sized to the legend's height.
    void SetFitMode(bool fit);
    // The base's border style and scroll-bar colour in one call.
    void SetFrameStyle(int borderStyle, COLORREF scrollBarColour);

    int GetItemCount() const;
    // The content size, also before the window is shown (the pie-chart dialog sizes itself by it).
    QSize CalcContentSize();

    // The tip at a body position, or empty.
    QString TipAt(QPoint position) const;

protected:
    QSize CalcLayout(QSize body) override;
    void DrawChart(QPainter& painter, const ChartView& view) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PieChartContent m_content;
    PieChartPainter m_painter;
    PieSliceFinder m_finder;
};
