#pragma once
// The drop-down list of the list field: owner-drawn rows, a self-drawn scroll bar beyond 15
// rows and, on request, an "增加" button at its foot. Typing narrows the rows shown.
#include "controls/base/CScrollBarHelper.h"
#include "ComboModel.h"
#include "ComboPopupLayout.h"
#include "foundation/ColorRef.h"

#include <QTimer>
#include <QWidget>

class CButtonST;

class CComboPopupWnd : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFootButtonId = 1102; // object name of the foot button
    static constexpr int kMaxRows = 15;
    static constexpr int kBarWidth = 15;

    explicit CComboPopupWnd(QWidget* field, bool withButton);

    ComboModel& Model() { return m_model; }
    const ComboModel& Model() const { return m_model; }
    QString GetCurText() const { return m_model.CurrentText(); }
    int RowHeight() const { return m_rowHeight; }
    const ComboPopupLayout& Layout() const { return m_layout; }
    const CScrollBarHelper& Scroller() const { return m_scroller; }

    void SetListColour(COLORREF colour);
    void SetButtonColour(COLORREF colour);
    void SetButtonCaption(const QString& caption);

    // Opens below the field's screen rectangle, the chosen row highlighted.
    void Open(const QRect& fieldScreenRect);
    // chosen := hot, hides, announces the row; nothing when no row is highlighted.
    void CommitHot();

signals:
    void committed(int index);
    void addRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void relayout();
    void moveHot(int delta);
    void repeatArrow();
    int rowsBottom() const { return m_rowHeight * m_layout.visibleRows; }

    ComboModel m_model;
    ComboPopupLayout m_layout;
    CScrollBarHelper m_scroller;
    QRect m_fieldRect;
    int m_rowHeight;
    bool m_withButton;
    COLORREF m_listColour;
    COLORREF m_buttonColour;
    CButtonST* m_footButton = nullptr;
    QTimer m_arrowTimer;
};
