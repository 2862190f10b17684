/*
 * Checks that one copy of the program holds a folder and name, and that a later start gets an
 * answer from it or a reason for the refusal. A first guard usually lives on the test's own thread
 * and answers through that thread's event loop, so a second start has to run on another thread or
 * in another process while the events are processed. Where the loop is left idle on purpose, the
 * request stays unanswered. Further tests hold connections open, send wrong or partial lines, end
 * the guard while it serves, and prepare folders it must refuse. Each test uses a temporary folder
 * of its own, so guards of the same name do not meet across tests.
 */
#include "shell/SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <optional>
#include <vector>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
// Environment variables that carry the folder and the name from the parent test to the child
// process, which is the same test binary started again.
const char* const kChildFolder = "BRAMBLE_GUARD_FOLDER";
const char* const kChildName = "BRAMBLE_GUARD_NAME";

// A later start on a thread of its own, while this thread's event loop serves the first.
SingleInstanceGuard::Outcome startBeside(const QString& folder, QString* error = nullptr)
{
    // The guard is made, started and destroyed on the worker thread, since its Qt objects belong
    // to the thread that creates them. The error text is copied out with the outcome because the
    // guard is gone when the thread returns.
    auto later = std::async(std::launch::async, [folder] {
        SingleInstanceGuard guard(QStringLiteral("guard"), folder);
        const SingleInstanceGuard::Outcome outcome = guard.Start();
        return std::make_pair(outcome, guard.errorText());
    });
    // Polls with no wait and spends up to 20 ms a round on events. Calling get() straight away
    // would block the thread that has to answer, and the later start would find the first one
    // silent.
    while (later.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const auto [outcome, text] = later.get();
    if (error)
        *error = text;
    return outcome;
}

// Writes three lines, beginning with the id of the running test process, so a file planted as a
// lock names a live process and not a dead one.
QString makeFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(QCoreApplication::applicationPid()) + "\nguard\nhost\n");
    return path;
}
} // namespace

TEST(SingleInstanceGuardTest, SecondStartAsksTheFirstToComeForward)
{
    QTemporaryDir folder;
    SingleInstanceGuard first(QStringLiteral("guard"), folder.path());
    QSignalSpy activated(&first, &SingleInstanceGuard::activateRequested);
    // The first start must succeed before the second is made; otherwise the two outcomes would say
    // nothing about each other.
    ASSERT_EQ(first.Start(), SingleInstanceGuard::Outcome::First);

    EXPECT_EQ(startBeside(folder.path()), SingleInstanceGuard::Outcome::Other);
    EXPECT_EQ(activated.count(), 1) << "answered only after the request was taken";

    // The first still holds the program: a third start is turned away as well.
    EXPECT_EQ(startBeside(folder.path()), SingleInstanceGuard::Outcome::Other);
    EXPECT_EQ(activated.count(), 2);
}

// A first copy that does not answer (here: its thread is busy) is no reason to run beside it.
TEST(SingleInstanceGuardTest, UnansweredRequestIsNotTakenAsDelivered)
{
    QTemporaryDir folder;
    SingleInstanceGuard first(QStringLiteral("guard"), folder.path());
    ASSERT_EQ(first.Start(), SingleInstanceGuard::Outcome::First);
    SingleInstanceGuard second(QStringLiteral("guard"), folder.path());
    // Both guards share this thread, and Start blocks it, so the first cannot process the request.
    // The short limit of 300 keeps the test from waiting long for an answer that cannot come.
    EXPECT_EQ(second.Start(300), SingleInstanceGuard::Outcome::Unanswered);
    EXPECT_FALSE(second.errorText().isEmpty());
}

TEST(SingleInstanceGuardTest, IdleClientsAreDroppedAndDoNotKeepALaterStartOut)
{
    QTemporaryDir folder;
    SingleInstanceGuard first(QStringLiteral("guard"), folder.path());
    QSignalSpy activated(&first, &SingleInstanceGuard::activateRequested);
    ASSERT_EQ(first.Start(), SingleInstanceGuard::Outcome::First);

    // The sockets are kept in the vector so that they stay open. The count checked below is then
    // held down by the guard and not by clients that went out of scope.
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 300; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(first.serverName());
        // Lets the guard accept as the clients arrive, instead of meeting 300 of them in one burst
        // at the end.
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    EXPECT_LE(first.connectionCount(), SingleInstanceGuard::kMaxConnections);

    // With the idle clients still in the vector, a real request must get through and be counted
    // once.
    EXPECT_EQ(startBeside(folder.path()), SingleInstanceGuard::Outcome::Other);
    EXPECT_EQ(activated.count(), 1);
    // Garbage is dropped and changes nothing.
    QLocalSocket garbage;
    garbage.connectToServer(first.serverName());
    ASSERT_TRUE(garbage.waitForConnected(2000));
    // The valid word comes at the end of 200 bytes of garbage: the guard must not pick it out of
    // the rest, and the count stays at 1.
    garbage.write(QByteArray(200, '\x01') + "activate\n");
    garbage.flush();
    // Polling through the event loop is needed here, as the guard that should drop the connection
    // is served by this same thread.
    QTRY_COMPARE_WITH_TIMEOUT(garbage.state(), QLocalSocket::UnconnectedState, 3000);
    EXPECT_EQ(activated.count(), 1);
    // Whoever only holds a connection is let go after a second.
    QTRY_COMPARE_WITH_TIMEOUT(first.connectionCount(), 0, 3000);
    EXPECT_EQ(startBeside(folder.path()), SingleInstanceGuard::Outcome::Other);
}

// The guard goes (the program ends) while later starts are connected and being served: their
// sockets go with it without calling back into it, and the lock is free again.
TEST(SingleInstanceGuardTest, EndingWhileConnectionsAreServedLetsThemGo)
{
    QTemporaryDir folder;
    // Held by pointer so the guard can be destroyed in the middle of the test while the client
    // sockets live on.
    auto first = std::make_unique<SingleInstanceGuard>(QStringLiteral("guard"), folder.path());
    ASSERT_EQ(first->Start(), SingleInstanceGuard::Outcome::First);
    std::vector<std::unique_ptr<QLocalSocket>> knocking;
    for (int i = 0; i < 3; ++i) {
        knocking.push_back(std::make_unique<QLocalSocket>());
        knocking.back()->connectToServer(first->serverName());
        ASSERT_TRUE(knocking.back()->waitForConnected(2000));
        // Without the newline the request is incomplete, so the guard keeps the connection open
        // waiting for the rest.
        knocking.back()->write("activ"); // not a whole line yet
        knocking.back()->flush();
    }
    // The three must have been accepted before the guard goes; clients still waiting in the queue
    // would not test its end while serving.
    QTRY_COMPARE_WITH_TIMEOUT(first->connectionCount(), 3, 3000);

    first.reset();
    // The state is looked at first because waitForDisconnected returns false for a socket that is
    // already unconnected.
    for (const auto& socket : knocking)
        EXPECT_TRUE(socket->state() == QLocalSocket::UnconnectedState || socket->waitForDisconnected(2000));
    SingleInstanceGuard next(QStringLiteral("guard"), folder.path());
    EXPECT_EQ(next.Start(), SingleInstanceGuard::Outcome::First);
}

namespace {
// One way to make the folder unfit. The name becomes the last part of the test's name; plant gets
// a folder only its owner may use and changes it.
struct UnsafePlace
{
    const char* name;
    std::function<void(const QString& folder)> plant;
};

class UnsafeGuardFolder : public ::testing::TestWithParam<UnsafePlace>
{
};
} // namespace

// Files another user planted, or a folder others may enter, are refused in words: the program
// cannot tell whether it runs already.
TEST_P(UnsafeGuardFolder, IsRefusedWithAReason)
{
    QTemporaryDir parent;
    // A folder inside the temporary one, so that a case may remove it and put something else at
    // its path.
    const QString folder = parent.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // Starts from owner-only rights, so that the refusal is due to what plant does and not to the
    // rights the folder was created with.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    GetParam().plant(folder);

    SingleInstanceGuard guard(QStringLiteral("guard"), folder);
    EXPECT_EQ(guard.Start(), SingleInstanceGuard::Outcome::Failed);
    EXPECT_FALSE(guard.errorText().isEmpty());
    // A refused start must not have opened its socket either, or later starts would try to talk to
    // it.
    EXPECT_FALSE(QFileInfo::exists(guard.serverName()));
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnsafeGuardFolder,
    ::testing::Values(
        // A lock file given to another user (the tests run with the rights to do so).
        UnsafePlace{"LockOfAnotherUser",
                    [](const QString& folder) {
                        const QString lock = makeFile(folder + QStringLiteral("/guard.lock"));
                        // Any user id but the test's own will do; the group is left as it is, so
                        // the owner is the one difference.
                        ASSERT_EQ(::chown(QFile::encodeName(lock).constData(), ::geteuid() + 4242, ::getegid()), 0)
                            << "giving a file away needs the rights of the administrator";
                    }},
        UnsafePlace{"FolderOthersMayEnter",
                    [](const QString& folder) { QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)); }},
        UnsafePlace{"LockThatIsALink",
                    [](const QString& folder) {
                        // The link leads to a regular file of the same user in the same folder, so
                        // the link itself is the reason for the refusal.
                        QFile::link(makeFile(folder + QStringLiteral("/elsewhere")), folder + QStringLiteral("/guard.lock"));
                    }},
        UnsafePlace{"FolderThatIsAFile", [](const QString& folder) {
                        // The folder is still empty here, so rmdir succeeds and the plain file can
                        // take its exact path.
                        QDir().rmdir(folder);
                        makeFile(folder);
                    }}),
    [](const ::testing::TestParamInfo<UnsafePlace>& info) { return std::string(info.param.name); });

TEST(SingleInstanceGuardTest, WithoutARuntimeFolderThePlaceIsPrivateAndNotInTheSharedTemp)
{
    // A home of its own: the machine's may lie anywhere, the temporary folder included.
    QTemporaryDir home;
    const char* names[] = {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"};
    // An optional tells a variable that was not set from one set to an empty value, so each goes
    // back to just what it was.
    std::vector<std::optional<QByteArray>> saved;
    for (const char* name : names)
        saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_CACHE_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString folder = SingleInstanceGuard::DefaultFolder();
    // Put back before the expectations, so that a failure below cannot leave the later tests with
    // a changed environment.
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i])
            qputenv(names[i], *saved[i]);
        else
            qunsetenv(names[i]);
    }
    // With both XDG variables unset the place is derived from HOME: the home folder, then .cache,
    // then the program's own folder.
    EXPECT_EQ(folder, home.path() + QStringLiteral("/.cache/Cotekeep-runtime"));
    EXPECT_NE(QFileInfo(folder).absolutePath(), QDir::tempPath()) << folder.toStdString();
}

TEST(SingleInstanceGuardTest, StartAfterTheFirstEndedRunsAndOtherNamesDoNotMeet)
{
    QTemporaryDir folder;
    {
        SingleInstanceGuard first(QStringLiteral("guard"), folder.path());
        ASSERT_EQ(first.Start(), SingleInstanceGuard::Outcome::First);
        // Started while the first is alive in the same folder: the name alone keeps them apart,
        // and both are first.
        SingleInstanceGuard otherUser(QStringLiteral("guard-other"), folder.path());
        EXPECT_EQ(otherUser.Start(), SingleInstanceGuard::Outcome::First);
    }
    SingleInstanceGuard next(QStringLiteral("guard"), folder.path());
    EXPECT_EQ(next.Start(), SingleInstanceGuard::Outcome::First);
}

TEST(SingleInstanceGuardTest, WrongMessageDoesNotActivate)
{
    QTemporaryDir folder;
    SingleInstanceGuard first(QStringLiteral("guard"), folder.path());
    QSignalSpy activated(&first, &SingleInstanceGuard::activateRequested);
    ASSERT_EQ(first.Start(), SingleInstanceGuard::Outcome::First);
    QLocalSocket socket;
    socket.connectToServer(first.serverName());
    ASSERT_TRUE(socket.waitForConnected(2000));
    // A complete line, unlike the partial ones above, but not the request the guard knows.
    socket.write("quit\n");
    socket.waitForBytesWritten(2000);
    // Waiting runs the event loop, so the guard has the time to read the line; false means half a
    // second passed without the signal.
    EXPECT_FALSE(activated.wait(500));
}

TEST(SingleInstanceGuardTest, SecondProcessEndsAndActivatesTheFirst)
{
    QTemporaryDir folder;
    SingleInstanceGuard first(QStringLiteral("guard"), folder.path());
    QSignalSpy activated(&first, &SingleInstanceGuard::activateRequested);
    ASSERT_EQ(first.Start(), SingleInstanceGuard::Outcome::First);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildFolder), folder.path());
    env.insert(QString::fromLatin1(kChildName), QStringLiteral("guard"));
    child.setProcessEnvironment(env);
    // Starts this same binary again, with a filter that leaves just the child's test to run.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SingleInstanceGuardChild.SecondStart")});
    ASSERT_TRUE(child.waitForStarted(5000));
    // Must come before waitForFinished: this wait runs the event loop that answers the child,
    // while waitForFinished blocks the thread and the child would wait for an answer in vain.
    EXPECT_TRUE(activated.wait(20000));
    ASSERT_TRUE(child.waitForFinished(20000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    // The streamed text is evaluated on failure alone, so on success the output is still unread
    // for the next check.
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    // Exit code 0 is not enough: a filter that matches nothing, or a skipped test, ends with 0 as
    // well. The line proves that the child's test really ran.
    EXPECT_TRUE(child.readAllStandardOutput().contains("[  PASSED  ] 1 test"));
}

// Run by the test above as the second process.
TEST(SingleInstanceGuardChild, SecondStart)
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    // In an ordinary run of the whole suite the variable is not set, and there is no first process
    // to meet.
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the second process of SecondProcessEndsAndActivatesTheFirst";
    SingleInstanceGuard second(qEnvironmentVariable(kChildName), folder);
    EXPECT_EQ(second.Start(), SingleInstanceGuard::Outcome::Other);
}
