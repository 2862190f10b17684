/*
 * Paints the caption bar and shows the full subtitle as a tooltip when it does not fit. SetCaption
 * stores the texts and drops the old link; the next paintEvent computes the layout, draws the
 * texts and adds the link button from it. event() reads the same m_layout, so tooltips follow what
 * was last painted.
 */
#include "CCaptionWnd.h"

#include "foundation/paint/AlphaDrawing.h"
#include "foundation/paint/ColorMath.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/paint/FontMeasure.h"
#include "foundation/paint/QtColor.h"
#include "foundation/paint/SystemColors.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

CCaptionWnd::CCaptionWnd(QWidget* parent)
    : CWndExBtn(parent)
    , m_back(CachedSystemColors().controlWindow)
    , m_font(DefaultGuiFont())
{
}

void CCaptionWnd::SetCaption(const CaptionInfo& info)
{
    m_info = info;
    // The link button carries the old caption's id and text, so it has to go before paintEvent
    // adds the new one.
    RemoveAllButtons();
    update();
}

void CCaptionWnd::SetColors(COLORREF back, COLORREF frame)
{
    m_back = back;
    m_frame = frame;
}

QFont CCaptionWnd::SetFont(const QFont& font)
{
    const QFont previous = m_font;
    m_font = font;
    update();
    return previous;
}

void CCaptionWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    // QRect::right() and bottom() name the last pixel inside, so 1 is added to reach the exclusive
    // edges.
    FillGradientRect(painter, client.left(), client.top(), client.right() + 1, client.bottom() + 1,
                     LightenColor(m_back, 1.0), m_back, GradientVertical);

    QFont bold = m_font;
    bold.setWeight(QFont::Bold);
    // Measured with the bold font that is also drawn below; measuring m_font itself would misplace
    // the subtitle and misjudge whether it is cut.
    const QFontMetrics metrics(bold);
    m_layout = CaptionLayout::compute(
        m_info, client, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); },
        metrics.height(), GetDefaultFontHeight());

    painter.setFont(bold);
    painter.setPen(ToQColor(TitleColor));
    painter.drawText(m_layout.titleRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_info.title);
    painter.setPen(Qt::black);
    painter.save();
    painter.setClipRect(m_layout.subtitleRect);
    // The wide rectangle lets the text run on, and the clip cuts it at the subtitle's edge.
    // restore() then lifts the clip so that the link and frame are not cut too.
    painter.drawText(m_layout.subtitleRect.adjusted(0, 0, 10000, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     m_info.subtitle);
    painter.restore();

    if (m_layout.hasLink) {
        const QRect& box = m_layout.linkBox;
        AddButton(unsigned(m_info.id), m_info.text, box.left(), box.top(), box.left() + box.width(),
                  box.top() + box.height(), ExButtonLink, true); // refused quietly once it is there
    }

    painter.setPen(ToQColor(m_frame));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(client.adjusted(0, 0, -1, -1));
    DrawButtons(painter);
}

bool CCaptionWnd::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (m_layout.subtitleCut && m_layout.tooltipRect.contains(help->pos()))
            QToolTip::showText(help->globalPos(), m_info.subtitle, this, m_layout.tooltipRect);
        else
            QToolTip::hideText();
        return true;
    }
    return CWndExBtn::event(event);
}
