#include "shell/SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const char* const kChildFolder = "BRAMBLE_GUARD_FOLDER";
const char* const kChildName = "BRAMBLE_GUARD_NAME";
} // namespace

TEST(SingleInstanceGuardTest, SecondStartAsksTheFirstToComeForward)
{
    QTemporaryDir folder;
    SingleInstanceGuard first(QStringLiteral("guard"), folder.path());
    QSignalSpy activated(&first, &SingleInstanceGuard::activateRequested);
    ASSERT_EQ(first.Start(), SingleInstanceGuard::Outcome::First);

    {
        SingleInstanceGuard second(QStringLiteral("guard"), folder.path());
        EXPECT_EQ(second.Start(), SingleInstanceGuard::Outcome::Other);
    }
    EXPECT_TRUE(activated.wait(5000));
    EXPECT_EQ(activated.count(), 1);

    // The first still holds the program: a third start is turned away as well.
    SingleInstanceGuard third(QStringLiteral("guard"), folder.path());
    EXPECT_EQ(third.Start(), SingleInstanceGuard::Outcome::Other);
    EXPECT_TRUE(activated.wait(5000));
}

TEST(SingleInstanceGuardTest, StartAfterTheFirstEndedRunsAndOtherNamesDoNotMeet)
{
    QTemporaryDir folder;
    {
        SingleInstanceGuard first(QStringLiteral("guard"), folder.path());
        ASSERT_EQ(first.Start(), SingleInstanceGuard::Outcome::First);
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
    socket.write("quit\n");
    socket.waitForBytesWritten(2000);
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
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SingleInstanceGuardChild.SecondStart")});
    ASSERT_TRUE(child.waitForStarted(5000));
    EXPECT_TRUE(activated.wait(20000));
    ASSERT_TRUE(child.waitForFinished(20000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    EXPECT_TRUE(child.readAllStandardOutput().contains("[  PASSED  ] 1 test"));
}

// Run by the test above as the second process.
TEST(SingleInstanceGuardChild, SecondStart)
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the second process of SecondProcessEndsAndActivatesTheFirst";
    SingleInstanceGuard second(qEnvironmentVariable(kChildName), folder);
    EXPECT_EQ(second.Start(), SingleInstanceGuard::Outcome::Other);
}
