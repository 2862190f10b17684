#pragma once
// The scrolling window the charts share: it lays the chart out for its body, paints the picture
// once into the base's body layer and lets the base compose it on later paints.
#include "controls/base/CScrollWnd.h"
#include "ChartView.h"

class CChartWnd : public CScrollWnd
{
    Q_OBJECT
public:
    explicit CChartWnd(QWidget* parent = nullptr);

    // Lays out and paints again at the next paint. Setting data does not repaint by itself:
    // the owner calls Redraw when the data is complete.
    void Redraw();

    // The font of the axis texts and legends; returns the previous one.
    QFont SetFont(const QFont& font);
    QFont GetFont() const { return m_font; }

    // The base's background, with the picture painted again in the new colour.
    void SetBkColor(int flag, COLORREF colour);

    QSize GetBodySize() const { return bodyRect().size(); }
    // The content size of the last layout, never smaller than the body.
    QSize GetContentSize() const { return totalSize(); }

    bool IsLayoutCurrent() const { return m_layoutCurrent; }
    bool IsPictureCurrent() const { return m_pictureCurrent; }
    // Lays out now when the layout is not current (also run by every paint).
    void EnsureLayout();

protected:
    // The content size for a body of this size.
    virtual QSize CalcLayout(QSize body) = 0;
    // The visible part of the chart into the body layer.
    virtual void DrawChart(QPainter& painter, const ChartView& view) = 0;

    void DrawLayers() override;
    // Scrolling keeps the scale and paints the picture again at the new origin.
    void OnHScroll(ScrollCode code, int pos) override;
    void OnVScroll(ScrollCode code, int pos) override;
    void resizeEvent(QResizeEvent* event) override;

    // A mouse position in body coordinates, as the painters' rectangles are.
    QPoint ToBody(QPoint widgetPosition) const { return widgetPosition - bodyRect().topLeft(); }

private:
    QFont m_font;
    bool m_layoutCurrent = false;
    bool m_pictureCurrent = false;
};
