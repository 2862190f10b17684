#pragma once
// A plain window that draws its own small buttons. Derived windows paint themselves and call
// DrawButtons; a click is reported, after the event has been handled, by buttonClicked.
#include "ExButtonStrip.h"

#include "foundation/ColorRef.h"

#include <QWidget>

class CWndExBtn : public QWidget
{
    Q_OBJECT
public:
    explicit CWndExBtn(QWidget* parent = nullptr);

    bool AddButton(unsigned id, const QString& text, int left, int top, int right, int bottom, int kind, bool flag);
    void RemoveAllButtons();
    void DrawButtons(QPainter& painter);
    void SetButtonColor(COLORREF colour) { m_buttonColor = colour; }

    const ExButtonStrip& strip() const { return m_strip; }

signals:
    // Queued like a posted command: the handler runs after the mouse event is done.
    void buttonClicked(unsigned id);

protected:
    // The button font; the system's default GUI font unless a derived class says otherwise.
    virtual QFont GetFont() const;
    // Button rectangles are relative to this area's top-left corner.
    virtual QRect GetButtonArea() const;
    // Called before a text link's caption is drawn.
    virtual void OnDrawButton(QPainter& painter, const QRect& rect);

    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateCursor(const QPoint& point);

    ExButtonStrip m_strip{ExButtonStrip::LinkSizing::ClipToText};
    COLORREF m_buttonColor;
};
