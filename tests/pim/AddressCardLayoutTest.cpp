// The card's layout and grid, worked out with made-up font metrics.
#include "pim/AddressCardLayout.h"

#include <gtest/gtest.h>

namespace {
struct LayoutCase
{
    const char* name;
    int width;
    int left;
    int columns;
    int labelWidth;
    int valueWidth;
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

class CardLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(CardLayoutTest, MarginsColumnsAndCells)
{
    const LayoutCase& c = GetParam();
    const AddressCardLayout layout = CalcLayout(c.width, 6);
    EXPECT_EQ(layout.leftMargin, c.left);
    EXPECT_EQ(layout.topMargin, 40);
    EXPECT_EQ(layout.columns, c.columns);
    EXPECT_EQ(layout.labelWidth, c.labelWidth);
    EXPECT_EQ(layout.valueWidth, c.valueWidth);
}

INSTANTIATE_TEST_SUITE_P(Widths, CardLayoutTest,
                         ::testing::Values(LayoutCase{"Wide1000", 1000, 140, 2, 96, 264},
                                           LayoutCase{"Width800", 800, 40, 2, 96, 264},
                                           LayoutCase{"Width801Centres", 801, 40, 2, 96, 264},
                                           LayoutCase{"Narrow580", 580, 40, 1, 96, 404},
                                           LayoutCase{"Width581TwoColumns", 581, 40, 2, 96, 154}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

QList<QPair<QString, QString>> pairs(int n)
{
    QList<QPair<QString, QString>> out;
    for (int i = 0; i < n; ++i)
        out.append({QStringLiteral("项%1").arg(i), QStringLiteral("值%1").arg(i)});
    return out;
}

QList<int> horizontalLines(const AddressCardPage& page)
{
    QList<int> ys;
    for (const AddressCardLine& l : page.lines) {
        if (l.y1 == l.y2)
            ys.append(l.y1);
    }
    return ys;
}

TEST(CardWalk, ThreeFieldsInTwoColumnsLeaveTheSecondRowHalfFilled)
{
    const int th = 20;
    const AddressCardLayout layout = CalcLayout(1000, 6);
    const AddressCardPage page = WalkCard(layout, pairs(3), 1000, 6, th, 0, 0);
    ASSERT_EQ(page.texts.size(), 6);
    // The first row starts at the top margin, the second 3 text heights lower.
    EXPECT_EQ(page.texts[0].top, 40);
    EXPECT_EQ(page.texts[2].top, 40);
    EXPECT_EQ(page.texts[4].top, 40 + 3 * th);
    EXPECT_EQ(page.texts[0].left, 140 + 15);
    EXPECT_EQ(page.texts[0].right, 140 + 15 + 96 - 30);
    EXPECT_EQ(page.texts[1].left, 140 + 15 + 96);
    EXPECT_EQ(page.texts[2].left, 140 + 15 + 96 + 264);
    EXPECT_TRUE(page.texts[0].label);
    EXPECT_EQ(page.texts[0].text, QStringLiteral("项0："));
    // Under the first row 2 text heights below its top; the bottom 2 below the second row's
    // top; the top line one text height above the first row.
    EXPECT_EQ(horizontalLines(page), (QList<int>{40 + 2 * th, 40 + 3 * th + 2 * th, 40 - th}));
    const AddressCardLine first = page.lines.first();
    EXPECT_EQ(first.x1, 140);
    EXPECT_EQ(first.x2, 1000 - 140);
    // Five verticals from the top line to the bottom.
    QList<int> xs;
    for (const AddressCardLine& l : page.lines) {
        if (l.x1 == l.x2) {
            xs.append(l.x1);
            EXPECT_EQ(l.y1, 40 - th);
            EXPECT_EQ(l.y2, 40 + 5 * th);
        }
    }
    EXPECT_EQ(xs, (QList<int>{140, 236, 500, 596, 860}));
    // The whole card fits the scroll range, half-filled row included.
    EXPECT_GE(page.contentHeight, 40 + 5 * th);
}

TEST(CardWalk, OneColumnWrapsLongValuesAndRowsGrowWithThem)
{
    const int th = 16;
    const AddressCardLayout layout = CalcLayout(580, 6);
    QList<QPair<QString, QString>> card{{QStringLiteral("备注"), QString(200, QLatin1Char('x'))},
                                        {QStringLiteral("手机"), QStringLiteral("13800000001")}};
    const AddressCardPage page = WalkCard(layout, card, 580, 6, th, 0, 0);
    // The value cell is 404 - 30 pixels: 62 columns of 6 pixels, 200 characters on 4 lines.
    EXPECT_EQ(page.texts[1].lines, 4);
    EXPECT_EQ(page.texts[1].text.count(QLatin1Char('\n')), 3);
    EXPECT_EQ(page.texts[3].top, 40 + (4 + 2) * th);
    // A full last row: the bottom lies a text height above where the next row would start,
    // and the scroll range reaches a top margin below it.
    const int bottom = 40 + (4 + 2) * th + 3 * th - th;
    EXPECT_EQ(page.lines.last().y2, bottom);
    EXPECT_EQ(page.contentHeight, bottom + 40 - th);
}

TEST(CardWalk, ScrollingMovesEverythingUp)
{
    const AddressCardLayout layout = CalcLayout(1000, 6);
    const AddressCardPage still = WalkCard(layout, pairs(4), 1000, 6, 20, 0, 0);
    const AddressCardPage scrolled = WalkCard(layout, pairs(4), 1000, 6, 20, 0, 30);
    ASSERT_EQ(still.texts.size(), scrolled.texts.size());
    for (qsizetype i = 0; i < still.texts.size(); ++i)
        EXPECT_EQ(scrolled.texts[i].top, still.texts[i].top - 30);
    EXPECT_EQ(scrolled.contentHeight, still.contentHeight);
}
} // namespace
