/*
 * Checks the pure calculations of the line chart without a window: the distance between points,
 * the size of the content, the axis length and the place of each point and its label. The spacing
 * comes first, and content size and point positions follow from it; the heights come from the
 * scale and the plot derived from it.
 */
#include "controls/charts/CurveChartLayout.h"

#include <gtest/gtest.h>

namespace {

struct SpacingCase
{
    const char* name;
    int bodyWidth;
    int points;
    int spacing;
};
// GoogleTest finds this by its name and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }

class PointSpacingTest : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(PointSpacingTest, SpacesPoints)
{
    const SpacingCase& c = GetParam();
    // The rule is (bodyWidth - 140) / points, held between 32 and 60. For 600 pixels, 10 points
    // give 46, 5 give 92 and so 60, and 20 give 23 and so 32. No points give 60 without a
    // division.
    EXPECT_EQ(CalcPointSpacing(c.bodyWidth, c.points), c.spacing);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointSpacingTest,
    ::testing::Values(SpacingCase{"NoPoints", 600, 0, 60},
                      SpacingCase{"FitsTheBody", 600, 10, 46},
                      SpacingCase{"FewPointsAtMost60", 600, 5, 60},
                      SpacingCase{"ManyPointsAtLeast32", 600, 20, 32},
                      SpacingCase{"BodyNarrowerThanMargins", 100, 3, 32}),
    [](const auto& info) { return std::string(info.param.name); });

CurveChartData Months(int count)
{
    CurveChartData data;
    for (int i = 0; i < count; ++i)
        data.points.append({QStringLiteral("%1月").arg(i + 1), {double(i * 100)}});
    return data;
}

TEST(CurveChartLayoutTest, ContentSizeFollowsSpacingAndPlot)
{
    const ChartScale scale = CalcChartScale(CurveChartData{}, 400);
    // Without points only the 140 pixels of margins remain.
    EXPECT_EQ(CurveChartContentSize(60, 0, scale), QSize(140, 380));
    EXPECT_EQ(CurveChartContentSize(46, 10, scale), QSize(600, 380));
    EXPECT_EQ(CurveChartAxisLength(46, 10, 600), 520);
    EXPECT_EQ(CurveChartAxisLength(60, 2, 600), 520); // never shorter than content − 80
    // Ten points at 60 need more than 600 - 80 = 520, so the axis grows with them.
    EXPECT_EQ(CurveChartAxisLength(60, 10, 600), 620);
}

TEST(CurveChartLayoutTest, NarrowSpacingLabelsOddPointsOnly)
{
    const CurveChartData data = Months(6);
    const ChartScale scale = CalcChartScale(data, 400);
    const ChartPlot plot = CalcChartPlot(scale, 300, 400, 400, {});

    const QList<CurveChartPoint> narrow = LayoutCurvePoints(data, plot, 35);
    ASSERT_EQ(narrow.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(narrow[i].x, 55 + 35 * (i + 1));
        // Points are counted from 1, so index 1, the second point, is the first without a label.
        // The remaining labels are 70 pixels apart.
        EXPECT_EQ(narrow[i].labelBox.isEmpty(), i % 2 == 1) << "point " << i + 1;
        // The first month's value is 0, which still counts as a value.
        EXPECT_TRUE(narrow[i].hasValue);
    }
    // The box is centred on the point: x = 90, less half of the 50-pixel width.
    EXPECT_EQ(narrow[0].labelBox, QRect(55 + 35 - 25, plot.Bottom(), 50, 20));

    for (const CurveChartPoint& point : LayoutCurvePoints(data, plot, 40))
        EXPECT_FALSE(point.labelBox.isEmpty());
}

TEST(CurveChartLayoutTest, PointsSitAtTheirFirstValue)
{
    CurveChartData data;
    data.points = {{QStringLiteral("a"), {300, 900}}, {QStringLiteral("b"), {-100}}, {QStringLiteral("c"), {}}};
    const ChartPlot plot = CalcChartPlot(CalcChartScale(data, 400), 300, 400, 400, {});
    const QList<CurveChartPoint> points = LayoutCurvePoints(data, plot, 50);
    // The second value, 900, plays no part in the position. The offset is cut to whole pixels
    // before it is subtracted, and a test that rounds differently could be one pixel off.
    EXPECT_EQ(points[0].y, plot.zeroY - int(300 / plot.valuePerPixel));
    EXPECT_EQ(points[1].y, plot.zeroY + int(100 / plot.valuePerPixel));
    EXPECT_GT(points[1].y, plot.zeroY);
    EXPECT_FALSE(points[2].hasValue); // drawn as a label only
}

} // namespace
