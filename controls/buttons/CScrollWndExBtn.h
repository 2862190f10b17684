#pragma once
// A scroll window that draws its own small buttons into its layers: placed buttons into the
// body layer, the others into the header layer, at fixed layer positions that do not scroll.
// Derived windows draw their content in DrawContentLayers; the buttons go on top of it.
#include "controls/base/CScrollWnd.h"
#include "ExButtonStrip.h"

class CScrollWndExBtn : public CScrollWnd
{
    Q_OBJECT
public:
    explicit CScrollWndExBtn(QWidget* parent = nullptr);

    bool AddButton(unsigned id, const QString& text, int left, int top, int right, int bottom, int kind, bool flag);
    void RemoveAllButtons();
    bool SetButtonText(unsigned id, const QString& text);
    // The caption; an empty optional when there is no such button.
    std::optional<QString> GetButtonText(unsigned id) const { return m_strip.GetButtonText(id); }
    bool SetButtonRect(unsigned id, int left, int top, int right, int bottom);
    bool SetCheck(unsigned id, bool checked);
    int GetCheck(unsigned id) const { return m_strip.GetCheck(id); }
    void SetButtonColor(COLORREF colour);

    const ExButtonStrip& strip() const { return m_strip; }

signals:
    // Queued like a posted command: the handler runs after the mouse event is done.
    void buttonClicked(unsigned id);

protected:
    // The derived window's content, drawn into the layers before the buttons.
    virtual void DrawContentLayers() {}
    // Called before a text link's caption is drawn.
    virtual void OnDrawButton(QPainter& painter, const QRect& rect);

    void DrawLayers() final;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void syncOrigins();

    ExButtonStrip m_strip{ExButtonStrip::LinkSizing::TextBox};
    COLORREF m_buttonColor;
};
