// The household goods' rules without a window: the task pane's totals, the refusals, the
// stored values and the search.
#include "pim/GoodsCategories.h"
#include "pim/GoodsSearch.h"
#include "pim/GoodsStatistics.h"
#include "pim/GoodsStore.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// With no rows at all both lines are still written in full, and the value keeps its two decimals.
TEST(GoodsStatisticsTest, AnEmptyListCountsNothingWorthNothing)
{
    const GoodsStatistics s = GoodsStatistics::Of({});
    EXPECT_EQ(s.CountLine(), QStringLiteral("数量：0件"));
    EXPECT_EQ(s.ValueLine(), QStringLiteral("价值：0.00元"));
}

// Four rows go in and all four are counted, but only two add value: 1200.50 + 0.25 = 1200.75. The
// 999.00 belongs to a row whose key is empty, so it is left out of the sum. The row with key 8 has
// a key but no value and adds nothing.
TEST(GoodsStatisticsTest, RowsWithoutKeyCountButAddNoValue)
{
    const GoodsStatistics s = GoodsStatistics::Of(
        {{QStringLiteral("1"), QStringLiteral("1200.50")}, {QString(), QStringLiteral("999.00")},
         {QStringLiteral("7"), QStringLiteral("0.25")}, {QStringLiteral("8"), QString()}});
    EXPECT_EQ(s.count, 4);
    EXPECT_EQ(s.ValueLine(), QStringLiteral("价值：1200.75元"));
    EXPECT_EQ(s.CountLine(), QStringLiteral("数量：4件"));
}

// One record to be judged. The message is 0 when the record is accepted, otherwise the number that
// Refusal returns for the first rule it breaks.
struct RefusalCase
{
    const char* label;
    const char* name;
    double cash;
    int message;
};

class GoodsRefusalTest : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(GoodsRefusalTest, NameAndValueAreRequired)
{
    GoodsRecord r;
    r.name = QString::fromUtf8(GetParam().name);
    r.cash = GetParam().cash;
    EXPECT_EQ(GoodsStore::Refusal(r), GetParam().message);
}

// The name is judged before the value, so a record lacking both gives 189 and not 597. The value
// is judged as it would be stored in cents: 0.004 becomes 0.00 and is refused like zero, while
// 0.005 becomes 0.01 and passes. Only zero is refused, so -3.0 is accepted.
INSTANTIATE_TEST_SUITE_P(Cases, GoodsRefusalTest,
                         ::testing::Values(RefusalCase{"NoName", "", 10.0, 189},
                                           RefusalCase{"NoNameNoValue", "", 0.0, 189},
                                           RefusalCase{"Zero", "台灯", 0.0, 597},
                                           RefusalCase{"BelowAMillionth", "台灯", 5e-8, 597},
                                           RefusalCase{"OneCent", "台灯", 0.01, 0},
                                           RefusalCase{"RoundsToNoCent", "台灯", 0.004, 597},
                                           RefusalCase{"RoundsToOneCent", "台灯", 0.005, 0},
                                           RefusalCase{"Negative", "台灯", -3.0, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

class GoodsStoreTest : public DatabaseTest
{
};

// The texts carry a quote, SQL, both LIKE wildcards and a line break, so they come back unchanged
// only if the store passes them as data. The key is not set here; Save fills it in.
GoodsRecord sampleItem()
{
    GoodsRecord r;
    r.name = QStringLiteral("电视'; DROP TABLE Goods; --");
    r.classId = 3;
    r.buyDate = CDateTime(2011, 2, 28);
    r.cash = 4321.57;
    r.seller = QStringLiteral("国美");
    r.address = QStringLiteral("北京市%_路");
    r.telephone = QStringLiteral("400-811-3333");
    r.haveInvoice = true;
    r.remark = QStringLiteral("保修三年\n第二行");
    return r;
}

// Saves the same row twice, first as a new record and then with the key it was given, and compares
// the displayed cells after each fresh Load.
TEST_F(GoodsStoreTest, TheNineValuesComeBackAsStoredAndChanged)
{
    GoodsRecord r = sampleItem();
    ASSERT_TRUE(GoodsStore::Save(&r));
    ASSERT_GT(r.goodsNo, 0);
    GoodsRecord back;
    ASSERT_TRUE(GoodsStore::Load(r.goodsNo, &back));
    EXPECT_EQ(GoodsStore::Cells(back),
              (QStringList{r.name, QStringLiteral("数码产品"), QStringLiteral("2011-02-28"), QStringLiteral("4321.57"),
                           r.seller, r.address, r.telephone, QStringLiteral("有"), r.remark}));

    // Only the category number changes here, while className still holds the loaded 数码产品. The 家用电器
    // expected below therefore has to come from looking up number 1 again. Address, telephone and
    // remark are left alone to show that an update keeps them.
    back.name = QStringLiteral("冰箱");
    back.classId = 1;
    // An invalid date must survive storing and show as an empty cell.
    back.buyDate = CDateTime::Invalid();
    back.cash = 0.5;
    back.seller.clear();
    back.haveInvoice = false;
    ASSERT_TRUE(GoodsStore::Save(&back));
    // The same key means the row was updated; a second insert would have given another number.
    EXPECT_EQ(back.goodsNo, r.goodsNo);
    GoodsRecord changed;
    ASSERT_TRUE(GoodsStore::Load(r.goodsNo, &changed));
    EXPECT_EQ(GoodsStore::Cells(changed),
              (QStringList{QStringLiteral("冰箱"), QStringLiteral("家用电器"), QString(), QStringLiteral("0.50"), QString(),
                           r.address, r.telephone, QStringLiteral("无"), r.remark}));
}

TEST_F(GoodsStoreTest, GoodsOfADeletedCategoryStayWithAnEmptyCategory)
{
    GoodsRecord r = sampleItem();
    ASSERT_TRUE(GoodsStore::Save(&r));
    ASSERT_TRUE(GoodsCategories::Delete(3));
    CDBPack rs;
    // The list query must still return goods whose category row is gone. A join that demands a
    // match would drop them, and the check for the first row would fail.
    ASSERT_TRUE(rs.Open(GoodsStore::Query()));
    ASSERT_FALSE(rs.IsEOF());
    const GoodsRecord listed = GoodsStore::Read(rs);
    EXPECT_EQ(listed.goodsNo, r.goodsNo);
    EXPECT_TRUE(listed.className.isEmpty());
    // The item keeps its old number 3; only the name looked up through it is empty.
    EXPECT_EQ(listed.classId, 3);
    QStringList names;
    // 家具 comes before 家用电器 because jiaju sorts before jiayong. Ordering by number would put 家用电器,
    // number 1, ahead of it.
    for (const ClassEntry& e : GoodsCategories::Load())
        names << e.Class;
    EXPECT_EQ(names, (QStringList{QStringLiteral("家具"), QStringLiteral("家用电器"), QStringLiteral("其他")}))
        << "by pinyin";
}

TEST_F(GoodsStoreTest, TheSearchMatchesTheTextAnywhereAndItsWildcardsOnlyThemselves)
{
    for (const char* name : {"100%纯棉床单", "纯棉枕套", "100瓦台灯", "a_b"}) {
        GoodsRecord r = sampleItem();
        r.name = QString::fromUtf8(name);
        ASSERT_TRUE(GoodsStore::Save(&r));
    }
    // Runs the statement that ByName builds and gathers the names in the order the rows arrive, so
    // the expectations below check the order as well.
    auto found = [](const QString& text) {
        const GoodsSearch search = GoodsSearch::ByName(text);
        QStringList names;
        CDBPack rs;
        rs.Open(search.statement);
        for (; !rs.IsEOF(); rs.MoveNext())
            names << rs.GetString("Name");
        return names;
    };
    EXPECT_EQ(found(QStringLiteral("纯棉")), (QStringList{QStringLiteral("100%纯棉床单"), QStringLiteral("纯棉枕套")}));
    // If % kept its LIKE meaning, 100瓦台灯 would be found too. Likewise an unescaped _ in the next
    // check would match all four names.
    EXPECT_EQ(found(QStringLiteral("100%")), QStringList{QStringLiteral("100%纯棉床单")});
    EXPECT_EQ(found(QStringLiteral("_")), QStringList{QStringLiteral("a_b")});
    EXPECT_EQ(found(QStringLiteral("' OR 1=1 --")), QStringList());
    EXPECT_EQ(GoodsSearch::ByName(QStringLiteral("纯棉")).description, QStringLiteral("物品名称中包含“纯棉”"));
    // The typed text must not appear in the SQL itself, which shows that it travels as a bound
    // value.
    EXPECT_FALSE(GoodsSearch::ByName(QStringLiteral("纯棉")).statement.text().contains(QStringLiteral("纯棉")));
}

} // namespace
