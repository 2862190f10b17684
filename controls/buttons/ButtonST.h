#pragma once
// The program's flat push button: no border at rest, a raised border under the mouse, a
// sunken one while pressed, a face colour by state, one numbered icon left of the caption,
// an optional check-box mode, and a signal when it loses the keyboard focus.
#include "ButtonFace.h"

#include <QPushButton>

class CButtonST : public QPushButton
{
    Q_OBJECT

public:
    explicit CButtonST(QWidget* parent = nullptr);
    explicit CButtonST(const QString& text, QWidget* parent = nullptr);
    ~CButtonST() override;

    // Returns 0, or 3 for an index of 6 or more (nothing stored).
    int SetColor(int index, COLORREF colour, bool repaint = true);
    COLORREF GetColor(int index) const;
    // Backgrounds to the button face, captions to the button text colour.
    void SetDefaultColors(bool repaint = true);

    // iconIdAtRest 0: one icon for every state. The icons are looked up at every paint.
    void SetIcon(int iconId, int iconIdAtRest = 0);
    void FreeImages();
    int iconId() const { return m_iconId; }
    // The size icons are drawn at; by default the icon's own size.
    void setIconDrawSize(const QSize& size);

    // A null text leaves the tooltip as it was; an inactive tooltip is kept but not shown.
    void SetTooltipText(const QString& text, bool activate = true);
    void SetTooltipTextId(int stringId, bool activate = true);
    QString tooltipText() const { return m_tooltip; }
    bool isTooltipActive() const { return m_tooltipActive; }

    // Check-box mode: every click toggles the check, and a checked button looks pressed.
    void SetCheckBoxMode(bool on);
    bool IsCheckBoxMode() const { return m_checkBox; }
    // Only in check-box mode.
    void SetCheck(int check, bool repaint = true);
    int GetCheck() const;

    bool IsHovered() const { return m_hover; }
    // The state the next paint shows.
    ButtonLook currentLook() const;

signals:
    // The button lost the keyboard focus to `receiver` (null when no widget took it).
    void focusLost(QWidget* receiver);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

    // Derived buttons may paint face and border themselves.
    virtual void OnDrawBackground(QPainter& painter, const QRect& rect);
    virtual void OnDrawBorder(QPainter& painter, const QRect& rect);

private:
    void setHover(bool on);
    void CancelHover() { setHover(false); }

    ButtonColors m_colors{};
    bool m_hover = false;
    bool m_checkBox = false;
    int m_iconId = 0;
    int m_iconIdAtRest = 0;
    QSize m_iconDrawSize;
    QString m_tooltip;
    bool m_tooltipActive = false;
};
