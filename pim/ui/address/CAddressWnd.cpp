/*
 * Draws one person's card into a cached layer and redoes only what has become stale. m_sized says
 * that the record has been read and the layout and scroll range fit the window; m_painted says
 * that the layer shows the current scroll position. Scrolling clears only m_painted, so the record
 * is not read again, while Redraw and a resize clear both. DrawLayers calls measure first when
 * needed and then paints.
 */
#include "CAddressWnd.h"

#include "pim/AddressTable.h"

#include "foundation/paint/FontMeasure.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/TextDrawing.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr COLORREF LabelColour = 0x800000; // navy
// The vertical bar that comes with a long card narrows the body; a few rounds settle it.
constexpr int MaxLayoutRounds = 3;

// The width of an average Latin character, as the label cells are counted in (a CJK font's
// own average is the width of a full-width character).
int averageChar(const QFont& font)
{
    // A one-pixel image is enough to get a painter for measuring. The result is at least 1, so the
    // layout never works with a zero character width.
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    return std::max(1, GetAverageCharSize(&painter, &font).width());
}
} // namespace

CAddressWnd::CAddressWnd(QWidget* parent) : CScrollWnd(parent)
{
    m_font = GetDefaultFont();
}

QFont CAddressWnd::SetFont(const QFont& font)
{
    const QFont previous = m_font;
    m_font = font;
    Redraw();
    return previous;
}

void CAddressWnd::Redraw()
{
    m_sized = false;
    m_painted = false;
    update();
}

void CAddressWnd::resizeEvent(QResizeEvent* event)
{
    CScrollWnd::resizeEvent(event);
    m_sized = false;
    m_painted = false;
}

void CAddressWnd::OnVScroll(ScrollCode code, int pos)
{
    m_painted = false;
    update();
    CScrollWnd::OnVScroll(code, pos);
}

// The record is read once and only the layout is repeated. If a body 600 wide shrinks to 583 when
// the scroll bar appears, the second round lays out at 583, finds the width unchanged and stops.
void CAddressWnd::measure()
{
    m_pairs = AddressTable::CardPairs(m_fields, m_addressNo, m_shareFilter);
    const QFontMetrics metrics(m_font);
    for (int round = 0; round < MaxLayoutRounds; ++round) {
        const int width = bodyRect().width();
        m_layout = CalcLayout(width, averageChar(m_font));
        // Walked from origin 0, 0 because only the content height is used here; DrawLayers walks
        // the card again with the real scroll origin.
        const AddressCardPage page =
            WalkCard(m_layout, m_pairs, width, averageChar(m_font), metrics.height(), 0, 0, WidthIn(m_font));
        const QSize body = bodyRect().size();
        SetScrollSizes(0, QSize(width, page.contentHeight), QSize(0, body.height()), QSize(0, metrics.height()));
        if (bodyRect().width() == width)
            break;
    }
    m_sized = true;
}

void CAddressWnd::DrawLayers()
{
    if (m_sized && m_painted)
        return;
    if (!m_sized)
        measure();
    QImage* layer = GetMemDC(BodyLayer);
    // m_painted stays false, so the next paint tries again.
    if (!layer)
        return;
    const QFontMetrics metrics(m_font);
    const QPoint origin = GetScrollOrigin();
    m_page = WalkCard(m_layout, m_pairs, bodyRect().width(), averageChar(m_font), metrics.height(), origin.x(),
                      origin.y(), WidthIn(m_font));

    const QColor back = ToQColor(GetBkColor());
    // The first value of GetBkColor is the colour of the values' text; labels use LabelColour
    // instead.
    int textFlag = 0;
    GetBkColor(&textFlag, nullptr);
    QPainter painter(layer);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(layer->rect(), back);
    painter.setFont(m_font);
    for (const AddressCardText& t : m_page.texts) {
        painter.setPen(ToQColor(t.label ? LabelColour : COLORREF(textFlag)));
        DrawMultiLineText(painter, t.text, t.left, t.top, t.right, t.top + metrics.height(), metrics.height(),
                          t.label ? TextAlign::Right : TextAlign::Left);
    }
    // The rules in the background colour at half strength.
    painter.setPen(QPen(QColor(back.red() / 2, back.green() / 2, back.blue() / 2), 1));
    for (const AddressCardLine& l : m_page.lines)
        painter.drawLine(l.x1, l.y1, l.x2, l.y2);
    m_painted = true;
}
