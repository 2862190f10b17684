#pragma once
// Dialog units to pixels, from the dialog's font: a horizontal unit is a quarter of the font's
// average character width, a vertical unit an eighth of its height.
#include <QFont>
#include <QRect>

class DialogUnits
{
public:
    explicit DialogUnits(const QFont& font);

    int baseWidth() const { return m_baseWidth; }
    int baseHeight() const { return m_baseHeight; }

    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    // A rectangle given as left, top, width and height in dialog units.
    QRect toPixels(int left, int top, int width, int height) const;

private:
    int m_baseWidth;
    int m_baseHeight;
};
