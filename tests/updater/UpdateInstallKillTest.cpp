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
        UpdateInstaller installer(UpdateJournal(home).DownloadFolder(), home, QStringLiteral("Freshwell"));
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
        UpdateInstaller installer(UpdateJournal(home).DownloadFolder(), home, QStringLiteral("Freshwell"));
        QString error;
        EXPECT_FALSE(installer.Install(files, {}, &error)) << qPrintable(names.join(' '));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(snapshot(home), old) << qPrintable(names.join(' '));
    }
}
