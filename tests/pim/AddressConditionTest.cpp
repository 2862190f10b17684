// The search condition of every field type and match, run on a small book: typed text is
// matched literally and never enters the statement, decimals within a millionth, dates as days.
#include "pim/AddressCondition.h"
#include "pim/AddressSchema.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
// Runs a table of cases through the condition builder and then through the search made from it,
// against four rows in the test database. A case names a field by caption, a match and up to two
// typed values, and expects either a description with the persons found or an error number with
// the value at fault. SetUp adds an integer, a decimal and a date column, and asks the schema for
// their column names to fill the rows. A refused case ends after the error checks and never
// reaches the search.
struct ConditionCase
{
    const char* name;
    const char* caption;
    AddressMatch match;
    const char* value1;
    const char* value2;
    const char* description; // empty: refused
    QStringList persons;     // found, sorted
    // 0 means the input is accepted and the search is run.
    int errorId = 0;
    // 1 for the first typed value, 2 for the second, 0 when neither is at fault.
    int errorValue = 0;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of the
// struct; without it a failure would show the raw bytes of the case.
void PrintTo(const ConditionCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture already gets its test base from DatabaseTest, so only the parameter interface is
// added; TestWithParam would bring in a second one.
class AddressConditionTest : public DatabaseTest, public ::testing::WithParamInterface<ConditionCase>
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(schema.LoadColumnDefinitions());
        ASSERT_TRUE(schema.AddUserColumn(QStringLiteral("年龄"), AddressField::IntType));
        ASSERT_TRUE(schema.AddUserColumn(QStringLiteral("身高"), AddressField::DecimalType));
        ASSERT_TRUE(schema.AddUserColumn(QStringLiteral("纪念日"), AddressField::DateType));
        // Looked up after the last column is added, since a growing list may move its elements.
        const AddressField& age = field("年龄");
        const AddressField& height = field("身高");
        const AddressField& day = field("纪念日");
        // Categories: 1 家人, 3 朋友. 赵六 belongs to a user who does not share.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("%s"), {SqlArg::Raw(QStringLiteral(
            "INSERT INTO Address (Person_No, ClassID, Name, Mobile, %1, %2, %3, %4) VALUES "
            "(1, 1, '张三', '50%off', 30, 12.5000009, '2020-01-05', 1), "
            "(2, 3, '李四', '5_0', 40, 12.4999989, '2020-02-01', 0), "
            "(1, 3, '王五', '500', 25, 170.25, NULL, 1), "
            "(3, 1, '赵六', '50%off', 30, 12.5, '2020-01-05', 1)")
                .arg(age.ColName, height.ColName, day.ColName, day.AttachColName))}));
    }
    const AddressField& field(const char* caption) const
    {
        // The caption must be one the schema holds: the position found is used as an index as it
        // is.
        return schema.Fields()[schema.FindFieldByDisplayName(QString::fromUtf8(caption))];
    }
    AddressSchema schema;
};

TEST_P(AddressConditionTest, BuildsTheConditionAndFindsItsPersons)
{
    const ConditionCase& c = GetParam();
    const AddressField& f = field(c.caption);
    const QString v1 = QString::fromUtf8(c.value1);
    const AddressCondition condition = BuildAddressCondition(f, c.match, v1, QString::fromUtf8(c.value2));
    EXPECT_EQ(condition.errorId, c.errorId);
    EXPECT_EQ(condition.errorValue, c.errorValue);
    if (c.errorId != 0)
        return;
    EXPECT_EQ(condition.description, QString::fromUtf8(c.description));
    // The filter admits persons 1 and 2. 赵六 has the same mobile, age and day as 张三 but belongs to
    // person 3, so he would turn up in many cases if the filter were lost.
    const SqlStatement search = BuildAddressSearch(condition, QStringLiteral("(Person_No=1 OR Person_No=2)"));
    ASSERT_TRUE(search.isValid()) << search.error().toStdString();
    // Typed text must travel as an argument, outside the statement's text. The comparison counts
    // on the enum placing the text types before IntType. An empty value would be contained in
    // anything, but that case has already returned.
    if (f.IsCategory() || f.ColType < AddressField::IntType) {
        EXPECT_FALSE(search.text().contains(v1)) << search.text().toStdString();
    }
    CDBPack rs;
    ASSERT_TRUE(rs.Open(search));
    QStringList found;
    for (; !rs.IsEOF(); rs.MoveNext())
        found.append(rs.GetString("Name"));
    // Both lists are sorted because the order of the search is not what is tested here.
    found.sort();
    QStringList expected = c.persons;
    expected.sort();
    EXPECT_EQ(found, expected);
}

const QString Zhang = QStringLiteral("张三");
const QString Li = QStringLiteral("李四");
const QString Wang = QStringLiteral("王五");
using M = AddressMatch;

// The decimals lie on both sides of the tolerance: 12.5000009 is 0.0000009 from 12.5 and equals
// it, while 12.4999989 is 0.0000011 away and counts as less. The mobiles do the same for
// wildcards: read as a pattern, “5_” would find 500 and 50%off too, not just 5_0. Between includes
// both ends, as 25 and 30 are each found.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, AddressConditionTest,
    ::testing::Values(
        ConditionCase{"TextContainsPercentLiterally", "手机", M::Contains, "0%", "", "手机包含“0%”", {Zhang}},
        ConditionCase{"TextContainsUnderscoreLiterally", "手机", M::Contains, "5_", "", "手机包含“5_”", {Li}},
        ConditionCase{"TextEquals", "手机", M::Equals, "500", "", "手机等于“500”", {Wang}},
        ConditionCase{"CategoryContains", "类别", M::Contains, "朋", "", "类别包含“朋”", {Li, Wang}},
        ConditionCase{"CategoryEquals", "类别", M::Equals, "家人", "", "类别等于“家人”", {Zhang}},
        ConditionCase{"IntegerEquals", "年龄", M::Equals, "30", "", "年龄等于30", {Zhang}},
        ConditionCase{"IntegerGreater", "年龄", M::Greater, "29", "", "年龄大于29", {Zhang, Li}},
        ConditionCase{"IntegerLess", "年龄", M::Less, "30", "", "年龄小于30", {Wang}},
        ConditionCase{"IntegerBetween", "年龄", M::Between, "25", "30", "年龄介于25和30", {Zhang, Wang}},
        ConditionCase{"DecimalEqualsWithinAMillionth", "身高", M::Equals, "12.5", "", "身高等于12.500", {Zhang}},
        ConditionCase{"DecimalGreater", "身高", M::Greater, "100", "", "身高大于100.000", {Wang}},
        ConditionCase{"DecimalLess", "身高", M::Less, "12.5", "", "身高小于12.500", {Li}},
        ConditionCase{"DecimalBetween", "身高", M::Between, "12", "13", "身高介于12.000和13.000", {Zhang, Li}},
        ConditionCase{"DecimalNoNumberReadsAsZero", "身高", M::Greater, "abc", "", "身高大于0.000", {Zhang, Li, Wang}},
        ConditionCase{"DateEquals", "纪念日", M::Equals, "2020-01-05", "", "纪念日等于“2020-01-05”", {Zhang}},
        ConditionCase{"DateGreaterTakesLunarFlaggedDaysAsStored", "纪念日", M::Greater, "2020-01-05", "",
                      "纪念日大于“2020-01-05”", {Li}},
        ConditionCase{"DateLess", "纪念日", M::Less, "2020-02-01", "", "纪念日小于“2020-02-01”", {Zhang}},
        ConditionCase{"DateBetween", "纪念日", M::Between, "2020-01-01", "2020-01-31",
                      "纪念日介于“2020-01-01”和“2020-01-31”", {Zhang}},
        ConditionCase{"EmptyValueRefused", "手机", M::Contains, "", "", "", {}, 702, 1},
        ConditionCase{"BetweenWithoutSecondValueRefused", "年龄", M::Between, "1", "", "", {}, 702, 2},
        ConditionCase{"NoIntegerRefused", "年龄", M::Equals, "1.5", "", "", {}, 703, 1},
        ConditionCase{"SecondNoIntegerRefused", "年龄", M::Between, "1", "x", "", {}, 703, 2},
        ConditionCase{"NoDateRefused", "纪念日", M::Equals, "2020-13-01", "", "", {}, 38001, 1}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

TEST(AddressMatchTypes, TextsOfferContainsAndEqualsNumbersFourMatches)
{
    EXPECT_EQ(AddressMatchNames(AddressField::MemoType), (QStringList{QStringLiteral("包含"), QStringLiteral("等于")}));
    EXPECT_EQ(AddressMatchNames(AddressField::DateType).size(), 4);
    // Positions count from 0 in the order of the offered names: 等于 is second for texts, so 1 is
    // Equals, and Between is the last of the four for numbers.
    EXPECT_EQ(AddressMatchAt(AddressField::TextType, 1), AddressMatch::Equals);
    EXPECT_EQ(AddressMatchAt(AddressField::DecimalType, 3), AddressMatch::Between);
}
} // namespace
