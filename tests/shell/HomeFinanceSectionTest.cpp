// The home page's finance summary and credit-card bills: cell texts and colours, the bill
// status, and what the sections lay out with and without the bookkeeping module.
#include "shell/HomeCardSection.h"
#include "shell/HomeFinanceSection.h"
#include "shell/HomePageLayout.h"
#include "shell/ModuleServices.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);

// Bookkeeping module held in memory: a test fills the fields, and the section under test reads
// them through the interface. The sections get a plain pointer to it, so it is declared before
// them and outlives them.
struct FakeBooks : BookkeepingServices
{
    // True by default, so that the sections show their tables; false makes them show a message
    // instead.
    bool allTyped = true;
    HomeMonthFigures figures;
    QList<HomeCardBill> bills;
    // Mutable because LoadMonthFigures is const and still has to count its calls.
    mutable int monthLoads = 0;
    int GetItemType(const QString&) const override { return 0; }
    int GetReportCommandOfItemType(int, bool) const override { return 0; }
    int GetAccountCommandKind(int) const override { return 0; }
    void ClearUserCaches() const override {}
    bool AllLeafItemsHaveType() const override { return allTyped; }
    HomeMonthFigures LoadMonthFigures(int) const override
    {
        ++monthLoads;
        return figures;
    }
    QList<HomeCardBill> GetCardBills(const QDate&) const override { return bills; }
    // Knows the code 801 alone. Another code gets an empty name, as for an account item that has
    // been deleted.
    QString GetItemName(const QString& code) const override { return code == QLatin1String("801") ? QStringLiteral("招行卡") : QString(); }
};

HomeFontMetrics metrics()
{
    // Text is 12 pixels high and a character 12 wide, so positions do not depend on the installed
    // fonts. The sections make a table row twice the text height, which gives the 24 in the sums
    // below.
    return {12, 6, [](const QString& text) { return int(text.size()) * 12; }};
}

// Texts of the plain runs in layout order. A text drawn as a link is a different kind of item and
// does not appear here.
QStringList runs(const HomePageLayout& layout)
{
    QStringList out;
    for (const HomeDisplayItem& item : layout.itemsOf(HomeDisplayItem::TextRun))
        out << item.text;
    return out;
}

// ---- Summary cells ----

TEST(HomeFinanceCells, NegativeAmountsAreRed)
{
    HomeMonthFigures f;
    f.monthIncome = -12.5; // more debits than credits on income items
    f.monthExpense = 100.0;
    f.yearIncome = 1000.0;
    // The year's difference is 1000 - 999.999999999, about 0.000000001, which has to come out as a
    // black 0.00.
    f.yearExpense = 999.999999999;
    const QList<QList<HomeCell>> cells = HomeFinanceSection::FormatSummaryCells(f);
    // Four rows: headings, income, expense, difference. Column 0 is the label, 1 the month and 2
    // the year, so cells[3][1] is -12.5 - 100 = -112.50.
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[0][2], (HomeCell{QStringLiteral("本年度收支"), 0, true}));
    EXPECT_EQ(cells[1][1], (HomeCell{QStringLiteral("-12.50"), Red, true}));
    EXPECT_EQ(cells[1][2], (HomeCell{QStringLiteral("1000.00"), 0, true}));
    EXPECT_EQ(cells[3][0], (HomeCell{QStringLiteral("收入 - 支出"), 0, false}));
    EXPECT_EQ(cells[3][1], (HomeCell{QStringLiteral("-112.50"), Red, true}));
    EXPECT_EQ(cells[3][2], (HomeCell{QStringLiteral("0.00"), 0, true})) << "no red for about nothing";
}

// One table of category totals and the percentages it should show. Names and codes do not matter
// to the result and are filled in by the test.
struct PercentCase
{
    const char* name;
    QList<double> totals;
    QStringList percents; // per item row, then the "累计" row
};
// GoogleTest finds this overload through the argument's namespace and prints the case name in its
// messages instead of the raw bytes.
void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.name; }

class CategoryPercentTable : public testing::TestWithParam<PercentCase>
{
};

TEST_P(CategoryPercentTable, ShowsPercentagesOnlyOfARealTotal)
{
    QList<HomeCategoryTotal> items;
    for (double total : GetParam().totals)
        items.append({QStringLiteral("x"), QStringLiteral("项"), total});
    // With false the heading is that of the expense table, as the check on the first row shows.
    const QList<QList<HomeCell>> rows = HomeFinanceSection::FormatCategoryRows(items, false);
    // The two extra rows are the heading at the top and the total at the bottom; both are there
    // even without items.
    ASSERT_EQ(rows.size(), items.size() + 2);
    EXPECT_EQ(rows.first()[0].text, QStringLiteral("支出类别"));
    EXPECT_EQ(rows.last()[0].text, QStringLiteral("累计"));
    QStringList percents;
    // Starts below the heading row and includes the total row, so percents has one entry more than
    // there are items.
    for (int r = 1; r < rows.size(); ++r) {
        percents << rows[r][2].text;
        for (const HomeCell& cell : rows[r])
            EXPECT_EQ(cell.color, 0u) << "category tables are all black";
    }
    EXPECT_EQ(percents, GetParam().percents);
}

// A refund can push shares far beyond 100%: 100 - 99.5 leaves a total of 0.5, and 100 / 0.5 is
// 20000%. In the last case the total is -0.00000001, which counts as zero, so the items stay blank
// rather than show huge figures and the total row reads 0.0%.
INSTANTIATE_TEST_SUITE_P(
    Totals, CategoryPercentTable,
    testing::Values(PercentCase{"NoItems", {}, {"0.0%"}},
                    PercentCase{"Shares", {75.0, 25.0}, {"75.0%", "25.0%", "100.0%"}},
                    PercentCase{"RefundMakesTheTotalSmall", {100.0, -99.5}, {"20000.0%", "-19900.0%", "100.0%"}},
                    PercentCase{"TotalOfAboutNothing", {50.0, -50.00000001}, {"", "", "0.0%"}}),
    [](const testing::TestParamInfo<PercentCase>& info) { return std::string(info.param.name); });

// ---- Card bill status ----

struct StatusCase
{
    const char* name;
    double amount;
    double repaid;
    int dueOffset; // due date minus today, in days
    // The u"" literals in the table are UTF-16, which QString::fromUtf16 takes up to the closing
    // zero.
    const char16_t* status;
};
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class CardStatusTable : public testing::TestWithParam<StatusCase>
{
};

// The status is worked out from a fixed day, so the outcome does not change with the date of the
// run. The same cases also check that the two statuses for money still owed, and no others, count
// as warnings.
TEST_P(CardStatusTable, DecidesTheStatus)
{
    const StatusCase& c = GetParam();
    const QDate today(2012, 3, 12);
    const QString status = HomeCardSection::CardBillStatus(c.amount, c.repaid, today.addDays(c.dueOffset), today);
    EXPECT_EQ(status, QString::fromUtf16(c.status));
    EXPECT_EQ(HomeCardSection::IsWarningStatus(status),
              status == QStringLiteral("未还款") || status == QStringLiteral("欠款"));
}

// The amount is looked at before the date: a bill of zero or less needs no payment, and a fully
// repaid one is settled, even three days past due. For the rest, the due day itself is still in
// time (offset 0), and the first day after it (offset -1) is late.
INSTANTIATE_TEST_SUITE_P(
    Bills, CardStatusTable,
    testing::Values(StatusCase{"NothingBilled", 0.0, 0.0, 5, u"不需还款"},
                    StatusCase{"CreditBalance", -120.0, 0.0, -3, u"不需还款"},
                    StatusCase{"RepaidExactly", 850.25, 850.25, -3, u"已还款"},
                    StatusCase{"PartPaidDueToday", 850.25, 300.0, 0, u"未还款"},
                    StatusCase{"PartPaidDayAfterDue", 850.25, 300.0, -1, u"欠款"},
                    StatusCase{"NothingPaidDueLater", 10.0, 0.0, 20, u"未还款"}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// ---- Sections ----

TEST(HomeFinanceSection, LaysOutTheThreeTablesWithLinksWhenTheUserMayQuery)
{
    FakeBooks books;
    books.figures.monthIncome = 5000.0;
    books.figures.monthExpense = 6000.0;
    books.figures.income = {{QStringLiteral("101"), QStringLiteral("工资"), 5000.0}};
    // The two items add up to the month's expense of 6000, so their shares are 25.0% and 75.0%.
    books.figures.expense = {{QStringLiteral("201"), QStringLiteral("餐饮"), 1500.0},
                             {QStringLiteral("202"), QStringLiteral("房租"), 4500.0}};
    HomeFinanceSection section(&books, true);
    HomePromptSettings settings;
    // The sections are driven in this order: Prepare sets the day, LoadFigures reads from the
    // module, and Layout places what was read.
    section.Prepare(settings, QDate(2012, 3, 12));
    section.LoadFigures();
    HomePageLayout layout(1000, metrics());
    const int bottom = section.Layout(layout, 100, settings);

    QList<HomeLink> links;
    for (const HomeDisplayItem& item : layout.itemsOf(HomeDisplayItem::Link))
        links << item.link;
    // Links come in layout order: two from the summary, then one for each category row, income
    // before expense, carrying the item's code.
    EXPECT_EQ(links, (QList<HomeLink>{{3, 6}, {3, 7}, {2, QStringLiteral("101")}, {2, QStringLiteral("201")},
                                      {2, QStringLiteral("202")}}));
    const QStringList texts = runs(layout);
    EXPECT_TRUE(texts.contains(QStringLiteral("-1000.00")));
    EXPECT_FALSE(texts.contains(QStringLiteral("工资"))) << "a name that is a link has no other text";
    EXPECT_TRUE(texts.contains(QStringLiteral("75.0%")));
    // Band 36 + h/2, title line, then 4 + 3 + 4 rows of 2h with the titles between.
    const int summaryTop = 100 + 36 + 6 + 12 + 6;
    // With h = 12 the summary starts at 160 and ends at 256; the income table adds 102 to reach
    // 358 and the expense table 126, so the bottom is 484.
    EXPECT_EQ(bottom, summaryTop + 4 * 24 + (24 + 6 + 3 * 24) + (24 + 6 + 4 * 24));
    // A grid of n rows and 3 columns takes n + 1 horizontal and 4 vertical lines, so tables of 4,
    // 3 and 4 rows need 9 + 8 + 9 = 26.
    EXPECT_EQ(layout.itemsOf(HomeDisplayItem::Line).size(), (5 + 4) + (4 + 4) + (5 + 4));

    // The same figures without the right to query: the names that were links above turn into plain
    // text runs.
    HomeFinanceSection plain(&books, false);
    plain.Prepare(settings, QDate(2012, 3, 12));
    plain.LoadFigures();
    HomePageLayout noLinks(1000, metrics());
    plain.Layout(noLinks, 100, settings);
    EXPECT_TRUE(noLinks.itemsOf(HomeDisplayItem::Link).isEmpty());
    EXPECT_TRUE(runs(noLinks).contains(QStringLiteral("工资")));
}

// Both sections depend on typed items, so both are taken through the full sequence against the
// same books.
TEST(HomeFinanceSection, AnUntypedLeafItemShowsText761InsteadOfTheTables)
{
    FakeBooks books;
    books.allTyped = false;
    for (bool cards : {false, true}) {
        std::unique_ptr<HomeSection> section;
        if (cards)
            section = std::make_unique<HomeCardSection>(&books);
        else
            section = std::make_unique<HomeFinanceSection>(&books, true);
        HomePromptSettings settings;
        section->Prepare(settings, QDate(2012, 3, 12));
        section->LoadFigures();
        HomePageLayout layout(1000, metrics());
        section->Layout(layout, 100, settings);
        // The message may be wrapped into several runs, so they are joined without a separator
        // before the search.
        EXPECT_TRUE(runs(layout).join(QString()).contains(QStringLiteral("记账科目中尚有末级科目未设置科目类型"))) << cards;
        EXPECT_TRUE(layout.itemsOf(HomeDisplayItem::Line).isEmpty()) << cards;
    }
    EXPECT_EQ(books.monthLoads, 0) << "no figures are read for a chart that cannot give them";
}

TEST(HomeCardSection, RowsCarryTheCardNameAsALink)
{
    FakeBooks books;
    // Due on the 12th and looked at on the 13th with 300 of 850.25 repaid, so the first bill is
    // one day late. The second has a code that GetItemName does not know.
    books.bills = {{QStringLiteral("801"), QDate(2012, 2, 20), QDate(2012, 3, 12), 850.25, 300.0},
                   {QStringLiteral("899"), QDate(2012, 2, 25), QDate(2012, 3, 15), 0.0, 0.0}};
    HomeCardSection section(&books);
    HomePromptSettings settings;
    section.Prepare(settings, QDate(2012, 3, 13));
    section.LoadFigures();
    ASSERT_EQ(section.Rows().size(), 2);
    EXPECT_EQ(section.Rows()[0].status, QStringLiteral("欠款"));
    EXPECT_EQ(section.Rows()[1].cardName, QString()) << "a card whose item is gone has no name";

    HomePageLayout layout(1000, metrics());
    const int bottom = section.Layout(layout, 100, settings);
    // Band of 36, gap of 6, then the heading and two cards at 24 each: 214.
    EXPECT_EQ(bottom, 100 + 36 + 6 + 3 * 24);
    const QList<HomeDisplayItem> links = layout.itemsOf(HomeDisplayItem::Link);
    // The card without a name keeps its link too, so there are as many links as cards.
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].text, QStringLiteral("招行卡"));
    EXPECT_EQ(links[0].link, (HomeLink{2, QStringLiteral("801")}));
    // Collecting the red texts, instead of testing one cell, also shows that amounts and dates
    // stay black.
    QStringList red;
    for (const HomeDisplayItem& item : layout.itemsOf(HomeDisplayItem::TextRun)) {
        if (item.color == Red)
            red << item.text;
    }
    EXPECT_EQ(red, QStringList{QStringLiteral("欠款")});
    EXPECT_TRUE(runs(layout).contains(QStringLiteral("2012-03-12")));
    EXPECT_TRUE(runs(layout).contains(QStringLiteral("850.25")));
}

TEST(HomeCardSection, WithoutCardsOrModuleOnlyTheHeaderRow)
{
    HomePromptSettings settings;
    for (bool module : {false, true}) {
        FakeBooks books;
        // A null module is accepted and gives the same page as a module that has no bills.
        HomeCardSection section(module ? &books : nullptr);
        section.Prepare(settings, QDate(2012, 3, 12));
        section.LoadFigures();
        HomePageLayout layout(1000, metrics());
        EXPECT_EQ(section.Layout(layout, 100, settings), 100 + 36 + 6 + 24) << module;
        // The whole list is compared, so a message or an extra row would fail the test as well as
        // a missing heading.
        EXPECT_EQ(runs(layout), (QStringList{QStringLiteral("  信用卡账单"), QStringLiteral("信用卡"),
                                             QStringLiteral("账单日期"), QStringLiteral("还款日期"),
                                             QStringLiteral("账单金额"), QStringLiteral("状态")}));
    }
}

} // namespace
