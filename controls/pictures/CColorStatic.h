#pragma once
// A label with its own face, size, text colour and background colour.
#include "foundation/ColorRef.h"

#include <QWidget>

class CColorStatic : public QWidget
{
    Q_OBJECT
public:
    explicit CColorStatic(QWidget* parent = nullptr);

    // An empty face keeps the face set before; the height is in pixels.
    void SetStyle(const QString& faceName, int height, COLORREF text, COLORREF back);
    // Stores the text and repaints at once.
    void SetText(const QString& text);
    QString text() const { return m_text; }
    QFont labelFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    COLORREF m_textColor = 0x000000;
    COLORREF m_back;
    QString m_face;
    int m_height = 12;
};
