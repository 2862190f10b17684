/*
 * Draws the task pane in layers and supplies the text measuring that its layout needs.
 * TaskPaneMetrics gives the layout its measuring function, and PaintTaskPane later draws the
 * laid-out items, shifted by the scroll position. Both sides break text through TaskPaneLines, so
 * the painted lines agree with the measured ones as long as font weight and width are the same.
 * The view is only read here; its hovered and pressed items are matched by address and must
 * therefore point to the items the layout refers to.
 */
#include "TaskPanePainter.h"

#include "foundation/paint/DrawingHelpers.h"
#include "foundation/paint/FontMeasure.h"
#include "foundation/paint/QtColor.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr COLORREF ButtonPressed = RGB(75, 190, 245);
constexpr COLORREF ButtonFace = RGB(145, 215, 245);
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop;

QFont itemFont(const QFont& base, bool hovered, bool current)
{
    QFont f = base;
    f.setUnderline(hovered);
    if (current)
        f.setWeight(QFont::Bold);
    return f;
}

QString paneLines(const QFont& font, const QString& text, int width)
{
    return TaskPaneLines(font, text, width).join(QLatin1Char('\n'));
}

// The order of the tests decides. A link or value with neither command nor children is black even
// under the mouse, as there is nothing to open. Then hovered and current items turn bright blue,
// nested items and other types dark blue, and what remains, the headings at depth 0, is red.
QColor textColor(const PaneLaidOutItem& laid, bool hovered)
{
    const PaneItem* item = laid.item;
    const bool linkOrValue = item->type == PaneItem::CommandLink || item->type == PaneItem::ValueItem;
    if (linkOrValue && item->command == 0 && !item->hasChildren())
        return Qt::black;
    if (hovered || item->current)
        return QColor(0, 0, 255);
    if (laid.depth > 0 || item->type != PaneItem::GroupHeading)
        return QColor(0, 0, 200);
    return QColor(230, 0, 0);
}

void drawRadioMark(QPainter& p, const QRect& row, bool checked)
{
    // The circle is centred in the row as a 13-pixel mark: a row 17 high puts it 2 below the top.
    // The dot, inset by 3 on each side, is 6 across.
    const QRect box(row.left(), row.top() + (row.height() - 13) / 2, 12, 12);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(ToQColor(CheckBoxFrame));
    p.setBrush(Qt::white);
    p.drawEllipse(box);
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(CheckBoxTick));
        p.drawEllipse(box.adjusted(3, 3, -3, -3));
    }
    p.restore();
}

void drawItem(QPainter& p, const TaskPaneView& v, const PaneLaidOutItem& laid, int textHeight)
{
    const PaneItem* item = laid.item;
    const bool hovered = item == v.hovered;
    // The layout's coordinates do not include scrolling, so every vertical position taken from it
    // is moved by this amount.
    const int dy = -v.scroll;
    const bool mark = item->type == PaneItem::CheckItem || item->type == PaneItem::RadioItem;
    // Works back from the text to the item's left edge by taking off the indents for icon and
    // mark. These must be the indents the layout added, or box, icon and mark drift away from the
    // text.
    const int layoutLeft = laid.textArea.left() - (item->iconId ? PaneGeometry::IconIndent : 0)
        - (mark ? PaneGeometry::MarkIndent : 0);
    const int top = laid.textArea.top() + dy;

    if (laid.expandBox)
        DrawExpandBox(p, QPoint(layoutLeft - 8, top + textHeight / 2), !item->expanded);
    if (item->iconId) {
        const int l = layoutLeft + (textHeight - 16) / 2;
        const int t = top + (textHeight - 16) / 2;
        DrawIconState(p, item->iconId, l, t, l + 16, t + 16, item->enabled);
    }
    const QRect markRow(layoutLeft + 2, top, 13, textHeight);
    if (item->type == PaneItem::CheckItem)
        DrawCheckBox(p, markRow, item->checked);
    else if (item->type == PaneItem::RadioItem)
        drawRadioMark(p, markRow, item->checked);

    // Four text heights are added below because drawText clips to its rectangle; the last line
    // stays whole if the text comes out taller than its area.
    const QRect area = laid.textArea.translated(0, dy).adjusted(0, 0, 0, 4 * textHeight);
    const QFont font = itemFont(v.font, hovered, item->current);
    p.setFont(font);
    const QString text = paneLines(font, item->text, laid.textArea.width());
    if (item->enabled) {
        p.setPen(textColor(laid, hovered));
        p.drawText(area, TextFlags, text);
    } else {
        // Disabled text looks engraved: a white copy one pixel down and right, then the grey text
        // over it. The reverse order would let the white cover the grey.
        p.setPen(Qt::white);
        p.drawText(area.translated(1, 1), TextFlags, text);
        p.setPen(ToQColor(TextShadowGrey));
        p.drawText(area, TextFlags, text);
    }
    const QRect bounds = laid.textBounds.translated(0, dy);
    if (laid.depth == 0 && item->type == PaneItem::GroupHeading) {
        p.setPen(textColor(laid, hovered));
        p.drawLine(bounds.left(), bounds.bottom() + 2, bounds.right(), bounds.bottom() + 2);
    }
    if (item == v.pressed)
        DrawDottedRect(p, bounds.left() - 2, bounds.top() - 2, bounds.right() + 3, bounds.bottom() + 3, false);
}

void drawButtons(QPainter& p, const TaskPaneView& v)
{
    const PaneButton& collapse = v.buttons->button(PaneButtons::Collapse);
    const bool pressed = collapse.state == PaneButton::PressedInside;
    const QRect c = collapse.rect;
    p.fillRect(c, ToQColor(pressed ? ButtonPressed : ButtonFace));
    // QRect::right() is the last column inside, so 1 is added to pass the edge beyond it: left 10
    // and width 16 give 26. The arrow turns round when the pane is collapsed, and this button is
    // drawn in both states.
    DrawArrow(p, c.left(), c.top(), c.right() + 1, c.bottom() + 1, v.collapsed ? ArrowRight : ArrowLeft, ArrowSmall,
              pressed, true);
    for (int id : {PaneButtons::ScrollUp, PaneButtons::ScrollDown}) {
        const PaneButton& b = v.buttons->button(id);
        if (!b.visible || v.collapsed)
            continue;
        const bool down = b.state == PaneButton::PressedInside;
        const QColor fill = ToQColor(down ? ButtonPressed : ButtonFace);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(fill);
        p.setBrush(fill);
        // The one-pixel outline widens the ellipse by a pixel, so the rectangle is made one
        // smaller to stay inside the button.
        p.drawEllipse(b.rect.adjusted(0, 0, -1, -1));
        p.restore();
        const int up = id == PaneButtons::ScrollUp ? 1 : 0;
        // Both arrows move one pixel left, and the upward one also one pixel up.
        const QRect r = b.rect.translated(-1, -up);
        DrawArrow(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1, up ? ArrowUp : ArrowDown, ArrowSmall, down,
                  b.enabled);
    }
}
} // namespace

QStringList TaskPaneLines(const QFont& font, const QString& text, int width)
{
    return WrapToWidth(text, width, WidthIn(font));
}

PaneMetrics TaskPaneMetrics(const QFont& font)
{
    const QFontMetrics fm(font);
    PaneMetrics m;
    m.textHeight = fm.height();
    m.averageWidth = fm.averageCharWidth();
    // The font is captured by value because the layout calls this function after TaskPaneMetrics
    // has returned. Bold text is wrapped and measured in bold, since its wider letters can break
    // the lines elsewhere.
    m.measure = [font](const QString& text, const QRect& area, bool bold) {
        QFont f = font;
        if (bold)
            f.setWeight(QFont::Bold);
        const QFontMetrics metrics(f);
        // The width is at least 1 even for an area squeezed to nothing, and the height is large
        // enough not to limit the text.
        const QRect wide(area.left(), area.top(), std::max(1, area.width()), 100000);
        const QRect bounds = metrics.boundingRect(wide, TextFlags, paneLines(f, text, wide.width()));
        // Empty text still takes the height of one line, so its item does not vanish from the
        // layout.
        return QRect(area.left(), area.top(), bounds.width(), std::max(bounds.height(), metrics.height()));
    };
    return m;
}

void PaintTaskPane(QPainter& p, const TaskPaneView& v)
{
    p.fillRect(v.client, ToQColor(v.border));
    if (!v.collapsed) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(ToQColor(v.back));
        p.setBrush(ToQColor(v.back));
        p.drawRoundedRect(QRectF(v.client.adjusted(8, 8, -8, -8)), 5, 5);
        p.restore();
        if (v.layout) {
            const int textHeight = QFontMetrics(v.font).height();
            for (const PaneLaidOutItem& laid : v.layout->items) {
                if (laid.drawn)
                    drawItem(p, v, laid, textHeight);
            }
        }
        // Painted after the items, these strips cover whatever was scrolled into the 8-pixel
        // margins. With a client height of 100 the lower one starts at 92 and ends at 99. The
        // buttons come later still and stay on top.
        p.fillRect(QRect(v.client.left(), v.client.top(), v.client.width(), 8), ToQColor(v.border));
        p.fillRect(QRect(v.client.left(), v.client.bottom() - 7, v.client.width(), 8), ToQColor(v.border));
    }
    if (v.buttonsShown && v.buttons)
        drawButtons(p, v);
}
