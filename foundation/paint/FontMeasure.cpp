#include "FontMeasure.h"

#include "FontMapping.h"

#include <QFontInfo>
#include <algorithm>
#include <QFontMetrics>
#include <QPainter>

TextMetrics GetFontMetrics(const QFont& font)
{
    const QFontMetrics m(font);
    TextMetrics t;
    t.height = m.height();
    t.ascent = m.ascent();
    t.descent = m.descent();
    t.averageCharWidth = m.averageCharWidth();
    t.maxCharWidth = m.maxWidth();
    t.externalLeading = m.leading();
    return t;
}

int GetFontAveCharWidth(const QFont& font)
{
    return GetFontMetrics(font).averageCharWidth;
}

int GetFontHeight(const QFont& font)
{
    return GetFontMetrics(font).height;
}

int GetDefaultFontAveCharWidth()
{
    return GetFontAveCharWidth(DefaultGuiFont());
}

int GetDefaultFontHeight()
{
    return GetFontHeight(DefaultGuiFont());
}

QSize GetAverageCharSize(const QPainter* painter, const QFont* font)
{
    if (!painter || !font)
        return QSize(0, 0);
    // The painter's device decides the resolution the font is measured at.
    const QFontMetrics m(*font, painter->device());
    const QRect r = m.boundingRect(QRect(0, 0, 0, 0), Qt::TextSingleLine | Qt::AlignVCenter,
                                   QStringLiteral("7h,gW[&{2NA"));
    return QSize(r.width() / 11, r.height());
}

TextMeasure WidthIn(const QFont& font)
{
    return [metrics = QFontMetrics(font)](const QString& text) { return metrics.horizontalAdvance(text); };
}

QFont FontFittingHeight(const QFont& font, int height)
{
    QFont fitted = font;
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    fitted.setPixelSize(std::max(1, size));
    while (size > 6 && QFontMetrics(fitted).height() > height)
        fitted.setPixelSize(--size);
    return fitted;
}
