// The copy step killed at every step that changes a file, and the recovery after it killed
// again: each time the next start leaves the program folder wholly old or wholly new.
#include "foundation/FaultPoint.h"
#include "foundation/UpdateJournal.h"
#include "updater/UpdateInstaller.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Every file below the folder but Temp, hidden ones included, with content and mode.
using Snapshot = QMap<QString, QPair<QByteArray, int>>;

Snapshot snapshot(const QString& dir)
{
    Snapshot files;
    const QDir root(dir);
    for (QDirIterator it(dir, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        const QString relative = root.relativeFilePath(path);
        if (relative == QLatin1String("Temp") || relative.startsWith(QLatin1String("Temp/")))
            continue;
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        QFile file(path);
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<folder>");
        files.insert(relative, {content, int(info.st_mode & 0777)});
    }
    return files;
}

void write(const QString& path, const QByteArray& bytes, int mode = 0644)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
}

const QList<QPair<QString, QByteArray>> kNewFiles = {
    {QStringLiteral("Cotekeep"), QByteArray("\x7f" "ELF new main") + QByteArray(300000, 'n')},
    {QStringLiteral("Config\\Festival.xml"), "<festivals new/>"},
    {QStringLiteral("Help\\Html\\new.html"), "<p>new</p>"},
    {QStringLiteral("tool"), "#!/bin/sh\necho new\n"},
};

class UpdateInstallKill : public ::testing::Test
{
protected:
    QTemporaryDir root;
    QString home = root.filePath(QStringLiteral("program"));

    void arrange()
    {
        QDir(home).removeRecursively();
        write(home + "/Cotekeep", QByteArray("\x7f" "ELF old main"), 0750);
        write(home + "/Config/Festival.xml", "<festivals old/>");
        write(home + "/tool", "#!/bin/sh\necho old\n", 0700);
        write(home + "/Larkmere.mdb", "the family's book");
        for (const auto& [name, body] : kNewFiles)
            write(UpdateJournal(home).DownloadFolder() + "/" + QString(name).replace('\\', '/'), body);
    }

    QList<UpdateFileEntry> entries() const
    {
        QList<UpdateFileEntry> files;
        for (const auto& [name, body] : kNewFiles)
            files.append({name, QString(), 0, body.size(), QByteArray()});
        return files;
    }

    bool install()
    {
        UpdateInstaller installer(UpdateJournal(home).DownloadFolder(), home);
        return installer.Install(entries(), {});
    }

    // Runs `work` in a child process that kills itself at its `killAt`-th step; true when it died so.
    static bool killedAt(int killAt, const std::function<void()>& work)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            FaultPoint::SetHook([killAt, count = 0]() mutable {
                if (++count == killAt)
                    ::raise(SIGKILL);
            });
            work();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};
} // namespace

TEST_F(UpdateInstallKill, EveryKillLeavesTheFolderWhollyOldOrWhollyNew)
{
    arrange();
    const Snapshot old = snapshot(home);
    int steps = 0;
    FaultPoint::SetHook([&steps] { ++steps; });
    ASSERT_TRUE(install());
    FaultPoint::SetHook({});
    const Snapshot updated = snapshot(home);
    ASSERT_NE(updated, old);
    ASSERT_GT(steps, 10);

    int kills = 0;
    int wholeOld = 0;
    int wholeNew = 0;
    // 0: the recovery runs through; 1..3: it is killed too, at its first steps.
    for (int killAt = 1; killAt <= steps; ++killAt) {
        for (int recoveryKill = 0; recoveryKill <= 3; ++recoveryKill) {
            arrange();
            ASSERT_TRUE(killedAt(killAt, [this] { install(); })) << "install step " << killAt;
            ++kills;
            if (recoveryKill > 0 && killedAt(recoveryKill, [this] { UpdateJournal::RecoverFolder(home); }))
                ++kills;
            QString error;
            ASSERT_NE(UpdateJournal::RecoverFolder(home, &error), UpdateJournal::Outcome::Failed) << qPrintable(error);
            const Snapshot after = snapshot(home);
            const bool isOld = after == old;
            const bool isNew = after == updated;
            EXPECT_TRUE(isOld || isNew) << "install killed at step " << killAt << ", recovery at " << recoveryKill;
            wholeOld += isOld;
            wholeNew += isNew;
            EXPECT_FALSE(QFile::exists(UpdateJournal(home).JournalPath()));
            EXPECT_FALSE(QFile::exists(UpdateJournal(home).BackupFolder()));
        }
    }
    EXPECT_GE(kills, 50);
    EXPECT_GT(wholeNew, 0) << "a kill after the journal went leaves the update installed";
    std::printf("%d kills over %d steps: %d times wholly old, %d times wholly new\n", kills, steps, wholeOld, wholeNew);

    // A folder put back is updated by the next install as if nothing had happened.
    arrange();
    ASSERT_TRUE(killedAt(steps / 2, [this] { install(); }));
    ASSERT_TRUE(install());
    EXPECT_EQ(snapshot(home), updated);
}

TEST_F(UpdateInstallKill, RefusesTheBookAndItsCompanionsAndOneFileTwice)
{
    arrange();
    const Snapshot old = snapshot(home);
    for (const QStringList& names : {QStringList{QStringLiteral("Larkmere.mdb-wal")}, QStringList{QStringLiteral("x-shm")},
                                     QStringList{QStringLiteral("Larkmere.mdb-journal")},
                                     QStringList{QStringLiteral("tool"), QStringLiteral(".\\tool")}}) {
        QList<UpdateFileEntry> files;
        for (const QString& name : names) {
            write(UpdateJournal(home).DownloadFolder() + "/" + QString(name).replace('\\', '/'), "log");
            files.append({name, QString(), 0, 3, QByteArray()});
        }
        UpdateInstaller installer(UpdateJournal(home).DownloadFolder(), home);
        QString error;
        EXPECT_FALSE(installer.Install(files, {}, &error)) << qPrintable(names.join(' '));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(snapshot(home), old) << qPrintable(names.join(' '));
    }
}

namespace {
struct Unreplaceable
{
    const char* name;
    const char* path; // made read-only (or a symlink leading out, for "Help")
    int mode;
    const char* named; // what the reason names
};

void PrintTo(const Unreplaceable& c, std::ostream* os) { *os << c.name; }

class UnreplaceableTarget : public UpdateInstallKill, public ::testing::WithParamInterface<Unreplaceable>
{
};
} // namespace

// Every target is checked before the journal is written: a refusal found half-way would leave a
// journal whose put-back may fail in the very same place.
TEST_P(UnreplaceableTarget, IsSaidBeforeAnythingIsWritten)
{
    arrange();
    const QString path = home + "/" + QString::fromUtf8(GetParam().path);
    const QString outside = root.filePath(QStringLiteral("outside"));
    if (GetParam().mode == 0) {
        ASSERT_TRUE(QDir().mkpath(outside));
        ASSERT_TRUE(QFile::link(outside, path));
    } else {
        QDir().mkpath(path);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(GetParam().mode)), 0);
    }
    const Snapshot before = snapshot(home);
    int steps = 0;
    FaultPoint::SetHook([&steps] { ++steps; });
    UpdateInstaller installer(UpdateJournal(home).DownloadFolder(), home);
    QString error;
    const bool installed = installer.Install(entries(), {}, &error);
    FaultPoint::SetHook({});

    EXPECT_FALSE(installed);
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().named))) << error.toStdString();
    EXPECT_EQ(steps, 0) << "nothing was written, the journal included";
    EXPECT_FALSE(QFile::exists(UpdateJournal(home).JournalPath()));
    EXPECT_EQ(snapshot(home), before);
    EXPECT_TRUE(QDir(outside).isEmpty());
    ::chmod(QFile::encodeName(path).constData(), 0755);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, UnreplaceableTarget,
    ::testing::Values(Unreplaceable{"WriteProtectedFile", "Config/Festival.xml", 0444, "只读"},
                      Unreplaceable{"ReadOnlyFolder", "Config", 0555, "Config"},
                      Unreplaceable{"NewFolderUnderAReadOnlyOne", "Help", 0555, "Help"},
                      Unreplaceable{"SymlinkedFolderLeadingOut", "Help", 0, "Help"}),
    [](const ::testing::TestParamInfo<Unreplaceable>& info) { return std::string(info.param.name); });

namespace {
// Runs `work` in a child process as a user who owns the program folder but not `foreign`, a
// folder left by a run as the administrator; its result is the child's exit code. As a plain
// user the folder is made read-only instead.
int asUserWithoutFolder(const QString& tree, const QString& foreign, const std::function<int()>& work)
{
    const bool administrator = ::geteuid() == 0;
    if (administrator) {
        constexpr uid_t kNobody = 65534;
        for (QString up = tree; up.size() > 1; up = QFileInfo(up).absolutePath())
            ::chmod(QFile::encodeName(up).constData(), 0755);
        for (QDirIterator it(tree, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();)
            ::lchown(QFile::encodeName(it.next()).constData(), kNobody, kNobody);
        ::chown(QFile::encodeName(tree).constData(), kNobody, kNobody);
        ::chown(QFile::encodeName(foreign).constData(), 0, 0);
    } else {
        ::chmod(QFile::encodeName(foreign).constData(), 0555);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (administrator && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(99);
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(QFile::encodeName(foreign).constData(), 0755);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

// A cut install whose old file waits as a copy beside a target it never replaced, in a folder
// this user may not rename into: the file is as it was, so the recovery needs no rename there
// and leaves no journal that would stop every later start.
TEST_F(UpdateInstallKill, UntouchedTargetInAForeignFolderLeavesNoJournal)
{
    arrange();
    const UpdateJournal journal(home);
    write(journal.BackupPath(QStringLiteral("Config/Festival.xml")), "<festivals old/>");
    write(journal.JournalPath(), "BRAMBLECOTE-UPDATE-JOURNAL 1\nold Config/Festival.xml\nnew Help/Html/new.html\nend\n");
    const Snapshot before = snapshot(home);

    const int outcome = asUserWithoutFolder(root.path(), home + "/Config", [this] {
        QString error;
        const UpdateJournal::Outcome result = UpdateJournal::RecoverFolder(home, &error);
        if (result == UpdateJournal::Outcome::Failed)
            std::fprintf(stderr, "%s\n", qPrintable(error));
        return int(result);
    });
    EXPECT_EQ(outcome, int(UpdateJournal::Outcome::RolledBack));
    EXPECT_FALSE(QFile::exists(journal.JournalPath()));
    EXPECT_EQ(snapshot(home), before);
}
