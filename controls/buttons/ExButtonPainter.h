#pragma once
// Draws one button of a button strip: a push button, a check box, nothing for the hidden
// check kind, or a blue text link (underlined while hovered or pressed).
#include "ExButton.h"

#include "foundation/ColorRef.h"

#include <QFont>
#include <functional>

class QPainter;

struct ExButtonPainter
{
    static constexpr COLORREF LinkColor = 0xFF0000;
    static constexpr int CheckCaptionIndent = 18;

    // The link hook draws before a link's caption (an icon, for instance).
    static void paint(QPainter& painter, const ExButton& button, const QRect& at, const QFont& font,
                      COLORREF buttonColor, const std::function<void(QPainter&, const QRect&)>& linkHook = {});
};
