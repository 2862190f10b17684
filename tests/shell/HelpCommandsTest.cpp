/*
 * Runs the help commands and checks what they hand to the desktop: an address for a page, a
 * program path for the calculator. LauncherScript takes the requests and MessageBoxScript records
 * the messages, so a test sets up files, settings and installed programs, calls OnCommand and then
 * reads both records. The scripts have to be created before the command is called. The calculator
 * search is also run directly against a temporary folder, and the about box is inspected from a
 * callback while it is open.
 */
#include "controls/buttons/CHyperLink.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "foundation/settings/SettingKeys.h"
#include "shell/CAboutDlg.h"
#include "shell/CMainFrameBase.h"
#include "shell/DesktopCalculator.h"
#include "shell/DesktopLauncher.h"
#include "shell/HelpCommands.h"
#include "support/Screenshot.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class HelpCommandsTest : public ProgramTest
{
protected:
    CMainFrameBase frame;
    HelpCommands help{frame};
    QTemporaryDir bin;

    // Writes a small script and makes it executable, so that it can pass for a program in the
    // search. A failed ASSERT_TRUE leaves this helper alone, not the test that called it.
    void installProgram(const QString& name)
    {
        QFile file(bin.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

TEST_F(HelpCommandsTest, EachCommandOpensItsPageOrProgram)
{
    programFolder.touch(QStringLiteral("Help/Html/Introduce.htm"), "<html></html>");
    WriteSettingText(SettingKeys::SupportPage, QStringLiteral("https://help.example.net/Support.htm"));
    LauncherScript launcher;
    // xcalc is named first here although kcalc is expected, which shows that the search follows
    // its own order of preference.
    launcher.setInstalled({QStringLiteral("/opt/x/bin/xcalc"), QStringLiteral("/usr/bin/kcalc")});
    MessageBoxScript boxes;
    // The order of this list fixes the indexes of the requests checked below.
    for (int id : {HelpCommands::Help, HelpCommands::HomePage, HelpCommands::SupportPage, HelpCommands::Calculator})
        EXPECT_TRUE(help.OnCommand(id));
    EXPECT_TRUE(boxes.shown().isEmpty());
    ASSERT_EQ(launcher.requests().size(), 4);
    EXPECT_EQ(launcher.requests()[0].url,
              QUrl::fromLocalFile(QDir::cleanPath(programFolder.path()) + "/Help/Html/Introduce.htm"));
    EXPECT_EQ(launcher.requests()[1].url, QUrl(QStringLiteral("https://bramblecote.example.org/")));
    EXPECT_EQ(launcher.requests()[2].url, QUrl(QStringLiteral("https://help.example.net/Support.htm")));
    // kcalc comes before xcalc in the list, whatever was installed first.
    EXPECT_EQ(launcher.requests()[3].program, QStringLiteral("/usr/bin/kcalc"));
}

TEST_F(HelpCommandsTest, MissingHelpFileOrCalculatorGetsAMessage)
{
    // A machine without a calculator: the script knows of no program.
    LauncherScript launcher;
    MessageBoxScript boxes;
    help.OnCommand(HelpCommands::Help);
    help.OnCommand(HelpCommands::Calculator);
    EXPECT_TRUE(launcher.requests().isEmpty());
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("没有找到帮助文件")));
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("Introduce.htm")));
    EXPECT_TRUE(boxes.shown()[1].text.startsWith(QStringLiteral("没有找到可以启动的计算器程序。")));
}

TEST_F(HelpCommandsTest, CalculatorThatFailsToStartGetsTheSameMessage)
{
    LauncherScript launcher;
    launcher.setInstalled({QStringLiteral("/usr/bin/galculator")});
    // The program is found, so one request goes out, but its start reports failure; that has to
    // end in a message and not in silence.
    launcher.setSucceeds(false);
    MessageBoxScript boxes;
    help.OnCommand(HelpCommands::Calculator);
    ASSERT_EQ(launcher.requests().size(), 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("没有找到可以启动的计算器程序。")));
}

TEST_F(HelpCommandsTest, CalculatorIsSearchedOnlyInAbsoluteFolders)
{
    installProgram(QStringLiteral("galculator"));
    EXPECT_EQ(DesktopCalculator::Find({bin.path()}), QDir(bin.path()).filePath(QStringLiteral("galculator")));
    EXPECT_EQ(DesktopCalculator::Find({QStringLiteral("relative/bin")}), QString());
    // The PATH, when no folders are given: its relative entries are passed over as well.
    const QByteArray path = qgetenv("PATH");
    // The absolute folder stands second, so the search has to go on past the relative entry to
    // find the program. encodeName gives the path in the bytes the file system uses.
    qputenv("PATH", "relative/bin:" + QFile::encodeName(bin.path()));
    const QString found = DesktopCalculator::Find();
    // Put back before the check, so that later tests in this process see the former PATH whatever
    // the result.
    qputenv("PATH", path);
    EXPECT_EQ(found, QDir(bin.path()).filePath(QStringLiteral("galculator")));
}

TEST_F(HelpCommandsTest, AboutBoxShowsTheTitleWithTheVersionAndTheSite)
{
    EXPECT_EQ(CAboutDlg::ProductTitleWithVersion(), QStringLiteral("Bramblecote 5.15"));
    DialogScript script;
    QString title;
    QString link;
    // The callback runs while the dialog is up, which is when its widgets can be read; the copied
    // texts are compared after it has closed.
    script.next([&](COwnDialog& dialog) {
        title = dialog.findChild<QLabel*>(QStringLiteral("1170"))->text();
        CHyperLink* hyperlink = static_cast<CAboutDlg&>(dialog).Link();
        link = hyperlink->url();
        // The address and its underline, one pixel below it, lie inside the link's window,
        // also while it is pressed (one pixel lower).
        const QRect text = hyperlink->textRect();
        // The 2 added at the bottom is one pixel for the underline plus one for the pressed
        // offset.
        EXPECT_TRUE(hyperlink->rect().contains(text.adjusted(0, 0, 0, 2)))
            << text.height() << " in " << hyperlink->height();
        const QImage image = hyperlink->grab().toImage();
        int underlined = 0;
        // QRect::bottom() is the last row inside the rectangle, so bottom() + 1 is the row just
        // below the text. With right() at 99 the loop looks at columns 0 to 98, and at least 98 of
        // these 99 must be pure blue.
        for (int x = 0; x < text.right(); ++x)
            underlined += image.pixelColor(x, text.bottom() + 1) == QColor(0, 0, 255);
        EXPECT_GE(underlined, text.right() - 1);
        saveScreenshot(&dialog, QStringLiteral("CAboutDlg"));
        // Ends the dialog, so that OnCommand can return to the test.
        dialog.accept();
    });
    help.OnCommand(HelpCommands::About);
    EXPECT_EQ(script.ran(), QStringList({"CAboutDlg"}));
    EXPECT_EQ(title, QStringLiteral("Bramblecote 5.15"));
    EXPECT_EQ(link, QStringLiteral("https://bramblecote.example.org/"));
}
} // namespace
