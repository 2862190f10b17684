// A second start of the program brings the running frame to the front as it was: out of the
// task bar in the size it went in with, and otherwise unchanged.
#include "controls/dialogs/MessageBoxScript.h"
#include "foundation/db/Database.h"
#include "shell/CMainFrame.h"
#include "shell/SingleInstanceGuard.h"
#include "support/TestDatabase.h"
#include "support/TestFolders.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>

namespace {
class FrameActivationTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ResetDataLayerForTesting();
        ASSERT_TRUE(CreateTestDatabase(1));
        ASSERT_TRUE(OpenDatabase(1));
        frame = std::make_unique<CMainFrame>();
        frame->resize(1000, 640);
        frame->show();
        frame->SetDemoDatabase(true);
        frame->SetRequestedUser(1);
        frame->StartUserSession();
        ASSERT_EQ(guard.Start(), SingleInstanceGuard::Outcome::First);
        // As the program connects them.
        QObject::connect(&guard, &SingleInstanceGuard::activateRequested, frame.get(), &CMainFrame::BringToFront);
    }
    void TearDown() override
    {
        if (frame)
            frame->EndUserSession();
        frame.reset();
        ResetDataLayerForTesting();
    }
    // A later start, on a thread of its own while this thread serves the first.
    SingleInstanceGuard::Outcome startAgain()
    {
        auto later = std::async(std::launch::async, [this] {
            SingleInstanceGuard second(QStringLiteral("frame"), folder.path());
            return second.Start();
        });
        while (later.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return later.get();
    }

    MessageBoxScript boxes;
    std::unique_ptr<CMainFrame> frame;
    QTemporaryDir folder;
    SingleInstanceGuard guard{QStringLiteral("frame"), folder.path()};
};

TEST_F(FrameActivationTest, AMaximisedFrameComesBackMaximised)
{
    frame->showMaximized();
    frame->showMinimized();
    ASSERT_TRUE(frame->isMinimized());
    EXPECT_EQ(startAgain(), SingleInstanceGuard::Outcome::Other);
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(FrameActivationTest, AFrameOfItsOwnSizeKeepsItsSizeAndAShownFrameStaysAsItIs)
{
    frame->showNormal();
    frame->setGeometry(40, 50, 900, 600);
    const QRect before = frame->geometry();
    frame->showMinimized();
    EXPECT_EQ(startAgain(), SingleInstanceGuard::Outcome::Other);
    EXPECT_EQ(frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen),
              Qt::WindowNoState);
    EXPECT_EQ(frame->geometry(), before);

    frame->showMaximized();
    EXPECT_EQ(startAgain(), SingleInstanceGuard::Outcome::Other);
    EXPECT_TRUE(frame->isMaximized());
}
} // namespace
