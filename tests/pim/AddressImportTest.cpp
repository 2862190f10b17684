// The address book's import from a spreadsheet, on rows of texts: the types guessed for new
// columns, the checks that refuse a sheet, the fields and persons it makes, and that every
// refusal or failure leaves the database as it was.
#include "pim/AddressImport.h"
#include "pim/AddressImportType.h"
#include "pim/AddressSchema.h"

#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/sheets/SheetCells.h"
#include "foundation/sheets/SheetReader.h"
#include "support/FaultyVfs.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString CategoryName = QStringLiteral("(SELECT Class FROM Person_Class p WHERE p.ClassID = Address.ClassID)");

ImportSheet column(const QString& caption, const QStringList& cells)
{
    ImportSheet sheet{{caption}};
    for (const QString& c : cells)
        sheet.push_back({c});
    return sheet;
}

struct GuessCase
{
    const char* name;
    QStringList cells;
    int expected;
};

class GuessColumnTypeTest : public ::testing::TestWithParam<GuessCase>
{
};

TEST_P(GuessColumnTypeTest, GivesTheFirstTypeEveryCellPasses)
{
    EXPECT_EQ(AddressImportType::GuessColumnType(column(QStringLiteral("X"), GetParam().cells), 0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, GuessColumnTypeTest,
    ::testing::Values(
        GuessCase{"Integers", {"1", "2", "-30"}, AddressField::IntType},
        GuessCase{"OneLetterMakesText", {"1", "2", "x"}, AddressField::TextType},
        GuessCase{"AllEmptyIsDate", {"", ""}, AddressField::DateType},
        GuessCase{"HeaderOnlyIsDate", {}, AddressField::DateType},
        GuessCase{"DatesWithAGap", {"2001-02-03", "", "1999/1/2", "2020.12.31", "2024年2月29日"}, AddressField::DateType},
        GuessCase{"NoSuchDay", {"2023-02-29"}, AddressField::TextType},
        GuessCase{"DateTimes", {"2010-03-01 14:30:00", "2011-01-02 08:00", "2012-05-06T00:00:00.000"},
                  AddressField::DateType},
        GuessCase{"NoSuchTime", {"2010-03-01 25:00"}, AddressField::TextType},
        GuessCase{"IntegersWithAnEmptyCell", {"1", "", "3"}, AddressField::TextType},
        GuessCase{"Decimals", {"1.5", "2", "-0.25"}, AddressField::DecimalType},
        GuessCase{"WholeNumberWithPoint", {"1.0"}, AddressField::DecimalType},
        GuessCase{"LeadingZeroPhone", {"0101234567"}, AddressField::TextType},
        GuessCase{"MobileBeyond32Bits", {"13812345678"}, AddressField::TextType},
        GuessCase{"IdNumber", {"310101199001011234"}, AddressField::TextType},
        GuessCase{"PostcodeBesideDecimal", {"1.5", "012"}, AddressField::TextType},
        GuessCase{"LongCellIsMemo", {QString(300, QLatin1Char('a'))}, AddressField::MemoType},
        GuessCase{"CellOf255IsText", {QString(255, QChar(u'字'))}, AddressField::TextType}),
    [](const ::testing::TestParamInfo<GuessCase>& info) { return std::string(info.param.name); });

TEST(AddressImportDates, FixedFormatsWhateverTheLocale)
{
    EXPECT_EQ(AddressImportType::ParseDate(QStringLiteral("1982-09-05")), QDate(1982, 9, 5));
    EXPECT_EQ(AddressImportType::ParseDate(QStringLiteral("1982/9/5")), QDate(1982, 9, 5));
    EXPECT_EQ(AddressImportType::ParseDate(QStringLiteral("1982.09.5")), QDate(1982, 9, 5));
    EXPECT_EQ(AddressImportType::ParseDate(QStringLiteral("1982年9月5日")), QDate(1982, 9, 5));
    // A date and time by its day.
    EXPECT_EQ(AddressImportType::ParseDate(QStringLiteral("1982-09-05 10:00")), QDate(1982, 9, 5));
    EXPECT_EQ(AddressImportType::ParseDate(QStringLiteral("1982/9/5 23:59:59")), QDate(1982, 9, 5));
    for (const char* bad : {"5/9/1982", "1982-9", "1982-13-01", "19820905", "1982-09-05 24:00", "1982-09-05 10", "",
                            "abc"})
        EXPECT_FALSE(AddressImportType::ParseDate(QString::fromUtf8(bad)).isValid()) << bad;
}

TEST(AddressImportSheetTest, HeaderReachesItsLastCaption)
{
    SheetCells cells;
    cells.set(0, 0, QStringLiteral("姓名"));
    cells.set(0, 2, QStringLiteral("电话"));
    cells.set(1, 0, QStringLiteral("张三"));
    cells.set(1, 2, QStringLiteral("0101234567"));
    cells.set(3, 0, QStringLiteral("李四"));
    ImportSheet sheet;
    QString error;
    ASSERT_TRUE(BuildImportSheet(cells, &sheet, &error)) << error.toStdString();
    const ImportSheet expected{{"姓名", "", "电话"}, {"张三", "", "0101234567"}, {"", "", ""}, {"李四", "", ""}};
    EXPECT_EQ(sheet, expected);

    cells.set(2, 1, QStringLiteral("无名"));
    EXPECT_FALSE(BuildImportSheet(cells, &sheet, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("第B列"))) << error.toStdString();

    cells.set(2, 1, QString());
    cells.set(5, 4, QStringLiteral("右边"));
    EXPECT_FALSE(BuildImportSheet(cells, &sheet, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("第E列"))) << error.toStdString();
}

TEST(AddressImportCheck, RefusesSheetsWithoutRowsNameOrWithTwinCaptions)
{
    AddressSchema schema; // the shipped captions
    const AddressImport checks(schema, 1);
    QString error;
    ImportSheet empty;
    EXPECT_FALSE(checks.CheckImportSheet(empty, &error));
    EXPECT_EQ(error, QStringLiteral("文件中没有任何数据，请检查文件。"));

    ImportSheet noName{{"名字", "电话"}};
    EXPECT_FALSE(checks.CheckImportSheet(noName, &error));
    EXPECT_EQ(error, QStringLiteral("在文件中没有找到姓名这一列，请检查文件。"));

    ImportSheet spaced{{" 姓 名 ", "电 话"}, {"张三", "1"}};
    EXPECT_TRUE(checks.CheckImportSheet(spaced, &error));
    EXPECT_EQ(spaced.front(), (std::vector<QString>{"姓名", "电话"}));

    ImportSheet blankCaption{{"姓名", "  ", ""}, {"张三", "", ""}, {"李四", "", "x"}};
    EXPECT_FALSE(checks.CheckImportSheet(blankCaption, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("第C列"))) << error.toStdString();

    ImportSheet twins{{"姓名", "电话", "电 话"}};
    EXPECT_FALSE(checks.CheckImportSheet(twins, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("电话"))) << error.toStdString();

    ImportSheet headerOnly{{"姓名", "电话"}};
    EXPECT_FALSE(checks.CheckImportSheet(headerOnly, &error));
    EXPECT_EQ(error, QStringLiteral("文件的“姓名”这一列中没有任何姓名，没有可以导入的人，请检查文件。"));
}

class AddressImportTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(schema.LoadColumnDefinitions());
    }
    QByteArray fileBytes() const
    {
        CloseDatabase();
        QFile file(GetDatabaseFilePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(OpenDatabase(-1));
        return bytes;
    }
    // Each row's values of the columns (dates as "yyyy-MM-dd", NULL empty), joined by "|".
    static QStringList rows(const QStringList& columns)
    {
        QStringList select;
        for (qsizetype i = 0; i < columns.size(); ++i)
            select.append(QStringLiteral("%1 AS c%2").arg(columns[i]).arg(i));
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT %1 FROM Address ORDER BY Address_No").arg(select.join(QLatin1Char(','))));
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList cells;
            for (qsizetype i = 0; i < columns.size(); ++i) {
                const QString name = QStringLiteral("c%1").arg(i);
                if (rs.IsNull(name))
                    cells.append(QString());
                else if (columns[i] == QLatin1String("Birthday"))
                    cells.append(rs.GetDate(name).Format(QStringLiteral("%Y-%m-%d")));
                else
                    cells.append(rs.GetFieldValue(name).toString());
            }
            out.append(cells.join(QLatin1Char('|')));
        }
        return out;
    }
    QString colOf(const char* caption) const
    {
        const int i = schema.FindFieldByDisplayName(QString::fromUtf8(caption));
        return i < 0 ? QString() : schema.Fields()[i].ColName;
    }
    QStringList shownOrder() const
    {
        QStringList out;
        for (int order = 0; order < schema.CountShownFields(); ++order)
            out.append(schema.Fields()[schema.FindFieldByOrder(order)].DisplayName);
        return out;
    }
    PlainMessageRecorder messages;
    AddressSchema schema;
};

TEST_F(AddressImportTest, ReusesFieldsByCaptionAndPutsTheSheetsOrderFirst)
{
    const QStringList shippedOrder = shownOrder();
    ImportSheet sheet{{"手机", "生日", "姓 名"}, {"13812345678", "1990-01-02", "张三"}};
    AddressImport import(schema, 1);
    QString error;
    ASSERT_TRUE(import.Import(sheet, &error)) << error.toStdString();

    QStringList expected{QStringLiteral("手机"), QStringLiteral("生日"), QStringLiteral("姓名")};
    for (const QString& caption : shippedOrder) {
        if (!expected.contains(caption))
            expected.append(caption);
    }
    EXPECT_EQ(shownOrder(), expected);
    EXPECT_EQ(colOf("生日"), QStringLiteral("Birthday"));
    const AddressFieldList& fields = schema.Fields();
    for (qsizetype i = 0; i + 1 < fields.size(); ++i)
        EXPECT_FALSE(fields[i].IsShown() && !fields[i + 1].IsShown()) << "hidden fields come first";

    AddressSchema reloaded;
    ASSERT_TRUE(reloaded.LoadColumnDefinitions());
    EXPECT_EQ(reloaded.Fields()[reloaded.FindFieldByOrder(0)].DisplayName, QStringLiteral("手机"));
    EXPECT_EQ(rows({QStringLiteral("Name"), colOf("手机"), QStringLiteral("Birthday"), QStringLiteral("IsSolar"),
                QStringLiteral("Person_No")}),
              QStringList{QStringLiteral("张三|13812345678|1990-01-02|1|1")});
}

TEST_F(AddressImportTest, RowsWithoutNameAreSkippedAndCategoriesMade)
{
    ImportSheet sheet{{"姓名", "类别", "年龄", "身高"}, {"张三", "家人", "30", "1.5"}, {"", "朋友", "31", "1.6"},
                      {"李四", "球友", "", "1.75"},          {"王五", "", "40", "2"}};
    AddressImport import(schema, 2);
    QString error;
    ASSERT_TRUE(import.Import(sheet, &error)) << error.toStdString();
    EXPECT_EQ(import.ImportedCount(), 3);
    EXPECT_EQ(schema.Fields()[schema.FindFieldByDisplayName(QStringLiteral("年龄"))].ColType, AddressField::TextType);
    EXPECT_EQ(schema.Fields()[schema.FindFieldByDisplayName(QStringLiteral("身高"))].ColType, AddressField::DecimalType);
    EXPECT_EQ(rows({QStringLiteral("Name"), CategoryName, QStringLiteral("Person_No"), colOf("身高")}),
              (QStringList{QStringLiteral("张三|家人|2|1.5"), QStringLiteral("李四|球友|2|1.75"),
                           QStringLiteral("王五|其他|2|2")}));
}

TEST_F(AddressImportTest, WithoutCategoryColumnEveryoneIsOther)
{
    ImportSheet sheet{{"姓名", ""}, {"张三", ""}, {"李四", ""}}; // a column with neither caption nor data
    const int shown = schema.CountShownFields();
    AddressImport import(schema, 1);
    QString error;
    ASSERT_TRUE(import.Import(sheet, &error)) << error.toStdString();
    EXPECT_EQ(schema.CountShownFields(), shown);
    EXPECT_EQ(rows({CategoryName}),
              (QStringList{QStringLiteral("其他"), QStringLiteral("其他")}));
}

TEST_F(AddressImportTest, ManyNewFieldsInOneImportGetDistinctColumns)
{
    ImportSheet sheet{{"姓名"}, {"张三"}};
    for (int c = 0; c < 12; ++c) {
        sheet[0].push_back(QStringLiteral("项目%1").arg(c));
        sheet[1].push_back(QString::number(c));
    }
    schema.SetNumberSource([] { return 7; });
    AddressImport import(schema, 1);
    QString error;
    ASSERT_TRUE(import.Import(sheet, &error)) << error.toStdString();
    QStringList columns;
    for (int c = 0; c < 12; ++c)
        columns.append(colOf(QStringLiteral("项目%1").arg(c).toUtf8().constData()));
    columns.removeDuplicates();
    EXPECT_EQ(columns.size(), 12);
    EXPECT_EQ(rows(columns).value(0), QStringLiteral("0|1|2|3|4|5|6|7|8|9|10|11"));
}

TEST_F(AddressImportTest, FixtureImportsNewFieldsOfTheRightTypes)
{
    SheetCells cells;
    ImportSheet sheet;
    QString error;
    ASSERT_TRUE(ReadFirstSheet(QStringLiteral(TEST_FIXTURE_DIR "/address-import.xlsx"), &cells, &error));
    ASSERT_TRUE(BuildImportSheet(cells, &sheet, &error));
    AddressImport import(schema, 1);
    ASSERT_TRUE(import.Import(sheet, &error)) << error.toStdString();
    EXPECT_EQ(import.ImportedCount(), 3);
    const auto typeOf = [&](const char* caption) {
        return schema.Fields()[schema.FindFieldByDisplayName(QString::fromUtf8(caption))].ColType;
    };
    EXPECT_EQ(typeOf("电话"), AddressField::TextType);
    EXPECT_EQ(typeOf("生日"), AddressField::DateType);
    EXPECT_EQ(typeOf("备注"), AddressField::MemoType);
    EXPECT_EQ(typeOf("年龄"), AddressField::TextType); // an empty cell stops integer and decimal
    EXPECT_EQ(rows({QStringLiteral("Name"), colOf("电话"), QStringLiteral("Birthday"), colOf("年龄")}),
              (QStringList{QStringLiteral("张三|01012345678|1989-05-04|35"), QStringLiteral("李四|13812345678||28"),
                           QStringLiteral("王五|02087654321|2000-02-29|41")}));
}

TEST_F(AddressImportTest, RefusalsLeaveTheDatabaseByteForByte)
{
    ASSERT_TRUE(schema.AddUserColumn(QStringLiteral("年龄"), AddressField::IntType));
    const QByteArray before = fileBytes();
    const struct
    {
        const char* name;
        ImportSheet sheet;
        const char* words;
    } cases[] = {
        {"NoRows", {}, "没有任何数据"},
        {"NoName", {{"名字", "新项目"}, {"张三", "1"}}, "没有找到姓名"},
        {"TwinCaptions", {{"姓名", "新项目", "新项目"}, {"张三", "1", "2"}}, "新项目"},
        {"BadInteger", {{"姓名", "新项目", "年龄"}, {"张三", "1", "30"}, {"李四", "2", "三十"}}, "第3行C列（年龄）"},
        // A name longer than its field would be refused at every later change of the person.
        {"LongName", {{"姓名", "新项目"}, {"长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长长", "1"}}, "第2行A列（姓名）有55个字"},
    };
    for (const auto& c : cases) {
        AddressSchema attempt;
        ASSERT_TRUE(attempt.LoadColumnDefinitions());
        const AddressFieldList listBefore = attempt.Fields();
        ImportSheet sheet = c.sheet;
        QString error;
        EXPECT_FALSE(AddressImport(attempt, 1).Import(sheet, &error)) << c.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.words))) << c.name << ": " << error.toStdString();
        EXPECT_EQ(attempt.Fields(), listBefore) << c.name;
        EXPECT_EQ(fileBytes(), before) << c.name;
    }
}

TEST_F(AddressImportTest, AWriteFailureAnywhereKeepsNothing)
{
    SetDatabaseVfsForTesting(FaultyVfs::name());
    ASSERT_TRUE(OpenDatabase(-1));
    const QByteArray before = fileBytes();
    bool succeeded = false;
    int failures = 0;
    for (int n = 1; n < 400 && !succeeded; ++n) {
        AddressSchema attempt;
        ASSERT_TRUE(attempt.LoadColumnDefinitions());
        const AddressFieldList listBefore = attempt.Fields();
        ImportSheet sheet{{"姓名", "类别", "纪念日", "电话"},
                          {"张三", "球友", "2001-02-03", "0101234567"},
                          {"李四", "", "", "13812345678"}};
        AddressImport import(attempt, 1);
        FaultyVfs::failFrom(n);
        QString error;
        succeeded = import.Import(sheet, &error);
        FaultyVfs::reset();
        if (!succeeded) {
            ++failures;
            EXPECT_FALSE(error.isEmpty()) << n;
            EXPECT_EQ(attempt.Fields(), listBefore) << n;
            EXPECT_EQ(fileBytes(), before) << "after failing write " << n;
        }
    }
    ASSERT_TRUE(succeeded);
    EXPECT_GT(failures, 10);
    EXPECT_EQ(rows({QStringLiteral("Name")}), (QStringList{QStringLiteral("张三"), QStringLiteral("李四")}));
}
TEST(AddressImportFiles, BothFormatsGiveTheSameSheet)
{
    QString error;
    ImportSheet sheets[2];
    const char* names[] = {TEST_FIXTURE_DIR "/address-import.xls", TEST_FIXTURE_DIR "/address-import.xlsx"};
    for (int i = 0; i < 2; ++i) {
        SheetCells cells;
        ASSERT_TRUE(ReadFirstSheet(QString::fromUtf8(names[i]), &cells, &error)) << error.toStdString();
        ASSERT_TRUE(BuildImportSheet(cells, &sheets[i], &error)) << error.toStdString();
    }
    EXPECT_EQ(sheets[0], sheets[1]);
    ASSERT_EQ(sheets[1].size(), 5u);
    EXPECT_EQ(sheets[1][1][1], QStringLiteral("01012345678"));
    EXPECT_EQ(sheets[1][1][2], QStringLiteral("1989-05-04"));
    EXPECT_EQ(sheets[1][1][3].size(), 300);
    EXPECT_EQ(sheets[1][1][4], QStringLiteral("35"));
}

TEST(AddressImportFiles, DamagedOrFalseFilesAreNamed)
{
    QTemporaryDir dir;
    QFile source(QStringLiteral(TEST_FIXTURE_DIR "/address-import.xlsx"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const struct
    {
        const char* name;
        QByteArray content;
    } files[] = {{"damaged.xlsx", bytes.left(bytes.size() / 2)}, {"notes.xls", "姓名,电话\n张三,123\n"}};
    for (const auto& f : files) {
        QFile file(dir.filePath(QString::fromLatin1(f.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.content);
        file.close();
        SheetCells cells;
        QString error;
        EXPECT_FALSE(ReadFirstSheet(file.fileName(), &cells, &error)) << f.name;
        EXPECT_FALSE(error.isEmpty()) << f.name;
    }
}

} // namespace
