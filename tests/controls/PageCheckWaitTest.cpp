#include "controls/dialogs/PageCheckWait.h"

#include "foundation/ModalGuard.h"
#include "support/Screenshot.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace {
PageCheckWait* shownWait()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* wait = qobject_cast<PageCheckWait*>(window); wait && wait->isVisible())
            return wait;
    }
    return nullptr;
}
} // namespace

// The window is up, modal and painting while the check runs elsewhere; neither Esc nor a
// close takes it down before the check is over, and it is gone afterwards.
TEST(PageCheckWait, ShowsWhileTheCheckRunsOnAnotherThreadAndStaysUntilItEnds)
{
    std::atomic<bool> release{false};
    QThread* checkThread = nullptr;
    bool seen = false;
    QTimer::singleShot(20, qApp, [&] {
        PageCheckWait* wait = shownWait();
        if (wait) {
            seen = wait->isModal() && ModalGuard::Depth() == 1
                   && wait->Text().contains(QStringLiteral("Larkmere.mdb"));
            saveScreenshot(wait, QStringLiteral("page-check-wait"));
            QTest::keyClick(wait, Qt::Key_Escape);
            QCloseEvent close;
            QApplication::sendEvent(wait, &close);
            seen = seen && wait->isVisible();
        }
        release = true;
    });
    PageCheckWait::Run(QStringLiteral("/home/u/Larkmere.mdb"), [&] {
        checkThread = QThread::currentThread();
        // Held until the window was looked at; a check on the GUI thread would never end.
        const QDeadlineTimer deadline(10000);
        while (!release && !deadline.hasExpired())
            QThread::msleep(2);
    });
    EXPECT_TRUE(seen) << "no modal wait window with the file's name while the check ran";
    EXPECT_NE(checkThread, qApp->thread());
    EXPECT_TRUE(release) << "the check ran on the GUI thread and timed out";
    EXPECT_EQ(shownWait(), nullptr);
    EXPECT_EQ(ModalGuard::Depth(), 0);
}
