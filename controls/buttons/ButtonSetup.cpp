/*
 * Applies icon, tooltip and background to a button through its own setters. A null button is
 * ignored, and an id of 0 leaves that setting unchanged.
 */
#include "ButtonSetup.h"

#include "ButtonST.h"

void SetupButton(CButtonST* button, int iconId, int tooltipId)
{
    if (!button)
        return;
    if (iconId != 0)
        button->SetIcon(iconId, 0);
    if (tooltipId != 0)
        button->SetTooltipTextId(tooltipId, true);
}

void SetButtonBackColor(CButtonST* button, COLORREF colour)
{
    if (!button)
        return;
    // Only the last call asks for a repaint, once all three colours are stored.
    button->SetColor(BtnColorBackHover, colour, false);
    button->SetColor(BtnColorBackRest, colour, false);
    button->SetColor(BtnColorBackFocus, colour, true);
}

void InitButtonST(CButtonST* button, COLORREF background, int iconId, int tooltipId)
{
    SetButtonBackColor(button, background);
    SetupButton(button, iconId, tooltipId);
}
