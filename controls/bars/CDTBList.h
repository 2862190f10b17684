#pragma once
// The pop-up list under a toolbar button's arrow. It closes when it loses the focus, after a
// pick, on Enter and on Esc.
#include "DropDownList.h"

#include "foundation/ColorRef.h"

#include <QFont>
#include <QWidget>

class CDToolBar;

class CDTBList : public QWidget
{
    Q_OBJECT
public:
    explicit CDTBList(CDToolBar* toolbar);

    void SetColors(COLORREF back, COLORREF highlight);
    QFont SetFont(const QFont& font);
    // Icon size and item height alike.
    void SetItemHeight(int height);
    void SetItems(const ToolBarItem& head);
    // Opens at a point of the screen.
    void ShowAt(const QPoint& globalPos);

    const DropDownList& list() const { return m_list; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void pickCurrent();

    CDToolBar* m_toolbar;
    DropDownList m_list;
    QFont m_font;
    COLORREF m_back;
    COLORREF m_highlight;
    bool m_ignoreRelease = false;
};
