/*
 * Chart values become a drawn value axis in three stages, each fed by the one before.
 * CalcChartScale finds the range and rounds it to whole steps, CalcChartPlot places the plot and
 * its zero line for a scroll position, and BuildValueAxis makes labels and lines from that. top
 * and bottom are both distances from zero, so their sum is the whole range shown. A body too small
 * to draw passes through all stages and ends without labels.
 */
#include "controls/charts/ChartScale.h"
#include "controls/charts/ChartValueAxis.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// Each inner list is one point and holds one value per series.
CurveChartData ChartOf(std::initializer_list<QList<double>> pointValues)
{
    CurveChartData data;
    for (const QList<double>& values : pointValues)
        data.points.append({QStringLiteral("p"), values});
    return data;
}

struct ScaleCase
{
    const char* name;
    CurveChartData data;
    int bodyHeight;
    double highest;
    double depth;
    qint64 step;
    qint64 top;
    qint64 bottom;
};
// GoogleTest prints a parameter through PrintTo; without it a failing case would appear as raw
// bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ChartScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ChartScaleTest, ScalesToWholeSteps)
{
    const ScaleCase& c = GetParam();
    const ChartScale scale = CalcChartScale(c.data, c.bodyHeight);
    EXPECT_DOUBLE_EQ(scale.highest, c.highest);
    EXPECT_DOUBLE_EQ(scale.depth, c.depth);
    EXPECT_EQ(scale.step, c.step);
    EXPECT_EQ(scale.top, c.top);
    EXPECT_EQ(scale.bottom, c.bottom);
    ASSERT_TRUE(scale.Drawable());
    // The plot leaves out 100 pixels of the body, 50 above and 50 below. A body of 400 gives a
    // plot of 300, and a range of 1000 then makes 3.33 per pixel.
    EXPECT_DOUBLE_EQ(scale.plotHeight, c.bodyHeight - 100);
    EXPECT_DOUBLE_EQ(scale.valuePerPixel, double(c.top + c.bottom) / (c.bodyHeight - 100));
}

const double NaN = std::numeric_limits<double>::quiet_NaN();

// In the notes below, n is the value covered by 50 pixels. For 2000 that is 2000 / 300 * 50 = 333,
// or 3.33 with factor 100, which gives a step of 5 x 100. The ends are then rounded up to whole
// steps: with a step of 100, a depth of 250 becomes 300.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartScaleTest,
    ::testing::Values(
        // 0..37: the 1000 rule; n = 166 -> 1.66 with factor 100
        ScaleCase{"SmallValuesShowZeroTo1000", ChartOf({{0}, {37}, {12}}), 400, 1000, 0, 100, 1000, 0},
        ScaleCase{"NoPointsShowZeroTo1000", CurveChartData{}, 400, 1000, 0, 100, 1000, 0},
        ScaleCase{"AllZeroShowZeroTo1000", ChartOf({{0}, {0}}), 400, 1000, 0, 100, 1000, 0},
        // a negative value switches the 1000 rule off
        ScaleCase{"NegativeExtendsBelowZero", ChartOf({{-250}, {800}}), 400, 800, 250, 100, 800, 300},
        ScaleCase{"SmallSpanStepsByOne", ChartOf({{-1}, {2}}), 400, 2, 1, 1, 2, 1},
        // vpp 15, n = 750 -> 7.5: the step is 10 times the factor
        ScaleCase{"AllNegativeTopIsZero", ChartOf({{-10}, {-4500}}), 400, 0, 4500, 1000, 0, 5000},
        // n = 250 -> 2.5 still gives 1 × factor
        ScaleCase{"BoundaryTwoAndAHalfStepsByOne", ChartOf({{1500}}), 400, 1500, 0, 100, 1500, 0},
        ScaleCase{"ThreeStepsByFive", ChartOf({{2000}}), 400, 2000, 0, 500, 2000, 0},
        ScaleCase{"LargeValuesRoundUp", ChartOf({{123456}}), 400, 123456, 0, 10000, 130000, 0},
        ScaleCase{"EverySeriesCounts", ChartOf({{10, 5000}, {20, -30}}), 400, 5000, 30, 1000, 5000, 1000},
        ScaleCase{"NonFiniteValuesIgnored", ChartOf({{NaN}, {37}, {std::numeric_limits<double>::infinity()}}),
                  400, 1000, 0, 100, 1000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartScaleTest, BodyTooSmallIsNotDrawable)
{
    for (int height : {100, 60, 0, -5}) {
        const ChartScale scale = CalcChartScale(ChartOf({{0}, {37}}), height);
        EXPECT_FALSE(scale.Drawable()) << height;
        // At height 100 the plot has no height left, so valuePerPixel stays 0 instead of coming
        // from a division by zero. The step is still at least 1, so counting in steps moves on.
        EXPECT_EQ(scale.valuePerPixel, 0.0);
        EXPECT_GE(scale.step, 1);
        EXPECT_TRUE(BuildValueAxis(CalcChartPlot(scale, 300, 100, height, {})).labels.isEmpty());
    }
}

TEST(ChartPlotTest, CentresThePlotAndPlacesTheZeroLine)
{
    const ChartScale scale = CalcChartScale(ChartOf({{-250}, {800}}), 400);
    const ChartPlot plot = CalcChartPlot(scale, 500, 400, 400, {});
    EXPECT_EQ(plot.rect, QRect(55, 50, 500, 300));
    EXPECT_EQ(plot.Bottom(), 350);
    // 800 of the 1100 units lie above zero: 300 * 800 / 1100 = 218.18 is cut to 218, which puts
    // the zero line at 268.
    EXPECT_EQ(plot.zeroY, 50 + int(300.0 * 800 / 1100));
    EXPECT_EQ(plot.top, 800);
    EXPECT_EQ(plot.bottom, 300);

    // Scrolling by 30 and 20 moves the plot left and up by the same amounts.
    const ChartPlot scrolled = CalcChartPlot(scale, 500, 400, 400, QPoint(30, 20));
    EXPECT_EQ(scrolled.rect, QRect(25, 30, 500, 300));
    EXPECT_EQ(scrolled.zeroY, plot.zeroY - 20);
}

QList<QString> LabelTexts(const ChartValueAxis& axis)
{
    QList<QString> texts;
    for (const AxisLabel& label : axis.labels)
        texts.append(label.text);
    return texts;
}

QList<int> LinesOf(const ChartValueAxis& axis, AxisLineKind kind)
{
    QList<int> ys;
    for (const AxisLine& line : axis.lines) {
        if (line.kind == kind)
            ys.append(line.y);
    }
    return ys;
}

TEST(ChartValueAxisTest, ZeroTo1000HasThickLineAtFiveHundred)
{
    const ChartPlot plot = CalcChartPlot(CalcChartScale(ChartOf({{0}, {37}}), 400), 500, 400, 400, {});
    ASSERT_EQ(plot.zeroY, 350);
    const ChartValueAxis axis = BuildValueAxis(plot);
    const auto y = [&](double v) { return plot.ValueToY(v); };

    // Labels run from zero upwards first and then from zero downwards, so 0 appears twice even
    // when nothing lies below it.
    EXPECT_EQ(LabelTexts(axis), (QList<QString>{"0", "100", "200", "300", "400", "500", "600", "700",
                                                "800", "900", "1000", "0"}));
    EXPECT_EQ(LinesOf(axis, AxisLineKind::Thick), QList<int>{y(500)});
    // 500 is missing here because its line is the thick one, and neither 0 nor 1000 gets a thin
    // line.
    EXPECT_EQ(LinesOf(axis, AxisLineKind::Thin),
              (QList<int>{y(100), y(200), y(300), y(400), y(600), y(700), y(800), y(900)}));
    QList<int> halves;
    for (int v = 50; v < 1000; v += 100)
        halves.append(y(v));
    EXPECT_EQ(LinesOf(axis, AxisLineKind::Light), halves);
    // The top label is 1000 at the plot's top; the axis title sits on it.
    EXPECT_EQ(axis.labels[10].box, QRect(5, 40, 50, 20));
    EXPECT_EQ(axis.yTitleBox, QRect(5, 20, 50, 20));
}

TEST(ChartValueAxisTest, NegativeValuesLabelBelowZero)
{
    const ChartPlot plot = CalcChartPlot(CalcChartScale(ChartOf({{-250}, {800}}), 400), 500, 400, 400, {});
    const ChartValueAxis axis = BuildValueAxis(plot);
    const QList<QString> texts = LabelTexts(axis);
    // Labels 0 to 8 are the upward run from 0 to 800, so the downward run begins at index 9.
    EXPECT_EQ(texts.mid(9), (QList<QString>{"0", "-100", "-200", "-300"}));
    EXPECT_EQ(texts[8], QStringLiteral("800"));
    // The lower labels are 40 pixels wide; there is no thick line below zero.
    EXPECT_EQ(axis.labels.last().box.width(), 40);
    const int below100 = plot.zeroY + int(100 / plot.valuePerPixel);
    // One pixel is worth 1100 / 300 = 3.67, so 200 lies 54.5 pixels down, cut to 54. Rounding to
    // 55 would look for the line one pixel too low.
    const int below200 = plot.zeroY + int(200 / plot.valuePerPixel);
    EXPECT_TRUE(LinesOf(axis, AxisLineKind::Thin).contains(below100));
    EXPECT_TRUE(LinesOf(axis, AxisLineKind::Thin).contains(below200));
    EXPECT_EQ(LinesOf(axis, AxisLineKind::Thick), QList<int>{plot.ValueToY(500)});
}

TEST(ChartValueAxisTest, AllNegativeHasOnlyZeroAboveTheLine)
{
    const ChartPlot plot = CalcChartPlot(CalcChartScale(ChartOf({{-10}, {-4500}}), 400), 500, 400, 400, {});
    // With no value above zero, top is 0 and the zero line falls on the upper edge of the plot.
    EXPECT_EQ(plot.zeroY, plot.Top());
    const ChartValueAxis axis = BuildValueAxis(plot);
    EXPECT_EQ(LabelTexts(axis),
              (QList<QString>{"0", "0", "-1000", "-2000", "-3000", "-4000", "-5000"}));
    EXPECT_EQ(axis.yTitleBox.bottom() + 1, axis.labels.first().box.top());
    // All lines belong to the negative side, and none lies on the zero line itself.
    for (const AxisLine& line : axis.lines)
        EXPECT_GT(line.y, plot.zeroY);
}

} // namespace
