#pragma once
// Font faces the program names ("宋体" ...) turned into faces installed on this system.
#include <QFont>
#include <QString>

// The installed face for a face name of the program; other names are returned unchanged.
QString MapFontFace(const QString& face);

// A font of the program: the mapped face at a size in points, laid out at 96 pixels per
// inch whatever the screen, so that sizes given in pixels elsewhere stay in proportion.
QFont MakeProgramFont(const QString& face, int pointSize, QFont::Weight weight = QFont::Normal);

// Stands for the system's default GUI font: "Noto Sans CJK SC" at 9 points.
QFont DefaultGuiFont();

// Makes the program's face the application's font, so that widgets without a font of their own
// draw every character in one face.
void UseProgramFonts();
