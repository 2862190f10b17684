/*
 * Walks from zero to each end of the plot in whole steps and collects labels and grid lines
 * without drawing them. Both ends must be multiples of the step, since the last label and the
 * title box depend on meeting them exactly.
 */
#include "ChartValueAxis.h"

namespace {

constexpr int UpperLabelWidth = 50;
constexpr int LowerLabelWidth = 40;
constexpr int LabelHalfHeight = 10;

QRect LabelBox(const ChartPlot& plot, int y, int width)
{
    return QRect(plot.Left() - width, y - LabelHalfHeight, width, 2 * LabelHalfHeight);
}

} // namespace

ChartValueAxis BuildValueAxis(const ChartPlot& plot)
{
    ChartValueAxis axis;
    if (plot.valuePerPixel <= 0 || plot.step <= 0)
        return axis;

    for (qint64 v = 0; v <= plot.top; v += plot.step) {
        const int y = plot.ValueToY(double(v));
        const QRect box = LabelBox(plot, y, UpperLabelWidth);
        axis.labels.append({box, QString::number(v)});
        // The top step gets the title box instead of lines, because the plot ends there.
        if (v == plot.top) {
            axis.yTitleBox = box.translated(0, -box.height());
            continue;
        }
        // With step 100 the lines at 500 and 1000 are thick if they lie below the top. Zero gets
        // no line here, as PaintFrame draws it.
        if (v > 0)
            axis.lines.append({y, (v / plot.step) % 5 == 0 ? AxisLineKind::Thick : AxisLineKind::Thin});
        axis.lines.append({plot.ValueToY(double(v + plot.step / 2)), AxisLineKind::Light});
    }
    for (qint64 w = 0; w <= plot.bottom; w += plot.step) {
        const int y = plot.zeroY + int(double(w) / plot.valuePerPixel);
        axis.labels.append({LabelBox(plot, y, LowerLabelWidth), QString::number(-w)});
        if (w == plot.bottom)
            continue;
        if (w > 0)
            axis.lines.append({y, AxisLineKind::Thin});
        axis.lines.append({plot.zeroY + int(double(w + plot.step / 2) / plot.valuePerPixel),
                           AxisLineKind::Light});
    }
    return axis;
}
