/*
 * Pins down an update file's check number, the verdict on a file on disk, and the address and
 * paths made from an entry name. The two tables hold literal expected values, so a change to the
 * arithmetic or the encoding shows up at once. The verdict test instead builds a matching entry
 * from the same bytes it writes to disk, then spoils one field at a time in a copy, so a verdict
 * can be traced to that field.
 */
#include "updater/UpdateFileCheck.h"
#include "updater/UpdateFilePaths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A row of the check number table. The expected value is signed because the sum can wrap below
// zero, as in the WrapsAround row.
struct CheckCase
{
    const char* name;
    QByteArray bytes;
    int expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase; a failure then shows the row's name.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckNumberTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckNumberTable, MatchesTheIndexRule)
{
    const CheckCase& c = GetParam();
    EXPECT_EQ(UpdateFileCheck::CheckNumberOf(c.bytes), c.expected);
    // Fed in pieces of every size the sum is the same: a file is read in blocks.
    for (int piece = 1; piece <= 3; ++piece) {
        UpdateFileCheck check;
        // qMin cuts the last piece to what is left: "abc" in pieces of 2 goes in as "ab" and "c".
        // For the empty row Add is not called at all, so a fresh object has to report 0.
        for (qsizetype at = 0; at < c.bytes.size(); at += piece)
            check.Add(QByteArrayView(c.bytes.constData() + at, qMin<qsizetype>(piece, c.bytes.size() - at)));
        EXPECT_EQ(check.CheckNumber(), c.expected) << "pieces of " << piece;
        EXPECT_EQ(check.Size(), c.bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckNumberTable,
    ::testing::Values(CheckCase{"Empty", QByteArray(), 0}, CheckCase{"TwoBytes", QByteArray("ab"), 0},
                      CheckCase{"Abc", QByteArray("abc"), 622872},
                      // Bytes from 0x80 count as 128 and above, never as negative numbers.
                      CheckCase{"HighBytes", QByteArray("\x80\x81\x82"), 1075844},
                      CheckCase{"WrapsAround", QByteArray(1000, '\xff'), -1047298267},
                      CheckCase{"EveryByteValue",
                                [] {
                                    QByteArray all;
                                    // Four rounds of 256 values make 1024 bytes.
                                    for (int round = 0; round < 4; ++round)
                                        for (int b = 0; b < 256; ++b)
                                            all.append(char(b));
                                    return all;
                                }(),
                                -1073042896}),
    [](const auto& info) { return std::string(info.param.name); });

// The check number comes from the code under test, so a matching entry proves only that memory and
// file agree; the table above proves the number itself.
UpdateFileEntry entryFor(const QByteArray& bytes)
{
    UpdateFileEntry entry;
    entry.fileName = QStringLiteral("x");
    entry.size = bytes.size();
    entry.sha256 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    entry.checkNumber = UpdateFileCheck::CheckNumberOf(bytes);
    return entry;
}
} // namespace

TEST(UpdateFileCheck, VerifiesSizeDigestAndCheckNumber)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    const QByteArray bytes = QByteArray("new program file ") + QByteArray(300000, 'x');
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // QFile buffers its writes, so without the close Verify could find a shorter file and report
    // WrongSize.
    file.close();

    const UpdateFileEntry good = entryFor(bytes);
    EXPECT_EQ(UpdateFileCheck::Verify(path, good), UpdateFileCheck::Verdict::Good);

    UpdateFileEntry longer = good;
    longer.size += 1;
    EXPECT_EQ(UpdateFileCheck::Verify(path, longer), UpdateFileCheck::Verdict::WrongSize);

    UpdateFileEntry otherDigest = good;
    otherDigest.sha256[0] = char(otherDigest.sha256[0] ^ 1);
    EXPECT_EQ(UpdateFileCheck::Verify(path, otherDigest), UpdateFileCheck::Verdict::WrongDigest);

    UpdateFileEntry otherNumber = good;
    // Size and digest still match, so a right SHA-256 does not excuse a wrong check number.
    otherNumber.checkNumber += 1;
    EXPECT_EQ(UpdateFileCheck::Verify(path, otherNumber), UpdateFileCheck::Verdict::WrongCheckNumber);

    EXPECT_EQ(UpdateFileCheck::Verify(dir.filePath(QStringLiteral("missing")), good),
              UpdateFileCheck::Verdict::Unreadable);
}

namespace {
// The url is the encoded part after the base address. One temp value serves both local paths,
// because a name maps to the same relative path below the Temp folder and below the program
// folder.
struct PathCase
{
    const char* name;
    QString entry;
    QString url;
    QString temp;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class EntryPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(EntryPaths, NameGivesAddressAndDestination)
{
    const PathCase& c = GetParam();
    const QString base = QStringLiteral("https://update.example/Update/Cotekeep/");
    // FullyEncoded keeps the percent escapes that the expected text is written with.
    EXPECT_EQ(UpdateFilePaths::SourceUrl(base, c.entry).toString(QUrl::FullyEncoded), base + c.url);
    EXPECT_EQ(UpdateFilePaths::TempPath(QStringLiteral("/p/Temp"), c.entry), QStringLiteral("/p/Temp/") + c.temp);
    EXPECT_EQ(UpdateFilePaths::TargetPath(QStringLiteral("/p"), c.entry), QStringLiteral("/p/") + c.temp);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntryPaths,
    ::testing::Values(
        PathCase{"PlainName", QStringLiteral("Cotekeep"), QStringLiteral("Cotekeep"), QStringLiteral("Cotekeep")},
        PathCase{"BackslashFolder", QStringLiteral("Config\\Festival.xml"), QStringLiteral("Config/Festival.xml"),
                 QStringLiteral("Config/Festival.xml")},
        PathCase{"SlashFolder", QStringLiteral("Help/index.html"), QStringLiteral("Help/index.html"),
                 QStringLiteral("Help/index.html")},
        // Characters that mean something in an address stay part of the name.
        PathCase{"HashSpaceAndChinese", QStringLiteral("帮助\\a b#1?.html"),
                 QStringLiteral("%E5%B8%AE%E5%8A%A9/a%20b%231%3F.html"), QStringLiteral("帮助/a b#1?.html")},
        // Letter case is kept as the index gives it.
        PathCase{"MixedCase", QStringLiteral("Image\\Logo.PNG"), QStringLiteral("Image/Logo.PNG"),
                 QStringLiteral("Image/Logo.PNG")}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
