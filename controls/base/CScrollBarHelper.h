#pragma once
// Geometry and position of a self-drawn vertical scroll bar: two square arrow buttons at
// the ends of the bar and a thumb in the track between them.
#include <QRect>

class CScrollBarHelper
{
public:
    enum class Part { None, UpArrow, PageUp, Thumb, PageDown, DownArrow };
    enum class Action { LineUp, LineDown, PageUp, PageDown, ThumbTrack, Top, Bottom };

    void SetGeometry(const QRect& content, const QRect& view, const QRect& bar, int lineStep);
    void SetBar(const QRect& bar);

    QRect Content() const { return m_content; }
    QRect View() const { return m_view; }
    QRect Bar() const { return m_bar; }
    int Position() const { return m_view.top(); }
    QRect ThumbRect() const;
    Part HitTest(const QPoint& point) const;

    // p is clamped to the content; returns whether the view moved.
    bool ScrollTo(int p);
    // position: the thumb's offset in the track (ThumbTrack only).
    bool Scroll(Action action, int position = 0);

    void StartDrag(int y);
    bool Dragging() const { return m_dragging; }
    // Scrolls to follow a drag to y; returns whether the view moved.
    bool DragTo(int y);
    void EndDrag() { m_dragging = false; }

    bool upPressed = false;
    bool downPressed = false;

private:
    int track() const { return m_bar.height() - 2 * m_bar.width(); }
    int maxPosition() const;

    QRect m_content;
    QRect m_view;
    QRect m_bar;
    int m_lineStep = 1;
    bool m_dragging = false;
    int m_dragStartY = 0;
    int m_dragStartThumbTop = 0;
};
