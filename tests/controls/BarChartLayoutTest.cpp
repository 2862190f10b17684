/*
 * Checks the geometry of a bar chart: how wide bars get, where bars, labels and legend go, and
 * which bar lies under a point. The tests follow the path a chart takes, from data to scale, from
 * scale to plot, and from plot with bar width and font metrics to a finished layout. They work on
 * that layout's rectangles, so nothing is painted. Each point forms a group of one bar per series
 * with a free bar width on either side, and most of the expected positions come from that.
 */
#include "controls/charts/BarChartLayout.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// Input and expected sizes for one chart. In all the cases the content is 120 wide plus points *
// (series + 2) bars: 120 + 12 * (2 + 2) * 12 = 696 for the first.
struct BarWidthCase
{
    const char* name;
    int bodyWidth;
    int series;
    int points;
    // The room left by the 120 of margins, shared among the bars and kept between 8 and 15: (700 -
    // 120) / 48 gives 12, while 580 / 120 gives 4 and is raised to 8.
    int barWidth;
    int contentWidth;
};
void PrintTo(const BarWidthCase& c, std::ostream* os) { *os << c.name; }

class BarWidthTest : public ::testing::TestWithParam<BarWidthCase> {};

TEST_P(BarWidthTest, SizesBarsAndContent)
{
    const BarWidthCase& c = GetParam();
    const int width = CalcBarWidth(c.bodyWidth, c.series, c.points);
    EXPECT_EQ(width, c.barWidth);
    // Uses the width just calculated, so a wrong bar width shows up in the content width as well.
    EXPECT_EQ(BarChartContentSize(width, c.series, c.points, ChartScale{}).width(), c.contentWidth);
}

INSTANTIATE_TEST_SUITE_P(Cases, BarWidthTest,
    ::testing::Values(BarWidthCase{"TwelveMonthsFit", 700, 2, 12, 12, 696},
                      BarWidthCase{"ThirtyDaysAtLeast8", 700, 2, 30, 8, 1080},
                      BarWidthCase{"NothingGives15", 700, 0, 0, 15, 120},
                      BarWidthCase{"FewBarsAtMost15", 700, 1, 1, 15, 165},
                      BarWidthCase{"BodyNarrowerThanMargins", 100, 2, 3, 8, 216}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds one rising positive and one falling negative series. The second value of the first point
// is 0, which gives the tests a bar without height.
CurveChartData TwoSeries(int points)
{
    CurveChartData data;
    data.series = {{QStringLiteral("收入"), RGB(0, 0, 255)}, {QStringLiteral("支出"), RGB(255, 0, 0)}};
    for (int i = 0; i < points; ++i)
        data.points.append({QStringLiteral("%1月").arg(i + 1), {1000.0 + i, -200.0 * i}});
    return data;
}

class BarLayoutTest : public ::testing::Test
{
protected:
    // Built with each test and not as a global, since font metrics need an application object to
    // exist.
    QFontMetrics metrics{QApplication::font()};
};

TEST_F(BarLayoutTest, GroupsBarsWithAFreeWidthEachSide)
{
    const CurveChartData data = TwoSeries(12);
    const ChartPlot plot = CalcChartPlot(CalcChartScale(data, 400), 620, 400, 400, {});
    const BarChartLayout layout = LayoutBars(data, plot, 12, metrics);

    ASSERT_EQ(layout.bars.size(), 24);
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 2; ++j) {
            // Bars are stored point by point with the series inside, so point i and series j are
            // at i * 2 + j.
            const ChartBar& bar = layout.bars[i * 2 + j];
            // The plot starts at 55 and a group is four bar widths wide. The first bar of the
            // second point is at 55 + 12 * (1 + 4) = 115.
            EXPECT_EQ(bar.rect.x(), 55 + 12 * (1 + i * 4 + j));
            EXPECT_EQ(bar.rect.width(), 12);
            EXPECT_EQ(bar.colour, data.series[j].colour);
        }
    }
    // Positive bars stand on the zero line, negative ones hang from it; zero gives no bar.
    const ChartBar& up = layout.bars[2];
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 to reach the edge.
    EXPECT_EQ(up.rect.bottom() + 1, plot.zeroY);
    EXPECT_EQ(up.rect.top(), plot.ValueToY(1001));
    const ChartBar& down = layout.bars[3];
    EXPECT_EQ(down.rect.top(), plot.zeroY);
    EXPECT_EQ(down.rect.bottom() + 1, plot.ValueToY(-200));
    // The zero value keeps its entry in the list, with an empty rectangle, so later indexes hold;
    // a point where it would have stood finds no bar.
    EXPECT_TRUE(layout.bars[1].rect.isEmpty());
    EXPECT_EQ(FindBar(layout.bars, QPoint(55 + 12 * 2, plot.zeroY)), -1);

    ASSERT_EQ(layout.labels.size(), 12);
    // The group is 4 * 12 = 48 wide, and the label box reaches 10 beyond it on both sides: 45 to
    // 113.
    EXPECT_EQ(layout.labels[0].box, QRect(45, plot.Bottom(), 68, 20));
}

TEST_F(BarLayoutTest, NarrowBarsLabelEverySecondPoint)
{
    const CurveChartData data = TwoSeries(30);
    const ChartPlot plot = CalcChartPlot(CalcChartScale(data, 400), 960, 400, 400, {});
    const BarChartLayout layout = LayoutBars(data, plot, 8, metrics);
    ASSERT_EQ(layout.labels.size(), 15);
    EXPECT_EQ(layout.labels[0].text, QStringLiteral("2月"));
    EXPECT_EQ(layout.labels[1].text, QStringLiteral("4月"));
    // The first label belongs to the second group, which starts one group of 4 * 8 = 32 after the
    // plot's left edge; the box again begins 10 before it.
    EXPECT_EQ(layout.labels[0].box.x(), 55 + 32 - 10);
}

TEST_F(BarLayoutTest, ValuesWithoutASeriesAreNotDrawn)
{
    CurveChartData data = TwoSeries(1);
    data.points[0].values = {10, 20, 30};
    data.points.append({QStringLiteral("短"), {5}});
    const ChartPlot plot = CalcChartPlot(CalcChartScale(data, 400), 300, 400, 400, {});
    // The first point has three values for two series and gives two bars, the second has one value
    // and gives one. With uneven points like these, i * 2 + j no longer finds a bar.
    EXPECT_EQ(LayoutBars(data, plot, 15, metrics).bars.size(), 3);
}

TEST_F(BarLayoutTest, LegendFollowsThePlot)
{
    const CurveChartData data = TwoSeries(2);
    const ChartPlot plot = CalcChartPlot(CalcChartScale(data, 400), 300, 400, 400, {});
    const BarChartLayout layout = LayoutBars(data, plot, 12, metrics);
    EXPECT_EQ(layout.legendCaptionBox.topLeft(), QPoint(55, plot.Bottom() + 20));
    EXPECT_EQ(layout.legendCaptionBox.height(), 15);
    ASSERT_EQ(layout.legend.size(), 2);
    const BarLegendEntry& first = layout.legend[0];
    EXPECT_EQ(first.nameBox.x(), layout.legendCaptionBox.right() + 1 + 10);
    EXPECT_GE(first.nameBox.width(), 30);
    EXPECT_EQ(first.swatch, QRect(first.nameBox.right() + 1, plot.Bottom() + 28 - 6, 40, 12));
    EXPECT_EQ(layout.legend[1].nameBox.x(), first.swatch.right() + 1 + 10);
}

TEST_F(BarLayoutTest, EmptyRecordHasOnlyTheLegendCaption)
{
    const CurveChartData data;
    const ChartPlot plot = CalcChartPlot(CalcChartScale(data, 400), 300, 400, 400, {});
    // With no series and no points the width calculation still yields a usable value, 15, instead
    // of dividing by zero.
    const BarChartLayout layout = LayoutBars(data, plot, CalcBarWidth(700, 0, 0), metrics);
    EXPECT_TRUE(layout.bars.isEmpty());
    EXPECT_TRUE(layout.legend.isEmpty());
    EXPECT_FALSE(layout.legendCaptionBox.isEmpty());
}

TEST_F(BarLayoutTest, FindsTheBarUnderThePoint)
{
    const CurveChartData data = TwoSeries(3);
    const ChartPlot plot = CalcChartPlot(CalcChartScale(data, 400), 300, 400, 400, {});
    const BarChartLayout layout = LayoutBars(data, plot, 12, metrics);
    // Index 4 is the first series of the third point, whose value is 1000 + 2.
    const QRect bar = layout.bars[4].rect;
    EXPECT_EQ(FindBar(layout.bars, bar.center()), 4);
    EXPECT_EQ(FindBar(layout.bars, bar.topLeft()), 4);
    EXPECT_EQ(FindBar(layout.bars, bar.topLeft() - QPoint(1, 0)), -1); // the free width before it
    EXPECT_EQ(BarTipText(layout.bars[4].value), QStringLiteral("1002.00"));
    EXPECT_EQ(BarTipText(-1234.5), QStringLiteral("-1234.50"));
}

} // namespace
