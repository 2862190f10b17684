// Reading .xls through the helper program: the check that keeps damaged files away from
// FreeXL, the helper's reply and how it is taken apart, and what the program makes of a
// helper that crashes, hangs or answers wrongly.
#include "foundation/sheets/SheetReader.h"
#include "foundation/sheets/XlsFileCheck.h"
#include "foundation/sheets/XlsReaderProcess.h"
#include "foundation/sheets/XlsReaderReply.h"
#include "foundation/sheets/XlsSheetReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
const QString Damaged = QStringLiteral("电子表格文件已损坏");

// Returns nothing if the fixture cannot be opened, so a test that relies on its content asserts
// that it is not empty.
QByteArray committedWorkbook()
{
    QFile file(QStringLiteral(TEST_FIXTURE_DIR "/address-book.xls"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content,
                  QFile::Permissions permissions = {})
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(content);
    // Closed before the file is used: the content must be on disk for the reader, and Linux
    // refuses to start a program that is still open for writing.
    file.close();
    // Without permissions the defaults stay. The helper scripts pass the execute permission, as
    // they could not be started otherwise.
    if (permissions)
        file.setPermissions(permissions);
    return path;
}

// The committed workbook (512-byte sectors: the workbook stream in sectors 0-7, the FAT in
// sector 8, the directory in sector 9) with one field changed. The long directory name, the
// long format string and the late birthday made FreeXL read past its buffers or count for
// minutes; the others break the same bounds.
struct Damage
{
    const char* name;
    // A 512-byte header comes before the sectors, so sector n starts at 512 + n * 512: the FAT in
    // sector 8 at 4608, the directory in sector 9 at 5120.
    int offset;
    int bytes;
    quint32 value;
};

class DamagedXlsTest : public ::testing::TestWithParam<Damage>
{
protected:
    static QByteArray damaged()
    {
        QByteArray file = committedWorkbook();
        const Damage d = GetParam();
        // The format stores its numbers with the low byte first, whatever the machine. A width
        // other than 2 writes four bytes, so the table uses only 2 and 4.
        if (d.bytes == 2)
            qToLittleEndian(quint16(d.value), file.data() + d.offset);
        else
            qToLittleEndian(d.value, file.data() + d.offset);
        return file;
    }
};

TEST_P(DamagedXlsTest, IsRefusedBeforeFreeXlAndReportedAsDamaged)
{
    // First the check alone, then the way the program takes through ReadFirstSheet, which must
    // report the damage and leave the cells as they were.
    EXPECT_FALSE(XlsFileCheck::IsSound(damaged()));
    QTemporaryDir dir;
    SheetCells cells;
    cells.set(0, 0, QStringLiteral("before"));
    QString error;
    EXPECT_FALSE(ReadFirstSheet(writeFile(dir, QStringLiteral("坏的.xls"), damaged()), &cells, &error));
    EXPECT_EQ(error, Damaged);
    EXPECT_EQ(cells.text(0, 0), QStringLiteral("before"));
}

// A directory entry has 128 bytes, with its name's length at 64 and its stream's size at 120. FAT
// entries have 4 bytes: entry 7 ends the workbook's chain, and setting it to 0 leads back to the
// first sector. The chain holds 8 * 512 = 4096 bytes, so a size of 8192 claims twice what is
// there. The 4 added to the record offsets skips a record's type and length. In the birthday, the
// shift and the 2 mark a whole number stored in the upper 30 bits.
INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedXlsTest,
    ::testing::Values(
        // FreeXL converts the name's length from its 4 KB directory buffer: 64 KB of the stack.
        Damage{"DirectoryNameLongerThanItsEntry", 5120 + 64, 2, 0xFFFF},
        Damage{"FatSectorOutsideTheFile", 76, 4, 5000},
        Damage{"WorkbookChainLoops", 4608 + 7 * 4, 4, 0},
        Damage{"WorkbookLongerThanItsChain", 5120 + 128 + 120, 4, 8192},
        // 65 535 characters of UTF-16 from a 15-byte record: 128 KB past FreeXL's buffer.
        Damage{"FormatStringPastItsRecord", 998 + 4 + 2, 2, 0xFFFF},
        Damage{"SharedStringCountBeyondReason", 1505 + 4 + 4, 4, 0x7FFFFFFF},
        Damage{"DimensionOfMoreCellsThanASheet", 1713 + 4 + 4, 4, 0x7FFFFFFF},
        // FreeXL counts a date's days one at a time: a birthday in the year 10 114.
        Damage{"BirthdayAfterTheYear9999", 2065 + 4 + 12, 4, (3000000u << 2) | 2}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(XlsFileCheck, PassesTheCommittedWorkbookAndRefusesWhatIsNoCompoundFile)
{
    const QByteArray good = committedWorkbook();
    ASSERT_FALSE(good.isEmpty());
    EXPECT_TRUE(XlsFileCheck::IsSound(good));
    // 512 bytes are the header without any sector. 4000 bytes end inside sector 6, which would run
    // to 4096.
    EXPECT_FALSE(XlsFileCheck::IsSound(good.left(512)));
    EXPECT_FALSE(XlsFileCheck::IsSound(good.left(4000))) << "the workbook's chain runs past the end";
    EXPECT_FALSE(XlsFileCheck::IsSound(QByteArray("姓名,电话\n")));
    EXPECT_FALSE(XlsFileCheck::IsSound(QByteArray()));
}

TEST(XlsReaderReply, CarriesCellsAndRefusalsThere)
{
    SheetCells cells;
    cells.set(0, 0, QStringLiteral("姓名"));
    // The last cell of a sheet, counted from zero, which makes the row count 65536.
    cells.set(65535, 255, QStringLiteral("最后"));
    // The NUL inside the text must survive, so the text's length has to be carried and cannot be
    // found from a terminator.
    cells.set(3, 1, QStringLiteral("a\nb\0c"));
    // Starts with a different value, to show that Decode sets it.
    XlsReadResult result = XlsReadResult::Damaged;
    SheetCells read;
    ASSERT_TRUE(XlsReaderReply::Decode(XlsReaderReply::Encode(cells), &result, &read));
    EXPECT_EQ(result, XlsReadResult::Read);
    EXPECT_EQ(read.text(0, 0), QStringLiteral("姓名"));
    EXPECT_EQ(read.text(65535, 255), QStringLiteral("最后"));
    EXPECT_EQ(read.text(3, 1), QStringLiteral("a\nb\0c"));
    EXPECT_EQ(read.rowCount(), 65536);

    // Decoding into the filled cells empties them: the reply replaces what was there and adds
    // nothing to it.
    ASSERT_TRUE(XlsReaderReply::Decode(XlsReaderReply::Encode(SheetCells()), &result, &read));
    EXPECT_TRUE(read.isEmpty());
    // Decode returns true for a refusal too. Its return value says that the reply is well formed;
    // the result says what became of the workbook.
    for (XlsReadResult refused : {XlsReadResult::Damaged, XlsReadResult::Protected}) {
        ASSERT_TRUE(XlsReaderReply::Decode(XlsReaderReply::EncodeRefusal(refused), &result, &read));
        EXPECT_EQ(result, refused);
    }
}

TEST(XlsReaderReply, TakesNothingFromAnIncompleteOrMalformedReply)
{
    SheetCells cells;
    cells.set(0, 0, QStringLiteral("姓名"));
    cells.set(1, 0, QStringLiteral("张三"));
    const QByteArray good = XlsReaderReply::Encode(cells);
    XlsReadResult result = XlsReadResult::Read;
    SheetCells read;
    read.set(9, 9, QStringLiteral("untouched"));
    // Every shorter beginning is tried, from no bytes to all but the last, so a helper that dies
    // while writing cannot pass for one that has finished.
    for (qsizetype cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(XlsReaderReply::Decode(good.left(cut), &result, &read)) << "cut at " << cut;

    // A frame is a tag byte, the payload's length in four bytes, low byte first, and the payload.
    const auto frame = [](char tag, const QByteArray& payload) {
        QByteArray out(1, tag);
        char length[4];
        qToLittleEndian(quint32(payload.size()), length);
        return out + QByteArray(length, 4) + payload;
    };
    const auto u32 = [](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        return QByteArray(b, 4);
    };
    // Row 1, column 2 and the text x: 9 bytes of payload, 14 with the tag and length.
    const QByteArray cell = frame('C', u32(1) + u32(2) + "x");
    // The closing E frame carries the number of cells, so one cell followed by a count of 2 is
    // refused. Rows and columns count from zero, which puts MaxRows and MaxColumns one past the
    // end. The length ffffff7f is 2147483647, far more than the 4 bytes behind it. A refusal must
    // stand alone and name a known kind.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"other magic", "XLSX" + cell + frame('E', u32(1))},
        {"bytes after the end", good + "!"},
        {"count that differs", "XLSC" + cell + frame('E', u32(2))},
        {"row beyond a sheet", "XLSC" + frame('C', u32(SheetCells::MaxRows) + u32(0) + "x") + frame('E', u32(1))},
        {"column beyond a sheet", "XLSC" + frame('C', u32(0) + u32(SheetCells::MaxColumns) + "x") + frame('E', u32(1))},
        {"cell without text", "XLSC" + frame('C', u32(0) + u32(0)) + frame('E', u32(1))},
        {"unknown frame", "XLSC" + frame('Z', "") + frame('E', u32(0))},
        {"frame longer than the reply", QByteArray("XLSCE") + QByteArray::fromHex("ffffff7f") + u32(0)},
        {"refusal of no kind", "XLSC" + frame('R', QByteArray(1, 7))},
        {"refusal after cells", "XLSC" + cell + frame('R', QByteArray(1, 1))},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(XlsReaderReply::Decode(c.bytes, &result, &read)) << c.name;
    // Several of these replies hold a valid cell before their fault, so cells may be handed over
    // only once the whole reply has been checked.
    EXPECT_EQ(read.text(9, 9), QStringLiteral("untouched"));
}

// Stand-ins for the helper program, written as shell scripts.
struct HelperCase
{
    const char* name;
    const char* script;
    const char* error;
};

class XlsHelperTest : public ::testing::TestWithParam<HelperCase>
{
};

TEST_P(XlsHelperTest, AHelperThatFailsLeavesTheCellsAndNamesTheFileDamaged)
{
    QTemporaryDir dir;
    const QString helper = writeFile(dir, QStringLiteral("helper"), QByteArray("#!/bin/sh\n") + GetParam().script,
                                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString workbook = writeFile(dir, QStringLiteral("通讯录.xls"), committedWorkbook());
    SheetCells cells;
    cells.set(0, 0, QStringLiteral("before"));
    QString error;
    // The time limit is short so that the scripts that sleep for 30 seconds do not hold up the
    // tests.
    const XlsReaderProcess process(helper, 500);
    EXPECT_FALSE(process.Read(workbook, &cells, &error));
    EXPECT_EQ(error, QString::fromUtf8(GetParam().error));
    EXPECT_EQ(cells.text(0, 0), QStringLiteral("before"));
    // The preset cell is still the only one, so nothing was added either.
    EXPECT_EQ(cells.rowCount(), 1);
}

// The exec replaces the shell with sleep, so ending the helper leaves no child behind. The end of
// the output is not yet the end of the helper, which is why one script closes it and sleeps on.
// The script that exits with 3 first sends a complete reply, an E frame with 4 bytes and a count
// of 0, and only its exit code gives it away. The last sends an R frame with the single byte 2,
// the kind for a protected workbook.
INSTANTIATE_TEST_SUITE_P(
    Helpers, XlsHelperTest,
    ::testing::Values(HelperCase{"Crashes", "kill -SEGV $$\n", "电子表格文件已损坏"},
                      HelperCase{"Aborts", "printf 'XLSC'; kill -ABRT $$\n", "电子表格文件已损坏"},
                      HelperCase{"Hangs", "exec sleep 30\n", "电子表格文件已损坏"},
                      HelperCase{"ClosesItsOutputAndHangs", "exec >&-; exec sleep 30\n", "电子表格文件已损坏"},
                      HelperCase{"AnswersNonsense", "echo 'no cells here'\n", "电子表格文件已损坏"},
                      HelperCase{"FailsAfterAGoodReply", "printf 'XLSCE\\004\\0\\0\\0\\0\\0\\0\\0'; exit 3\n",
                                 "电子表格文件已损坏"},
                      HelperCase{"SaysProtected", "printf 'XLSCR\\001\\0\\0\\0\\002'\n", "电子表格文件有密码保护"}),
    [](const ::testing::TestParamInfo<HelperCase>& info) { return std::string(info.param.name); });

TEST(XlsHelper, AMissingHelperIsNamed)
{
    QTemporaryDir dir;
    SheetCells cells;
    QString error;
    // The workbook is good and the temporary folder holds no such program, so the message can only
    // come from the missing helper.
    EXPECT_FALSE(XlsReaderProcess(dir.filePath(QStringLiteral("XlsReader"))).Read(
        writeFile(dir, QStringLiteral("a.xls"), committedWorkbook()), &cells, &error));
    EXPECT_EQ(error, QStringLiteral("文件不存在或不能读取"));
}

TEST(XlsHelper, TheBuiltHelperReadsTheWorkbookAndAnOverrideTakesItsPlace)
{
    ASSERT_TRUE(QFile::exists(XlsReaderProcess::ProgramPath())) << "built next to the test programs";
    SheetCells cells;
    QString error;
    ASSERT_TRUE(XlsReaderProcess().Read(QStringLiteral(TEST_FIXTURE_DIR "/address-book.xls"), &cells, &error))
        << error.toStdString();
    // The same workbook is read once more without the helper, and the two results must agree.
    SheetCells inProcess;
    ASSERT_EQ(ReadXlsFirstSheet(QStringLiteral(TEST_FIXTURE_DIR "/address-book.xls"), &inProcess), XlsReadResult::Read);
    EXPECT_EQ(cells.rowCount(), inProcess.rowCount());
    EXPECT_EQ(cells.columnCount(), inProcess.columnCount());
    int differing = 0;
    // Adds 1 for each text that differs. It visits only the cells of the direct reading; the row
    // and column counts above catch cells beyond them.
    inProcess.forEach([&](int row, int column, const QString& text) { differing += cells.text(row, column) != text; });
    EXPECT_EQ(differing, 0);

    QTemporaryDir dir;
    const QString crashing = writeFile(dir, QStringLiteral("helper"), "#!/bin/sh\nkill -SEGV $$\n",
                                       QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        // The override holds for this block only and must outlive the read. After the block,
        // ProgramPath must no longer name the script.
        const XlsReaderProgramOverride override(crashing);
        EXPECT_EQ(XlsReaderProcess::ProgramPath(), crashing);
        // The workbook is good, so this failure shows that ReadFirstSheet goes through the helper.
        EXPECT_FALSE(ReadFirstSheet(QStringLiteral(TEST_FIXTURE_DIR "/address-book.xls"), &cells, &error));
        EXPECT_EQ(error, Damaged);
    }
    EXPECT_NE(XlsReaderProcess::ProgramPath(), crashing);
}
} // namespace
