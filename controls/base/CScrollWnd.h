#pragma once
// A window with its own drawn scroll bars and border. Its client area is a header band at the
// top, which scrolls sideways only, over a body that scrolls both ways. A derived class draws
// the visible part of its content into the two layers (at content position minus the scroll
// origin; the header with the horizontal offset only) in DrawLayers, and the window composes
// layers, border and bars on every paint. In direct-paint mode there are no layers: the
// derived class paints the window itself in DrawDirect.
#include "CWndWithMenu.h"
#include "ScrollGeometry.h"

#include <QBasicTimer>
#include <QImage>

class CScrollWnd : public CWndWithMenu
{
    Q_OBJECT
public:
    enum Layer { HeaderLayer = 1, BodyLayer = 2 };
    static constexpr int ArrowRepeatMs = 100;

    explicit CScrollWnd(QWidget* parent = nullptr);
    ~CScrollWnd() override;

    // Makes this a visible child of parent at rect; the id becomes the object name.
    bool Create(QWidget* parent, const QRect& rect, int id);

    // The layout: derived classes call it whenever their content size changes. A zero page or
    // line size means two thirds or a tenth of the client size.
    void SetScrollSizes(int headerHeight, QSize total, QSize page = QSize(0, 0), QSize line = QSize(0, 0));
    // The layer's image at the layer's size (made on first use after a layout), or nullptr in
    // direct-paint mode and for other numbers.
    QImage* GetMemDC(int layer);
    // Scrolls so that the body view starts at pos (bar 1 horizontal, 2 vertical).
    void ScrollTo(int bar, int pos);
    void GetScrollOrigin(int* x, int* y) const;
    QPoint GetScrollOrigin() const { return m_geometry.origin(); }
    // A position that the next layout with content applies once (a restored list position).
    void SetInitialScrollPos(int x, int y);

    void SetBorderStyle(int style);
    int GetBorderStyle() const { return m_borderStyle; }
    void SetBkColor(int flag, COLORREF colour);
    void GetBkColor(int* flag, COLORREF* colour) const;
    COLORREF GetBkColor() const { return m_backColor; }
    // The bars' face colour; their background is its average with white.
    void SetScrollBarColor(COLORREF colour);
    COLORREF GetScrollBarColor() const { return m_barColor; }
    void SetDirectPaint(bool direct);
    bool IsDirectPaint() const { return m_directPaint; }

    // The fallback font of the drawn windows: the system's default GUI font.
    virtual QFont GetDefaultFont() const;

    const ScrollGeometry& geometry() const { return m_geometry; }
    QRect headerRect() const { return m_geometry.headerRect(); }
    QRect bodyRect() const { return m_geometry.bodyRect(); }
    QRect headerView() const { return m_geometry.headerView(); }
    QRect bodyView() const { return m_geometry.bodyView(); }
    QSize totalSize() const { return m_geometry.total(); }

protected:
    // Draws into GetMemDC(HeaderLayer) and GetMemDC(BodyLayer) before they are composed.
    virtual void DrawLayers() {}
    // Direct-paint mode: paints the content; border and bars follow.
    virtual void DrawDirect(QPainter&) {}
    // The scroll requests of bars, keys and wheel; derived classes add their own work around them.
    virtual void OnHScroll(ScrollCode code, int pos);
    virtual void OnVScroll(ScrollCode code, int pos);
    // Drops both layer images; the next GetMemDC or paint makes them at the new sizes.
    void releaseLayers();

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    // The press handling of the bars; true when the point was on a bar.
    bool pressOnBars(const QPoint& point, bool fromTimer);

private:
    void scrollBar(ScrollBar bar, ScrollCode code, int pos = 0);
    void drawFrame(QPainter& painter);

    ScrollGeometry m_geometry;
    QImage m_headerLayer;
    QImage m_bodyLayer;
    bool m_directPaint = false;
    bool m_flatBars = false;
    int m_borderStyle = 0;
    bool m_pressed[4] = {false, false, false, false}; // up, down, left, right
    ScrollBar m_dragBar = ScrollBar::Horizontal;
    bool m_dragging = false;
    QPoint m_dragPress;
    QRect m_dragThumb;
    QPoint m_lastMouse;
    QBasicTimer m_arrowTimer;
    COLORREF m_barColor = 0xFCD5C5;
    COLORREF m_barLight = 0xF8FBFB;
    int m_backFlag = 0;
    COLORREF m_backColor;
};
