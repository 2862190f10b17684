// Removing a field rebuilds the table Address: every other value, key and the next key stay,
// and a failure anywhere leaves the file as it was.
#include "pim/AddressSchema.h"
#include "pim/AddressTableRebuild.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "support/FaultyVfs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {
// Checks the two text helpers on one CREATE TABLE statement: the split into definitions, then the
// column name each definition declares.
TEST(TableRebuildText, DefinitionsSplitOutsideParenthesesAndQuotes)
{
    // The text has seven commas, but two of them sit inside 'a,b' and DECIMAL(10, 2). A split at
    // every comma would give eight pieces instead of six. The third column adds doubled quotes
    // inside a quoted name.
    const QString sql = QStringLiteral(
        "CREATE TABLE Address (Address_No INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(50) NOT NULL DEFAULT 'a,b', "
        "\"Odd \"\"col\"\"\" DOUBLE, Price DECIMAL(10, 2), CHECK (Price > 0), Col1 INT)");
    const QStringList parts = AddressTableRebuild::SplitDefinitions(sql);
    ASSERT_EQ(parts.size(), 6);
    EXPECT_EQ(parts[1], QStringLiteral("Name VARCHAR(50) NOT NULL DEFAULT 'a,b'"));
    EXPECT_EQ(parts[3], QStringLiteral("Price DECIMAL(10, 2)"));
    // The names stand in the order of the parts. The empty one belongs to the CHECK constraint,
    // which declares no column, and the doubled quotes of the third come back as single ones.
    const QStringList names{QStringLiteral("Address_No"), QStringLiteral("Name"), QStringLiteral("Odd \"col\""),
                            QStringLiteral("Price"), QString(), QStringLiteral("Col1")};
    for (qsizetype i = 0; i < parts.size(); ++i)
        EXPECT_EQ(AddressTableRebuild::DefinedColumn(parts[i]), names[i]) << parts[i].toStdString();
}

// Builds a table with one added field of each type and rows whose values all follow from a counter
// i. For i = 3 the row has Person_No 2, ClassID 4, Birthday 1960-01-04, IsSolar 0, the integer 21,
// the decimal 0.375, the date 2000-03-03 and the attached column 1. Values that differ from row to
// row let a comparison notice rows or columns that were mixed up.
class AddressRebuildTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(schema.LoadColumnDefinitions());
        // Each draw gives the next number from 100 upwards, so no number comes twice.
        schema.SetNumberSource([this] { return 100 + drawn++; });
        // Every type, the import's memo included.
        for (const auto& [caption, type] : {std::pair{"微信", 0}, {"年龄", 2}, {"身高", 3}, {"纪念日", 4}, {"简历", 1}})
            ASSERT_TRUE(schema.AddUserColumn(QString::fromUtf8(caption), type));
        const AddressFieldList& f = schema.Fields();
        // Returns a copy of the field, so its column names can still be used after the field has
        // left the schema's list. The caption must exist, since the index is used unchecked.
        auto col = [&](const char* caption) { return f[schema.FindFieldByDisplayName(QString::fromUtf8(caption))]; };
        text = col("微信");
        integer = col("年龄");
        decimal = col("身高");
        date = col("纪念日");
        // Several hundred persons with a value in every field, then a gap in the keys and the
        // last keys gone, so that the counter runs ahead of the largest key.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("%s"), {SqlArg::Raw(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
            "INSERT INTO Address (Person_No, ClassID, Name, Birthday, IsSolar, Mobile, Remark, %1, %2, %3, %4, %5) "
            "SELECT 1 + i %% 2, 1 + i %% 5, 'P' || i, date('1960-01-01', '+' || i || ' days'), i %% 3 <> 0, "
            "'138' || i, 'r' || i, 'w' || i, i * 7, i / 8.0, date('2000-02-29', '+' || i || ' days'), i %% 2 FROM n")
                               .arg(text.ColName, integer.ColName, decimal.ColName, date.ColName, date.AttachColName)
                               .replace(QStringLiteral("%%"), QStringLiteral("%")))}));
        // Of keys 1 to 400 this removes the 21 from 100 to 120 and the 5 from 396 to 400. That
        // leaves 374 rows with 395 as the largest key, while the AUTOINCREMENT counter stays at
        // 400.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Address WHERE Address_No BETWEEN 100 AND 120 OR Address_No > 395")));
    }

    // Every row with every column but the left-out ones, in key order.
    static QStringList rows(const QStringList& leftOut)
    {
        // The columns are read from the table as it is now. Rows taken before a deletion without
        // the doomed columns can therefore be compared with rows({}) afterwards, and they are
        // equal only if the column order is kept too.
        QStringList columns = AddressSchema::AddressColumnNames();
        for (const QString& c : leftOut)
            columns.removeAll(c);
        QStringList out;
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT * FROM Address ORDER BY Address_No"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList values;
            for (const QString& c : columns)
                values.append(c + QLatin1Char('=') + rs.GetFieldValue(c).toString());
            out.append(values.join(QLatin1Char('|')));
        }
        return out;
    }
    static QString scalar(const QString& sql)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("%s"), {SqlArg::Raw(sql)});
        return rs.IsEOF() ? QStringLiteral("<none>") : rs.GetFieldValue("v").toString();
    }
    // Describes each column by name, type, NOT NULL, default and key. The position that table_info
    // also reports is left out, because it shifts for columns behind a deleted one.
    static QStringList declared(const QStringList& leftOut)
    {
        QStringList out;
        CDBPack rs;
        rs.Open(QStringLiteral("PRAGMA table_info(Address)"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (!leftOut.contains(rs.GetString("name")))
                out.append(QStringList{rs.GetString("name"), rs.GetString("type"), rs.GetFieldValue("notnull").toString(),
                                       rs.GetFieldValue("dflt_value").toString(), rs.GetFieldValue("pk").toString()}
                               .join(QLatin1Char(' ')));
        }
        return out;
    }
    // Everything the file holds: the tables' texts, the fields, the counter and every row.
    static QString everything()
    {
        QStringList out;
        CDBPack rs;
        // Ordered by name, so that the snapshot does not depend on the order in which SQLite
        // stores its schema entries.
        rs.Open(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name"));
        for (; !rs.IsEOF(); rs.MoveNext())
            out.append(rs.GetFieldValue("sql").toString());
        CDBPack defs;
        defs.Open(QStringLiteral("SELECT ColName || '/' || DisplayName || '/' || DisplayOrder AS d FROM Address_Col ORDER BY ColName"));
        for (; !defs.IsEOF(); defs.MoveNext())
            out.append(defs.GetFieldValue("d").toString());
        out.append(scalar(QStringLiteral("SELECT seq AS v FROM sqlite_sequence WHERE name = 'Address'")));
        out.append(rows({}));
        return out.join(QLatin1Char('\n'));
    }

    AddressSchema schema;
    int drawn = 0;
    AddressField text, integer, decimal, date;
};

TEST_F(AddressRebuildTest, DeletingADateFieldKeepsEveryOtherValueKeyAndTheNextKey)
{
    // A date field occupies two columns, and both must go with it.
    const QStringList gone{date.ColName, date.AttachColName};
    const QStringList before = rows(gone);
    const QStringList typesBefore = declared(gone);
    const QString counter = scalar(QStringLiteral("SELECT seq AS v FROM sqlite_sequence WHERE name = 'Address'"));
    // Confirms the starting point: with the counter equal to the largest key, the check of the
    // next key below could not tell which of them was used.
    ASSERT_EQ(before.size(), 374);
    ASSERT_EQ(counter, QStringLiteral("400"));

    QString error;
    ASSERT_TRUE(schema.DeleteField(date.DisplayOrder, &error)) << error.toStdString();
    const QStringList columns = AddressSchema::AddressColumnNames();
    EXPECT_FALSE(columns.contains(date.ColName));
    EXPECT_FALSE(columns.contains(date.AttachColName));
    EXPECT_EQ(rows({}), before);
    EXPECT_EQ(declared({}), typesBefore); // types, NOT NULL, defaults and the key as they were
    // SQLite drops a table's indexes together with the table, so the index has to be there again
    // afterwards with the same text.
    EXPECT_EQ(scalar(QStringLiteral("SELECT sql AS v FROM sqlite_master WHERE name = 'Address_Person'")),
              QStringLiteral("CREATE INDEX Address_Person ON Address (Person_No)"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) AS v FROM Address_Col WHERE ColName IN ('%1', '%2')")
                         .arg(date.ColName, date.AttachColName)),
              QStringLiteral("0"));
    CDBPack check;
    check.Open(QStringLiteral("PRAGMA integrity_check"));
    EXPECT_EQ(check.GetFieldValue("integrity_check").toString(), QStringLiteral("ok"));

    // The next person gets the key after the counter, not after the largest key left.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Address (Person_No, Name) VALUES (1, 'Q')")));
    // The counter stood at 400, so the new key is 401. Had the counter been lost, the key would
    // follow 395 and be 396.
    EXPECT_EQ(LastInsertRowId(), 401);

    // The list and the stored orders close the gap the same way.
    AddressSchema reloaded;
    ASSERT_TRUE(reloaded.LoadColumnDefinitions());
    // The second schema reads its definitions from the database, so this compares the list changed
    // in memory with what was stored.
    EXPECT_EQ(reloaded.Fields(), schema.Fields());
    EXPECT_EQ(reloaded.FindFieldByColName(date.AttachColName), -1);
    for (int order = 0; order < reloaded.CountShownFields(); ++order)
        EXPECT_GE(reloaded.FindFieldByOrder(order), 0) << order;
}

// Each deletion works on the table that the previous one left behind, so this also covers repeated
// rebuilds.
TEST_F(AddressRebuildTest, FieldsOfEveryTypeGoOneAfterAnother)
{
    for (const AddressField& f : {integer, decimal, text}) {
        const QStringList before = rows({f.ColName});
        // Looked up anew in each round, because an earlier deletion may have moved the display
        // orders and the one in the saved copy may be stale.
        const int i = schema.FindFieldByColName(f.ColName);
        ASSERT_GE(i, 0);
        ASSERT_TRUE(schema.DeleteField(schema.Fields()[i].DisplayOrder)) << f.ColName.toStdString();
        EXPECT_EQ(rows({}), before) << f.ColName.toStdString();
    }
    // The fields of the system stay.
    QString error;
    EXPECT_FALSE(schema.DeleteField(schema.Fields()[schema.FindFieldByColName(QStringLiteral("Name"))].DisplayOrder, &error));
    EXPECT_EQ(error, QStringLiteral("系统保留的项目，不能删除。"));
    EXPECT_TRUE(AddressSchema::AddressColumnNames().contains(QStringLiteral("Name")));
}

TEST_F(AddressRebuildTest, AFailureAnywhereLeavesTheFileAsItWas)
{
    PlainMessageRecorder messages;
    // Has to come before OpenDatabase, so that the connection opened next goes through the faulty
    // file layer.
    SetDatabaseVfsForTesting(FaultyVfs::name());
    ASSERT_TRUE(OpenDatabase(-1));
    const QString before = everything();
    bool succeeded = false;
    int failures = 0;
    // Each round moves the point of failure one write further, until the deletion gets through
    // undisturbed. The limit of 400 keeps the loop finite if that never happens.
    for (int n = 1; n < 400 && !succeeded; ++n) {
        AddressSchema attempt;
        ASSERT_TRUE(attempt.LoadColumnDefinitions());
        const AddressFieldList listBefore = attempt.Fields();
        const int order = attempt.Fields()[attempt.FindFieldByColName(date.ColName)].DisplayOrder;
        FaultyVfs::failFrom(n);
        succeeded = attempt.DeleteField(order);
        // Ends the failures before anything is checked, since the reopening and the snapshot below
        // need a working file.
        FaultyVfs::reset();
        if (!succeeded) {
            ++failures;
            EXPECT_EQ(attempt.Fields(), listBefore) << n;
            // Reopening makes the comparison read the file instead of the connection's cache, and
            // lets SQLite roll back a journal that the failed attempt may have left.
            CloseDatabase();
            ASSERT_TRUE(OpenDatabase(-1));
            ASSERT_EQ(everything(), before) << "after failing write " << n;
        }
    }
    EXPECT_TRUE(succeeded);
    // Shows that the failures took effect: without them the first round would have succeeded and
    // the loop proved nothing.
    EXPECT_GT(failures, 0);
    EXPECT_FALSE(AddressSchema::AddressColumnNames().contains(date.ColName));
}
} // namespace
