#pragma once
// The card of one person: label/value pairs in a ruled grid of one or two pairs a line,
// worked out in pixels from the client width and the font's average character width and
// text height, so that the view only draws what this returns.
#include "foundation/text/TextFit.h"

#include <QList>
#include <QPair>
#include <QString>

struct AddressCardLayout
{
    int columns = 1;
    int labelWidth = 0;
    int valueWidth = 0;
    int leftMargin = 40;
    int topMargin = 40;
};

// One wrapped text of the card, drawn from top one text height a line within left..right.
struct AddressCardText
{
    QString text; // wrapped: lines split by "\n"
    int left = 0;
    int right = 0;
    int top = 0;
    int lines = 1;
    bool label = false; // labels right-aligned in navy, values left-aligned
};

struct AddressCardLine
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

struct AddressCardPage
{
    QList<AddressCardText> texts;
    QList<AddressCardLine> lines;
    int contentHeight = 0; // the height of the whole card, for the vertical scroll range
};

// Margins, columns and cell widths for a client width.
AddressCardLayout CalcLayout(int width, int avgChar);
// The pairs (caption, value) in order at the scroll position (x, y). With a measure, texts are
// wrapped to their cell's width as the font measures them, and a colon or a full stop stays
// with the word before it.
AddressCardPage WalkCard(const AddressCardLayout& layout, const QList<QPair<QString, QString>>& pairs, int width,
                         int avgChar, int textHeight, int scrollX, int scrollY, const TextMeasure& measure = {});
