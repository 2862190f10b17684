// A diary page of the sample exported through the real panel: the document carries the song
// face at 10.5 points itself, since a reader's default font is no part of the file.
#include "pim/ui/CCtrlWndDiary.h"

#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "controls/lists/CListWnd.h"
#include "shell/CMainFrame.h"
#include "shell/DesktopLauncher.h"
#include "shell/ExportFiles.h"
#include "SamplePimTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST_F(SamplePimTest, AnExportedDiaryPageIsSetInTheSongFaceAtTenAndAHalfPoints)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndDiary::CatalogueView, {1000, 640});
    auto* panel = qobject_cast<CCtrlWndDiary*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_GT(panel->List()->GetItemCount(), 0);
    panel->OpenSelectedDiary(0);
    ASSERT_TRUE(panel->IsPageView());

    QTemporaryDir folder;
    SystemDialogScript dialogs;
    dialogs.chooseSaveFile(folder.filePath(QStringLiteral("日记")));
    LauncherScript launcher;
    frame.ExecuteCommand(CCkCtrlWnd::ExportCommand);
    ASSERT_EQ(launcher.requests().size(), 1);
    const QString path = launcher.requests().first().url.toLocalFile();
    EXPECT_GT(OdtParagraphs(path).size(), 3);
    EXPECT_EQ(OdtTextFonts(path), QStringList{"Noto Serif CJK SC/10.5pt"});
    frame.EndUserSession();
}
