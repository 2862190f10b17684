/*
 * Lays out and paints the page text on demand. Setters and resizing only mark the layout stale
 * through relayout; the next DrawLayers call has ensureLayout wrap the text and set the scroll
 * range, then paints the sections shifted by the scroll position.
 */
#include "CDBWnd.h"

#include "foundation/paint/FontMeasure.h"

#include "foundation/paint/AlphaDrawing.h"
#include "foundation/paint/QtColor.h"
#include "foundation/settings/ProgramFolder.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

namespace {
// A scroll bar that comes or goes changes the width the text wraps in; a few rounds settle it.
constexpr int MaxLayoutRounds = 3;
} // namespace

CDBWnd::CDBWnd(QWidget* parent) : CScrollWnd(parent)
{
    // Calls the base version directly, which skips relayout; m_layoutCurrent starts out false, so
    // the first paint lays the page out anyway.
    CScrollWnd::SetBkColor(0, RGB(255, 255, 255));
}

void CDBWnd::SetBackupInfo(int keptBackups, const QString& folder)
{
    m_kept = keptBackups;
    m_folder = folder;
    relayout();
}

QFont CDBWnd::SetFont(const QFont& font)
{
    const QFont previous = m_fontSet ? m_font : GetDefaultFont();
    m_font = font;
    m_fontSet = true;
    relayout();
    return previous;
}

void CDBWnd::SetBkColor(int flag, COLORREF colour)
{
    CScrollWnd::SetBkColor(flag, colour);
    relayout();
}

// Does no measuring itself, so several changes before the next paint cost one layout.
void CDBWnd::relayout()
{
    m_layoutCurrent = false;
    update();
}

void CDBWnd::ensureLayout()
{
    if (m_layoutCurrent)
        return;
    // A wide character 15 pixels across gives a column of (15 + 1) / 2 = 8, rounded up; the lower
    // limit of 1 keeps the column from being zero.
    const QFontMetrics metrics(m_fontSet ? m_font : GetDefaultFont());
    // The wrapping counts a Chinese character as two columns: a column is half of one.
    const int column = std::max(1, (metrics.horizontalAdvance(QChar(0x4E2D)) + 1) / 2);
    // Each round wraps for the current body and sets the scroll range, which may show or hide a
    // bar. An unchanged body size ends the loop; otherwise the last round's layout stands.
    for (int round = 0; round < MaxLayoutRounds; ++round) {
        const QSize body = bodyRect().size();
        m_layout.Layout(body.width(), metrics.height(), column, m_folder, m_kept, GetProgramDir(),
                        WidthIn(m_fontSet ? m_font : GetDefaultFont()));
        SetScrollSizes(0, QSize(body.width(), m_layout.ContentHeight() + DBPageLayout::TopMargin), body,
                       QSize(column, metrics.height()));
        if (bodyRect().size() == body)
            break;
    }
    // Set after the rounds, so a relayout call caused by a resize during them does not leave the
    // finished layout marked stale.
    m_layoutCurrent = true;
}

void CDBWnd::DrawLayers()
{
    ensureLayout();
    QImage* layer = GetMemDC(BodyLayer);
    if (!layer)
        return;
    QPainter painter(layer);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(layer->rect(), ToQColor(GetBkColor()));
    painter.setFont(m_fontSet ? m_font : GetDefaultFont());
    const QPoint origin = GetScrollOrigin();
    // From here on page coordinates apply: with an origin of (0, 120), a band at 150 is painted at
    // 30. The background is filled before the shift so that it covers the whole layer.
    painter.translate(-origin);
    const int h = m_layout.LineHeight();
    for (const DBPageSection& section : m_layout.Sections()) {
        // QRect's right() and bottom() are the last pixels inside, hence the + 1: a band at 10
        // with width 100 has right() 109 and is passed as 110.
        if (m_highlight)
            FillTransparentShape(painter, section.band.left(), section.band.top(), section.band.right() + 1,
                                 section.band.bottom() + 1, HighlightColor, HighlightTransparency, ShapeRectangle);
        painter.setPen(ToQColor(TitleColor));
        painter.drawText(section.band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, section.title);
        painter.setPen(Qt::black);
        int y = section.textTop;
        for (const QString& line : section.lines) {
            painter.drawText(QRect(section.band.left(), y, section.band.width(), h),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
            y += h;
        }
    }
    if (!m_highlight && !m_highlightPending) {
        // The bands turn blue right after the text has first been shown.
        m_highlightPending = true;
        QTimer::singleShot(1, this, [this] {
            m_highlight = true;
            update();
        });
    }
}

// Scrolling moves the origin but not the line breaks, so a repaint is enough and the layout is
// kept.
void CDBWnd::OnHScroll(ScrollCode code, int pos)
{
    CScrollWnd::OnHScroll(code, pos);
    update();
}

void CDBWnd::OnVScroll(ScrollCode code, int pos)
{
    CScrollWnd::OnVScroll(code, pos);
    update();
}

void CDBWnd::resizeEvent(QResizeEvent* event)
{
    CScrollWnd::resizeEvent(event);
    relayout();
}
