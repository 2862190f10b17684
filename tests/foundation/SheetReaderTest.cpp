/*
 * Checks how the first sheet of a spreadsheet file becomes a grid of texts, and how header and
 * data rows are taken from that grid. Most tests build an .xlsx with WriteZip out of hand-written
 * XML parts, pass it to ReadFirstSheet and compare the SheetCells or the error text. The parts
 * depend on each other: a cell refers by position to a shared string or a cell format, and the
 * workbook refers by relationship id to its sheet. Other tests feed the row import, the format
 * codes and the cell references directly, without a file.
 */
#include "foundation/sheets/SheetImport.h"
#include "foundation/sheets/SheetReader.h"
#include "foundation/sheets/XlsxStyles.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {
// A workbook put together part by part, to read what other programs write; stored without
// packing, a part is as large in the file as it claims.
bool WriteZip(const QString& path, const QList<QPair<const char*, QByteArray>>& parts, bool stored = false)
{
    // Truncating lets a loop write its cases to the same path one after the other, with no part
    // left over from the case before.
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    for (const auto& [name, content] : parts) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the contents in parts must live until then.
        zip_source_t* source = zip_source_buffer(zip, content.constData(), zip_uint64_t(content.size()), 0);
        const zip_int64_t index = source ? zip_file_add(zip, name, source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 || (stored && zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0) != 0)) {
            // Once zip_file_add succeeds the archive owns the source, so it is freed by hand only
            // when adding failed.
            if (index < 0)
                zip_source_free(source);
            zip_discard(zip);
            return false;
        }
    }
    // The file is written here and not before, so a failure to write also shows up here.
    return zip_close(zip) == 0;
}

// The first sheet listed has the higher sheetId and the higher relationship id. A reader that
// sorts by either, or that simply takes sheet1.xml, gets the wrong sheet.
const QByteArray Workbook = R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
 <workbookPr date1904="0"/><sheets><sheet name="第一页" sheetId="7" r:id="rId9"/><sheet name="b" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const QByteArray Rels = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
 <Relationship Id="rId1" Target="worksheets/sheet1.xml"/><Relationship Id="rId9" Target="worksheets/first.xml"/></Relationships>)";
// Cells refer to these entries by position: 0 is the plain text, 1 the text made of two runs. The
// second run ends in a space that has to be kept.
const QByteArray Shared = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
 <si><t>姓名</t></si><si><r><t>电</t></r><r><t xml:space="preserve">话 </t></r><rPh><t>デンワ</t></rPh></si></sst>)";
// A cell's s attribute counts within cellXfs: 0 general, 1 three decimals, 2 the custom date, 3
// the built-in date 14. The xf under cellStyleXfs must stay out of the count, or each index would
// be off by one.
const QByteArray Styles = R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
 <numFmts><numFmt numFmtId="164" formatCode="0.000"/><numFmt numFmtId="165" formatCode="yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot;"/></numFmts>
 <cellStyleXfs><xf numFmtId="14"/></cellStyleXfs>
 <cellXfs><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="14"/></cellXfs></styleSheet>)";
// The sheet leaves things out on purpose: the third cell of row 2 has no reference, D2 is skipped
// and row 3 does not exist. Columns from AA on test references of two letters.
const QByteArray Sheet = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
 <row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>备注</t></is></c></row>
 <row r="2"><c r="A2"><v>1234567890123456</v></c><c r="B2" s="1"><v>2.5</v></c><c t="b"><v>1</v></c><c r="E2" s="3"><v>45366</v></c></row>
 <row r="4"><c r="AA4" t="str"><f>X</f><v>公式</v></c><c r="AB4" s="2"><v>45366</v></c><c r="AC4"><v>0.1</v></c></row>
</sheetData></worksheet>)";

class XlsxReading : public ::testing::Test
{
protected:
    // Must be declared before path, whose initializer calls it; members are initialised in the
    // order of their declaration.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("外来.xlsx"));
};
} // namespace

TEST_F(XlsxReading, ReadsTheFirstSheetByWorkbookOrderWithItsStringsNumbersAndDates)
{
    // The other sheet is an empty worksheet, so choosing it by mistake would make the text checks
    // below fail.
    ASSERT_TRUE(WriteZip(path, {{"xl/workbook.xml", Workbook},
                                {"xl/_rels/workbook.xml.rels", Rels},
                                {"xl/sharedStrings.xml", Shared},
                                {"xl/styles.xml", Styles},
                                {"xl/worksheets/first.xml", Sheet},
                                {"xl/worksheets/sheet1.xml", "<worksheet/>"}}));
    SheetCells cells;
    QString error;
    ASSERT_TRUE(ReadFirstSheet(path, &cells, &error)) << error.toStdString();
    EXPECT_EQ(cells.text(0, 0), "姓名");
    EXPECT_EQ(cells.text(0, 1), "电话 ") << "rich text runs joined, phonetic run left out";
    EXPECT_EQ(cells.text(0, 2), "备注");
    EXPECT_EQ(cells.text(1, 0), "1234567890123456") << "an integer in full, no exponent";
    EXPECT_EQ(cells.text(1, 1), "2.500") << "the places its format fixes";
    EXPECT_EQ(cells.text(1, 2), "TRUE") << "a cell without reference follows the one before";
    // Serial 45366 under style 3, the built-in date. The same serial in AB4 goes through the
    // custom format and must give the same text.
    EXPECT_EQ(cells.text(1, 4), "2024-03-15");
    // AA4 is row index 3 and column index 26, since both count from 0. The cell shows the stored
    // result of its formula, not the formula.
    EXPECT_EQ(cells.text(3, 26), "公式");
    EXPECT_EQ(cells.text(3, 27), "2024-03-15") << "a custom date format";
    EXPECT_EQ(cells.text(3, 28), "0.1");
    // Row 3 is missing in the file, yet asking for its cells is allowed and gives an empty text.
    EXPECT_EQ(cells.text(2, 0), "");
}

TEST_F(XlsxReading, DateSerialsInBothSystems)
{
    const QByteArray serials = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
 <row r="1"><c r="A1" s="3"><v>1</v></c><c r="B1" s="3"><v>59</v></c><c r="C1" s="3"><v>60</v></c><c r="D1" s="3"><v>61</v></c>
 <c r="E1" s="3"><v>0</v></c></row></sheetData></worksheet>)";
    // The 1900 system counts a 29 February 1900 that never existed: serial 60 stands for it, and
    // 61 is 1 March. The 1904 system starts with 0 on 1 January 1904, so 59 is the real 29
    // February of that year. The expected texts follow the cells A1 to E1, that is the serials 1,
    // 59, 60, 61 and 0.
    const struct
    {
        const char* name;
        const char* flag;
        QStringList expected;
    } systems[] = {{"1900", "0", {"1900-01-01", "1900-02-28", "1900-02-29", "1900-03-01", "1899-12-31"}},
                   {"1904", "1", {"1904-01-02", "1904-02-29", "1904-03-01", "1904-03-02", "1904-01-01"}}};
    for (const auto& system : systems) {
        // A copy for each round: the replacement looks for the flag "0", which has to be there
        // again for the next system.
        QByteArray workbook = Workbook;
        workbook.replace("date1904=\"0\"", QByteArray("date1904=\"") + system.flag + '"');
        ASSERT_TRUE(WriteZip(path, {{"xl/workbook.xml", workbook},
                                    {"xl/_rels/workbook.xml.rels", Rels},
                                    {"xl/styles.xml", Styles},
                                    {"xl/worksheets/first.xml", serials}}));
        SheetCells cells;
        QString error;
        ASSERT_TRUE(ReadFirstSheet(path, &cells, &error)) << error.toStdString();
        QStringList texts;
        for (int c = 0; c < 5; ++c)
            texts.append(cells.text(0, c));
        EXPECT_EQ(texts, system.expected) << system.name;
    }
}

// Cells of type "d" hold ISO 8601 texts (openpyxl with iso_dates): read like date cells.
TEST_F(XlsxReading, IsoDateCellsReadAsDatesAndTimes)
{
    // No cell has a style here, so the type alone must make it a date. C1 loses its fraction of a
    // second and its Z, and D1, a time without a day, stays a time.
    const QByteArray sheet = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
 <row r="1"><c r="A1" t="d"><v>1990-05-20</v></c><c r="B1" t="d"><v>2010-03-01T14:30:00</v></c>
 <c r="C1" t="d"><v>2010-03-01T14:30:00.250Z</v></c><c r="D1" t="d"><v>08:15:00</v></c>
 <c r="E1" t="d"><v>next week</v></c></row></sheetData></worksheet>)";
    // Without a workbook part the reader takes xl/worksheets/sheet1.xml, which lets the small
    // cases do with a single part.
    ASSERT_TRUE(WriteZip(path, {{"xl/worksheets/sheet1.xml", sheet}}));
    SheetCells cells;
    QString error;
    ASSERT_TRUE(ReadFirstSheet(path, &cells, &error)) << error.toStdString();
    QStringList texts;
    for (int c = 0; c < 5; ++c)
        texts.append(cells.text(0, c));
    EXPECT_EQ(texts, (QStringList{"1990-05-20", "2010-03-01 14:30:00", "2010-03-01 14:30:00", "08:15:00", "next week"}))
        << "a text that is no date stays as written, the file is not damaged";
}

TEST_F(XlsxReading, RefusesBrokenAndForeignFilesWithAReason)
{
    struct Case
    {
        const char* name;
        QByteArray content;
        bool zip;
        const char* reason;
    };
    // A file that starts with the zip signature counts as a damaged spreadsheet, whereas plain
    // text is no spreadsheet at all; the two reasons must not be mixed up. Cases with zip set
    // leave content empty, and the loop builds their archive by name.
    const Case cases[] = {
        {"plain text", "姓名,电话\n", false, "文件不是Excel电子表格"},
        {"zip without sheet", {}, true, "电子表格文件已损坏"},
        {"shared index out of range", {}, true, "电子表格文件已损坏"},
        {"truncated zip", QByteArray("PK\x03\x04", 4) + QByteArray(40, 'x'), false, "电子表格文件已损坏"},
    };
    for (const Case& c : cases) {
        if (!c.zip) {
            // The QFile lives only in this block, so its data is flushed and the file closed
            // before ReadFirstSheet opens it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        } else if (QByteArray(c.name) == "zip without sheet") {
            // The workbook names rId9, but there is neither a relationship nor a sheet to follow
            // it to.
            ASSERT_TRUE(WriteZip(path, {{"xl/workbook.xml", Workbook}}));
        } else {
            // The cell asks for shared string 3 although the archive has no shared strings; the
            // whole file is refused rather than the cell left empty.
            const QByteArray badIndex =
                R"(<worksheet><sheetData><row><c t="s"><v>3</v></c></row></sheetData></worksheet>)";
            ASSERT_TRUE(WriteZip(path, {{"xl/worksheets/sheet1.xml", badIndex}}));
        }
        SheetCells cells;
        QString error;
        EXPECT_FALSE(ReadFirstSheet(path, &cells, &error)) << c.name;
        EXPECT_EQ(error, QString::fromUtf8(c.reason)) << c.name;
    }
    QString error;
    SheetCells cells;
    EXPECT_FALSE(ReadFirstSheet(dir.filePath(QStringLiteral("无此文件.xlsx")), &cells, &error));
    EXPECT_EQ(error, "文件不存在或不能读取");
}

// Small files that claim much: each is refused at once, before it costs memory or minutes.
TEST_F(XlsxReading, RefusesWhatAFileClaimsBeyondItsBounds)
{
    const QByteArray head = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    const QByteArray tail = "</sheetData></worksheet>";
    // The loop bound is inclusive, so this makes 1,000,001 entries, one more than a million, each
    // of them empty and only five bytes long.
    QByteArray manyStrings = "<sst>";
    for (int i = 0; i <= 1000000; ++i)
        manyStrings += "<si/>";
    manyStrings += "</sst>";
    struct Case
    {
        const char* name;
        QList<QPair<const char*, QByteArray>> parts;
        QString reason;
    };
    const QString tooLarge = SheetTooLargeText();
    const QString damaged = QStringLiteral("电子表格文件已损坏");
    // The first two cases hold two cells each, but the rectangle around them is huge: 1048576 rows
    // by 16384 columns is about 17 billion cells. In the second case neither cell is far out in
    // both directions, so only the combined extent gives it away. The 60 MB of spaces pack down to
    // a tiny file, because WriteZip compresses unless told otherwise.
    const Case cases[] = {
        {"cell at the far corner",
         {{"xl/worksheets/sheet1.xml", head + R"(<row r="1"><c r="A1" t="inlineStr"><is><t>姓名</t></is></c></row>)"
                                              R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)" + tail}},
         tooLarge},
        {"a wide row and a long column",
         {{"xl/worksheets/sheet1.xml",
           head + R"(<row r="1"><c r="XFD1"><v>1</v></c></row><row r="900000"><c r="A900000"><v>1</v></c></row>)" + tail}},
         tooLarge},
        {"zip bomb", {{"xl/worksheets/sheet1.xml", head + QByteArray(60 * 1024 * 1024, ' ') + tail}}, damaged},
        {"too many shared strings",
         {{"xl/sharedStrings.xml", manyStrings}, {"xl/worksheets/sheet1.xml", head + tail}},
         damaged},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteZip(path, c.parts)) << c.name;
        SheetCells cells;
        QString error;
        EXPECT_FALSE(ReadFirstSheet(path, &cells, &error)) << c.name;
        EXPECT_EQ(error, c.reason) << c.name;
        // The first case has a good cell before the bad one, so what was already read must be
        // dropped on refusal.
        EXPECT_TRUE(cells.isEmpty()) << c.name;
    }
}

namespace {
// Callers pass the inner elements only. Their order in xfs decides which format a cell's s
// attribute selects.
QByteArray StylesWith(const QByteArray& numFmts, const QByteArray& xfs)
{
    return R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts>)" + numFmts
           + "</numFmts><cellXfs>" + xfs + "</cellXfs></styleSheet>";
}

// The attributes are numbered a0, a1 and so on because XML forbids the same name twice in a tag;
// repeated names would get the file refused for that instead of for their count.
QByteArray TagWithAttributes(const QByteArray& name, int count)
{
    QByteArray tag = "<" + name;
    for (int i = 0; i < count; ++i)
        tag += " a" + QByteArray::number(i) + "=\"1\"";
    return tag + "/>";
}

// B1 uses style 1, the second xf. It reads as a date only if the styles part was understood, which
// the last check of the next test relies on.
const QByteArray DateSheet = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
 <row r="1"><c r="A1" t="inlineStr"><is><t>姓名</t></is></c><c r="B1" s="1"><v>45366</v></c></row></sheetData></worksheet>)";
} // namespace

// Small files whose styles or any other part cost the parser minutes: refused at once. The
// largest styles a spreadsheet program writes still read, with their date formats.
TEST_F(XlsxReading, RefusesEveryPartBeyondItsBoundsAndReadsTheLargestRealStyles)
{
    // The code has 8196 characters. Working it out again for each of the 200,000 cell formats
    // would mean going through some 1.6 billion characters.
    const QByteArray longCode = "yyyy" + QByteArray(8192, '0');
    QByteArray manyXfs;
    for (int i = 0; i < 200000; ++i)
        manyXfs += R"(<xf numFmtId="164"/>)";
    // The inclusive bound gives 4097 formats, one more than the 4096 that the accepted workbook
    // below holds.
    QByteArray manyFormats;
    for (int i = 0; i <= 4096; ++i)
        manyFormats += "<numFmt numFmtId=\"" + QByteArray::number(164 + i) + "\" formatCode=\"0.0\"/>";
    const QByteArray head = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    struct Case
    {
        const char* name;
        QList<QPair<const char*, QByteArray>> parts;
    };
    // Several cases lie just past what the accepted workbook shows to be allowed: 65537 cell
    // formats against 65536, and 4097 number formats against 4096. The attribute cases put the
    // same oversized tag into each kind of part in turn, so a limit kept in only one of the part
    // readers would not pass.
    const Case cases[] = {
        {"200 000 cell formats of an 8 KB code",
         {{"xl/styles.xml", StylesWith("<numFmt numFmtId=\"164\" formatCode=\"" + longCode + "\"/>", manyXfs)},
          {"xl/worksheets/sheet1.xml", DateSheet}}},
        {"more cell formats than a workbook holds",
         {{"xl/styles.xml", StylesWith({}, QByteArray(R"(<xf numFmtId="14"/>)").repeated(65537))},
          {"xl/worksheets/sheet1.xml", DateSheet}}},
        {"more number formats than a workbook holds",
         {{"xl/styles.xml", StylesWith(manyFormats, {})}, {"xl/worksheets/sheet1.xml", DateSheet}}},
        {"a format code longer than one can be",
         {{"xl/styles.xml", StylesWith("<numFmt numFmtId=\"164\" formatCode=\"" + QByteArray(1025, '0') + "\"/>", {})},
          {"xl/worksheets/sheet1.xml", DateSheet}}},
        {"styles nested deep",
         {{"xl/styles.xml", "<styleSheet>" + QByteArray("<x>").repeated(100000) + "</styleSheet>"},
          {"xl/worksheets/sheet1.xml", DateSheet}}},
        {"a cell format of 200 000 attributes",
         {{"xl/styles.xml", StylesWith({}, TagWithAttributes("xf", 200000))}, {"xl/worksheets/sheet1.xml", DateSheet}}},
        {"a workbook element of 200 000 attributes",
         {{"xl/workbook.xml", "<workbook>" + TagWithAttributes("x", 200000) + "</workbook>"},
          {"xl/worksheets/sheet1.xml", DateSheet}}},
        {"a relationship of 200 000 attributes",
         {{"xl/workbook.xml", Workbook},
          {"xl/_rels/workbook.xml.rels", "<Relationships>" + TagWithAttributes("Relationship", 200000) + "</Relationships>"},
          {"xl/worksheets/first.xml", DateSheet}}},
        {"a shared string of 200 000 attributes",
         {{"xl/sharedStrings.xml", "<sst>" + TagWithAttributes("si", 200000) + "</sst>"},
          {"xl/worksheets/sheet1.xml", DateSheet}}},
        {"a cell of 200 000 attributes",
         {{"xl/worksheets/sheet1.xml", head + "<row>" + TagWithAttributes("c", 200000) + "</row></sheetData></worksheet>"}}},
    };
    for (const Case& c : cases) {
        // Stored unpacked, so the parts are refused for what they contain and not for a suspicious
        // packing ratio.
        ASSERT_TRUE(WriteZip(path, c.parts, true)) << c.name;
        SheetCells cells;
        QString error;
        EXPECT_FALSE(ReadFirstSheet(path, &cells, &error)) << c.name;
        EXPECT_EQ(error, QStringLiteral("电子表格文件已损坏")) << c.name;
        EXPECT_TRUE(cells.isEmpty()) << c.name;
    }

    // 4095 formats here and the one appended below make 4096, the ids running from 165 to 4259
    // with 164 placed last.
    QByteArray realFormats;
    for (int i = 0; i < 4095; ++i)
        realFormats += "<numFmt numFmtId=\"" + QByteArray::number(165 + i) + "\" formatCode=\"0.0\"/>";
    // The date code is 22 characters once its entities are decoded, and 980 semicolons bring it to
    // 1002, below the refused 1025. Coming last, it also shows that the formats are read to the
    // end.
    realFormats += "<numFmt numFmtId=\"164\" formatCode=\"[$-804]yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot;"
                   + QByteArray(980, ';') + "\"/>";
    // Two formats and 65534 more make 65536. Only index 1, the style of B1, leads to the date
    // format.
    const QByteArray realXfs = R"(<xf numFmtId="0"/><xf numFmtId="164"/>)" + QByteArray(R"(<xf numFmtId="0"/>)").repeated(65534);
    ASSERT_TRUE(WriteZip(path, {{"xl/styles.xml", StylesWith(realFormats, realXfs)}, {"xl/worksheets/sheet1.xml", DateSheet}},
                         true));
    SheetCells cells;
    QString error;
    ASSERT_TRUE(ReadFirstSheet(path, &cells, &error)) << error.toStdString();
    EXPECT_EQ(cells.text(0, 1), QStringLiteral("2024-03-15"));
}

TEST(XlsxFormatCodes, ShowFixedDecimalsDatesAndTimesOutsideQuotesAndSections)
{
    // decimals is -1 where the code fixes no plain number of places: with grouping as in #,##0.00,
    // with a colour in front, or with a bare point as in "0.". Letters in closed quotes, in [Red]
    // or behind a backslash do not make a date, but an unclosed quote or bracket hides nothing.
    // [h] is the exception among brackets and counts as a time, and the mm after an hour does not
    // count as a month.
    const struct
    {
        const char* code;
        int decimals;
        bool date;
        bool time;
    } cases[] = {
        {"0", 0, false, false},           {"0.000", 3, false, false},          {"0.", -1, false, false},
        {"#,##0.00", -1, false, false},   {"yyyy-mm-dd", -1, true, false},     {"h:mm", -1, false, true},
        {"YYYY/M/D H:MM", -1, true, true}, {"\"day\"0", -1, false, false},     {"[Red]0.0", -1, false, false},
        {"[h]:mm:ss", -1, false, true},   {"\\d0", -1, false, false},          {"\"open d", -1, true, false},
        {"[open d", -1, true, false},     {"[$-804]yyyy\"年\"", -1, true, false},
    };
    for (const auto& c : cases) {
        const NumberStyle style = XlsxStyles::OfCode(QString::fromUtf8(c.code));
        EXPECT_EQ(style.decimals, c.decimals) << c.code;
        EXPECT_EQ(style.date, c.date) << c.code;
        EXPECT_EQ(style.time, c.time) << c.code;
    }
}

// Cancel stops the read in whichever part it is: the progress runs through every part, and
// once the user cancelled nothing more is read or reported.
TEST_F(XlsxReading, CancelStopsThePartBeingRead)
{
    // Each part is long enough for progress to be reported while it is read, but stays below the
    // refused counts: 60,000 cell formats against 65537, and 100,000 strings against 1,000,001.
    // Otherwise the read would end with an error before the cancel could take effect.
    const QByteArray head = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    QByteArray manyRows;
    for (int r = 1; r <= 100000; ++r)
        manyRows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) + "\"><v>1</v></c></row>";
    const QByteArray bigStyles =
        StylesWith({}, QByteArray(R"(<xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)")
                           .repeated(60000));
    const QByteArray bigShared = "<sst>" + QByteArray("<si><t>文字</t></si>").repeated(100000) + "</sst>";
    struct Case
    {
        const char* name;
        QList<QPair<const char*, QByteArray>> parts;
    };
    const Case cases[] = {
        {"shared strings", {{"xl/sharedStrings.xml", bigShared}, {"xl/worksheets/sheet1.xml", DateSheet}}},
        {"styles", {{"xl/styles.xml", bigStyles}, {"xl/worksheets/sheet1.xml", DateSheet}}},
        {"sheet", {{"xl/worksheets/sheet1.xml", head + manyRows + "</sheetData></worksheet>"}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteZip(path, c.parts, true)) << c.name;
        SheetReadControl control;
        QList<int> reports;
        // The callback plays the user: from 10 percent on it sets the flag in the same control
        // that the reader was given, so the reader has to look at the flag again after it reports.
        control.progress = [&](int percent) {
            reports.append(percent);
            if (percent >= 10)
                control.cancelled = true;
        };
        SheetCells cells;
        // The text put in beforehand shows that the reader clears it. A false result with an empty
        // error is how a caller tells a cancel from a failed read.
        QString error = QStringLiteral("not set");
        EXPECT_FALSE(ReadFirstSheet(path, &cells, &error, &control)) << c.name;
        EXPECT_TRUE(error.isEmpty()) << c.name << ": " << error.toStdString();
        EXPECT_TRUE(cells.isEmpty()) << c.name;
        ASSERT_FALSE(reports.isEmpty()) << c.name;
        // The last report must reach 10, or the cancel never happened, and must not pass 20, which
        // leaves room for one coarse step but not for reading on.
        EXPECT_GE(reports.last(), 10) << c.name;
        EXPECT_LE(reports.last(), 20) << c.name << ": reported on after the cancel";
    }
}

// A workbook saved with a password: a compound file holding the encrypted package.
TEST_F(XlsxReading, EncryptedWorkbookSaysItIsProtected)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Just the signature of a compound file and the stream name EncryptedPackage in UTF-16, 16
    // characters in 32 bytes, with zeros around them. The length is given because the name has a
    // zero byte after each letter and would otherwise end at the first.
    file.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(3000, '\0')
               + QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32) + QByteArray(500, '\0'));
    // Closed by hand, since file is still in scope and buffered bytes might not be on disk when
    // the reader opens the path.
    file.close();
    SheetCells cells;
    QString error;
    EXPECT_FALSE(ReadFirstSheet(path, &cells, &error));
    EXPECT_EQ(error, QStringLiteral("电子表格文件有密码保护"));
}

TEST(XlsReading, ImportsTheCommittedWorkbookByTheHeaderAndDataRules)
{
    SheetCells cells;
    QString error;
    ASSERT_TRUE(ReadFirstSheet(QStringLiteral(TEST_FIXTURE_DIR "/address-book.xls"), &cells, &error))
        << error.toStdString();
    // Reading and importing are separate steps: ReadFirstSheet delivers the whole grid, and
    // ImportSheetRows then picks the table out of it.
    const QList<QStringList> rows = ImportSheetRows(cells);
    // Each row has the four columns of the header, with empty texts where the sheet has none, and
    // a row without a name still counts because its phone cell is filled. The phone 007 keeps its
    // zeros.
    const QList<QStringList> expected = {
        {"姓名", "电话", "年龄", "生日"},
        {"张三", "010-12345678", "35", "1989-05-04"},
        {"李四", "007", "28.5", ""},
        {"", "13800138000", "", ""},
    };
    EXPECT_EQ(rows, expected) << "title in A1 passed over, 备注 right of the header and 王五 after the "
                                 "empty row left out";
}

TEST(SheetImportRules, FindTheHeaderAndEndAtTheFirstEmptyRow)
{
    struct Case
    {
        const char* name;
        QList<QList<const char*>> sheet; // rows of cells, "" empty
        QList<QStringList> expected;
    };
    // The header is looked for in the first two rows only and needs two filled cells side by side:
    // a lone title in A1 moves the search to row 1, and a single column gives nothing. The
    // header's width then limits the data. With the header a, b, the row holding only x in the
    // third column counts as empty and ends the table, so 3 and 4 are not imported.
    const Case cases[] = {
        {"header in row 0", {{"a", "b"}, {"1", "2"}}, {{"a", "b"}, {"1", "2"}}},
        {"title alone in A1", {{"标题"}, {"a", "b"}, {"1", ""}}, {{"a", "b"}, {"1", ""}}},
        {"one column only", {{"a"}, {"b"}, {"c"}}, {}},
        {"header ends at its first empty cell", {{"a", "b", "", "d"}, {"1", "2", "3", "4"}}, {{"a", "b"}, {"1", "2"}}},
        {"data right of the header counts as empty", {{"a", "b"}, {"1", "2"}, {"", "", "x"}, {"3", "4"}},
         {{"a", "b"}, {"1", "2"}}},
        {"a header in row 2 is not looked for", {{"标题"}, {""}, {"a", "b"}}, {}},
        {"empty sheet", {}, {}},
    };
    for (const Case& c : cases) {
        SheetCells cells;
        for (int r = 0; r < c.sheet.size(); ++r) {
            // Empty cells are set as empty texts too, so the import must treat a cell holding ""
            // like one that was never set.
            for (int col = 0; col < c.sheet[r].size(); ++col)
                cells.set(r, col, QString::fromUtf8(c.sheet[r][col]));
        }
        EXPECT_EQ(ImportSheetRows(cells), c.expected) << c.name;
    }
}

TEST(SheetCellRefs, ParseWhatCellRefWritesAndRefuseTheRest)
{
    // Rows and columns count from 0, so the pairs stand for A1, Z10, AA1, IV5 and XFD1048576. They
    // cover the step from one letter to two and the last cell of an .xlsx sheet.
    for (const auto& [row, column] : {std::pair{0, 0}, {9, 25}, {0, 26}, {4, 255}, {1048575, 16383}}) {
        int r = -1;
        int c = -1;
        ASSERT_TRUE(SheetCells::ParseCellRef(SheetCells::CellRef(row, column), &r, &c));
        EXPECT_EQ(std::pair(r, c), std::pair(row, column));
    }
    // XFE1 and A1048577 lie one column and one row past the last cell. The others lack a part,
    // start rows at 0, have the parts in the wrong order or trailing text, or use a letter outside
    // A to Z.
    for (const char* bad : {"", "A", "1", "A0", "XFE1", "A1048577", "1A", "A1B", "Ä1"})
        EXPECT_FALSE(SheetCells::ParseCellRef(QString::fromUtf8(bad), nullptr, nullptr)) << bad;
    // Lower-case letters are accepted, and null targets are allowed when only the validity
    // matters.
    EXPECT_TRUE(SheetCells::ParseCellRef(u"ab12", nullptr, nullptr));
}
