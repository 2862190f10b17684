/*
 * Exercises spreadsheet export and import through real .xlsx files in a temporary folder. The
 * fixture fills a three-column list, writes it through ExportRunner::WriteList and saves it. The
 * tests then read the file back with CExcelWrapper, and also read the XML parts directly, because
 * number storage, alignment and merges do not show in the cell texts. The import tests pass such
 * files to ImportExcelSheet and check the rows and any message box. Two tables cover cell names
 * and the rule for what counts as a number.
 */
#include "shell/CExcelWrapper.h"

#include "ExportFiles.h"
#include "controls/lists/CListWnd.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/sheets/SheetImport.h"
#include "shell/ExcelImport.h"
#include "shell/ExportRunner.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Row and column count from 0, while ref is the sheet's own name for the cell, with rows from 1.
// An empty ref marks a position outside the sheet.
struct RefCase
{
    const char* name;
    int row;
    int column;
    const char* ref;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside RefCase; a failing
// case then prints its name instead of raw bytes.
void PrintTo(const RefCase& c, std::ostream* os)
{
    *os << c.name;
}

class CellRefs : public ::testing::TestWithParam<RefCase>
{
};

// The horizontal alignment of each cell of the first sheet, from the cell's style.
QMap<QString, QString> CellAlignments(const QString& path)
{
    // One entry for each xf inside cellXfs, in file order, because a cell's s attribute is an
    // index into that list. An xf without an alignment element keeps its empty string.
    QList<QString> xfAlign;
    QXmlStreamReader styles(ReadZipPart(path, "xl/styles.xml"));
    bool inCellXfs = false;
    while (!styles.atEnd()) {
        styles.readNext();
        // Other parts of the style sheet hold xf elements too, such as cellStyleXfs; counting
        // those would shift the indexes.
        if (styles.isStartElement() && styles.name() == u"cellXfs")
            inCellXfs = true;
        else if (styles.isEndElement() && styles.name() == u"cellXfs")
            inCellXfs = false;
        else if (inCellXfs && styles.isStartElement() && styles.name() == u"xf")
            xfAlign.append(QString());
        else if (inCellXfs && styles.isStartElement() && styles.name() == u"alignment")
            xfAlign.last() = styles.attributes().value(QLatin1String("horizontal")).toString();
    }
    QMap<QString, QString> result;
    QXmlStreamReader sheet(ReadZipPart(path, "xl/worksheets/sheet1.xml"));
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (sheet.isStartElement() && sheet.name() == u"c") {
            // A cell without an s attribute gives 0 here, which is the default style.
            const int s = sheet.attributes().value(QLatin1String("s")).toInt();
            result.insert(sheet.attributes().value(QLatin1String("r")).toString(),
                          s < xfAlign.size() ? xfAlign.at(s) : QString());
        }
    }
    return result;
}

// Whether the sheet stores the cell as a number (no type attribute) rather than a string.
bool StoredAsNumber(const QByteArray& sheetXml, const QString& ref)
{
    // Captures what follows the r attribute up to the closing bracket, so r has to come first. For
    // B3 stored as a number that might be a style alone; a string cell also carries t=. A cell
    // absent from the sheet gives false, like a text cell.
    const QRegularExpression cell(QStringLiteral("<c r=\"%1\"([^>]*)>").arg(ref));
    const QRegularExpressionMatch m = cell.match(QString::fromUtf8(sheetXml));
    return m.hasMatch() && !m.captured(1).contains(QStringLiteral("t="));
}

class ExcelWrapperTest : public ::testing::Test
{
protected:
    // The two numeric columns differ in alignment, so the tests can tell a column's alignment
    // apart from how its values are stored.
    void SetUp() override
    {
        list.SetColumnCount(3, false, false);
        list.SetColumn(0, 120, QStringLiteral("项目"));
        list.SetColumn(1, 90, QStringLiteral("金额"), ListColumn::Right, true, ListColumn::Numeric);
        list.SetColumn(2, 60, QStringLiteral("编号"), ListColumn::Center, false, ListColumn::Numeric);
    }
    void addRow(const QString& a, const QString& b, const QString& c)
    {
        const int r = list.AddItem();
        list.SetItemText(r, 0, a);
        list.SetItemText(r, 1, b);
        list.SetItemText(r, 2, c);
    }
    // Exports the list as the panels do, with the column captions in row 1.
    QString exportList(const QString& name, const QString& title)
    {
        CExcelWrapper sheet;
        // The title takes row 0 and the callback fills row 1, so the first list item lands in row
        // 2, which the sheet calls row 3.
        ExportRunner::WriteList(sheet, list, title, [this](CExcelWrapper* s) {
            for (int c = 0; c < list.GetColumnCount(); ++c)
                s->SetCellText(1, c, list.model().columns().at(c).title, CExcelWrapper::AlignCenter, 10);
        }, {});
        const QString path = dir.filePath(name);
        QString error;
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed save is only
        // noted and the path is still returned.
        EXPECT_TRUE(sheet.SaveAs(path, &error)) << error.toStdString();
        return path;
    }

    // GoogleTest builds a new fixture for each test, so files and list rows do not carry over; the
    // folder is deleted with the fixture.
    QTemporaryDir dir;
    CListWnd list;
};
} // namespace

TEST_P(CellRefs, FollowTheXlsxColumnLimit)
{
    EXPECT_EQ(CExcelWrapper::GetCellRef(GetParam().row, GetParam().column), QString::fromLatin1(GetParam().ref));
}

// Column letters work like base 26 without a zero: 25 is Z, 26 is AA, and 255 is IV, since 9 * 26
// + 22 = 256 counted from 1. The last valid column is 16383 (XFD) and the last valid row 1048575;
// one further gives an empty string, as do negative values.
INSTANTIATE_TEST_SUITE_P(Table, CellRefs,
                         ::testing::Values(RefCase{"A1", 0, 0, "A1"}, RefCase{"Z10", 9, 25, "Z10"},
                                           RefCase{"AA1", 0, 26, "AA1"}, RefCase{"IV5", 4, 255, "IV5"},
                                           RefCase{"IW1", 0, 256, "IW1"}, RefCase{"XFD1", 0, 16383, "XFD1"},
                                           RefCase{"PastXFD", 0, 16384, ""}, RefCase{"NegativeRow", -1, 0, ""},
                                           RefCase{"NegativeColumn", 0, -1, ""},
                                           RefCase{"LastRow", 1048575, 0, "A1048576"},
                                           RefCase{"PastLastRow", 1048576, 0, ""}),
                         [](const ::testing::TestParamInfo<RefCase>& info) { return std::string(info.param.name); });

TEST_F(ExcelWrapperTest, RoundTripKeepsTitleCaptionsCjkTextsAndNumbersAsTyped)
{
    // The numeric columns mix values that can be stored as numbers with some that cannot without
    // changing: 007 would lose its zeros, 1,234.00 has a separator, and 12345678901234567 has more
    // than 15 digits.
    addRow(QStringLiteral("工资收入"), QStringLiteral("8500.00"), QStringLiteral("007"));
    addRow(QStringLiteral("超市购物"), QStringLiteral("-123.5"), QStringLiteral("12"));
    addRow(QStringLiteral("电费"), QStringLiteral("1,234.00"), QStringLiteral("0"));
    addRow(QStringLiteral("存款"), QStringLiteral("12345678901234567"), QStringLiteral("13800138000"));
    const QString path = exportList(QStringLiteral("明细.xlsx"), QStringLiteral("2024年3月 收支明细"));

    const CExcelWrapper read(path);
    ASSERT_TRUE(read.IsReady()) << read.ErrorText().toStdString();
    // The title is found only in the first cell of its merged range. The last row lies past the
    // data and checks that unwritten cells read as empty.
    const QList<QStringList> expected = {
        {"2024年3月 收支明细", "", ""},
        {"项目", "金额", "编号"},
        {"工资收入", "8500.00", "007"},
        {"超市购物", "-123.5", "12"},
        {"电费", "1,234.00", "0"},
        {"存款", "12345678901234567", "13800138000"},
        {"", "", ""},
    };
    for (int r = 0; r < expected.size(); ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(read.GetCellText(r, c), expected[r][c]) << CExcelWrapper::GetCellRef(r, c).toStdString();
    }

    const QByteArray sheetXml = ReadZipPart(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheetXml.contains("<mergeCell ref=\"A1:C1\"/>"));
    const QRegularExpression titleRow(QStringLiteral("<row r=\"1\"[^>]* ht=\"30\""));
    EXPECT_TRUE(QString::fromUtf8(sheetXml).contains(titleRow));
    // Sheet row 3 is the first list item, so B3 is 8500.00, C5 is 0 and C6 is 13800138000. Being
    // in a numeric column is not enough: C3, B5 and B6 below stay text because of their content.
    for (const char* number : {"B3", "B4", "C4", "C5", "C6"})
        EXPECT_TRUE(StoredAsNumber(sheetXml, QString::fromLatin1(number))) << number;
    for (const char* text : {"C3", "B5", "B6", "A3"})
        EXPECT_FALSE(StoredAsNumber(sheetXml, QString::fromLatin1(text))) << text << " stays text";

    const QMap<QString, QString> align = CellAlignments(path);
    // Title and captions are centred whatever their column. Data cells follow their column
    // instead: A left, B right, C centred.
    EXPECT_EQ(align.value("A1"), "center");
    EXPECT_EQ(align.value("B2"), "center");
    EXPECT_EQ(align.value("A3"), "left");
    EXPECT_EQ(align.value("B3"), "right");
    EXPECT_EQ(align.value("C4"), "center");

    const QByteArray styles = ReadZipPart(path, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("<sz val=\"16\"/>"));
    EXPECT_TRUE(styles.contains("<sz val=\"10\"/>"));
    EXPECT_TRUE(styles.contains("Noto Serif CJK SC"));
}

TEST_F(ExcelWrapperTest, AnEmptyListGivesTitleAndCaptionsOnly)
{
    const QString path = exportList(QStringLiteral("空.xlsx"), QStringLiteral("空列表"));
    const CExcelWrapper read(path);
    ASSERT_TRUE(read.IsReady());
    EXPECT_EQ(read.GetCellText(0, 0), "空列表");
    EXPECT_EQ(read.GetCellText(1, 2), "编号");
    // Import drops the title row, so an export without items comes back as the captions alone.
    EXPECT_EQ(ImportSheetRows(read.Cells()), (QList<QStringList>{{"项目", "金额", "编号"}}));
    EXPECT_FALSE(ReadZipPart(path, "xl/worksheets/sheet1.xml").contains("<row r=\"3\""));
}

TEST_F(ExcelWrapperTest, AOneCellTitleIsWrittenWithoutAMerge)
{
    CExcelWrapper sheet;
    // First and last cell are the same, so the title has to be written as an ordinary cell.
    sheet.SetMergedTitle(0, 0, 0, 0, QStringLiteral("单列"), 30);
    // Column 16384 is one past XFD, and the next call uses row -1. Both writes must be ignored
    // without making the save fail.
    sheet.SetCellText(1, 16384, QStringLiteral("越界"), 2, 0);
    sheet.SetCellText(-1, 0, QStringLiteral("越界"), 2, 0);
    const QString path = dir.filePath(QStringLiteral("单列.xlsx"));
    QString error;
    ASSERT_TRUE(sheet.SaveAs(path, &error)) << error.toStdString();
    EXPECT_FALSE(ReadZipPart(path, "xl/worksheets/sheet1.xml").contains("mergeCell"));
    EXPECT_EQ(CExcelWrapper(path).GetCellText(0, 0), "单列");
}

TEST_F(ExcelWrapperTest, ImportReadsOurExportsByTheHeaderAndDataRules)
{
    addRow(QStringLiteral("张三"), QStringLiteral("35"), QStringLiteral("007"));
    addRow(QStringLiteral("李四"), QString(), QString());
    const QString exported = exportList(QStringLiteral("通讯录.xlsx"), QStringLiteral("通讯录"));
    EXPECT_EQ(ImportExcelSheet(exported),
              (QList<QStringList>{{"项目", "金额", "编号"}, {"张三", "35", "007"}, {"李四", "", ""}}))
        << "the title alone in A1, the captions in row 2";

    // The two filled cells of row 0 set the width to two columns, so the remark in column 5 is
    // dropped. Row 2 has text only in column 3, outside that width, so it counts as blank and ends
    // the data; row 3 is not reached.
    CExcelWrapper sheet;
    sheet.SetCellText(0, 0, QStringLiteral("姓名"), 2, 0);
    sheet.SetCellText(0, 1, QStringLiteral("电话"), 2, 0);
    sheet.SetCellText(1, 0, QStringLiteral("王五"), 2, 0);
    sheet.SetCellText(1, 5, QStringLiteral("右边的备注"), 2, 0);
    sheet.SetCellText(2, 3, QStringLiteral("只在右边"), 2, 0);
    sheet.SetCellText(3, 0, QStringLiteral("空行之后"), 2, 0);
    QString error;
    const QString rules = dir.filePath(QStringLiteral("规则.xlsx"));
    ASSERT_TRUE(sheet.SaveAs(rules, &error));
    EXPECT_EQ(ImportExcelSheet(rules), (QList<QStringList>{{"姓名", "电话"}, {"王五", ""}}));

    // One filled cell in the first row looks like a title, and the row below has only one cell as
    // well, so no header is found. That gives an empty result without a message.
    CExcelWrapper oneColumn;
    oneColumn.SetCellText(0, 0, QStringLiteral("姓名"), 2, 0);
    oneColumn.SetCellText(1, 0, QStringLiteral("王五"), 2, 0);
    const QString single = dir.filePath(QStringLiteral("一列.xlsx"));
    ASSERT_TRUE(oneColumn.SaveAs(single, &error));
    MessageBoxScript boxes;
    EXPECT_TRUE(ImportExcelSheet(single).isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ExcelWrapperTest, ImportOfAnUnreadableFileSaysWhyAndGivesNothing)
{
    const QString path = dir.filePath(QStringLiteral("不是表格.xlsx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Plain comma-separated text under an .xlsx name. The file is closed before the import so that
    // the bytes are on disk when it is read.
    file.write("姓名,电话\n");
    file.close();
    MessageBoxScript boxes;
    // The answer is queued first because the box opens inside ImportExcelSheet.
    boxes.answer(IDOK);
    EXPECT_TRUE(ImportExcelSheet(path).isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.last().text.contains(path));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("文件不是Excel电子表格")));
}

TEST(ExcelWrapperNumbers, OnlyPlainDecimalsBecomeNumbers)
{
    struct Case
    {
        const char* text;
        bool number;
        int decimals;
    };
    // The limit is 15 digits, which a double holds exactly; 16 are refused. Decimals count
    // trailing zeros, so -12.50 gives 2. Leading zeros, a plus sign, exponents, spaces, full-width
    // digits and a point without digits on both sides all keep a value as text.
    const Case cases[] = {{"0", true, 0},         {"-12.50", true, 2}, {"8500", true, 0},
                          {"0.5", true, 1},       {"007", false, 0},   {"+5", false, 0},
                          {"1e5", false, 0},      {"1,234", false, 0}, {"12.", false, 0},
                          {".5", false, 0},       {"", false, 0},      {"123456789012345", true, 0},
                          {"1234567890123456", false, 0}, {" 12", false, 0}, {"１２", false, 0}};
    for (const Case& c : cases) {
        // No valid count is -1, so an accepted number whose decimals were left unset fails the
        // check below.
        int decimals = -1;
        EXPECT_EQ(CExcelWrapper::IsPlainNumber(QString::fromUtf8(c.text), &decimals), c.number) << c.text;
        if (c.number) {
            EXPECT_EQ(decimals, c.decimals) << c.text;
        }
    }
}
