#pragma once
// The scrolling window the charts share: it lays the chart out for its body, paints the picture
// once into an off-screen layer and only composes it on later paints. Its scroll bars are Qt's
// until the program's own scroll window base takes their place.
#include "controls/ChartView.h"
#include "foundation/ColorRef.h"

#include <QAbstractScrollArea>
#include <QImage>

class CChartWnd : public QAbstractScrollArea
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

    void SetBkColor(int flag, COLORREF colour);
    COLORREF GetBkColor() const { return m_background; }

    QSize GetBodySize() const;
    // The content size of the last layout, never smaller than the body.
    QSize GetContentSize() const;
    QPoint GetScrollOrigin() const;

    bool IsLayoutCurrent() const { return m_layoutCurrent; }
    bool IsPictureCurrent() const { return m_pictureCurrent; }
    // Lays out now when the layout is not current (also run by every paint).
    void EnsureLayout();

protected:
    // The content size for a body of this size.
    virtual QSize CalcLayout(QSize body) = 0;
    // The visible part of the chart into the body layer.
    virtual void DrawChart(QPainter& painter, const ChartView& view) = 0;

    void paintEvent(QPaintEvent* event) override;
    // A body of a new size (the window's, or a scroll bar coming or going) is laid out anew.
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBars();

    QFont m_font;
    COLORREF m_background;
    int m_backgroundFlag = 0;
    QSize m_content;
    QImage m_layer;
    bool m_layoutCurrent = false;
    bool m_pictureCurrent = false;
};
