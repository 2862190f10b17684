#pragma once
// What the panel printing draws on: a document of pages measured in twips (1/1440 inch), with
// the origin at the top left of the printable area and y growing downward. The printer
// surface puts it on paper or into a PDF file; tests record the calls.
#include "foundation/ColorRef.h"

#include <QString>
#include <Qt>

// A rectangle in twips; right and bottom lie just outside it.
struct TwipRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const TwipRect&) const = default;
};

class PrintSurface
{
public:
    virtual ~PrintSurface() = default;

    // The printable area of a page: (0, 0) to its width and height.
    virtual TwipRect PageRect() const = 0;

    // False when the printer refuses the document or the new page.
    virtual bool StartDoc(const QString& name) = 0;
    virtual void EndDoc() = 0;
    virtual void AbortDoc() = 0;
    virtual bool StartPage() = 0;
    virtual void EndPage() = 0;

    // The printing face ("宋体") at a height in twips.
    virtual void SetFontHeight(int twips) = 0;
    virtual int FontHeight() const = 0;
    virtual void SetTextColor(COLORREF colour) = 0;
    // One line of text inside the rectangle, placed by the alignment; never wrapped.
    virtual void DrawText(const TwipRect& rect, const QString& text, Qt::Alignment align) = 0;
    // The width of one line of text in the current font, in twips.
    virtual int TextWidth(const QString& text) const = 0;
    // Lines and frames in the pen: solid black, 15 twips wide.
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void DrawRect(const TwipRect& rect) = 0;
};
