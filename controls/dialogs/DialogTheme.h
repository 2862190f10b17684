#pragma once
// The dialogs' process-wide theme: one background colour (dialogs and input fields) and one
// button colour. Both start as the system's button face; the main frame sets them for each
// user session. Dialogs paint with the shared brush, so a change shows at their next repaint.
#include "foundation/ColorRef.h"

#include <QBrush>

COLORREF ThemeBackColor();
COLORREF ThemeButtonColor();
const QBrush& ThemeBackBrush();

void SetThemeBackColor(COLORREF colour);
void SetThemeButtonColor(COLORREF colour);
