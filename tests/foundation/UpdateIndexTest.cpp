/*
 * Tests reading an update index, from its text or from a file, into an UpdateInfo. The table feeds
 * whole indexes to Parse and expects either the file list or a refusal that leaves the result
 * alone. Further tests take the parts singly: the number readers, the keyword search and the
 * version comparison. The last one covers ReadFile, which deletes the file once it has been read
 * successfully and keeps it after a failure.
 */
#include "foundation/UpdateIndex.h"
#include "support/TestFolders.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// A value runs up to its closing bracket. The line breaks are optional, as the cases written on
// one line show. Without Version or Description an index is refused.
const QString kHead = QStringLiteral("Version=5.16]\nDate=2026-12-01]\nDescription=修正了几处错误]\n");

struct IndexCase
{
    const char* name;
    QString text;
    bool valid;
    QStringList files; // when valid
    QString description;
};
void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

class UpdateIndexTable : public ::testing::TestWithParam<IndexCase> {};

TEST_P(UpdateIndexTable, ReadsOrRefuses)
{
    const IndexCase& c = GetParam();
    UpdateInfo info;
    // Set beforehand to show that a refused index writes nothing into info.
    info.date = QStringLiteral("untouched");
    QString error;
    ASSERT_EQ(UpdateIndex::Parse(c.text, &info, &error), c.valid) << qPrintable(error);
    if (!c.valid) {
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(info.date, QStringLiteral("untouched"));
        return;
    }
    QStringList names;
    for (const UpdateFileEntry& entry : info.files)
        names << entry.fileName;
    EXPECT_EQ(names, c.files);
    // A null description in the table means that it is not compared; an empty one would be.
    if (!c.description.isNull()) {
        EXPECT_EQ(info.description, c.description);
    }
}

QString files(const QString& list)
{
    return kHead + list;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateIndexTable,
    ::testing::Values(
        IndexCase{"TwoFiles", files(QStringLiteral("File=Cotekeep,\nCheckNumber=12]\nFile=Help/index.html,\nCheckNumber=-3]\n")),
                  true, {QStringLiteral("Cotekeep"), QStringLiteral("Help/index.html")}, QStringLiteral("修正了几处错误")},
        IndexCase{"BracketCutsTheDescription",
                  QStringLiteral("Version=5.16]Date=x]Description=第一行]第二行]File=Cotekeep,CheckNumber=1]"), true,
                  {QStringLiteral("Cotekeep")}, QStringLiteral("第一行")},
        // The word in the description is taken for a file's keyword, and the real file is passed over.
        IndexCase{"FileInTheDescription",
                  QStringLiteral("Version=5.16]Date=x]Description=新的File:列表,说明]File=Cotekeep,CheckNumber=1]"), true,
                  {QStringLiteral("列表")}, QString()},
        IndexCase{"NoFile", kHead, false, {}, QString()},
        IndexCase{"FileWithoutCheckNumber", files(QStringLiteral("File=Cotekeep,\n")), false, {}, QString()},
        IndexCase{"SecondFileWithoutCheckNumber",
                  files(QStringLiteral("File=Cotekeep,CheckNumber=1]\nFile=Freshwell,\n")), false, {}, QString()},
        IndexCase{"NoVersion", QStringLiteral("Date=x]Description=y]File=a,CheckNumber=1]"), false, {}, QString()},
        IndexCase{"NoDescription", QStringLiteral("Version=5.16]Date=x]File=a,CheckNumber=1]"), false, {}, QString()},
        IndexCase{"SeventyThousandCharacters",
                  files(QStringLiteral("File=Cotekeep,CheckNumber=1]\n") + QString(70000, QLatin1Char(' '))), false, {},
                  QString()},
        IndexCase{"ParentFolder", files(QStringLiteral("File=../x,CheckNumber=1]")), false, {}, QString()},
        IndexCase{"ParentFolderInside", files(QStringLiteral("File=Help\\..\\..\\x,CheckNumber=1]")), false, {}, QString()},
        IndexCase{"AbsolutePath", files(QStringLiteral("File=/etc/x,CheckNumber=1]")), false, {}, QString()},
        IndexCase{"DrivePath", files(QStringLiteral("File=C:x,CheckNumber=1]")), false, {}, QString()},
        IndexCase{"UserDatabase", files(QStringLiteral("File=Larkmere.mdb,CheckNumber=1]")), false, {}, QString()},
        IndexCase{"SampleDatabaseInAFolder", files(QStringLiteral("File=Data/ckSample.MDB,CheckNumber=1]")), false, {},
                  QString()},
        IndexCase{"EmptyFileName", files(QStringLiteral("File=,CheckNumber=1]")), false, {}, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateIndex, NumbersAreReadLikeTheCLibraryWithoutTheLocale)
{
    // Leading spaces are skipped and reading stops at the first character that does not belong to
    // the number, so " 5.2abc" gives 5.2. A text that does not start with a number gives 0.
    const struct
    {
        const char* text;
        double value;
    } doubles[] = {{"5.16", 5.16}, {" 5.2abc", 5.2}, {"+6", 6.0}, {".5", 0.5}, {"1e1", 10.0}, {"x5", 0.0}, {"", 0.0}};
    for (const auto& d : doubles)
        EXPECT_DOUBLE_EQ(UpdateIndex::ToDouble(QString::fromLatin1(d.text)), d.value) << d.text;
    // Values out of range stop at the limits of int instead of wrapping around. The lowest one is
    // written as a subtraction because 2147483648 does not fit an int literal.
    const struct
    {
        const char* text;
        int value;
    } ints[] = {{"-1234567", -1234567}, {" 42]", 42}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
                {"abc", 0}, {"7.9", 7}};
    for (const auto& i : ints)
        EXPECT_EQ(UpdateIndex::ToInt(QString::fromLatin1(i.text)), i.value) << i.text;

    UpdateInfo info;
    ASSERT_TRUE(UpdateIndex::Parse(files(QStringLiteral("File=a,CheckNumber= -77]")), &info));
    EXPECT_DOUBLE_EQ(info.version, 5.16);
    EXPECT_EQ(info.date, QStringLiteral("2026-12-01"));
    EXPECT_EQ(info.files.at(0).checkNumber, -77);
    EXPECT_TRUE(info.files.at(0).extra.isEmpty());
}

TEST(UpdateIndex, ValuesOfOneFilesPartAreFoundWithinItsLimit)
{
    const QString text = QStringLiteral("File=a,Size=10]File=b,Size=20]");
    // The third argument counts occurrences from zero, so 1 picks the value b, which starts at
    // position 20.
    const IndexValue second = UpdateIndex::FindValue(text, QStringLiteral("File"), 1, QLatin1Char(','));
    ASSERT_FALSE(second.isNull());
    // Size begins at position 7, past the limit of 6. With the start of the second file's value as
    // limit, the first Size is found and its value is 10.
    EXPECT_TRUE(UpdateIndex::FindValue(text, QStringLiteral("Size"), 0, QLatin1Char(']'), 6).isNull());
    const IndexValue size = UpdateIndex::FindValue(text, QStringLiteral("Size"), 0, QLatin1Char(']'), second.start);
    EXPECT_EQ(text.mid(size.start, size.length), QStringLiteral("10"));
    // A keyword at the very end has no separator; a value without terminator is none either.
    EXPECT_TRUE(UpdateIndex::FindValue(QStringLiteral("Version"), QStringLiteral("Version"), 0, QLatin1Char(']')).isNull());
    EXPECT_TRUE(UpdateIndex::FindValue(QStringLiteral("Version=5"), QStringLiteral("Version"), 0, QLatin1Char(']')).isNull());
}

TEST(UpdateIndex, VersionIsNewerOnlyByMoreThanRounding)
{
    UpdateInfo info;
    info.version = 5.15;
    // The sum can differ from the literal 5.15 in its last bits, and that must not pass for a
    // newer version.
    EXPECT_EQ(CompareUpdateVersion(info, 5.0 + 1 * 0.1 + 5 * 0.01), 0);
    EXPECT_EQ(CompareUpdateVersion(info, 5.16), 0);
    info.version = 5.16;
    // The result is 2 when info is newer than the version passed, here by a step of 0.01, and 0
    // when it is equal or older.
    EXPECT_EQ(CompareUpdateVersion(info, 5.15), 2);
    EXPECT_EQ(CompareUpdateVersion(info, 0.0), 2);
}

class UpdateIndexFile : public ProgramTest {};

TEST_F(UpdateIndexFile, UtfEightFileIsDeletedOnlyAfterASuccessfulRead)
{
    const QString path = programFolder.filePath(QStringLiteral("Update.inf"));
    // The three leading bytes are the UTF-8 byte order mark, which must not hinder the reading.
    programFolder.touch(QStringLiteral("Update.inf"),
                        "\xEF\xBB\xBF" + files(QStringLiteral("File=Cotekeep,CheckNumber=5]")).toUtf8());
    UpdateInfo info;
    ASSERT_TRUE(UpdateIndex::ReadFile(path, &info));
    EXPECT_EQ(info.description, QStringLiteral("修正了几处错误"));
    EXPECT_FALSE(QFile::exists(path));

    // These fail for different reasons: bytes that are not UTF-8, an index without files, and a
    // file one byte over the size limit.
    for (const QByteArray& bad : {QByteArray("Version=5.16]Date=\xff\xfe]Description=x]File=a,CheckNumber=1]"),
                                  kHead.toUtf8(), QByteArray(UpdateIndex::kMaxBytes + 1, 'x')}) {
        programFolder.touch(QStringLiteral("Update.inf"), bad);
        QString error;
        EXPECT_FALSE(UpdateIndex::ReadFile(path, &info, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(QFile::exists(path));
    }
}
} // namespace
