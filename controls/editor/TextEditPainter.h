#pragma once
// Paints the editor's body: the background, the selection and the text, character by character
// in its cell, and the caret. The painter's origin is the body's top-left corner.
#include "TextLayout.h"
#include "TextSelection.h"
#include "foundation/ColorRef.h"

#include <QFont>
#include <QRect>
#include <QStringView>

class BackgroundPicture;
class QPainter;

struct TextEditLook
{
    QFont font;
    COLORREF textColour = 0;
    COLORREF backColour = 0xFFFFFF;
    const BackgroundPicture* picture = nullptr; // null or off: the plain colour
};

class TextEditPainter
{
public:
    TextEditPainter(const TextLayout& layout, QStringView text) : m_layout(layout), m_text(text) {}

    void paintBody(QPainter& painter, QSize body, int scrollY, const TextSelection& selection,
                   const TextEditLook& look) const;
    // The caret's bar for a caret point of the layout, in body coordinates.
    QRect caretRect(QPoint caretPoint, int scrollY) const;
    void paintCaret(QPainter& painter, QPoint caretPoint, int scrollY, COLORREF colour) const;

private:
    void paintSelection(QPainter& painter, int line, int top, const TextSelection& selection) const;
    void paintLine(QPainter& painter, int line, int top, const TextSelection& selection, COLORREF colour) const;

    const TextLayout& m_layout;
    QStringView m_text;
};
