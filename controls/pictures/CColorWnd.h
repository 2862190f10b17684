#pragma once
// A container with a solid background colour that its labels, buttons and dialog-like
// children take on. Cursor keys meant for a child stay with that child: the container does
// not scroll on them.
#include "controls/base/CScrollWnd.h"

class CColorWnd : public CScrollWnd
{
    Q_OBJECT
public:
    explicit CColorWnd(QWidget* parent = nullptr);

    void SetBkColor(COLORREF colour);
    COLORREF bkColor() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    COLORREF m_color;
};
