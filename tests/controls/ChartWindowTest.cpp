/*
 * Shows the line, bar and pie chart windows with invented household figures and checks their
 * painted pixels, geometry and tooltips. Helpers at the top build the data, and ShowAndPaint
 * sizes, shows and paints a window, because layout, scale and tip areas are read after a paint.
 * The line and bar tests also follow the order of an update: SetData stores new figures, Redraw
 * makes the layout stale, and the next grab lays out and draws. Hover tests turn body coordinates
 * into widget coordinates and share the application's one tooltip, so they hide it when done.
 */
#include "controls/charts/CCurveWnd.h"
#include "controls/charts/CPieWnd.h"
#include "controls/charts/CRectWnd.h"
#include "controls/charts/CurveChartLayout.h"
#include "support/Screenshot.h"

#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// Sample figures of a made-up household.
CurveChartData MonthlyBalance()
{
    CurveChartData data;
    data.title = QStringLiteral("2012年每月结余");
    data.xTitle = QStringLiteral("月份");
    data.yTitle = QStringLiteral("金额");
    data.series = {{QStringLiteral("结余"), RGB(0, 0, 255)}};
    // The values run from -650 to 3020, so the chart needs room on both sides of its zero line.
    const double values[] = {820, 1250, -300, 460, 1980, 2400, 1730, -650, 900, 1320, 2150, 3020};
    for (int i = 0; i < 12; ++i)
        data.points.append({QStringLiteral("%1月").arg(i + 1), {values[i]}});
    return data;
}

CurveChartData IncomeExpenseSavings()
{
    CurveChartData data;
    data.title = QStringLiteral("收入、支出与储蓄");
    data.xTitle = QStringLiteral("月份");
    data.yTitle = QStringLiteral("金额");
    data.series = {{QStringLiteral("收入"), RGB(0, 0, 255)},
                   {QStringLiteral("支出"), RGB(255, 0, 0)},
                   {QStringLiteral("储蓄"), RGB(0, 128, 64)}};
    // The first month gives 6000, 3800 and 1300. The fourth gives 6000, 5060 and 40, the smallest
    // savings, so no bar of this set falls below zero.
    for (int i = 0; i < 8; ++i) {
        const double income = 6000 + 250 * (i % 3);
        const double expense = 3800 + 420 * (i % 4);
        data.points.append({QStringLiteral("%1月").arg(i + 1), {income, expense, income - expense - 900}});
    }
    return data;
}

QList<PieItem> ExpenseShares()
{
    // With the flag true the numbers are fractions, here adding up to 1; the tips show 0.35 as
    // 35.00%.
    return {{QStringLiteral("餐饮"), 0.35, true, RGB(0, 0, 255)},
            {QStringLiteral("交通"), 0.125, true, RGB(255, 0, 0)},
            {QStringLiteral("房租"), 0.3, true, RGB(0, 128, 64)},
            {QStringLiteral("医疗"), 0.075, true, RGB(128, 0, 128)},
            {QStringLiteral("其他"), 0.15, true, RGB(0, 128, 128)}};
}

QList<PieItem> IncomeAmounts()
{
    // With the flag false the numbers are plain amounts, here 9000 in total.
    return {{QStringLiteral("工资"), 7200, false, RGB(64, 128, 255)},
            {QStringLiteral("奖金"), 1500, false, RGB(255, 0, 255)},
            {QStringLiteral("利息"), 300, false, RGB(128, 64, 0)}};
}

// Returns void because ASSERT_TRUE needs that; a failed assertion leaves this helper, not the test
// that called it.
void ShowAndPaint(QWidget& widget, QSize size)
{
    widget.resize(size);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // The first paint lays out and may bring in a scroll bar; the second paints the final body.
    widget.grab();
    // Events queued by the first paint have to run before the second one, or it would still draw
    // the old body size.
    QCoreApplication::processEvents();
    widget.grab();
}

bool IsBluish(QRgb pixel)
{
    // The limits leave room for blended edges: pure blue and a half-white blue (128, 128, 255)
    // pass, white fails on red, and a neutral grey fails because blue must exceed red.
    return qBlue(pixel) > 200 && qRed(pixel) < 230 && qBlue(pixel) > qRed(pixel);
}

TEST(CurveWndTest, DrawsOnceAndKeepsTheScaleWhileScrolling)
{
    CCurveWnd chart;
    chart.SetData(MonthlyBalance());
    ShowAndPaint(chart, QSize(500, 360));
    EXPECT_TRUE(chart.IsLayoutCurrent());
    EXPECT_TRUE(chart.IsPictureCurrent());
    EXPECT_EQ(chart.GetPointSpacing(), 32); // (500 − 140) / 12 = 30, at least 32
    // 524 pixels of content in a 500-pixel window leave something to scroll, which the ScrollTo
    // below relies on.
    EXPECT_EQ(chart.GetContentSize().width(), 32 * 12 + 140);

    // New data waits for Redraw.
    chart.SetData(IncomeExpenseSavings());
    // SetData alone leaves the layout marked as current; Redraw is what makes it stale.
    EXPECT_TRUE(chart.IsLayoutCurrent());
    chart.Redraw();
    EXPECT_FALSE(chart.IsLayoutCurrent());
    // Puts the twelve months back while the layout is still stale, so this one grab lays them out
    // for the checks that follow.
    chart.SetData(MonthlyBalance());
    chart.grab();

    // A new font lays the chart out again; the previous one comes back.
    const QFont before = chart.GetFont();
    QFont larger = before;
    larger.setPixelSize(15);
    // SetFont hands back the font it replaces, so a caller can restore it later.
    EXPECT_EQ(chart.SetFont(larger), before);
    EXPECT_EQ(chart.GetFont(), larger);
    EXPECT_FALSE(chart.IsLayoutCurrent());
    chart.grab();

    // Taken as a copy, so the comparison after the scroll is with the old values and not with the
    // chart's live scale.
    const ChartScale scale = chart.GetScale();
    // The first argument 1 selects the horizontal direction: the x of the scroll origin changes.
    // 20 is within the 24 pixels by which the content exceeds the window.
    chart.ScrollTo(1, 20);
    EXPECT_EQ(chart.GetScrollOrigin().x(), 20);
    // Scrolling needs a new picture but no new layout, which is why the scale must come out
    // unchanged after the next paint.
    EXPECT_TRUE(chart.IsLayoutCurrent());
    EXPECT_FALSE(chart.IsPictureCurrent());
    chart.grab();
    EXPECT_EQ(chart.GetScale().top, scale.top);
    EXPECT_EQ(chart.GetScale().step, scale.step);
}

TEST(CurveWndTest, ShowsALineChart)
{
    CCurveWnd chart;
    chart.SetData(MonthlyBalance());
    ShowAndPaint(chart, QSize(900, 420));
    // (900 - 140) / 12 = 63, cut to the upper limit of 60.
    EXPECT_EQ(chart.GetPointSpacing(), 60);
    // The depth below zero is kept as a positive number: the lowest value, -650, is rounded out to
    // 1000.
    EXPECT_EQ(chart.GetScale().bottom, 1000);
    const QImage image = chart.grab().toImage();
    // The curve passes through every point: the first lies where its value says.
    const ChartScale& scale = chart.GetScale();
    // The plot is centred in the window height, and zero lies top / (top + bottom) of the way down
    // it. The first point is one spacing right of the axis at x = 55, and 820 / valuePerPixel
    // pixels above zero.
    const int zeroY = (420 - int(scale.plotHeight)) / 2
                      + int(scale.plotHeight * double(scale.top) / double(scale.top + scale.bottom));
    EXPECT_TRUE(IsBluish(image.pixel(55 + 60, zeroY - int(820 / scale.valuePerPixel))));
    EXPECT_FALSE(saveScreenshot(&chart, QStringLiteral("line_chart")).isEmpty());
}

TEST(CurveWndTest, BodyTooSmallShowsAnEmptyChart)
{
    CCurveWnd chart;
    chart.SetData(MonthlyBalance());
    // A plain white background makes any stray line or text show up as a differing pixel.
    chart.SetBkColor(0, RGB(255, 255, 255));
    ShowAndPaint(chart, QSize(120, 90));
    EXPECT_FALSE(chart.GetScale().Drawable());
    // Content the size of the body leaves nothing to scroll.
    EXPECT_EQ(chart.GetContentSize(), chart.GetBodySize());
    const QImage image = chart.grab().toImage();
    // Samples every seventh pixel both ways; the ASSERT stops at the first wrong one instead of
    // reporting hundreds.
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    }
}

TEST(RectWndTest, ShowsThreeSeriesWithATipPerBar)
{
    CRectWnd chart;
    chart.SetData(IncomeExpenseSavings());
    ShowAndPaint(chart, QSize(700, 420));
    // 580 / 40 is 14.5, and the fraction is dropped.
    EXPECT_EQ(chart.GetBarWidth(), 14); // (700 − 120) / 40
    // Eight months with three bars each. It is an ASSERT because the entries are indexed below.
    ASSERT_EQ(chart.GetBarTips().size(), 24);

    // Bars are listed month by month and, within a month, in series order: entry 0 is the first
    // income, 6000, and entry 1 the first expense, 3800.
    const ChartBar& income = chart.GetBarTips()[0];
    EXPECT_EQ(chart.TipAt(income.rect.center()), QStringLiteral("6000.00"));
    const QImage image = chart.grab().toImage();
    EXPECT_TRUE(IsBluish(image.pixel(income.rect.center())));
    EXPECT_FALSE(saveScreenshot(&chart, QStringLiteral("bar_chart_three_series")).isEmpty());

    // Hovering shows the bar's amount.
    const ChartBar& expense = chart.GetBarTips()[1];
    // Bar rectangles count from the body's corner, mouse positions from the widget's, hence the
    // added offset.
    QTest::mouseMove(&chart, expense.rect.center() + chart.bodyRect().topLeft());
    // The tip appears only once events are processed, so the test waits for it, up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("3800.00"));
    // Hidden here so that a later hover test does not find this tip still showing.
    QToolTip::hideText();
}

TEST(RectWndTest, TipsFollowTheCurrentDataAndScrolling)
{
    CRectWnd chart;
    CurveChartData data = IncomeExpenseSavings();
    // Brings the data to 30 points, too many for 600 pixels. The last row is 2900, 1450 and -580,
    // so there are bars below zero too.
    for (int i = 8; i < 30; ++i)
        data.points.append({QStringLiteral("%1日").arg(i + 1), {100.0 * i, 50.0 * i, -20.0 * i}});
    chart.SetData(data);
    ShowAndPaint(chart, QSize(600, 400));
    ASSERT_EQ(chart.GetBarTips().size(), 90);
    // The horizontal bar took its height from the body, and the scale knows it.
    EXPECT_TRUE(chart.geometry().hasBar(ScrollBar::Horizontal));
    EXPECT_FALSE(chart.geometry().hasBar(ScrollBar::Vertical));
    EXPECT_LT(chart.GetBodySize().height(), 400);
    EXPECT_EQ(chart.GetScale().plotHeight, chart.GetBodySize().height() - 100);
    // A copied rectangle, since the list is rebuilt by the paint after the scroll.
    const QRect first = chart.GetBarTips()[0].rect;

    // Tip rectangles are in body coordinates: moving the view 100 pixels right shifts the first
    // bar 100 pixels left once the chart is painted again.
    chart.ScrollTo(1, 100);
    chart.grab();
    ASSERT_EQ(chart.GetBarTips().size(), 90);
    EXPECT_EQ(chart.GetBarTips()[0].rect, first.translated(-100, 0));
    EXPECT_EQ(chart.TipAt(first.center() - QPoint(100, 0)), QStringLiteral("6000.00"));

    // Replaced data takes the old tips away at once, before any paint.
    chart.SetData(MonthlyBalance());
    EXPECT_TRUE(chart.GetBarTips().isEmpty());
    chart.Redraw();
    chart.grab();
    // Twelve months with a single series give one bar each.
    EXPECT_EQ(chart.GetBarTips().size(), 12);
    // Keeps the point itself, because ResetData empties the list it came from; the tip must be
    // gone without another paint.
    const QPoint bar = chart.GetBarTips()[0].rect.center();
    EXPECT_FALSE(chart.TipAt(bar).isEmpty());
    chart.ResetData();
    EXPECT_TRUE(chart.TipAt(bar).isEmpty());
}

TEST(PieWndTest, ShowsTwoPiesWithALegendAndNamesTheSlice)
{
    CPieWnd chart;
    chart.SetPieCount(2);
    chart.SetTitle(QStringLiteral("支出构成"), 0);
    chart.SetTitle(QStringLiteral("收入构成"), 1);
    chart.SetData(ExpenseShares(), 0);
    chart.SetData(IncomeAmounts(), 1);
    // Counts the slices of both pies, 5 + 3.
    EXPECT_EQ(chart.GetItemCount(), 8);
    const QSize content = chart.CalcContentSize();
    EXPECT_EQ(content, QSize(720, 240));
    // Slices can be hit only after a paint has placed them, so an early query gives an empty text.
    EXPECT_TRUE(chart.TipAt(QPoint(400, 120)).isEmpty()); // before the first paint

    chart.Redraw();
    ShowAndPaint(chart, content + QSize(20, 40));
    // Pie 0 lies right of the legend; just below its centre is the first slice.
    const PieGeometry pie0 = LayoutPie(LayoutPieChart({ExpenseShares(), IncomeAmounts()}, 2, false, 6,
                                                      chart.GetContentSize(), {}).pies[0], true);
    // The two probes lie in different directions from the centre: below it is the first slice with
    // 35%, left of it the third with 30%. The expected geometry comes from the same layout
    // functions, given the window's real content size.
    EXPECT_EQ(chart.TipAt(pie0.centre + QPoint(5, 20)), QStringLiteral("餐饮：35.00%"));
    EXPECT_EQ(chart.TipAt(pie0.centre + QPoint(-20, -5)), QStringLiteral("房租：30.00%"));
    EXPECT_TRUE(IsBluish(chart.grab().toImage().pixel(pie0.centre + QPoint(5, 20))));
    EXPECT_FALSE(saveScreenshot(&chart, QStringLiteral("pie_chart_two_pies")).isEmpty());

    QTest::mouseMove(&chart, pie0.centre + QPoint(5, 20) + chart.bodyRect().topLeft());
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("餐饮：35.00%"));
    QToolTip::hideText();
}

TEST(PieWndTest, FrameStyleMovesTheBodyAndTheTips)
{
    CPieWnd chart;
    chart.SetTitle(QStringLiteral("支出构成"), 0);
    chart.SetData(ExpenseShares(), 0);
    // The colour goes to the scroll bars; the border itself is drawn black, as the pixel check
    // below shows.
    chart.SetFrameStyle(1, RGB(200, 0, 0));
    EXPECT_EQ(chart.GetBorderStyle(), 1);
    EXPECT_EQ(chart.GetScrollBarColor(), RGB(200, 0, 0));
    ShowAndPaint(chart, chart.CalcContentSize() + QSize(20, 40));
    // The one-pixel border pushes the body to (1, 1), and the mouse position below has to include
    // that shift.
    EXPECT_EQ(chart.bodyRect().topLeft(), QPoint(1, 1));
    EXPECT_EQ(chart.grab().toImage().pixel(0, 0), qRgb(0, 0, 0)) << "the one-pixel black border";

    // One pie, since SetPieCount is not called here. The result is in body coordinates.
    const PieGeometry pie = LayoutPie(LayoutPieChart({ExpenseShares(), {}}, 1, false, 6,
                                                     chart.GetContentSize(), {}).pies[0], true);
    QTest::mouseMove(&chart, pie.centre + QPoint(5, 20) + chart.bodyRect().topLeft());
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("餐饮：35.00%"));
    QToolTip::hideText();
}

TEST(PieWndTest, FitModeAndEmptyPies)
{
    CPieWnd chart;
    chart.SetPieCount(2);
    chart.SetTitle(QStringLiteral("资产"), 0);
    chart.SetTitle(QStringLiteral("负债"), 1);
    // Only pie 0 gets data; pie 1 keeps its title but has no slices.
    chart.SetData(IncomeAmounts(), 0);
    chart.SetFitMode(true);
    const QSize content = chart.CalcContentSize();
    // Fit mode stacks the pies, so the content is 240 pixels wide instead of the 720 of two pies
    // side by side.
    EXPECT_EQ(content, QSize(120 + 240 / 2, 240));
    ShowAndPaint(chart, QSize(400, 420));
    EXPECT_FALSE(saveScreenshot(&chart, QStringLiteral("pie_chart_fit_mode")).isEmpty());

    // The empty lower pie is a grey disc that never tips.
    const PieGeometry pie1 = LayoutPie(LayoutPieChart({IncomeAmounts(), {}}, 2, true, 15,
                                                      chart.GetContentSize(), {}).pies[1], true);
    // Ten pixels below the centre is still inside the disc. Red and blue may differ by 2, which
    // allows for small differences in shade.
    const QRgb grey = chart.grab().toImage().pixel(pie1.centre + QPoint(0, 10));
    EXPECT_NEAR(qRed(grey), qBlue(grey), 2);
    EXPECT_GT(qRed(grey), 180);
    EXPECT_TRUE(chart.TipAt(pie1.centre).isEmpty());

    chart.ResetData();
    EXPECT_EQ(chart.GetItemCount(), 0);
}

} // namespace

namespace {

// Day labels of a month's surplus or expense curve: wider than the fixed label boxes were, they
// overlapped and the last ran into the axis title.
TEST(CurveWndTest, AxisLabelsFitTheirBoxesMeetNoNeighbourAndStopBeforeTheTitle)
{
    // Covers both spacings: (700 - 140) / 31 = 18 is raised to 32 and the chart scrolls, while
    // (1400 - 140) / 31 = 40 is used as it is.
    for (const int width : {700, 1400}) {
        CurveChartData data;
        data.title = QStringLiteral("支出曲线图");
        data.xTitle = QStringLiteral("日期");
        data.yTitle = QStringLiteral("金额");
        data.series = {{QStringLiteral("支出"), RGB(0, 0, 255)}};
        for (int day = 1; day <= 31; ++day)
            data.points.append({QStringLiteral("2026.3.%1").arg(day), {double(100 + 37 * (day % 7))}});
        CCurveWnd chart;
        chart.SetData(data);
        ShowAndPaint(chart, QSize(width, 420));
        const QList<CurveChartPoint>& points = chart.LaidOutPoints();
        ASSERT_EQ(points.size(), 31);
        // Measured with the chart's own font, so the widths can be compared with the boxes.
        const QFontMetrics metrics(chart.GetFont());
        const int spacing = chart.GetPointSpacing();
        const int contentWidth = CurveChartContentSize(spacing, 31, chart.GetScale()).width();
        // The first point lies one spacing right of the axis start, so subtracting the spacing
        // gives that start. At spacing 32 the content is 1132 wide.
        const int axisEnd = points.first().x - spacing + CurveChartAxisLength(spacing, 31, contentWidth);
        // The title ends where the axis ends, so its left edge is the limit for the last label.
        const int titleLeft = axisEnd - metrics.horizontalAdvance(data.xTitle);
        // Lets the first box start at pixel 0.
        int previousRight = -1;
        int labelled = 0;
        for (const CurveChartPoint& point : points) {
            // An empty box marks a point whose label was left out to make room.
            if (point.labelBox.isEmpty())
                continue;
            ++labelled;
            EXPECT_LE(metrics.horizontalAdvance(point.label), point.labelBox.width()) << point.label.toStdString();
            // QRect::right is the last pixel inside the box, so a strictly greater left means that
            // neighbours share no column.
            EXPECT_GT(point.labelBox.left(), previousRight) << point.label.toStdString();
            EXPECT_LT(point.labelBox.right(), titleLeft) << point.label.toStdString();
            previousRight = point.labelBox.right();
        }
        // Without this lower limit, a layout that dropped nearly all labels would pass the checks
        // above.
        EXPECT_GE(labelled, 8);
        saveScreenshot(&chart, QStringLiteral("fit-line-chart-labels-%1").arg(width));
    }
}

} // namespace
