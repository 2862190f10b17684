/*
 * Runs AssistantJob on real files in a temporary folder, but with its waiting and program starting
 * replaced by callbacks that only record. The tests read the recorded waits, the started programs,
 * the file contents and modes and the list of failures to check the copy, its retries and the
 * start. Where SWAPLING_PROGRAM is defined, the built assistant is also run as a separate process,
 * with real waits and a shell script as the main program.
 */
#include "updater/AssistantJob.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// ASSERT_TRUE leaves only this helper, so the calling test carries on after a failed open.
// Permissions are set after the bytes are written, which lets a read-only file be filled first.
void write(const QString& path, const QByteArray& bytes, QFile::Permissions permissions = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}

// A missing file and an empty one both give an empty array, so tests that care about the
// difference ask QFile::exists.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the nine permission bits, or 0 when the file cannot be examined, because info starts
// zeroed.
int mode(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return int(info.st_mode & 0777);
}

const QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
// Mode 0750. Its execute bits are absent from a plainly created file, so a test can tell a kept
// mode from a fresh one.
const QFile::Permissions kProgram = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                    | QFile::ExeGroup;

class AssistantJobTest : public ::testing::Test
{
protected:
    // Must stay declared before the three paths, since their initializers call it and members are
    // initialized in declaration order.
    QTemporaryDir dir;
    QList<int> sleeps;
    QStringList started;
    QString source = dir.filePath(QStringLiteral("Temp-Freshwell"));
    QString target = dir.filePath(QStringLiteral("Freshwell"));
    QString program = dir.filePath(QStringLiteral("Cotekeep"));

    // `unlockAfter` sleeps the protected target becomes writable again (0: never).
    AssistantJob job(int unlockAfter = 0)
    {
        // Both callbacks hold the fixture's this pointer, so a job must not outlive its test.
        return AssistantJob(
            [this, unlockAfter](int ms) {
                sleeps << ms;
                // The current wait is already in the list, so a value of 4 unlocks the target
                // during the fourth sleep, just before the fourth try.
                if (unlockAfter > 0 && sleeps.size() == unlockAfter)
                    QFile(target).setPermissions(kProgram);
            },
            [this](const QString& path) {
                started << path;
                return true;
            });
    }
};
} // namespace

TEST_F(AssistantJobTest, CopyWaitsASecondReplacesKeepingTheModeAndStarts)
{
    write(source, "new updater");
    write(target, "old updater", kProgram);
    write(program, "main");
    AssistantJob work = job();
    work.Run({QStringLiteral("CopyStart"), source, target, program});
    EXPECT_EQ(sleeps, QList<int>{1000});
    EXPECT_EQ(read(target), QByteArray("new updater"));
    EXPECT_EQ(mode(target), 0750);
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_EQ(started, QStringList{program});
    EXPECT_TRUE(work.Failures().isEmpty());
}

// A copy killed half-way left its temporary file beside the updater; the next copy removes it.
TEST_F(AssistantJobTest, LeftoverOfACutCopyIsRemoved)
{
    write(source, "new updater");
    write(target, "old updater", kProgram);
    // The suffix after the second dot has six characters here and seven in the other name. Only
    // the first fits the pattern of a temporary file, so a similar file that belongs to something
    // else must survive.
    const QString leftover = dir.filePath(QStringLiteral(".Freshwell.a1B2c3"));
    const QString other = dir.filePath(QStringLiteral(".Freshwell.toolong"));
    write(leftover, "new upd");
    write(other, "not ours");
    AssistantJob work = job();
    work.Run({QStringLiteral("Copy"), source, target, QString()});
    EXPECT_EQ(read(target), QByteArray("new updater"));
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_TRUE(QFile::exists(other));
}

TEST_F(AssistantJobTest, BusyTargetIsTriedAgainEveryHalfSecond)
{
    write(source, "new updater");
    write(target, "old updater", kReadOnly);
    AssistantJob work = job(4); // writable after the first wait and three retries
    work.Run({QStringLiteral("Copy"), source, target, QString()});
    // One wait precedes the first try and 500 ms follows each failed one: tries one to three fail,
    // and the fourth finds the target writable.
    EXPECT_EQ(sleeps, (QList<int>{1000, 500, 500, 500}));
    EXPECT_EQ(read(target), QByteArray("new updater"));
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_TRUE(started.isEmpty());
}

// The waits add up to 1000 + 9 * 500 = 5500 ms before the job gives up. All ten tries together
// count as a single failure.
TEST_F(AssistantJobTest, TargetThatStaysLockedKeepsTheSourceAfterTenTries)
{
    write(source, "new updater");
    write(target, "old updater", kReadOnly);
    AssistantJob work = job();
    work.Run({QStringLiteral("Copy"), source, target, QString()});
    EXPECT_EQ(sleeps.size(), 10) << "the first wait and nine between ten tries";
    EXPECT_EQ(sleeps.count(500), 9);
    EXPECT_EQ(read(target), QByteArray("old updater"));
    EXPECT_EQ(read(source), QByteArray("new updater"));
    EXPECT_EQ(work.Failures().size(), 1);
}

TEST_F(AssistantJobTest, MissingFilesLeaveTheirPartUndone)
{
    AssistantJob work = job();
    work.Run({QStringLiteral("CopyStart"), source, target, program});
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(started.isEmpty());
    // The copy and the start each report their own failure, so a failed copy does not keep the job
    // from looking at the program.
    EXPECT_EQ(work.Failures().size(), 2);

    // Start alone does not wait, and an empty program is no failure.
    sleeps.clear();
    // Failures belong to a job, so a new one starts with none; the recorded sleeps belong to the
    // fixture and had to be cleared by hand.
    AssistantJob startOnly = job();
    startOnly.Run({QStringLiteral("Start"), QString(), QString(), QString()});
    EXPECT_TRUE(sleeps.isEmpty());
    EXPECT_TRUE(startOnly.Failures().isEmpty());
}

#ifdef SWAPLING_PROGRAM
// The real program in a temporary program folder: it copies the updater's file and starts a stub
// main program that leaves a mark.
TEST(SwaplingProgram, CopiesTheUpdaterAndStartsTheMainProgram)
{
    QTemporaryDir home;
    const QString root = home.path();
    QDir().mkpath(root + QStringLiteral("/Temp"));
    write(root + QStringLiteral("/Temp/Freshwell"), "new updater");
    write(root + QStringLiteral("/Freshwell"), "old updater", kProgram);
    // The script finds its own folder through $0, so the mark lands in the temporary folder
    // whatever the working directory is.
    write(root + QStringLiteral("/Cotekeep"), "#!/bin/sh\necho started > \"$(dirname \"$0\")/mark\"\n", kProgram);

    QProcess swapling;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("COTEKEEP_HOME"), root);
    swapling.setProcessEnvironment(environment);
    swapling.start(QStringLiteral(SWAPLING_PROGRAM),
                   {QStringLiteral("CopyStart"), root + QStringLiteral("/Temp/Freshwell"), root + QStringLiteral("/Freshwell"),
                    root + QStringLiteral("/Cotekeep")});
    ASSERT_TRUE(swapling.waitForFinished(20000));
    EXPECT_EQ(swapling.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(swapling.exitCode(), 0);
    EXPECT_EQ(read(root + QStringLiteral("/Freshwell")), QByteArray("new updater"));
    EXPECT_EQ(mode(root + QStringLiteral("/Freshwell")), 0750);
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/Temp/Freshwell")));
    // Swapling may end before the script it started has written the mark, so its exit is no proof
    // and the file is polled for.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(root + QStringLiteral("/mark")), 10000);
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/Temp/Swapling.log")));
}

// Two arguments are neither one string nor four tokens, so nothing is run. The exit code is 0 as
// after a good run, which leaves the log as the sign of the refusal. The test does not create
// Temp, so Swapling has to make that folder itself.
TEST(SwaplingProgram, RefusedCommandLineIsLoggedAndEndsWithZero)
{
    QTemporaryDir home;
    QProcess swapling;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("COTEKEEP_HOME"), home.path());
    swapling.setProcessEnvironment(environment);
    swapling.start(QStringLiteral(SWAPLING_PROGRAM), {QStringLiteral("Start"), QStringLiteral("NULL")});
    ASSERT_TRUE(swapling.waitForFinished(20000));
    EXPECT_EQ(swapling.exitCode(), 0);
    const QByteArray log = read(home.filePath(QStringLiteral("Temp/Swapling.log")));
    EXPECT_TRUE(log.contains("Start NULL")) << log.constData();
}
#endif
