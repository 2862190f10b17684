#pragma once
// The theme's colours handed to the dialogs (the own dialog base keeps them process-wide).
struct ThemeColors;

// Gives every dialog from now on these colours (background and buttons).
void ApplyToDialogs(const ThemeColors& colors);
