// Journals as somebody may write them by hand: the recovery reads them by the update index's
// rules, so it keeps to the program folder, never removes the programs, and a journal far
// larger than any index could make is refused before anything is touched.
#include "foundation/UpdateJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
// A file that cannot be opened reads as empty, just like an empty one. Callers that compare
// contents must first make sure there are some, or two failed reads would count as equal.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT marks the test as failed but returns only from put; the caller goes on. ASSERT
// also requires the function to return void.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Puts the entries between a valid first line and a valid last line, so that only the entries can
// be the reason for a refusal.
QByteArray journalOf(const QByteArray& lines)
{
    return "BRAMBLECOTE-UPDATE-JOURNAL 1\n" + lines + "end\n";
}

struct Folders
{
    QString home;    // the program folder
    QString outside; // a folder beside it
};

struct HostileJournal
{
    const char* name;
    // Runs before the journal is written and puts the files and links in place that its entries
    // refer to.
    std::function<void(const Folders&)> arrange;
    QByteArray lines;
    // The file whose content must be the same after the refused recovery.
    const char* kept; // relative to the folders' common parent
};

class HostileJournalTest : public ::testing::TestWithParam<HostileJournal>
{
protected:
    // Must stay declared before folders, whose initializer already uses it.
    QTemporaryDir root;
    Folders folders{root.filePath(QStringLiteral("program")), root.filePath(QStringLiteral("outside"))};
};
} // namespace

TEST_P(HostileJournalTest, IsRefusedAsDamagedAndTouchesNothing)
{
    ASSERT_TRUE(QDir().mkpath(folders.home));
    ASSERT_TRUE(QDir().mkpath(folders.outside));
    GetParam().arrange(folders);
    const QString kept = root.filePath(QString::fromUtf8(GetParam().kept));
    const QByteArray before = read(kept);
    // Without this, a victim file that was never created would pass the comparison at the end.
    ASSERT_FALSE(before.isEmpty());
    const UpdateJournal journal(folders.home);
    put(journal.JournalPath(), journalOf(GetParam().lines));

    QString error;
    EXPECT_EQ(UpdateJournal::RecoverFolder(folders.home, &error), UpdateJournal::Outcome::Failed);
    // Failed alone could have another cause; the word for "damaged" ties it to the journal's
    // content.
    EXPECT_TRUE(error.contains(QStringLiteral("已损坏"))) << error.toStdString();
    EXPECT_EQ(read(kept), before);
}

// A "new" entry names a file that a rollback removes, an "old" one a file that has a backup.
// Behind a symlinked folder, first or deeper in the path, either would reach outside the program
// folder. The three programs are spelled plainly, with "./" and with %77 for w, so a name has to
// be decoded and normalised before it is compared. In the last case f0 is on the list and must
// survive, which shows that the refusal comes before the first removal.
INSTANTIATE_TEST_SUITE_P(
    Journals, HostileJournalTest,
    ::testing::Values(
        HostileJournal{"NewFileThroughASymlinkedFolder",
                       [](const Folders& f) {
                           put(f.outside + "/victim.bin", "not the program's");
                           ASSERT_TRUE(QFile::link(f.outside, f.home + "/Help"));
                       },
                       "new Help/victim.bin\n", "outside/victim.bin"},
        HostileJournal{"OldFileThroughASymlinkedFolder",
                       [](const Folders& f) {
                           put(f.outside + "/victim.bin", "not the program's");
                           ASSERT_TRUE(QFile::link(f.outside, f.home + "/Help"));
                           put(UpdateJournal(f.home).BackupPath("Help/victim.bin"), "planted");
                       },
                       "old Help/victim.bin\n", "outside/victim.bin"},
        HostileJournal{"SymlinkedFolderDeeperDown",
                       [](const Folders& f) {
                           put(f.outside + "/deep/victim.bin", "not the program's");
                           ASSERT_TRUE(QDir().mkpath(f.home + "/Help"));
                           ASSERT_TRUE(QFile::link(f.outside, f.home + "/Help/Html"));
                       },
                       "new Help/Html/deep/victim.bin\n", "outside/deep/victim.bin"},
        HostileJournal{"NewMainProgram", [](const Folders& f) { put(f.home + "/Cotekeep", "\x7f" "ELF main"); },
                       "new Cotekeep\n", "program/Cotekeep"},
        HostileJournal{"NewAssistant", [](const Folders& f) { put(f.home + "/Swapling", "\x7f" "ELF assistant"); },
                       "new ./Swapling\n", "program/Swapling"},
        HostileJournal{"NewUpdater", [](const Folders& f) { put(f.home + "/Freshwell", "\x7f" "ELF updater"); },
                       "new Fresh%77ell\n", "program/Freshwell"},
        HostileJournal{"FarMoreEntriesThanAnIndexCanList",
                       [](const Folders& f) { put(f.home + "/f0", "a file it lists"); },
                       [] {
                           // Built by a lambda called on the spot; the entries come to 1,088,890
                           // bytes.
                           QByteArray lines;
                           for (int i = 0; i < 100000; ++i)
                               lines += "new f" + QByteArray::number(i) + '\n';
                           return lines;
                       }(),
                       "program/f0"}),
    [](const ::testing::TestParamInfo<HostileJournal>& info) { return std::string(info.param.name); });

// As many entries as an index can list, in a full folder: recovered, every leftover found.
TEST(UpdateJournalTest, AJournalAsLargeAsAnIndexAllowsIsRecovered)
{
    QTemporaryDir home;
    QByteArray lines;
    for (int i = 0; i < 600; ++i) {
        const QByteArray name = "f" + QByteArray::number(i);
        put(home.filePath(QString::fromLatin1(name)), "new");
        lines += "new " + name + '\n';
    }
    // Files the journal does not list. They fill the folder that is searched for leftovers, and
    // they must stay.
    for (int i = 0; i < 3000; ++i)
        put(home.filePath(QStringLiteral("kept%1").arg(i)), "kept");
    // The journal does not list this name. Recovery has to recognise it by its form: a dot, the
    // listed name f7, another dot and a suffix.
    put(home.filePath(QStringLiteral(".f7.a1B2c3")), "a cut copy");
    put(UpdateJournal(home.path()).JournalPath(), journalOf(lines));

    QString error;
    EXPECT_EQ(UpdateJournal::RecoverFolder(home.path(), &error), UpdateJournal::Outcome::RolledBack) << error.toStdString();
    // The last listed file is gone, so the rollback went through the whole list.
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("f599"))));
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral(".f7.a1B2c3"))));
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("kept2999"))));
    // A finished recovery removes its journal as well.
    EXPECT_FALSE(QFileInfo::exists(UpdateJournal(home.path()).JournalPath()));
}
