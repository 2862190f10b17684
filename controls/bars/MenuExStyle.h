/*
 * Declares a proxy style that overrides menu sizes, painting and metrics and asks its CMenuEx for
 * the painter, the levels and the colours.
 */
#pragma once
// The style that paints the menus a CMenuEx converted.
#include <QProxyStyle>

class CMenuEx;

class MenuExStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit MenuExStyle(const CMenuEx& owner);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

private:
    // Held by reference, so the owner must exist for as long as a widget uses the style.
    const CMenuEx& m_owner;
};
