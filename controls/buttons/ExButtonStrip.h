#pragma once
// The buttons of a button strip and the mouse rules they follow: hover while nothing is held,
// press, and a command when the press is released over the same button. The windows that
// show a strip draw its buttons and forward their mouse input here.
#include "ExButton.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <functional>
#include <optional>

class ExButtonStrip
{
public:
    // How a text link's rectangle follows its text.
    enum class LinkSizing {
        ClipToText, // left, top and bottom as given; right at the text's end when that is shorter
        TextBox     // left and top as given, the text's own width and height
    };
    using TextMeasure = std::function<QSize(const QString&)>;

    explicit ExButtonStrip(LinkSizing sizing = LinkSizing::ClipToText);

    void setTextMeasure(TextMeasure measure) { m_measure = std::move(measure); }
    // Button rectangles are relative to these corners: placed buttons to the second.
    void setOrigins(const QPoint& plain, const QPoint& placed);

    // False when a button with this id exists.
    bool AddButton(unsigned id, const QString& text, int left, int top, int right, int bottom, int kind, bool placed);
    void RemoveAllButtons();

    bool SetButtonText(unsigned id, const QString& text);
    std::optional<QString> GetButtonText(unsigned id) const;
    bool SetButtonRect(unsigned id, int left, int top, int right, int bottom);
    // Only check kinds; false otherwise.
    bool SetCheck(unsigned id, bool checked);
    // 1 checked, 2 unchecked, 0 no such button or not a check kind.
    int GetCheck(unsigned id) const;

    const QList<ExButton>& buttons() const { return m_buttons; }
    const ExButton* find(unsigned id) const;
    // The button under a point of the window; -1 over none.
    int buttonAt(const QPoint& point) const;
    // Where a button sits in the window.
    QRect windowRect(const ExButton& button) const;
    int hoveredIndex() const { return m_hovered; }
    int pressedIndex() const { return m_pressed; }

    // Each returns true when the window must repaint.
    bool mouseMove(const QPoint& point);
    bool mousePress(const QPoint& point);
    struct Release
    {
        bool handled = false;               // a press was pending: release the capture, repaint
        std::optional<unsigned> command;    // post this command id (low 16 bits)
    };
    Release mouseRelease(const QPoint& point);
    bool isLinkAt(const QPoint& point) const;

private:
    int indexOf(unsigned id) const;
    QRect linkRect(const QString& text, int left, int top, int right, int bottom) const;
    void clearMouseState();

    LinkSizing m_sizing;
    TextMeasure m_measure;
    QPoint m_plainOrigin;
    QPoint m_placedOrigin;
    QList<ExButton> m_buttons;
    int m_hovered = -1;
    int m_pressed = -1;
};
