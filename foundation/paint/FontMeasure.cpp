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
    const int own = std::max(1, font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize());
    const auto lineHeight = [&fitted](int size) {
        fitted.setPixelSize(size);
        return QFontMetrics(fitted).height();
    };
    const int ownHeight = lineHeight(own);
    if (own <= 6 || ownHeight <= height)
        return fitted;
    // Each size tried is a font engine to load. The line height grows with the size, nearly in
    // proportion: start near the answer rather than step down from the font's own size.
    int size = std::clamp(own * height / ownHeight, 6, own - 1);
    if (lineHeight(size) > height) {
        while (size > 6 && lineHeight(size) > height)
            --size;
    } else {
        while (size + 1 < own && lineHeight(size + 1) <= height)
            ++size;
    }
    fitted.setPixelSize(size);
    return fitted;
}
