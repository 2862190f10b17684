/*
 * Turns the data's range into an axis of whole steps, in two stages. CalcChartScale runs at layout
 * time and fixes step, ends and value per pixel for a body height; CalcChartPlot runs at paint
 * time and places that scale in the scrolled content. Both keep top and bottom as multiples of the
 * step, which the axis loops rely on to meet their ends exactly.
 */
#include "ChartScale.h"

#include <cmath>

namespace {

constexpr int PlotMargin = 100;   // body height less plot height
constexpr int StepPixels = 50;    // the step covers about this many pixels
constexpr int PlotLeft = 55;      // room for the value labels

qint64 RoundUpToStep(double value, qint64 step)
{
    // With step 100, 1000 stays 1000 and 1001 becomes 1100.
    return qint64(std::floor((std::floor(value) + double(step) - 1) / double(step))) * step;
}

qint64 CalcStep(double valuePerPixel)
{
    // At 2.5 per pixel n is 125, which reduces to 1.25 with factor 100, so the step is 100; n = 30
    // gives 50 and n = 80 gives 100. An n of 0 still gives step 1, so the step never reaches zero.
    double n = std::trunc(valuePerPixel * StepPixels);
    qint64 factor = 1;
    while (n >= 10) {
        n /= 10;
        factor *= 10;
    }
    const qint64 base = n <= 2.5 ? 1 : (n < 7.5 ? 5 : 10);
    return base * factor;
}

} // namespace

ChartScale CalcChartScale(const CurveChartData& data, int bodyHeight)
{
    ChartScale scale;
    double lowest = 0;
    for (const CurvePoint& point : data.points) {
        for (double value : point.values) {
            if (!std::isfinite(value))
                continue;
            scale.highest = std::max(scale.highest, value);
            lowest = std::min(lowest, value);
        }
    }
    // A chart without negative values shows at least 0 to 1000.
    if (lowest == 0 && scale.highest < 1000)
        scale.highest = 1000;
    scale.depth = -lowest;

    scale.plotHeight = double(bodyHeight - PlotMargin);
    if (scale.plotHeight <= 0) {
        scale.plotHeight = 0;
        return scale; // not drawable; step 1 and empty ends
    }
    scale.valuePerPixel = (scale.highest + scale.depth) / scale.plotHeight;
    scale.step = CalcStep(scale.valuePerPixel);
    scale.top = RoundUpToStep(scale.highest, scale.step);
    scale.bottom = RoundUpToStep(scale.depth, scale.step);
    // Rounding has widened the range, so the value per pixel is worked out again to fit both ends
    // into the same plot height.
    scale.valuePerPixel = double(scale.top + scale.bottom) / scale.plotHeight;
    return scale;
}

ChartPlot CalcChartPlot(const ChartScale& scale, int axisLength, int contentHeight, int bodyHeight,
                        QPoint scrollOrigin)
{
    ChartPlot plot;
    plot.step = scale.step;
    plot.valuePerPixel = scale.valuePerPixel;
    plot.top = RoundUpToStep(double(scale.top), scale.step);
    plot.bottom = RoundUpToStep(double(scale.bottom), scale.step);
    if (!scale.Drawable())
        return plot;

    // The small epsilon keeps 300 from becoming 299 through the division and back.
    double plotHeight = double(plot.top + plot.bottom) / plot.valuePerPixel + 1e-9;
    if (plotHeight < bodyHeight - PlotMargin) {
        // This applies when the body is higher than the one the scale was made for. With top 1000,
        // step 100, 2.5 per pixel and a 400-pixel plot, a 600-pixel body leaves 100 pixels, or 250
        // in value: k is 2 and the top becomes 1200.
        const qint64 k =
            qint64((bodyHeight - plotHeight - PlotMargin) * plot.valuePerPixel / double(plot.step));
        plot.top += k * plot.step;
        plotHeight += double(qint64(double(k * plot.step) / plot.valuePerPixel + 1));
    }
    const int height = int(plotHeight);
    plot.rect = QRect(PlotLeft, (contentHeight - height) / 2, axisLength, height);
    plot.rect.translate(-scrollOrigin);
    plot.zeroY = plot.rect.top()
                 + int(double(height) * double(plot.top) / double(plot.top + plot.bottom));
    return plot;
}
