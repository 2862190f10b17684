#pragma once
// Where a scroll window's bars, thumbs, header and body lie, and how far it is scrolled.
#include <QPoint>
#include <QRect>
#include <QSize>

enum class ScrollBar { Horizontal = 1, Vertical = 2 };

// The scroll requests of the bars and keys; Left and Right share the numbers of Up and Down.
enum class ScrollCode {
    LineUp = 0,
    LineDown = 1,
    PageUp = 2,
    PageDown = 3,
    ThumbPosition = 4, // pos: the thumb's offset in its free track
    ThumbTrack = 5,    // the same, while dragging
    ToPosition = 100,  // pos: the content position itself
};

enum class ScrollBarPart { None, ArrowStart, ArrowEnd, TrackStart, TrackEnd, Thumb };

class ScrollGeometry
{
public:
    static constexpr int BarThickness = 15;
    static constexpr int MinThumbLength = 15;

    void setBorderWidth(int width) { m_border = width; }
    int borderWidth() const { return m_border; }

    // A new client rectangle: lays out with no header and no content, keeping the scroll origin
    // for the owner's own layout that follows.
    void resize(const QRect& client);
    // The layout of the window. Does nothing (false) while the client area is empty.
    bool layout(int headerHeight, QSize total, QSize page = QSize(0, 0), QSize line = QSize(0, 0));
    // Applied once by the next layout with content.
    void setInitialScrollPos(int x, int y);

    // Moves the view; false when the position did not change. Never scrolls what fits.
    bool scroll(ScrollBar bar, ScrollCode code, int pos = 0);
    // Which part of which bar lies under a client point.
    ScrollBarPart hitTest(QPoint point, ScrollBar* bar) const;
    // The thumb offset in its track while dragging: where the thumb started plus the mouse movement.
    int dragOffset(ScrollBar bar, QPoint pressPoint, QRect thumbAtPress, QPoint now) const;

    QRect client() const { return m_client; }
    bool hasBar(ScrollBar bar) const { return bar == ScrollBar::Horizontal ? m_hBar : m_vBar; }
    QRect barRect(ScrollBar bar) const { return bar == ScrollBar::Horizontal ? m_hBarRect : m_vBarRect; }
    QRect thumbRect(ScrollBar bar) const { return bar == ScrollBar::Horizontal ? m_hThumb : m_vThumb; }
    QRect headerRect() const { return m_header; }
    QRect bodyRect() const { return m_body; }
    int headerHeight() const { return m_header.height(); }
    QSize total() const { return m_total; }
    int scrollX() const { return m_x; }
    int scrollY() const { return m_y; }
    QPoint origin() const { return {m_x, m_y}; }
    void setOrigin(QPoint origin);     // unclamped; the next layout clamps
    QRect headerView() const { return {m_x, 0, m_header.width(), m_header.height()}; }
    QRect bodyView() const { return {m_x, m_y, m_body.width(), m_body.height()}; }
    QSize pageStep() const { return m_page; }
    QSize lineStep() const { return m_line; }
    int maxScroll(ScrollBar bar) const;

private:
    void placeThumbs();
    QRect& thumb(ScrollBar bar) { return bar == ScrollBar::Horizontal ? m_hThumb : m_vThumb; }
    int trackLength(ScrollBar bar) const;
    int freeTrack(ScrollBar bar) const;
    int viewLength(ScrollBar bar) const;

    int m_border = 0;
    QRect m_client;
    bool m_hBar = false;
    bool m_vBar = false;
    QRect m_hBarRect, m_vBarRect, m_hThumb, m_vThumb;
    QRect m_header, m_body;
    QSize m_total{1, 1};
    int m_x = 0;
    int m_y = 0;
    int m_pendingX = -1;
    int m_pendingY = -1;
    QSize m_page, m_line;
};
