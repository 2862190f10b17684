/*
 * Checks that a parse with Digests::Required refuses an index in which a file lacks a usable size
 * or SHA-256, and gives an error text when it does. Each row appends its file entries to the same
 * valid head, so the outcome depends on those entries alone. The same text is then parsed without
 * that demand and must be accepted, negative size and short digest included.
 */
#include "foundation/UpdateIndex.h"

#include <gtest/gtest.h>

namespace {
const QString kHead = QStringLiteral("Version=5.16]\nDate=2026-12-01]\nDescription=修正]\n");
// Kept in lower case because toHex() writes lower case and the test compares the two as text.
const QString kDigest = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");

struct DigestCase
{
    const char* name;
    QString files;
    bool valid;
};
void PrintTo(const DigestCase& c, std::ostream* os) { *os << c.name; }

class IndexDigests : public ::testing::TestWithParam<DigestCase> {};

TEST_P(IndexDigests, UpdaterNeedsSizeAndDigestOfEveryFile)
{
    const DigestCase& c = GetParam();
    UpdateInfo info;
    QString error;
    EXPECT_EQ(UpdateIndex::Parse(kHead + c.files, &info, &error, UpdateIndex::Digests::Required), c.valid)
        << qPrintable(error);
    if (c.valid) {
        // An ASSERT, so that files[0] is not read from an empty list.
        ASSERT_EQ(info.files.size(), 1);
        EXPECT_EQ(info.files[0].size, 4);
        EXPECT_EQ(info.files[0].sha256.toHex(), kDigest.toLatin1());
    } else {
        EXPECT_FALSE(error.isEmpty());
    }
    // The main program's check reads the same index without them.
    EXPECT_TRUE(UpdateIndex::Parse(kHead + c.files, &info));
}

// Some rows break the line after a field and others run the fields together; the parser has to
// take both.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexDigests,
    ::testing::Values(
        DigestCase{"Complete", QStringLiteral("File=a,\nCheckNumber=1]\nSize=4]\nSha256=%1]\n").arg(kDigest), true},
        DigestCase{"NoSize", QStringLiteral("File=a,\nCheckNumber=1]\nSha256=%1]\n").arg(kDigest), false},
        DigestCase{"NoDigest", QStringLiteral("File=a,\nCheckNumber=1]\nSize=4]\n"), false},
        DigestCase{"ShortDigest", QStringLiteral("File=a,CheckNumber=1]Size=4]Sha256=%1]").arg(kDigest.left(62)), false},
        DigestCase{"NegativeSize", QStringLiteral("File=a,CheckNumber=1]Size=-4]Sha256=%1]").arg(kDigest), false},
        // The next file's digest is not lent to the one before.
        DigestCase{"DigestOfTheNextFile",
                   QStringLiteral("File=a,CheckNumber=1]\nFile=b,CheckNumber=2]Size=4]Sha256=%1]").arg(kDigest), false}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
