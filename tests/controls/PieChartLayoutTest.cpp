/*
 * Checks the arithmetic behind a pie chart, from item lists to pixels and back, without painting
 * anything. Item and pie counts give a content size and rows per column; these feed the layout of
 * legend entries and pie areas, and each area yields a square, centre and radius. Values become
 * angles, and the finder goes the other way, from a point to a pie and item, using the circles it
 * was last given. Angles start at three o'clock and grow clockwise.
 */
#include "controls/charts/PieChartLayout.h"
#include "controls/charts/PieSliceFinder.h"

#include <gtest/gtest.h>

namespace {

// Equal values give equal slices; a value of 0 gives a list that has items but no total.
QList<PieItem> Items(int count, double value = 1)
{
    QList<PieItem> items;
    for (int i = 0; i < count; ++i)
        items.append({QStringLiteral("项%1").arg(i + 1), value, false, RGB(0, 0, 255)});
    return items;
}

struct ContentCase
{
    const char* name;
    int items;
    int pies;
    bool fit;
    int rows;
    QSize size;
};
// Lets GoogleTest print the case name in a failure instead of the raw bytes of the struct.
void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }

class PieContentSizeTest : public ::testing::TestWithParam<ContentCase> {};

TEST_P(PieContentSizeTest, SizesLegendAndPies)
{
    const ContentCase& c = GetParam();
    const PieContentSize content = CalcPieContentSize(c.items, c.pies, c.fit);
    EXPECT_EQ(content.rowsPerColumn, c.rows);
    EXPECT_EQ(content.size, c.size);
}

// A legend column is 120 wide. Outside fit mode each pie adds a square as wide as the content is
// high: 50 items in 25 rows make two columns, 240 + 810 = 1050. In fit mode two pies share the
// height, so 270 / 2 = 135 and 120 + 135 = 255. No items still keep one column, and a pie count of
// 0 or 3 adds no pie width.
INSTANTIATE_TEST_SUITE_P(Cases, PieContentSizeTest,
    ::testing::Values(ContentCase{"SevenItemsOnePie", 7, 1, false, 6, QSize(480, 240)},
                      ContentCase{"SevenItemsTwoPies", 7, 2, false, 6, QSize(720, 240)},
                      ContentCase{"SevenItemsFitMode", 7, 2, true, 15, QSize(255, 270)},
                      ContentCase{"NoItemsKeepSixRows", 0, 1, false, 6, QSize(360, 240)},
                      ContentCase{"FifteenItemsOneColumn", 15, 1, false, 15, QSize(630, 510)},
                      ContentCase{"FiftyItemsTwoColumns", 50, 1, false, 25, QSize(1050, 810)},
                      ContentCase{"NoPieCountNoDivision", 7, 0, true, 15, QSize(120, 270)},
                      ContentCase{"ThreePiesShowNone", 7, 3, false, 6, QSize(240, 240)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PieChartLayoutTest, NoItemsLeavesNoLegend)
{
    const PieChartLayout layout = LayoutPieChart({}, 2, false, 6, QSize(360, 240), {});
    EXPECT_TRUE(layout.legend.isEmpty());
    ASSERT_EQ(layout.pies.size(), 2);
    // With no legend the pies start right after the 5 pixel gap.
    EXPECT_EQ(layout.pies[0].x(), 5);
    // QRect::right is x + width - 1, so 1 is added to get the true edge; the two areas touch
    // without gap or overlap.
    EXPECT_EQ(layout.pies[0].right() + 1, layout.pies[1].x());
    EXPECT_EQ(layout.pies[1].right() + 1, 360);
}

TEST(PieChartLayoutTest, SevenItemsMakeTwoLegendColumns)
{
    const PieLists lists = {Items(4), Items(3)};
    const PieChartLayout layout = LayoutPieChart(lists, 2, false, 6, QSize(720, 240), {});
    ASSERT_EQ(layout.legend.size(), 7);
    EXPECT_EQ(layout.legend[0].swatch, QRect(10, 30, 30, 15));
    // Rows are 30 apart: the sixth entry sits at 30 + 5 * 30 = 180 and fills the column, so the
    // seventh starts again at the top, 120 further right.
    EXPECT_EQ(layout.legend[5].swatch, QRect(10, 180, 30, 15));
    EXPECT_EQ(layout.legend[6].swatch, QRect(130, 30, 30, 15));
    EXPECT_EQ(layout.legend[0].nameBox, QRect(50, 30, 70, 15));
    EXPECT_EQ(layout.legend[6].nameBox.right() + 1, 240);
    // The pies share what lies right of the legend, split at (720 + 245) / 2.
    ASSERT_EQ(layout.pies.size(), 2);
    // The legend's two columns end at 240, and 5 more give 245. The split 965 / 2 is cut to 482,
    // so the second pie is one pixel wider.
    EXPECT_EQ(layout.pies[0], QRect(245, 0, 482 - 245, 240));
    EXPECT_EQ(layout.pies[1], QRect(482, 0, 720 - 482, 240));
}

TEST(PieChartLayoutTest, FiftyItemsStartASecondColumnAtTheTop)
{
    const PieChartLayout layout = LayoutPieChart({Items(50), {}}, 1, false, 25, QSize(1050, 810), {});
    EXPECT_EQ(layout.legend[24].swatch.topLeft(), QPoint(10, 30 + 24 * 30));
    EXPECT_EQ(layout.legend[25].swatch.topLeft(), QPoint(130, 30));
    EXPECT_EQ(layout.pies.value(0).x(), 245);
}

TEST(PieChartLayoutTest, FitModeStacksThePiesAndScrollingMovesAll)
{
    const PieChartLayout layout = LayoutPieChart({Items(4), Items(3)}, 2, true, 15, QSize(255, 270), QPoint(20, 30));
    ASSERT_EQ(layout.pies.size(), 2);
    // The scroll offset is subtracted from everything. Unscrolled, the pies start at 120 + 5 =
    // 125, leaving 255 - 125 = 130 in width, and each takes half of the 270 in height.
    EXPECT_EQ(layout.pies[0], QRect(125 - 20, -30, 130, 135));
    EXPECT_EQ(layout.pies[1], QRect(125 - 20, 135 - 30, 130, 135));
    EXPECT_EQ(layout.legend[0].swatch.topLeft(), QPoint(-10, 0));
}

TEST(PieGeometryTest, MakesTheLargestInsetSquare)
{
    const PieGeometry titled = LayoutPie(QRect(0, 0, 300, 240), true);
    EXPECT_EQ(titled.titleBox, QRect(0, 200, 300, 30));
    EXPECT_EQ(titled.square, QRect(60, 20, 180, 180));
    EXPECT_EQ(titled.centre, QPoint(150, 110));
    EXPECT_EQ(titled.radius, 90);

    // Here the width is the limit: 200 less 10 on each side gives 180, centred vertically at (300
    // - 180) / 2 = 60.
    const PieGeometry tall = LayoutPie(QRect(100, 0, 200, 300), false);
    EXPECT_TRUE(tall.titleBox.isEmpty());
    EXPECT_EQ(tall.square, QRect(110, 60, 180, 180));
    EXPECT_EQ(tall.radius, 90);

    // A width of 15 cannot hold the two margins of 10, so the result is an empty pie and not a
    // negative radius.
    const PieGeometry tiny = LayoutPie(QRect(0, 0, 15, 50), true);
    EXPECT_EQ(tiny.radius, 0);
    EXPECT_TRUE(tiny.square.isEmpty());
}

TEST(PieSlicesTest, SlicesFollowTheValues)
{
    QList<PieItem> items = Items(3);
    // The values 1, 1 and 2 add up to 4, so one unit is 90 degrees.
    items[2].value = 2;
    const QList<PieSlice> slices = PieSlices(items);
    ASSERT_EQ(slices.size(), 3);
    EXPECT_DOUBLE_EQ(slices[1].start, 90);
    EXPECT_DOUBLE_EQ(slices[1].sweep, 90);
    EXPECT_DOUBLE_EQ(slices[2].start, 180);
    EXPECT_DOUBLE_EQ(slices[2].sweep, 180);
    // A total of 0 leaves nothing to divide by, so no slices come back even though there are
    // items.
    EXPECT_TRUE(PieSlices(Items(3, 0)).isEmpty());
    EXPECT_TRUE(PieSlices({}).isEmpty());
}

struct SliceCase
{
    const char* name;
    double angle;
    int item;
};
void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.name; }

class FindSliceTest : public ::testing::TestWithParam<SliceCase> {};

// Values 1, 1, 0, 2: the slices end at 90, 180, 180 and 360 degrees.
TEST_P(FindSliceTest, FindsTheSliceWhoseEndIsBeyond)
{
    QList<PieItem> items = Items(4);
    items[2].value = 0;
    items[3].value = 2;
    EXPECT_EQ(FindSlice(items, GetParam().angle), GetParam().item);
}

// A slice owns its start but not its end. At 180 the second slice has ended and the empty third
// one ends there too, so the fourth is found; 360 lies beyond every slice.
INSTANTIATE_TEST_SUITE_P(Cases, FindSliceTest,
    ::testing::Values(SliceCase{"Start", 0, 0},
                      SliceCase{"InsideFirst", 89.9, 0},
                      SliceCase{"BorderBelongsToNext", 90, 1},
                      SliceCase{"ZeroSliceSkipped", 180, 3},
                      SliceCase{"LastSlice", 359.9, 3},
                      SliceCase{"FullCircleFindsNone", 360, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindSliceTest, EmptyPieFindsNothing)
{
    EXPECT_EQ(FindSlice({}, 10), -1);
    EXPECT_EQ(FindSlice(Items(2, 0), 10), -1);
}

TEST(PointAngleTest, TurnsClockwiseFromThreeOClock)
{
    const QPoint c(100, 100);
    EXPECT_DOUBLE_EQ(PointAngle(c, QPoint(150, 100)), 0);
    // Widget y grows downwards, so the point below the centre is at 90 degrees and the one above
    // at 270.
    EXPECT_NEAR(PointAngle(c, QPoint(100, 150)), 90, 1e-4);
    EXPECT_NEAR(PointAngle(c, QPoint(50, 100)), 180, 1e-4);
    EXPECT_NEAR(PointAngle(c, QPoint(100, 50)), 270, 1e-4);
    EXPECT_NEAR(PointAngle(c, QPoint(150, 150)), 45, 1e-4);
    // The centre has no direction of its own; it is defined as 0.
    EXPECT_DOUBLE_EQ(PointAngle(c, c), 0);
}

TEST(PieSliceFinderTest, HitsOnlyDrawnPiesInsideTheRadius)
{
    const PieLists lists = {Items(2), Items(4)};
    PieSliceFinder finder;
    EXPECT_EQ(finder.HitTest(lists, QPoint(0, 0)).pie, -1); // before the first paint

    finder.SetPie(0, QPoint(100, 100), 50);
    PieHit hit = finder.HitTest(lists, QPoint(100, 130)); // below the centre: the first half
    EXPECT_EQ(hit.pie, 0);
    EXPECT_EQ(hit.item, 0);
    // Above the centre is 270 degrees, in the second half of a pie of two equal items.
    EXPECT_EQ(finder.HitTest(lists, QPoint(100, 70)).item, 1);
    EXPECT_EQ(finder.HitTest(lists, QPoint(150, 100)).pie, -1); // on the rim
    EXPECT_EQ(finder.HitTest(lists, QPoint(100, 100)).item, 0); // the centre names the first slice

    finder.SetPie(1, QPoint(120, 100), 50); // overlapping: pie 1 wins
    // The point is 10 away from both centres, so it lies inside both circles.
    EXPECT_EQ(finder.HitTest(lists, QPoint(110, 100)).pie, 1);
    EXPECT_EQ(finder.HitTest({Items(2), {}}, QPoint(110, 100)).pie, 0); // an empty list is never hit

    // Clearing forgets the circles, so a point that hit before finds nothing until a pie is set
    // again.
    finder.Clear();
    EXPECT_EQ(finder.HitTest(lists, QPoint(100, 100)).pie, -1);
}

TEST(PieTipTextTest, NamesAmountOrPercent)
{
    EXPECT_EQ(PieTipText({QStringLiteral("餐饮"), 0.125, true, 0}), QStringLiteral("餐饮：12.50%"));
    EXPECT_EQ(PieTipText({QStringLiteral("工资"), 1234.5, false, 0}), QStringLiteral("工资：1234.50元"));
    // A negative amount still gets a text; only values at or very near zero give none.
    EXPECT_EQ(PieTipText({QStringLiteral("负债"), -20, false, 0}), QStringLiteral("负债：-20.00元"));
    EXPECT_TRUE(PieTipText({QStringLiteral("零"), 0, false, 0}).isEmpty());
    EXPECT_TRUE(PieTipText({QStringLiteral("零"), 5e-8, true, 0}).isEmpty());
}

} // namespace
