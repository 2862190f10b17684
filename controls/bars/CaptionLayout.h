#pragma once
// Where the caption bar puts its title, subtitle, link and the subtitle's tooltip.
#include "CaptionInfo.h"

#include <QRect>
#include <functional>

struct CaptionLayout
{
    static constexpr int TitleIndent = 20;
    static constexpr int SubtitleGap = 80;
    static constexpr int RightMargin = 5;
    static constexpr int LinkGap = 2;

    QRect titleRect;     // drawn left-aligned, vertically centred
    QRect subtitleRect;  // drawn in this box, cut at its right edge
    int subtitleEnd = 0; // where the whole subtitle would end
    bool hasLink = false;
    QRect linkBox;       // the box the link is added with; the link itself is as wide as its text
    bool subtitleCut = false;
    QRect tooltipRect;   // over the visible subtitle, when it is cut

    // textWidth measures a text in the bar's bold font; fontHeight is that font's height and
    // linkFontHeight the height of the font the link is drawn in.
    static CaptionLayout compute(const CaptionInfo& info, const QRect& client,
                                 const std::function<int(const QString&)>& textWidth, int fontHeight,
                                 int linkFontHeight);
};
