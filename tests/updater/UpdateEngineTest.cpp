/*
 * Runs the real UpdateEngine against a loopback HTTP server and a throwaway program folder.
 * publish() serves a set of files with an index describing them, run() starts the engine and waits
 * for its result code, and snapshot() records the folder so that a test can compare before and
 * after. The failure table breaks one thing per case and expects a fixed code and an untouched
 * folder. The last tests add a local socket server in the role of the running main program and
 * script the user's answers to the engine's questions.
 */
#include "foundation/settings/SettingKeys.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestFolders.h"
#include "updater/UpdateEngine.h"
#include "updater/UpdateFileCheck.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
const QString kBase = QStringLiteral("/Update/Cotekeep/");
const QByteArray kOldMain = QByteArray("\x7f" "ELF old main BRAMBLECOTE-PRODUCT-VERSION=5.1.5.0");
// The filler makes the file longer than 5000 bytes, enough to cut it off at 1000 or to send it
// slowly in pieces of 100.
const QByteArray kNewMain = QByteArray("\x7f" "ELF new main BRAMBLECOTE-PRODUCT-VERSION=5.1.6.0") + QByteArray(5000, 'm');

struct Published
{
    QString name; // as the index lists it
    QByteArray body;
};

// Every file below the program folder but the Temp folder, with its content and mode.
using Snapshot = QMap<QString, QPair<QByteArray, QFile::Permissions>>;

class UpdateEngineTest : public ProgramTest
{
protected:
    LoopbackHttpServer server;
    QTemporaryDir runtime;
    UpdateEngine engine;
    QStringList questions;
    QList<bool> answers;

    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        WriteSettingText(SettingKeys::UpdateServer, server.url(QString()).toString());
        programFolder.touch(QStringLiteral("Cotekeep"), kOldMain);
        // Mode 0750 differs from the 0755 that the new program file gets below, so a replaced file
        // that lost its own mode is noticed.
        QFile(programFolder.filePath(QStringLiteral("Cotekeep")))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        programFolder.touch(QStringLiteral("Config/Festival.xml"), "old festivals");
        programFolder.touch(QStringLiteral("Larkmere.mdb"), "the family's data");
        // A test that wants a running main program must listen on this same path; where nobody
        // listens, the engine asks nothing and goes on.
        engine.SetMainProgramSocket(runtime.filePath(QStringLiteral("main.socket")));
        engine.SetRecheckDelay(50);
        engine.SetOwnFileName(QStringLiteral("Freshwell"));
        engine.SetQuestion([this](const QString& text) {
            questions << text;
            // With no answer left the reply is no, so an unexpected question ends the run as
            // refused instead of letting the update through.
            return answers.isEmpty() ? false : answers.takeFirst();
        });
    }

public:
    // Public, because the failure cases build index text outside the class. Check number, size and
    // digest are computed from the body, so the entry fits whatever bytes are passed.
    static QString entry(const QString& name, const QByteArray& body)
    {
        return QStringLiteral("File=%1,\nCheckNumber=%2]\nSize=%3]\nSha256=%4]\n")
            .arg(name)
            .arg(UpdateFileCheck::CheckNumberOf(body))
            .arg(body.size())
            .arg(QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex()));
    }

protected:
    // The index lists names with backslashes, the server is asked with slashes:
    // Config\Festival.xml is served at /Update/Cotekeep/Config/Festival.xml.
    static QString path(const QString& name)
    {
        QString relative = name;
        relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return kBase + relative;
    }

    // Serves the files and an index that lists them as they are.
    void publish(const QList<Published>& files, const QString& version = QStringLiteral("5.16"))
    {
        QString index = QStringLiteral("Version=%1]\nDate=2026-12-01]\nDescription=修正了几处错误]\n").arg(version);
        for (const Published& file : files) {
            index += entry(file.name, file.body);
            server.serve(path(file.name), file.body);
        }
        server.serve(kBase + QStringLiteral("Update.inf"), index.toUtf8());
    }

    // Two files that are already installed and two new ones, one of them in a new folder. The
    // order matters: tool comes last, and the ReadOnlyTarget case needs the other three to be
    // copied before it.
    QList<Published> usualFiles() const
    {
        return {{QStringLiteral("Cotekeep"), kNewMain},
                {QStringLiteral("Config\\Festival.xml"), "new festivals"},
                {QStringLiteral("Help\\new.html"), "<p>new</p>"},
                {QStringLiteral("tool"), QByteArray("#!/bin/sh\necho new\n")}};
    }

    // Returns the code of the first finished signal, or -1 after 20 seconds. wait() notices
    // signals that arrive while it runs, so finished has to come from the event loop; emitted
    // inside Start() it would end in -1.
    int run()
    {
        QSignalSpy finished(&engine, &UpdateEngine::finished);
        engine.Start();
        if (!finished.wait(20000))
            return -1;
        EXPECT_FALSE(engine.IsRunning());
        return finished.first().first().toInt();
    }

    Snapshot snapshot() const
    {
        Snapshot files;
        const QDir root(programFolder.path());
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = root.relativeFilePath(file);
            // The engine works in this folder, so its contents may change. A plain file named Temp
            // has no slash after its name and is still recorded.
            if (relative.startsWith(QLatin1String("Temp/")))
                continue;
            QFile f(file);
            f.open(QIODevice::ReadOnly);
            files.insert(relative, {f.readAll(), f.permissions()});
        }
        return files;
    }

    int mode(const QString& relative) const
    {
        struct stat info {};
        ::stat(QFile::encodeName(programFolder.filePath(relative)).constData(), &info);
        return int(info.st_mode & 0777);
    }

    QByteArray content(const QString& relative) const
    {
        QFile f(programFolder.filePath(relative));
        // A missing file gives an empty array, so a comparison with expected bytes also proves
        // that the file exists.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
} // namespace

TEST_F(UpdateEngineTest, SameVersionEndsWithOnlyTheIndexFetched)
{
    publish(usualFiles(), QStringLiteral("5.15"));
    QSignalSpy steps(&engine, &UpdateEngine::stepStarted);
    EXPECT_EQ(run(), UpdateEngine::UpToDate);
    EXPECT_EQ(server.requests(), QStringList{kBase + QStringLiteral("Update.inf")});
    EXPECT_EQ(steps.count(), 1);
    EXPECT_DOUBLE_EQ(engine.InstalledVersion(), 5.15);
}

TEST_F(UpdateEngineTest, NewerVersionReplacesEveryFileKeepingModes)
{
    publish(usualFiles());
    const Snapshot before = snapshot();
    QSignalSpy steps(&engine, &UpdateEngine::stepStarted);
    QSignalSpy downloads(&engine, &UpdateEngine::downloadingFile);
    QSignalSpy copies(&engine, &UpdateEngine::copyingFile);
    QSignalSpy bytes(&engine, &UpdateEngine::downloadProgress);

    EXPECT_EQ(run(), UpdateEngine::Updated);
    EXPECT_TRUE(questions.isEmpty()) << "no main program runs: nothing to ask";
    QList<int> stepList;
    for (const auto& s : steps)
        stepList << s.first().toInt();
    EXPECT_EQ(stepList, (QList<int>{0, 1, 2, 3}));
    ASSERT_EQ(downloads.count(), 4);
    // The signal carries the name as the index writes it, with its backslash, and counts from 1.
    EXPECT_EQ(downloads.at(1), (QList<QVariant>{QStringLiteral("Config\\Festival.xml"), 2, 4}));
    ASSERT_EQ(copies.count(), 4);
    EXPECT_EQ(copies.at(3), (QList<QVariant>{QStringLiteral("tool"), 4, 4}));
    ASSERT_FALSE(bytes.isEmpty());
    // The total belongs to the file being downloaded, not to the whole update: here it is the size
    // of the main program, the first in the list.
    EXPECT_EQ(bytes.first().at(1).toLongLong(), kNewMain.size());

    EXPECT_EQ(content(QStringLiteral("Cotekeep")), kNewMain);
    EXPECT_EQ(content(QStringLiteral("Config/Festival.xml")), QByteArray("new festivals"));
    EXPECT_EQ(content(QStringLiteral("Help/new.html")), QByteArray("<p>new</p>"));
    EXPECT_EQ(content(QStringLiteral("Larkmere.mdb")), QByteArray("the family's data"));
    const Snapshot after = snapshot();
    EXPECT_EQ(after.value(QStringLiteral("Cotekeep")).second, before.value(QStringLiteral("Cotekeep")).second);
    EXPECT_EQ(mode(QStringLiteral("Cotekeep")), 0750);
    EXPECT_EQ(mode(QStringLiteral("tool")), 0755) << "a new program file can be run";
    EXPECT_EQ(mode(QStringLiteral("Help/new.html")), 0644);
    // The downloads and the backups are gone.
    EXPECT_FALSE(QFile::exists(programFolder.filePath(QStringLiteral("Temp/Download/Cotekeep"))));
    EXPECT_FALSE(QFile::exists(programFolder.filePath(QStringLiteral("Temp/Backup"))));
}

// The updater's own file is replaced with the others, inside the one install that is all or
// nothing: a cut after the install can no longer leave the old updater behind.
TEST_F(UpdateEngineTest, OwnFileIsInstalledWithTheOthers)
{
    QList<Published> files = usualFiles();
    // Placed second, so it must be copied as number 2 of 5 and not be held back to the end. The
    // name equals the one given to SetOwnFileName(), which turns the result from Updated into
    // UpdatedWithSelf.
    files.insert(1, {QStringLiteral("Freshwell"), QByteArray("\x7f" "ELF new updater")});
    publish(files);
    QSignalSpy copies(&engine, &UpdateEngine::copyingFile);
    EXPECT_EQ(run(), UpdateEngine::UpdatedWithSelf);
    ASSERT_EQ(copies.count(), 5);
    EXPECT_EQ(copies.at(1).at(0).toString(), QStringLiteral("Freshwell"));
    EXPECT_EQ(copies.at(1).at(2).toInt(), 5);
    QFile installed(programFolder.filePath(QStringLiteral("Freshwell")));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), QByteArray("\x7f" "ELF new updater"));
    EXPECT_FALSE(QFile::exists(programFolder.filePath(QStringLiteral("Temp/Download/Freshwell"))));
}

// ---- Failures: each leaves the program folder byte for byte as it was ----

namespace {
// arrange spoils a valid update: it changes what the server sends, fills index with a text to
// publish instead, or prepares the program folder at dir.
struct FailureCase
{
    const char* name;
    std::function<void(LoopbackHttpServer&, QString& index, const QString& dir)> arrange;
    int expected;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in Test a second time.
class UpdateEngineFailure : public UpdateEngineTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UpdateEngineFailure, EndsWithItsCodeAndTouchesNothing)
{
    const FailureCase& c = GetParam();
    publish(usualFiles());
    QString index;
    c.arrange(server, index, programFolder.path());
    // A null string means that the case left the index alone and the published one stays.
    if (!index.isNull())
        server.serve(kBase + QStringLiteral("Update.inf"), index.toUtf8());
    // Taken after arrange, because some cases put files in the folder themselves, which would
    // otherwise look like changes made by the engine.
    const Snapshot before = snapshot();
    EXPECT_EQ(run(), c.expected);
    EXPECT_EQ(snapshot(), before);
    // This is where the ParentFolder entry would land. The place lies outside the test's folder
    // and may hold an x already, so the content is compared and not the existence.
    QFile outside(QDir(programFolder.path()).filePath(QStringLiteral("../x")));
    if (outside.open(QIODevice::ReadOnly)) {
        EXPECT_NE(outside.readAll(), QByteArray("escaped"));
    }
    EXPECT_FALSE(QFile::exists(programFolder.filePath(QStringLiteral("Temp/Backup"))));
}

// An index head with a version above the installed 5.15 and no file entry. Alone it serves the
// NoFiles case; others append their entries to it.
const QString kHead = QStringLiteral("Version=5.16]\nDate=2026-12-01]\nDescription=x]\n");

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateEngineFailure,
    ::testing::Values(
        FailureCase{"NoIndex", [](LoopbackHttpServer& s, QString&, const QString&) { s.remove(kBase + "Update.inf"); },
                    UpdateEngine::IndexNotFetched},
        FailureCase{"NoFiles", [](LoopbackHttpServer&, QString& index, const QString&) { index = kHead; },
                    UpdateEngine::IndexInvalid},
        FailureCase{"ParentFolder",
                    [](LoopbackHttpServer& s, QString& index, const QString&) {
                        // /Update/Cotekeep/../x resolves to /Update/x, so the file could be
                        // fetched. The run has to fail by refusing the name, not because the file
                        // is missing.
                        s.serve(QStringLiteral("/Update/x"), "escaped");
                        index = kHead + UpdateEngineTest::entry(QStringLiteral("../x"), "escaped");
                    },
                    UpdateEngine::IndexInvalid},
        FailureCase{"DatabaseFile",
                    [](LoopbackHttpServer& s, QString& index, const QString&) {
                        s.serve(kBase + QStringLiteral("Larkmere.mdb"), "empty");
                        index = kHead + UpdateEngineTest::entry(QStringLiteral("Larkmere.mdb"), "empty");
                    },
                    UpdateEngine::IndexInvalid},
        // Another copy's log or journal beside the family's book would change the book.
        FailureCase{"DatabaseLog",
                    [](LoopbackHttpServer& s, QString& index, const QString&) {
                        // Each turn overwrites index, so the engine run sees the last name, the
                        // one with -journal. Parse() inside the loop is what covers all three.
                        for (const char* name : {"Larkmere.mdb-wal", "Larkmere.mdb-shm", "Larkmere.mdb-journal"}) {
                            s.serve(kBase + QLatin1String(name), "log");
                            index = kHead + UpdateEngineTest::entry(QLatin1String(name), "log");
                            UpdateInfo info;
                            EXPECT_FALSE(UpdateIndex::Parse(index, &info)) << name;
                        }
                    },
                    UpdateEngine::IndexInvalid},
        // One file listed twice would back it up twice, the second backup over the first.
        FailureCase{"SameFileTwice",
                    [](LoopbackHttpServer&, QString& index, const QString&) {
                        // The second name reads .\Config\\Festival.xml, another spelling of the
                        // same path: duplicates must be found by where they lead, not by comparing
                        // the listed strings.
                        index = kHead + UpdateEngineTest::entry(QStringLiteral("Config\\Festival.xml"), "new festivals")
                                + UpdateEngineTest::entry(QStringLiteral(".\\Config\\\\Festival.xml"), "new festivals");
                    },
                    UpdateEngine::IndexInvalid},
        FailureCase{"TempCannotBeMade",
                    [](LoopbackHttpServer&, QString&, const QString& dir) {
                        // A plain file takes the folder's place, so Temp/Download cannot be
                        // created below it.
                        QDir(dir + QStringLiteral("/Temp")).removeRecursively();
                        QFile file(dir + QStringLiteral("/Temp"));
                        file.open(QIODevice::WriteOnly);
                    },
                    UpdateEngine::FolderNotWritable},
        FailureCase{"EntryWithoutDigest",
                    [](LoopbackHttpServer&, QString& index, const QString&) {
                        // Size and Sha256 are left out: an incomplete entry makes the whole index
                        // invalid instead of being skipped.
                        index = kHead + QStringLiteral("File=Cotekeep,\nCheckNumber=1]\n");
                    },
                    UpdateEngine::IndexInvalid},
        FailureCase{"EntryNotFound",
                    [](LoopbackHttpServer& s, QString&, const QString&) { s.remove(kBase + "Help/new.html"); },
                    UpdateEngine::DownloadFailed},
        FailureCase{"ServerError",
                    [](LoopbackHttpServer& s, QString&, const QString&) {
                        // The body is the right one, so the status alone must make the download
                        // fail.
                        LoopbackHttpServer::Response r;
                        r.status = 500;
                        r.body = "<p>new</p>";
                        s.respond(kBase + "Help/new.html", r);
                    },
                    UpdateEngine::DownloadFailed},
        FailureCase{"InterruptedDownload",
                    [](LoopbackHttpServer& s, QString&, const QString&) {
                        // Breaking off after 1000 bytes is a failed download. The ShortFile case
                        // below delivers its shorter body in full and is caught by the check
                        // instead.
                        LoopbackHttpServer::Response r;
                        r.body = kNewMain;
                        r.cutAfter = 1000;
                        s.respond(kBase + "Cotekeep", r);
                    },
                    UpdateEngine::DownloadFailed},
        FailureCase{"FileGrowsPastItsSize",
                    [](LoopbackHttpServer& s, QString&, const QString&) {
                        // Too many bytes end in DownloadFailed, whereas one byte too few gets as
                        // far as the check and ends in CheckFailed.
                        s.serve(kBase + "Cotekeep", kNewMain + QByteArray(100000, 'x'));
                    },
                    UpdateEngine::DownloadFailed},
        FailureCase{"WrongDigest",
                    [](LoopbackHttpServer& s, QString&, const QString&) {
                        // Byte 20 is the first E of BRAMBLECOTE in the version mark. The length
                        // stays the same, so the size cannot reveal the change and the content has
                        // to be checked.
                        QByteArray changed = kNewMain;
                        changed[20] = 'M';
                        s.serve(kBase + "Cotekeep", changed);
                    },
                    UpdateEngine::CheckFailed},
        FailureCase{"ShortFile",
                    [](LoopbackHttpServer& s, QString&, const QString&) {
                        s.serve(kBase + "Cotekeep", kNewMain.left(kNewMain.size() - 1));
                    },
                    UpdateEngine::CheckFailed},
        // Cotekeep and the festivals are replaced before the tool turns out to be protected:
        // both are put back, the new help file and its folder removed again.
        FailureCase{"ReadOnlyTarget",
                    [](LoopbackHttpServer&, QString&, const QString& dir) {
                        // Written and closed before it loses its write permission. Since it exists
                        // before the snapshot, its content and mode are compared as well.
                        QFile tool(dir + QStringLiteral("/tool"));
                        tool.open(QIODevice::WriteOnly);
                        tool.write("old tool");
                        tool.close();
                        tool.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
                    },
                    UpdateEngine::CopyFailed}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace

TEST_F(UpdateEngineTest, StopDuringAThrottledDownloadEndsWithThree)
{
    publish(usualFiles());
    // More than 50 pieces of 100 bytes, 30 ms apart, take over 1.5 seconds, so the stop comes
    // while the file is still on its way.
    LoopbackHttpServer::Response slow;
    slow.body = kNewMain;
    slow.chunkBytes = 100;
    slow.chunkDelayMs = 30;
    server.respond(kBase + QStringLiteral("Cotekeep"), slow);
    const Snapshot before = snapshot();
    QSignalSpy stopping(&engine, &UpdateEngine::downloadStopping);
    QObject::connect(&engine, &UpdateEngine::downloadProgress, &engine, [this] { engine.Stop(); });
    EXPECT_EQ(run(), UpdateEngine::DownloadFailed);
    EXPECT_EQ(stopping.count(), 1);
    EXPECT_EQ(snapshot(), before);
    // The two requests are the index and Cotekeep, the first file in the list.
    EXPECT_EQ(server.requestCount(), 2) << "no further file is fetched";
}

TEST_F(UpdateEngineTest, StopJustBeforeTheDownloadsIsNotLost)
{
    publish(usualFiles());
    // Stop() is called from inside the signal that announces the step, before the first file is
    // requested; the engine must still honour it afterwards. Naming the engine as receiver lets
    // the disconnect() below remove this lambda.
    QObject::connect(&engine, &UpdateEngine::stepStarted, &engine, [this](int step) {
        if (step == UpdateEngine::Download)
            engine.Stop();
    });
    EXPECT_EQ(run(), UpdateEngine::DownloadFailed);
    EXPECT_EQ(server.requests(), QStringList{kBase + QStringLiteral("Update.inf")});

    // The next run starts afresh.
    QObject::disconnect(&engine, &UpdateEngine::stepStarted, &engine, nullptr);
    // Without the disconnect this run would be stopped at the same point. Updated shows that the
    // earlier stop is not carried over.
    EXPECT_EQ(run(), UpdateEngine::Updated);
}

// ---- The running main program ----

namespace {
// Stands in for the main program's single-instance socket: it records the requests and closes
// (the program ended) on the request number `closeOn`, never when 0.
class FakeMainProgram : public QObject
{
public:
    FakeMainProgram(const QString& path, int closeOn) : m_closeOn(closeOn)
    {
        m_server.listen(path);
        // Needs no thread: the event loop that run() turns while waiting also delivers connections
        // and data to this object.
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    bool listening() const { return m_server.isListening(); }
    QList<QByteArray> requests;

private:
    void read(QLocalSocket* socket)
    {
        // One readyRead can bring half a line or several; an incomplete line stays in the buffer
        // until the next signal.
        while (socket->canReadLine()) {
            requests << socket->readLine().trimmed();
            // The request has just been added, so the size is at least 1 and 0 never matches.
            // Closing stops the listening, which the engine takes as the program having ended.
            if (requests.size() == m_closeOn)
                m_server.close();
        }
    }
    QLocalServer m_server;
    int m_closeOn;
};
} // namespace

TEST_F(UpdateEngineTest, RunningMainProgramIsAskedToCloseAfterTheUserAgrees)
{
    publish(usualFiles());
    FakeMainProgram main(runtime.filePath(QStringLiteral("main.socket")), 1);
    ASSERT_TRUE(main.listening());
    answers = {true};
    EXPECT_EQ(run(), UpdateEngine::Updated);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first(), QStringLiteral("升级需要更新主程序文件，是否现在关闭Bramblecote？"));
    EXPECT_EQ(main.requests, QList<QByteArray>{"close"});
}

TEST_F(UpdateEngineTest, MainProgramThatStaysIsAskedAgainUntilTheUserGivesUp)
{
    publish(usualFiles());
    {
        // With 2 the first close is ignored, so the engine asks again, with another text, and
        // sends a second close. The inner scope destroys this server before the next one listens
        // on the same path.
        FakeMainProgram main(runtime.filePath(QStringLiteral("main.socket")), 2);
        answers = {true, true};
        EXPECT_EQ(run(), UpdateEngine::Updated);
        ASSERT_EQ(questions.size(), 2);
        EXPECT_TRUE(questions.at(1).startsWith(QStringLiteral("无法终止Bramblecote的运行，请您手动关闭Bramblecote，\n")));
        EXPECT_EQ(main.requests, (QList<QByteArray>{"close", "close"}));
    }

    publish(usualFiles(), QStringLiteral("5.17"));
    // The first run installed kNewMain, and 5.17 publishes the same bytes. With the old ones back,
    // an unwanted install would show in the snapshot.
    programFolder.touch(QStringLiteral("Cotekeep"), kOldMain);
    const Snapshot before = snapshot();
    FakeMainProgram stubborn(runtime.filePath(QStringLiteral("main.socket")), 0);
    questions.clear();
    // Yes, yes, no: three questions but two close requests, since a refusal sends nothing.
    answers = {true, true, false};
    EXPECT_EQ(run(), UpdateEngine::MainProgramRunning);
    EXPECT_EQ(questions.size(), 3);
    EXPECT_EQ(stubborn.requests.size(), 2);
    EXPECT_EQ(snapshot(), before);

    questions.clear();
    // Refusing the very first question gives the same code as giving up later.
    answers = {false};
    EXPECT_EQ(run(), UpdateEngine::MainProgramRunning);
    EXPECT_EQ(questions.size(), 1);
}
