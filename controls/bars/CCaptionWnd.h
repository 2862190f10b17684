#pragma once
// The bar across the top of the content area: a bold blue title, a bold subtitle and an
// optional link that runs one of the panel's commands (buttonClicked with the command id).
#include "controls/buttons/CWndExBtn.h"
#include "CaptionInfo.h"
#include "CaptionLayout.h"

class CCaptionWnd : public CWndExBtn
{
    Q_OBJECT
public:
    static constexpr int BarHeight = 30;
    static constexpr COLORREF TitleColor = 0xFF0000;
    static constexpr COLORREF FrameColor = 0x800000; // navy: the frame's line around the bar

    explicit CCaptionWnd(QWidget* parent = nullptr);

    // Copies the caption; the link comes back at the next paint.
    void SetCaption(const CaptionInfo& info);
    const CaptionInfo& caption() const { return m_info; }
    // Used from the next paint on.
    void SetColors(COLORREF back, COLORREF frame);
    // The title's font; returns the previous one.
    QFont SetFont(const QFont& font);

    // The layout of the last paint.
    const CaptionLayout& lastLayout() const { return m_layout; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    CaptionInfo m_info;
    COLORREF m_back;
    COLORREF m_frame = FrameColor;
    QFont m_font;
    CaptionLayout m_layout;
};
