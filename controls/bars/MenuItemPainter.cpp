/*
 * Measures a menu item and paints it from the same column constants, so that the room measure
 * reserves is the room paint relies on. split parts the text at the tab, and captionBox tells what
 * is left for the caption. paint then lays down background, tick, text and arrow in that order,
 * each over the one before. Only the font is kept here; state and colours come with each call.
 */
#include "MenuItemPainter.h"

#include "foundation/paint/DrawingHelpers.h"
#include "foundation/paint/FontMeasure.h"
#include "foundation/paint/QtColor.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// Shared by measuring and drawing. With TextShowMnemonic the measured width leaves out the "&", as
// the drawn text does.
constexpr int CaptionFlags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextShowMnemonic;
} // namespace

MenuItemPainter::MenuItemPainter(const QFont& font)
    : m_font(font)
{
}

QSize MenuItemPainter::measure(const QString& text, MenuItemKind kind, MenuLevel level, int givenWidth) const
{
    if (kind == MenuItemKind::Separator)
        return QSize(givenWidth, SeparatorHeight);
    const QFontMetrics metrics(m_font);
    const TextParts parts = split(text);
    // The 20 x 100 rectangle does not limit the result: without word wrap the bounding rectangle
    // grows with the text.
    const int caption = metrics.boundingRect(QRect(0, 0, 20, 100), CaptionFlags, parts.caption).width();
    if (level == MenuLevel::TopLevel)
        return QSize(caption + 2 * TopLevelPadding, ItemHeight);
    // The columns add up from left to right. A 50 wide caption alone takes 16 + 50 + 10 = 76; with
    // a 40 wide accelerator it takes 16 + 50 + 16 + 40 + 15 = 137.
    int width = CheckColumnWidth + caption;
    width += parts.accelerator.isEmpty() ? TextMargin
                                         : AcceleratorGap + metrics.horizontalAdvance(parts.accelerator) + AcceleratorMargin;
    if (kind == MenuItemKind::SubMenu)
        width += ArrowColumn;
    return QSize(width, ItemHeight);
}

QString MenuItemPainter::shownCaption(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after an "&" is copied without a test, so "&&" gives one "&". An "&" at
        // the very end has nothing to mark and is kept.
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

QRect MenuItemPainter::captionBox(const QRect& item, const QString& text, MenuItemKind kind, MenuLevel level) const
{
    if (level == MenuLevel::TopLevel)
        return item.adjusted(TopLevelPadding, 0, -TopLevelPadding, 0);
    const TextParts parts = split(text);
    // These amounts must match those in measure. At the measured width of 137 the room left is 137
    // - 16 - (16 + 40 + 15) = 50, just the caption.
    int right = parts.accelerator.isEmpty()
        ? TextMargin
        : AcceleratorGap + QFontMetrics(m_font).horizontalAdvance(parts.accelerator) + AcceleratorMargin;
    if (kind == MenuItemKind::SubMenu)
        right += ArrowColumn;
    return captionRect(item, level).adjusted(0, 0, -right, 0);
}

MenuItemPainter::TextParts MenuItemPainter::split(const QString& text)
{
    // Only the first tab separates; a later one stays in the accelerator.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return {text, QString()};
    return {text.left(tab), text.mid(tab + 1)};
}

QRect MenuItemPainter::captionRect(const QRect& item, MenuLevel level)
{
    return level == MenuLevel::TopLevel ? item : item.adjusted(CheckColumnWidth, 0, 0, 0);
}

QRect MenuItemPainter::acceleratorRect(const QRect& item)
{
    return item.adjusted(0, 0, -AcceleratorMargin, 0);
}

void MenuItemPainter::paint(QPainter& painter, const QRect& item, const QString& text, MenuItemKind kind,
                            MenuLevel level, const MenuItemState& state, const MenuColors& colors) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(m_font);
    if (state.selected && kind != MenuItemKind::Separator) {
        painter.fillRect(item, ToQColor(colors.highlight));
        painter.setPen(ToQColor(FrameNavy));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.adjusted(0, 0, -1, -1));
    } else {
        painter.fillRect(item, ToQColor(colors.back));
    }

    if (kind == MenuItemKind::Separator) {
        // An etched line: grey above and left, white below and right.
        const int top = item.top() + item.height() / 2;
        const int left = item.left() + 2;
        const int width = item.width() - 4;
        painter.fillRect(QRect(left, top, width, 1), ToQColor(EngravedGrey));
        painter.fillRect(QRect(left, top + 1, width, 1), Qt::white);
        // Drawn after the white row, so that the lower left pixel ends up grey.
        painter.fillRect(QRect(left, top, 1, 2), ToQColor(EngravedGrey));
        painter.fillRect(QRect(left + width - 1, top + 1, 1, 1), Qt::white);
        painter.restore();
        return;
    }

    // Top-level items have no check column, so a tick would run into their caption.
    if (level == MenuLevel::PopUp && state.checked) {
        painter.setPen(QPen(state.greyed ? ToQColor(EngravedGrey) : QColor(Qt::black), 1));
        // The middle as the menu rectangle's edges give it: (top + bottom) / 2, bottom exclusive.
        const int middle = (item.top() + item.top() + item.height()) / 2;
        const int left = item.left();
        // Three strokes, each a pixel lower, give the tick its thickness. In an item of height 20
        // at (0, 0) middle is 10, and the first stroke runs from (5, 8) over (7, 10) to (12, 5),
        // inside the 16 pixel column.
        for (int y = middle - 2; y <= middle; ++y) {
            painter.drawLine(left + 5, y, left + 7, y + 2);
            painter.drawLine(left + 7, y + 2, left + 12, y - 3);
        }
    }

    const TextParts parts = split(text);
    // A caption wider than its room (a menu narrower than its items) ends with "…".
    const int room = captionBox(item, text, kind, level).width();
    const QString shown = shownCaption(parts.caption);
    // The test uses the caption without its marks, as only the visible characters take room.
    // Top-level captions are drawn whole.
    const bool fits = level == MenuLevel::TopLevel || TextFits(shown, room, WidthIn(m_font));
    const QString caption = fits ? parts.caption : ElideToWidth(shown, room, WidthIn(m_font));
    // The shortened caption has its marks already taken out, so an "&" left in it is a real
    // character and must not be read as a mnemonic.
    const int flags = fits ? CaptionFlags : CaptionFlags & ~Qt::TextShowMnemonic;
    const auto drawParts = [&](const QColor& colour, int shift) {
        painter.setPen(colour);
        if (level == MenuLevel::TopLevel) {
            painter.drawText(item.translated(shift, shift), CaptionFlags | Qt::AlignHCenter, parts.caption);
            return;
        }
        // This rectangle reaches to the item's right edge; it is the shortening above that keeps
        // the caption off the accelerator.
        painter.drawText(captionRect(item, level).translated(shift, shift), flags | Qt::AlignLeft, caption);
        if (!parts.accelerator.isEmpty())
            painter.drawText(acceleratorRect(item).translated(shift, shift), CaptionFlags | Qt::AlignRight,
                             parts.accelerator);
    };
    if (state.greyed) {
        // The white copy, one pixel right and down, must come first so that the grey text lies on
        // top of it.
        drawParts(Qt::white, 1);
        drawParts(ToQColor(EngravedGrey), 0);
    } else {
        drawParts(ToQColor(colors.text), 0);
    }

    // The system draws a pop-up item's arrow beside owner-drawn items; here the item does.
    if (kind == MenuItemKind::SubMenu && level == MenuLevel::PopUp) {
        // The arrow's box is 10 wide and ends 2 before the edge, 12 in all, and so fits the 14 of
        // ArrowColumn.
        const int right = item.left() + item.width() - 2;
        DrawArrow(painter, right - 10, item.top(), right, item.top() + item.height(), ArrowRight, ArrowSmall, false,
                  !state.greyed);
    }
    painter.restore();
}
