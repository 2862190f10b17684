#pragma once
// A font setting as the system font dialog takes and returns it. The setting's height is in
// pixels at the program's 96 pixels per inch; the dialog works in points.
#include "ThemeColors.h"

#include <QFont>

QFont FontForDialog(const FontSetting& setting);
// Takes face, height and styles from the dialog's font; the colour stays. A face that is
// what the setting's face name maps to keeps the setting's name ("宋体").
void TakeDialogFont(const QFont& font, FontSetting* setting);
