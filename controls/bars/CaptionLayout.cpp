/*
 * Computes where the caption bar's title, subtitle, link and tooltip go, from left to right. It
 * draws nothing: text widths come from the caller's function, so they must be measured with the
 * font used for painting.
 */
#include "CaptionLayout.h"

CaptionLayout CaptionLayout::compute(const CaptionInfo& info, const QRect& client,
                                     const std::function<int(const QString&)>& textWidth, int fontHeight,
                                     int linkFontHeight)
{
    CaptionLayout l;
    const int left = client.left();
    const int top = client.top();
    const int right = client.left() + client.width(); // exclusive
    const int bottom = client.top() + client.height();
    const int textRight = right - RightMargin;

    const int titleLeft = left + TitleIndent;
    l.titleRect = QRect(titleLeft, top, textWidth(info.title), client.height());

    const int subtitleLeft = titleLeft + l.titleRect.width() + SubtitleGap;
    l.subtitleRect = QRect(subtitleLeft, top, qMax(0, textRight - subtitleLeft), client.height());
    // Kept unclipped, unlike subtitleRect, because the link position and the cut test need the
    // text's real end.
    l.subtitleEnd = subtitleLeft + textWidth(info.subtitle);

    if (info.id != 0) {
        const int h = linkFontHeight + 2;
        // A quarter of the spare height: in a 30 pixel bar with a link font height of 14, (30 -
        // 16) / 2 / 2 is 3, leaving a box 24 high.
        const int q = (client.height() - h) / 2 / 2;
        l.hasLink = true;
        // A subtitle reaching the right margin leaves the link a width of 0, not a negative one.
        l.linkBox = QRect(l.subtitleEnd + LinkGap, top + q, qMax(0, textRight - (l.subtitleEnd + LinkGap)),
                          qMax(0, bottom - q - (top + q)));
    }

    l.subtitleCut = l.subtitleEnd > textRight;
    if (l.subtitleCut) {
        const int middle = top + client.height() / 2;
        const int tipHeight = fontHeight + 8;
        l.tooltipRect = QRect(subtitleLeft, middle - tipHeight / 2, qMax(0, textRight - subtitleLeft), tipHeight);
    }
    return l;
}
