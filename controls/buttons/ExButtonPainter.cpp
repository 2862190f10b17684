/*
 * Paints one button into the given rectangle, choosing the look from its kind and its pressed,
 * hovered and checked flags. The painter's settings are saved on entry and restored at the end, so
 * buttons drawn in turn with one painter do not affect each other. A case must therefore end in
 * break, since a return would skip the restore.
 */
#include "ExButtonPainter.h"

#include "controls/base/Draw3dRect.h"

#include "foundation/paint/DrawingHelpers.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>

void ExButtonPainter::paint(QPainter& painter, const ExButton& button, const QRect& at, const QFont& font,
                            COLORREF buttonColor, const std::function<void(QPainter&, const QRect&)>& linkHook)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);
    switch (button.kind()) {
    case ExButtonPush: {
        painter.fillRect(at, ToQColor(buttonColor));
        QRect text = at;
        // Pressed is tested before hovered because a button can carry both flags; one with neither
        // gets no edge.
        if (button.isPressed()) {
            Draw3dRect(painter, at, 0x808080, 0xFFFFFF);
            text.translate(1, 1);
        } else if (button.isHovered()) {
            Draw3dRect(painter, at, 0xFFFFFF, 0x808080);
        }
        painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, button.text);
        break;
    }
    case ExButtonCheck: {
        DrawCheckBox(painter, at, button.isChecked());
        const QRect text = at.adjusted(CheckCaptionIndent, 0, 0, 0);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, button.text);
        break;
    }
    case ExButtonLink: {
        // The pen is set before the hook runs, so a pen changed by the hook also colours the
        // caption.
        painter.setPen(ToQColor(LinkColor));
        if (linkHook)
            linkHook(painter, at);
        if (button.isPressed())
            DrawDottedRect(painter, at.left(), at.top(), at.left() + at.width(), at.top() + at.height(), false);
        if (button.isPressed() || button.isHovered()) {
            QFont underlined = font;
            underlined.setUnderline(true);
            painter.setFont(underlined);
        }
        painter.drawText(at, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, button.text);
        break;
    }
    default: // the hidden check kind is not drawn
        break;
    }
    painter.restore();
}
