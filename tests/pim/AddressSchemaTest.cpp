// The address book's field definitions: where the category goes, the new user columns and
// what a failure leaves behind.
#include "pim/AddressSchema.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "support/FaultyVfs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
// Checks how AddressSchema orders, extends and stores the field definitions of the address book.
// The gap tests work on lists built in memory by this helper, which uses the name as caption too;
// the fixture tests load the definitions from a test database, change them and load them again
// into a second schema to see what was really stored. One test makes writes fail at each point in
// turn and compares the stored state before and after. The last ones cover type names, column
// statements and categories.
AddressField field(const char* name, int order, int type = AddressField::TextType)
{
    return {QString::fromLatin1(name), QString::fromLatin1(name), order, type, 0, QString()};
}

// Writes the list in its own order as name:order pairs, so one comparison covers both the position
// and the number of each field.
QString names(const AddressFieldList& fields)
{
    QStringList out;
    for (const AddressField& f : fields)
        out.append(QStringLiteral("%1:%2").arg(f.ColName).arg(f.DisplayOrder));
    return out.join(QLatin1Char(' '));
}

// Orders go to the fields A, B, C in turn, and -1 means hidden. With {0, 2, 5} the first missing
// order is 1, so Class goes there; renumbering then closes the later gap and C falls from 5 to 3.
struct GapCase
{
    const char* name;
    QList<int> orders; // stored orders of fields A, B, C ...
    const char* expected;
};

class CategoryGapTest : public ::testing::TestWithParam<GapCase>
{
};

TEST_P(CategoryGapTest, PlacesTheCategoryAtTheFirstGap)
{
    AddressFieldList fields;
    // Four letters, so a case can have at most four orders.
    const char* letters[] = {"A", "B", "C", "D"};
    for (qsizetype i = 0; i < GetParam().orders.size(); ++i)
        fields.append(field(letters[i], GetParam().orders[i]));
    // Placing comes first because it needs the gaps in the stored orders, and renumbering removes
    // them.
    AddressSchema::PlaceCategoryByGap(fields);
    AddressSchema schema;
    schema.SetFields(fields);
    schema.RenumberFields();
    EXPECT_EQ(names(schema.Fields()), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, CategoryGapTest,
    ::testing::Values(GapCase{"GapAfterSecond", {0, 1, 3}, "A:0 B:1 Class:2 C:3"},
                      GapCase{"NoGapAppendsHidden", {0, 1, 2}, "A:0 B:1 C:2 Class:-1"},
                      GapCase{"FirstShownAfterCompanionIsOne", {-1, 1, 2}, "A:-1 Class:0 B:1 C:2"},
                      GapCase{"OnlyTheFirstGapCounts", {0, 2, 5}, "A:0 Class:1 B:2 C:3"},
                      GapCase{"EmptyList", {}, "Class:-1"}),
    [](const ::testing::TestParamInfo<GapCase>& info) { return std::string(info.param.name); });

class AddressSchemaTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(schema.LoadColumnDefinitions());
    }
    // A picture of the stored state in one text: the definition rows with their orders, then the
    // real columns of Address. Both halves matter, since adding a field changes both and a failure
    // could leave just one of them changed.
    QString stored() const
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT ColName, DisplayName, DisplayOrder, ColType, ColLen, AttachColName "
                               "FROM Address_Col ORDER BY ColName"));
        QStringList rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.append(rs.GetString("ColName") + QLatin1Char('/') + QString::number(rs.GetShort("DisplayOrder")));
        return rows.join(QLatin1Char(' ')) + QLatin1String(" | ") + AddressSchema::AddressColumnNames().join(QLatin1Char(','));
    }
    AddressSchema schema;
};

TEST_F(AddressSchemaTest, ShippedFieldsTakeTheCategoryIntoTheirGap)
{
    // The shipped orders are Name 0, Birthday 2 ...: the category is the second field.
    const AddressFieldList& f = schema.Fields();
    const int category = schema.FindFieldByColName(QStringLiteral("Class"));
    ASSERT_GE(category, 0);
    EXPECT_EQ(f[category].DisplayOrder, 1);
    EXPECT_EQ(f[category].DisplayName, QStringLiteral("类别"));
    EXPECT_EQ(f[schema.FindFieldByOrder(0)].ColName, QStringLiteral("Name"));
    EXPECT_EQ(f[schema.FindFieldByOrder(2)].ColName, QStringLiteral("Birthday"));
    EXPECT_EQ(schema.FindFieldByOrder(-1), -1);
    EXPECT_EQ(schema.FindFieldByDisplayName(QStringLiteral("手机")), schema.FindFieldByColName(QStringLiteral("Mobile")));
    EXPECT_EQ(schema.FindFieldByDisplayName(QStringLiteral("qq")), -1); // exact, case-sensitive
    // A date field has a companion that stores whether it is Gregorian or lunar; for Birthday that
    // is IsSolar.
    ASSERT_NE(schema.FlagFieldOf(f[schema.FindFieldByOrder(2)]), nullptr);
    EXPECT_EQ(schema.FlagFieldOf(f[schema.FindFieldByOrder(2)])->ColName, QStringLiteral("IsSolar"));
}

TEST_F(AddressSchemaTest, CategoryMovedLastIsStillShownAfterAReload)
{
    AddressFieldList fields = schema.Fields();
    const int category = schema.FindFieldByColName(QStringLiteral("Class"));
    // Moves the category to the end of the list. Renumbering takes the orders from the positions,
    // so the move has to come first.
    const AddressField moved = fields.takeAt(category);
    fields.append(moved);
    schema.SetFields(fields);
    schema.RenumberFields();
    // Orders start at 0, so the last shown field has the count less one.
    const int last = schema.CountShownFields() - 1;
    ASSERT_TRUE(schema.StoreFieldOrders());

    AddressSchema reloaded;
    ASSERT_TRUE(reloaded.LoadColumnDefinitions());
    const int found = reloaded.FindFieldByColName(QStringLiteral("Class"));
    ASSERT_GE(found, 0);
    EXPECT_EQ(reloaded.Fields()[found].DisplayOrder, last);
    EXPECT_EQ(reloaded.Fields(), schema.Fields());
    // The category is a definition row, never a column.
    EXPECT_FALSE(AddressSchema::AddressColumnNames().contains(QStringLiteral("Class")));
}

TEST_F(AddressSchemaTest, TwoFieldsMadeInOneSecondGetDifferentColumns)
{
    FixedClock clock(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    // With the clock fixed as well, every generated name would be the same: 24 05 06 07 08 09 from
    // the time and 07 from the draw. The second field and its companion can therefore get free
    // names only if taken ones are avoided.
    schema.SetNumberSource([] { return 7; }); // every draw alike
    ASSERT_TRUE(schema.AddUserColumn(QStringLiteral("微信"), AddressField::TextType));
    ASSERT_TRUE(schema.AddUserColumn(QStringLiteral("纪念日"), AddressField::DateType));
    const AddressFieldList& f = schema.Fields();
    const AddressField& text = f[f.size() - 2];
    const AddressField& date = f.last();
    EXPECT_EQ(text.ColName, QStringLiteral("Col24050607080907"));
    EXPECT_EQ(text.ColLen, 255);
    EXPECT_NE(date.ColName, text.ColName);
    EXPECT_NE(date.AttachColName, date.ColName);
    EXPECT_NE(date.AttachColName, text.ColName);
    // The hidden companion is not counted, so the new date field is the last one shown even though
    // two definitions were added.
    EXPECT_EQ(date.DisplayOrder, schema.CountShownFields() - 1);
    EXPECT_EQ(f.first().ColName, date.AttachColName); // the companion goes in front
    EXPECT_EQ(f.first().ColType, AddressField::FlagType);
    const QStringList columns = AddressSchema::AddressColumnNames();
    for (const QString& name : {text.ColName, date.ColName, date.AttachColName})
        EXPECT_TRUE(columns.contains(name)) << name.toStdString();

    // A fresh schema reads the database, which shows that the new order was stored and not just
    // kept in memory.
    AddressSchema reloaded;
    ASSERT_TRUE(reloaded.LoadColumnDefinitions());
    EXPECT_EQ(reloaded.Fields()[reloaded.FindFieldByOrder(date.DisplayOrder)].ColName, date.ColName);
}

TEST_F(AddressSchemaTest, FailingWritesLeaveSchemaAndDefinitionsAsTheyWere)
{
    // Takes the messages of the many failures provoked below.
    PlainMessageRecorder messages;
    SetDatabaseVfsForTesting(FaultyVfs::name());
    ASSERT_TRUE(OpenDatabase(-1));
    const QString before = stored();
    bool succeeded = false;
    // Each round lets one more write through before the failures begin, so every step of adding a
    // field gets to be the first to fail. The loop ends at the first round that succeeds, and the
    // limit of 200 stops it if none does.
    for (int n = 1; n < 200 && !succeeded; ++n) {
        AddressSchema attempt;
        ASSERT_TRUE(attempt.LoadColumnDefinitions());
        const AddressFieldList listBefore = attempt.Fields();
        FaultyVfs::failFrom(n);
        succeeded = attempt.AddUserColumn(QStringLiteral("纪念日"), AddressField::DateType);
        FaultyVfs::reset();
        if (!succeeded) {
            // The list in memory must be rolled back along with the database, or it would name a
            // column that does not exist.
            EXPECT_EQ(attempt.Fields(), listBefore) << n;
            // Opened afresh so that the comparison reads what is in the file and not what the
            // failed connection still held.
            CloseDatabase();
            ASSERT_TRUE(OpenDatabase(-1));
            EXPECT_EQ(stored(), before) << "after failing write " << n;
        }
    }
    // Without a success at the end, the loop would not have shown that every write was reached.
    EXPECT_TRUE(succeeded);
    EXPECT_NE(stored(), before);
}

TEST(AddressSchemaTexts, TypeNamesAndColumnStatements)
{
    // Types 6 and -1 lie outside the known range and get a statement without a column type. Their
    // names differ all the same: -1 reads as text, while 6 has none, like the flag type 5.
    const struct
    {
        int type;
        const char* name;
        const char* sql;
    } cases[] = {{0, "文本", "ALTER TABLE Address ADD C VARCHAR(255)"}, {1, "文本", "ALTER TABLE Address ADD C MEMO"},
                 {2, "整数", "ALTER TABLE Address ADD C INT"},          {3, "小数", "ALTER TABLE Address ADD C DOUBLE"},
                 {4, "日期", "ALTER TABLE Address ADD C DATE"},         {5, "", "ALTER TABLE Address ADD C BIT"},
                 {6, "", "ALTER TABLE Address ADD C"},                  {-1, "文本", "ALTER TABLE Address ADD C"}};
    for (const auto& c : cases) {
        EXPECT_EQ(AddressSchema::GetColTypeName(c.type), QString::fromUtf8(c.name)) << c.type;
        EXPECT_EQ(AddressSchema::MakeAddColumnSql(QStringLiteral("C"), c.type), QString::fromLatin1(c.sql)) << c.type;
    }
}

TEST_F(AddressSchemaTest, CategoryByNameIsFoundOrMade)
{
    // An empty name makes no category and gives -1, which cannot be mistaken for a real number
    // above 0.
    EXPECT_EQ(AddressSchema::GetOrCreateCategoryId(QString()), -1);
    const int family = AddressSchema::GetOrCreateCategoryId(QStringLiteral("家人"));
    EXPECT_GT(family, 0);
    // The quote in this name would end the literal if it were pasted into the statement. It has to
    // be stored as plain text: the second call finds the same category, and Address still has its
    // columns.
    const int fresh = AddressSchema::GetOrCreateCategoryId(QStringLiteral("邻居'; DROP TABLE Address; --"));
    EXPECT_GT(fresh, family);
    EXPECT_EQ(AddressSchema::GetOrCreateCategoryId(QStringLiteral("邻居'; DROP TABLE Address; --")), fresh);
    EXPECT_FALSE(AddressSchema::AddressColumnNames().isEmpty());
}
} // namespace
