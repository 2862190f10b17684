// The address book's import reads its sheet inside a progress loop. While it reads, in the real
// frame on the sample: no input reaches the program, a switch or an exit asked for meanwhile
// waits until the read is over, and 取消 stops the read.
#include "SamplePimTest.h"

#include "controls/bars/CDToolBar.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "foundation/db/Database.h"
#include "foundation/sheets/XlsReaderProcess.h"
#include "pim/ui/CCtrlWndPerson.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/PanelCommands.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
constexpr int GoodsView = 33250;
constexpr int CalendarView = 33000;

class ImportReadInFrameTest : public SamplePimTest
{
protected:
    QTemporaryDir folder;

    // A helper that would take a minute over the sheet.
    QString slowHelper() const
    {
        const QString path = folder.filePath(QStringLiteral("helper"));
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return QString();
        script.write("#!/bin/sh\nexec sleep 60\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    static QProgressDialog* visibleProgress()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(widget);
            if (progress && progress->objectName() == QLatin1String("SheetReadProgress") && progress->isVisible())
                return progress;
        }
        return nullptr;
    }

    // Runs the import through the frame; `first` runs at the read's first moment, then 取消 is
    // pressed once the progress shows.
    static void importAndCancel(CMainFrame& frame, const std::function<void()>& first)
    {
        bool started = false;
        bool cancelled = false;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (!started) {
                started = true;
                first();
            } else if (QProgressDialog* progress = visibleProgress(); progress && !cancelled) {
                cancelled = true;
                progress->findChild<QPushButton*>()->click();
            }
        });
        tick.start(20);
        frame.ExecuteCommand(CCtrlWndPerson::ImportCommand);
        tick.stop();
        EXPECT_TRUE(started);
        EXPECT_TRUE(cancelled);
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(ImportReadInFrameTest, NoInputReachesTheProgramAndASwitchWaitsUntilTheReadIsOver)
{
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndPerson::TableView);
    ASSERT_EQ(frame.GetCurrentPanelID(), int(CCtrlWndPerson::TableView));
    const QPointer<CCkCtrlWnd> panel = frame.CurrentPanel();
    const int persons = static_cast<CCtrlWndPerson*>(panel.data())->List()->GetItemCount();
    const XlsReaderProgramOverride helper(slowHelper());
    SystemDialogScript files;
    files.chooseFile(QStringLiteral(TEST_FIXTURE_DIR "/address-import.xls"));
    MessageBoxScript boxes;

    importAndCancel(frame, [&] {
        // A click on 万年历 before the progress shows is kept out.
        CDToolBar* bar = frame.MainToolbar();
        for (const ToolBarItem& button : bar->buttons().buttons())
            if (!button.isSeparator() && int(button.command) == CalendarView) {
                const QRect face = bar->buttonRect(button.id);
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(face.left() + 6, face.center().y()));
            }
        // A pane link queued before the read began arrives inside it: it waits.
        frame.ExecuteCommand(GoodsView);
        QCoreApplication::processEvents();
        EXPECT_EQ(frame.GetCurrentPanelID(), int(CCtrlWndPerson::TableView));
        EXPECT_EQ(frame.CurrentPanel(), panel.data());
    });
    // The import has returned into a panel that is still there.
    ASSERT_FALSE(panel.isNull());
    EXPECT_EQ(frame.GetCurrentPanelID(), int(CCtrlWndPerson::TableView));
    EXPECT_TRUE(boxes.shown().isEmpty()) << "取消 says nothing; a read waited out would";
    EXPECT_EQ(static_cast<CCtrlWndPerson*>(panel.data())->List()->GetItemCount(), persons);

    settle();
    EXPECT_EQ(frame.GetCurrentPanelID(), GoodsView) << "the click went through, or the switch was lost";
    EXPECT_TRUE(panel.isNull());
}

TEST_F(ImportReadInFrameTest, AnExitDuringTheReadClosesOnceTheReadIsOver)
{
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndPerson::TableView);
    const QPointer<CCkCtrlWnd> panel = frame.CurrentPanel();
    const XlsReaderProgramOverride helper(slowHelper());
    SystemDialogScript files;
    files.chooseFile(QStringLiteral(TEST_FIXTURE_DIR "/address-import.xls"));
    MessageBoxScript boxes;

    importAndCancel(frame, [&] {
        // The updater's request is refused; the window's own close waits.
        EXPECT_FALSE(frame.RequestClose());
        EXPECT_FALSE(frame.close());
        QCoreApplication::processEvents();
        EXPECT_TRUE(frame.isVisible());
        EXPECT_TRUE(IsDatabaseOpen());
    });
    ASSERT_FALSE(panel.isNull());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(boxes.shown().isEmpty());

    settle();
    EXPECT_FALSE(frame.isVisible());
    EXPECT_FALSE(IsDatabaseOpen());
}
} // namespace
