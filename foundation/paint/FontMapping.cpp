#include "FontMapping.h"

#include "foundation/text/ConstTexts.h"

#include <QGuiApplication>

namespace {
const QString SerifFace = QStringLiteral("Noto Serif CJK SC");
const QString SansFace = QStringLiteral("Noto Sans CJK SC");
} // namespace

QString MapFontFace(const QString& face)
{
    if (face == ConstText::FontSong)
        return SerifFace;
    // No Kai face is installed with the program; the serif face is the nearest in spirit.
    if (face == ConstText::FontKai)
        return SerifFace;
    if (face == ConstText::FontHei)
        return SansFace;
    return face;
}

QFont MakeProgramFont(const QString& face, int pointSize, QFont::Weight weight)
{
    QFont font(MapFontFace(face));
    font.setStyleHint(face == ConstText::FontSong ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(qMax(1, (pointSize * 96 + 36) / 72));
    font.setWeight(weight);
    return font;
}

void UseProgramFonts()
{
    // Qt's own default face has no Chinese characters: every character would come from a
    // fallback face of another weight. The program's face has them all.
    QGuiApplication::setFont(DefaultGuiFont());
}

QFont DefaultGuiFont()
{
    return MakeProgramFont(SansFace, 9);
}
