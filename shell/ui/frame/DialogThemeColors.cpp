/*
 * Hands two of the theme's colours, Btn and BK, to the dialog theme.
 */
#include "DialogThemeColors.h"

#include "shell/ThemeColors.h"

#include "controls/dialogs/DialogTheme.h"

void ApplyToDialogs(const ThemeColors& colors)
{
    SetThemeButtonColor(colors.color[ThemeColors::Btn]);
    SetThemeBackColor(colors.color[ThemeColors::BK]);
}
