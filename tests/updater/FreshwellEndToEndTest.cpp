#if defined(FRESHWELL_PROGRAM) && defined(SWAPLING_PROGRAM) && defined(MAKE_UPDATE_INDEX_PROGRAM)
// The whole update on 127.0.0.1: the built updater and assistant in a temporary program folder,
// a stub main program, and the loopback server with the newer files and their index.
#include "foundation/settings/SettingKeys.h"
#include "foundation/settings/SettingsStore.h"
#include "support/LoopbackHttpServer.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes, int mode)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
}

int mode(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return int(info.st_mode & 0777);
}

// A main program that writes its version into "mark" beside it.
QByteArray stub(const char* version)
{
    return QByteArray("#!/bin/sh\n# BRAMBLECOTE-PRODUCT") + "-VERSION=" + version + "\necho " + version
           + " > \"$(dirname \"$0\")/mark\"\n";
}

using Snapshot = QMap<QString, QByteArray>;

class FreshwellEndToEnd : public ::testing::Test
{
protected:
    QTemporaryDir root;
    QString home = root.filePath(QStringLiteral("program"));
    QString published = root.filePath(QStringLiteral("published"));
    LoopbackHttpServer server;

    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        write(home + "/Freshwell", read(QStringLiteral(FRESHWELL_PROGRAM)), 0755);
        write(home + "/Swapling", read(QStringLiteral(SWAPLING_PROGRAM)), 0755);
        write(home + "/Cotekeep", stub("5.1.5.0"), 0750);
        write(home + "/Config/Festival.xml", "<festivals old/>", 0644);
        // The settings file the programs read, pointing at the server.
        const QString settings = root.filePath(QStringLiteral("config/Cotekeep/Cotekeep.ini"));
        QDir().mkpath(QFileInfo(settings).absolutePath());
        SettingsStore::setFileForTesting(settings);
        WriteSettingText(SettingKeys::UpdateServer, server.url(QString()).toString());
        SettingsStore::setFileForTesting(QString());

        write(published + "/Cotekeep", stub("5.1.6.0"), 0644);
        write(published + "/Config/Festival.xml", "<festivals new/>", 0644);
        write(published + "/Freshwell", read(QStringLiteral(FRESHWELL_PROGRAM)) + "appended", 0644);
        publish();
    }

    // Lists every published file in a new index and serves them.
    void publish()
    {
        QProcess index;
        index.start(QStringLiteral(MAKE_UPDATE_INDEX_PROGRAM), {published, QStringLiteral("5.16")});
        ASSERT_TRUE(index.waitForFinished(10000));
        ASSERT_EQ(index.exitCode(), 0) << index.readAllStandardError().constData();
        for (QDirIterator it(published, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString file = it.next();
            server.serveFile(QStringLiteral("/Update/Cotekeep/") + QDir(published).relativeFilePath(file), file);
        }
    }

    // Runs Swapling as the updater hands over to it, with nothing to copy or start.
    void runAssistant()
    {
        QProcess assistant;
        assistant.setProcessEnvironment(environment());
        assistant.start(home + "/Swapling", {"Start", "NULL", "NULL", "NULL"});
        ASSERT_TRUE(assistant.waitForFinished(10000));
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.path());
        env.insert(QStringLiteral("BRAMBLECOTE_TEST_ANSWER"), QStringLiteral("yes"));
        env.remove(QStringLiteral("COTEKEEP_HOME"));
        return env;
    }

    // Runs "Freshwell start"; returns its error output once `until` shows in it or it ended.
    QByteArray runUpdater(const QByteArray& until)
    {
        QProcess updater;
        updater.setProcessEnvironment(environment());
        updater.start(home + "/Freshwell", {QStringLiteral("start")});
        EXPECT_TRUE(updater.waitForStarted(10000));
        QByteArray log;
        QDeadlineTimer deadline(20000);
        // The server answers on this thread's event loop: wait by running it, never by blocking.
        while (!log.contains(until) && updater.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QTest::qWait(50);
            log += updater.readAllStandardError();
        }
        if (updater.state() != QProcess::NotRunning) {
            updater.kill();
            updater.waitForFinished(5000);
        }
        return log + updater.readAllStandardError();
    }

    Snapshot snapshot() const
    {
        Snapshot files;
        QDirIterator it(home, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Downloads of a failed run stay in Temp for the next run to overwrite.
            if (!file.startsWith(home + "/Temp/"))
                files.insert(file, read(file));
        }
        return files;
    }
};
} // namespace

TEST_F(FreshwellEndToEnd, UpdatesEveryFileAndStartsTheNewMainProgram)
{
    runUpdater("never");
    // The assistant copies the updater a second after the hand-over, then starts the new stub.
    QTRY_COMPARE_WITH_TIMEOUT(read(home + "/mark").trimmed(), QByteArray("5.1.6.0"), 20000);
    for (const QString& name : {QStringLiteral("Cotekeep"), QStringLiteral("Config/Festival.xml"), QStringLiteral("Freshwell")})
        EXPECT_EQ(read(home + "/" + name), read(published + "/" + name)) << qPrintable(name);
    EXPECT_EQ(mode(home + "/Cotekeep"), 0750);
    EXPECT_EQ(mode(home + "/Freshwell"), 0755);
    EXPECT_EQ(mode(home + "/Config/Festival.xml"), 0644);
    // Neither the index nor a copy nor the journal is left in Temp (the folders the downloads
    // made and the empty lock file the installs share may stay).
    QStringList left;
    for (QDirIterator it(home + "/Temp", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        if (file != home + "/Temp/Update.lock")
            left << file;
    }
    EXPECT_TRUE(left.isEmpty()) << qPrintable(left.join(' '));
    QStringList requests = server.requests();
    requests.sort();
    EXPECT_EQ(requests, (QStringList{"/Update/Cotekeep/Config/Festival.xml", "/Update/Cotekeep/Cotekeep",
                                     "/Update/Cotekeep/Freshwell", "/Update/Cotekeep/Update.inf"}));
}

TEST_F(FreshwellEndToEnd, FileUnderABackupFolderIsInstalled)
{
    write(published + "/Backup/readme.txt", "kept apart", 0644);
    publish();
    runUpdater("never");
    QTRY_COMPARE_WITH_TIMEOUT(read(home + "/mark").trimmed(), QByteArray("5.1.6.0"), 20000);
    EXPECT_EQ(read(home + "/Backup/readme.txt"), QByteArray("kept apart"));
    EXPECT_EQ(read(home + "/Config/Festival.xml"), QByteArray("<festivals new/>"));
}

TEST_F(FreshwellEndToEnd, IndexListingOneFileTwiceIsRefused)
{
    QByteArray index = read(published + "/Update.inf");
    const qsizetype entry = index.indexOf("File=Cotekeep,");
    ASSERT_GE(entry, 0);
    const qsizetype next = index.indexOf("File=", entry + 1);
    index += "File=.\\" + index.mid(entry + 5, (next < 0 ? index.size() : next) - entry - 5);
    server.serve(QStringLiteral("/Update/Cotekeep/Update.inf"), index);
    const Snapshot before = snapshot();
    const QByteArray log = runUpdater("升级信息文件不正确");
    EXPECT_TRUE(log.contains("升级信息文件不正确，请与软件开发商联系。")) << log.constData();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(server.requests(), QStringList{"/Update/Cotekeep/Update.inf"});
}

TEST_F(FreshwellEndToEnd, ProgramFolderWhereTempCannotBeMadeSaysSo)
{
    write(home + "/Temp", "a file where the folder should be", 0644);
    const QByteArray log = runUpdater("不能写入");
    EXPECT_TRUE(log.contains("程序文件夹不能写入")) << log.constData();
    EXPECT_FALSE(log.contains("无法读取服务器上的升级信息文件。")) << log.constData();
    EXPECT_TRUE(server.requests().isEmpty()) << "nothing was asked of the server";
}

// The updater killed while it replaces files: the next start of the assistant or the updater
// puts the old files back first, and the updater then installs the update whole.
TEST_F(FreshwellEndToEnd, InstallKilledHalfWayIsPutBackAtTheNextStart)
{
    const Snapshot before = snapshot();
    for (const int killAt : {6, 9}) {
        QProcess updater;
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("BRAMBLECOTE_TEST_KILL_AT"), QString::number(killAt));
        updater.setProcessEnvironment(env);
        updater.start(home + "/Freshwell", {QStringLiteral("start")});
        QDeadlineTimer deadline(20000);
        while (updater.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(50);
        ASSERT_EQ(updater.exitStatus(), QProcess::CrashExit) << "killed at step " << killAt;
        EXPECT_NE(snapshot(), before) << "the kill came half-way through the copy";
        runAssistant();
        EXPECT_EQ(snapshot(), before) << "killed at step " << killAt;
    }
    // Put back, the folder takes the update whole.
    runUpdater("never");
    QTRY_COMPARE_WITH_TIMEOUT(read(home + "/mark").trimmed(), QByteArray("5.1.6.0"), 20000);
    EXPECT_EQ(read(home + "/Config/Festival.xml"), QByteArray("<festivals new/>"));
}

// A self-update killed at random moments, and at random steps of its install, then the next
// start of the assistant: the programs are wholly old or wholly new, the updater included.
// BRAMBLECOTE_KILL_LOOP sets the number of kills (a few by default).
TEST_F(FreshwellEndToEnd, SelfUpdateKilledAtAnyMomentIsWhollyOldOrWhollyNew)
{
    const QStringList programs{QStringLiteral("Cotekeep"), QStringLiteral("Config/Festival.xml"), QStringLiteral("Freshwell")};
    const auto files = [&](const QString& folder) {
        QByteArrayList contents;
        for (const QString& name : programs)
            contents << read(folder + "/" + name);
        return contents;
    };
    const QByteArrayList oldFiles = files(home);
    const QByteArrayList newFiles = files(published);
    const auto arrange = [&] {
        QDir(home + "/Temp").removeRecursively();
        QFile::remove(home + "/mark");
        write(home + "/Freshwell", oldFiles.at(2), 0755);
        write(home + "/Cotekeep", oldFiles.at(0), 0750);
        write(home + "/Config/Festival.xml", oldFiles.at(1), 0644);
    };
    // A whole run gives the span the random kills fall in.
    QElapsedTimer timer;
    timer.start();
    runUpdater("never");
    QTRY_COMPARE_WITH_TIMEOUT(read(home + "/mark").trimmed(), QByteArray("5.1.6.0"), 20000);
    const int span = int(timer.elapsed());
    ASSERT_EQ(files(home), newFiles);

    const int wanted = qMax(3, qEnvironmentVariableIntValue("BRAMBLECOTE_KILL_LOOP"));
    QRandomGenerator random(quint32(QDateTime::currentMSecsSinceEpoch()));
    int kills = 0;
    int wholeOld = 0;
    int wholeNew = 0;
    // Until that many runs were killed (a run that ends first counts too).
    int i = 0;
    for (; kills < wanted && i < 3 * wanted; ++i) {
        arrange();
        QProcessEnvironment env = environment();
        // Every other run is killed at a step of the install, the others at a moment of the run.
        const bool atStep = i % 2 == 0;
        const int killAt = atStep ? 1 + int(random.bounded(20)) : int(random.bounded(span));
        if (atStep)
            env.insert(QStringLiteral("BRAMBLECOTE_TEST_KILL_AT"), QString::number(killAt));
        QProcess updater;
        updater.setProcessEnvironment(env);
        updater.start(home + "/Freshwell", {QStringLiteral("start")});
        ASSERT_TRUE(updater.waitForStarted(10000));
        QDeadlineTimer deadline(atStep ? 20000 : killAt);
        while (updater.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(5);
        if (updater.state() != QProcess::NotRunning) {
            updater.kill();
            updater.waitForFinished(5000);
        }
        if (updater.exitStatus() == QProcess::CrashExit)
            ++kills;
        // The hand-over started the new main program: let it end before the folder is read.
        QTest::qWait(100);
        runAssistant();
        const QByteArrayList after = files(home);
        EXPECT_TRUE(after == oldFiles || after == newFiles)
            << "run " << i << (atStep ? " killed at step " : " killed after ms ") << killAt;
        wholeOld += after == oldFiles;
        wholeNew += after == newFiles;
        EXPECT_FALSE(QFile::exists(home + "/Temp/Update.journal"));
    }
    EXPECT_EQ(kills, wanted);
    std::printf("%d runs, %d killed (run of %d ms): %d times wholly old, %d times wholly new\n", i, kills, span,
                wholeOld, wholeNew);
    // Whatever was cut, the next update brings the folder wholly up to date.
    arrange();
    runUpdater("never");
    QTRY_COMPARE_WITH_TIMEOUT(files(home), newFiles, 20000);
}

// "无法更新文件。" alone left the user guessing: the file and the reason follow it.
TEST_F(FreshwellEndToEnd, AFileThatCannotBeReplacedIsNamedWithTheReason)
{
    ::chmod(QFile::encodeName(home + "/Config/Festival.xml").constData(), 0444);
    const Snapshot before = snapshot();
    const QByteArray log = runUpdater("无法更新文件。");
    EXPECT_TRUE(log.contains("无法更新文件。")) << log.constData();
    EXPECT_TRUE(log.contains("Festival.xml")) << log.constData();
    EXPECT_TRUE(log.contains("只读")) << log.constData();
    EXPECT_EQ(snapshot(), before);
}

TEST_F(FreshwellEndToEnd, CutDownloadOrWrongDigestLeavesTheProgramFolderAsItWas)
{
    const Snapshot before = snapshot();
    LoopbackHttpServer::Response cut;
    cut.body = read(published + "/Config/Festival.xml");
    cut.cutAfter = 5;
    server.respond(QStringLiteral("/Update/Cotekeep/Config/Festival.xml"), cut);
    const QByteArray log = runUpdater("文件下载失败。");
    EXPECT_TRUE(log.contains("文件下载失败。")) << log.constData();
    EXPECT_EQ(snapshot(), before);

    server.serve(QStringLiteral("/Update/Cotekeep/Config/Festival.xml"), "<festivals NEW/>");
    const QByteArray second = runUpdater("升级文件校验错误。");
    EXPECT_TRUE(second.contains("升级文件校验错误。")) << second.constData();
    EXPECT_EQ(snapshot(), before);

    // The old main program is whole and runs.
    QProcess main;
    main.start(home + "/Cotekeep", {});
    ASSERT_TRUE(main.waitForFinished(10000));
    EXPECT_EQ(read(home + "/mark").trimmed(), QByteArray("5.1.5.0"));
}
#endif
