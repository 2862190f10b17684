// The address import keeps the year rule of every date field: a date before 1900, in a field
// the book has or in a new date column, refuses the sheet and stores nobody.
#include "pim/AddressImport.h"
#include "pim/AddressSchema.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/PlainMessage.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Runs small sheets through AddressImport against a test database and checks that a year before
// 1900 fails the whole import. Each YearCase pairs a sheet with the exact message expected for it;
// the parameterized test imports the sheet, then looks for the two traces it could have left, rows
// in Address and new field definitions. A separate test imports 1900-01-01, so the limit is held
// from both sides.
struct YearCase
{
    const char* name;
    ImportSheet sheet;
    const char* error;
};
void PrintTo(const YearCase& c, std::ostream* os) { *os << c.name; }

class AddressImportYearTest : public DatabaseTest
{
protected:
    static int persons()
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Address"));
        return int(rs.GetLong("N"));
    }
    PlainMessageRecorder messages;
};

class AddressImportEarlyYear : public AddressImportYearTest, public ::testing::WithParamInterface<YearCase>
{
};

TEST_P(AddressImportEarlyYear, AnEarlyYearRefusesTheSheet)
{
    AddressSchema schema;
    ASSERT_TRUE(schema.LoadColumnDefinitions());
    // Counted before the import, because the 入学 column is new to the book and would add
    // definitions; the schema reloaded from the database below must give the same number.
    const int fields = int(schema.Fields().size());
    ImportSheet sheet = GetParam().sheet;
    AddressImport import(schema, 1);
    QString error;
    EXPECT_FALSE(import.Import(sheet, &error));
    EXPECT_EQ(error, QString::fromUtf8(GetParam().error));
    // In the Birthday case row 2 is valid and row 3 is bad, so a count of 0 shows that good rows
    // ahead of the bad one are not kept either.
    EXPECT_EQ(persons(), 0);
    AddressSchema reloaded;
    ASSERT_TRUE(reloaded.LoadColumnDefinitions());
    EXPECT_EQ(int(reloaded.Fields().size()), fields);
}

INSTANTIATE_TEST_SUITE_P(
    , AddressImportEarlyYear,
    ::testing::Values(
        YearCase{"Birthday",
                 {{"姓名", "生日"}, {"张三", "1990-01-02"}, {"李四", "1850-03-01"}},
                 "第3行B列（生日）的“1850-03-01”：日期的年份不能早于1900年，无法导入。请改正后再导入。"},
        YearCase{"NewDateColumn",
                 {{"姓名", "入学"}, {"张三", "1899/9/1"}},
                 "第2行B列（入学）的“1899/9/1”：日期的年份不能早于1900年，无法导入。请改正后再导入。"}),
    [](const ::testing::TestParamInfo<YearCase>& info) { return std::string(info.param.name); });

TEST_F(AddressImportYearTest, The1900sAreTaken)
{
    AddressSchema schema;
    ASSERT_TRUE(schema.LoadColumnDefinitions());
    ImportSheet sheet{{"姓名", "生日"}, {"张三", "1900-01-01"}};
    QString error;
    EXPECT_TRUE(AddressImport(schema, 1).Import(sheet, &error)) << error.toStdString();
    EXPECT_EQ(persons(), 1);
}

} // namespace
