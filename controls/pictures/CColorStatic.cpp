/*
 * Paints a one-line label: the whole widget in its background colour, then a box just round the
 * text, then the text, left-aligned and vertically centred. The style setter only stores its
 * values, while setting the text also repaints.
 */
#include "CColorStatic.h"

#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <QPainter>

CColorStatic::CColorStatic(QWidget* parent)
    : QWidget(parent)
    , m_back(CachedSystemColors().controlFace)
{
}

void CColorStatic::SetStyle(const QString& faceName, int height, COLORREF text, COLORREF back)
{
    if (!faceName.isEmpty())
        m_face = faceName;
    m_height = height;
    m_textColor = text;
    m_back = back;
}

void CColorStatic::SetText(const QString& text)
{
    m_text = text;
    repaint();
}

QFont CColorStatic::labelFont() const
{
    // No face set yet means the default GUI font; the pixel size is kept at 1 or more because Qt
    // rejects 0.
    QFont font = m_face.isEmpty() ? DefaultGuiFont() : QFont(MapFontFace(m_face));
    font.setPixelSize(qMax(1, m_height));
    font.setWeight(QFont::Normal);
    return font;
}

void CColorStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_back));
    painter.setFont(labelFont());
    // The text sits on an opaque button-face box, whatever the label's background.
    painter.setPen(ToQColor(m_textColor));
    // The same flags measure and draw, so box and text coincide.
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // Only the text's own cells get the box.
    const QRect box = painter.fontMetrics().boundingRect(rect(), flags, m_text);
    if (!m_text.isEmpty())
        painter.fillRect(box, ToQColor(CachedSystemColors().controlFace));
    painter.drawText(box, flags, m_text);
}
