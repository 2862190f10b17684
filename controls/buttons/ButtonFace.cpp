/*
 * Turns a button's state into colours, border and positions, and paints them. It keeps no state:
 * the caller passes look, colours, caption and icon each time. paint runs the three steps in
 * order, while a caller that replaces one of them can call the others singly, background first.
 * The choice of colour, border and layout is kept apart from the painting, so it can be used
 * without a painter.
 */
#include "ButtonFace.h"

#include "controls/base/Draw3dRect.h"
#include "foundation/paint/QtColor.h"

#include <QPainter>

COLORREF ButtonFace::backColor(const ButtonColors& colors, const ButtonLook& look)
{
    // Hover and press win over focus, so a focused button still lights up under the mouse.
    if (look.hover || look.pressed)
        return colors[BtnColorBackHover];
    return look.focused ? colors[BtnColorBackFocus] : colors[BtnColorBackRest];
}

COLORREF ButtonFace::textColor(const ButtonColors& colors, const ButtonLook& look)
{
    return look.hover || look.pressed ? colors[BtnColorTextHover] : colors[BtnColorTextRest];
}

ButtonBorder ButtonFace::border(const ButtonLook& look)
{
    // A button held down under the mouse is both pressed and hovered; testing pressed first makes
    // it sunken.
    if (look.pressed)
        return ButtonBorder::Sunken;
    return look.hover ? ButtonBorder::Raised : ButtonBorder::None;
}

ButtonFace::Layout ButtonFace::layout(const QRect& item, const QSize& iconSize, bool hasCaption,
                                      const ButtonLook& look)
{
    Layout l;
    l.textRect = item;
    // Beside a caption the icon stands 3 pixels from the left and the caption is centred in what
    // remains. In a 100x30 item at 0,0 a 16x16 icon goes to 3,7 and the text gets x 19 to 99;
    // without a caption the icon goes to 42,7.
    if (!iconSize.isEmpty()) {
        const int top = item.top() + (item.height() - iconSize.height()) / 2;
        int left;
        if (hasCaption) {
            left = item.left() + 3;
            l.textRect.setLeft(item.left() + iconSize.width() + 3);
        } else {
            left = item.left() + (item.width() - iconSize.width()) / 2;
        }
        l.iconRect = QRect(QPoint(left, top), iconSize);
    }
    // Shifting comes last so that icon and caption move together; an empty icon rectangle stays
    // empty.
    if (contentShifted(look)) {
        l.iconRect.translate(1, 1);
        l.textRect.translate(1, 1);
    }
    return l;
}

void ButtonFace::paintBackground(QPainter& painter, const QRect& item, const ButtonLook& look,
                                 const ButtonColors& colors)
{
    painter.fillRect(item, ToQColor(backColor(colors, look)));
}

void ButtonFace::paintBorder(QPainter& painter, const QRect& item, const ButtonLook& look)
{
    const ButtonBorder edge = border(look);
    if (edge == ButtonBorder::None)
        return;
    constexpr COLORREF light = 0xFFFFFF;
    constexpr COLORREF shadow = 0x808080;
    // Raised and sunken differ only in which side gets the light colour.
    const bool raised = edge == ButtonBorder::Raised;
    Draw3dRect(painter, item, raised ? light : shadow, raised ? shadow : light);
}

void ButtonFace::paintContent(QPainter& painter, const QRect& item, const ButtonLook& look, const ButtonColors& colors,
                              const QString& caption, const QIcon& icon, const QSize& iconSize)
{
    painter.save();
    // A null icon counts as size 0, which leaves the whole item to the caption.
    const QSize shownIconSize = icon.isNull() ? QSize() : iconSize;
    const Layout l = layout(item, shownIconSize, !caption.isEmpty(), look);
    if (!l.iconRect.isEmpty())
        icon.paint(&painter, l.iconRect, Qt::AlignCenter, look.disabled ? QIcon::Disabled : QIcon::Normal);
    if (!caption.isEmpty()) {
        const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        if (look.disabled) {
            // Engraved: a white copy under a grey one.
            painter.setPen(Qt::white);
            // The white copy goes one pixel right and down and must be drawn first, or it would
            // cover the grey text.
            painter.drawText(l.textRect.translated(1, 1), flags, caption);
            painter.setPen(QColor(0x80, 0x80, 0x80));
        } else {
            painter.setPen(ToQColor(textColor(colors, look)));
        }
        painter.drawText(l.textRect, flags, caption);
    }
    painter.restore();
}

void ButtonFace::paint(QPainter& painter, const QRect& item, const ButtonLook& look, const ButtonColors& colors,
                       const QString& caption, const QIcon& icon, const QSize& iconSize)
{
    // The fill covers the whole item, so it has to come before border and content.
    paintBackground(painter, item, look, colors);
    paintBorder(painter, item, look);
    paintContent(painter, item, look, colors, caption, icon, iconSize);
}
