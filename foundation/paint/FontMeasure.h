#pragma once
// Font metrics the owner-drawn controls lay themselves out by.
#include <QFont>
#include <QSize>

class QPainter;

struct TextMetrics
{
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int averageCharWidth = 0;
    int maxCharWidth = 0;
    int externalLeading = 0;
};

TextMetrics GetFontMetrics(const QFont& font);
int GetFontAveCharWidth(const QFont& font);
int GetFontHeight(const QFont& font);
int GetDefaultFontAveCharWidth();
int GetDefaultFontHeight();
// The sample "7h,gW[&{2NA" measured as one line in the font: width / 11 and the height;
// (0, 0) without a painter or font.
QSize GetAverageCharSize(const QPainter* painter, const QFont* font);

#include "foundation/text/TextFit.h"
// The width of a text in the font, for the fitting and wrapping helpers of TextFit.h.
TextMeasure WidthIn(const QFont& font);

// The font at the largest pixel size, at most its own, whose line height fits in `height`.
QFont FontFittingHeight(const QFont& font, int height);
