/*
 * Checks the launcher under a LauncherScript, which records requests and gives scripted answers,
 * and without one, where a program not named by an absolute path must be refused.
 */
#include "shell/DesktopLauncher.h"

#include <gtest/gtest.h>

TEST(DesktopLauncherTest, ScriptRecordsRequestsAndAnswersAsTold)
{
    LauncherScript script;
    EXPECT_TRUE(DesktopLauncher::OpenUrl(QUrl(QStringLiteral("https://example.com/help"))));
    script.setSucceeds(false);
    EXPECT_FALSE(DesktopLauncher::StartProgram(QStringLiteral("/usr/bin/xcalc"), {QStringLiteral("-rpn")}));
    // The start answered with false is recorded too, so a test can see what was asked for even
    // when it fails.
    ASSERT_EQ(script.requests().size(), 2);
    EXPECT_EQ(script.requests()[0].url.toString(), QStringLiteral("https://example.com/help"));
    EXPECT_EQ(script.requests()[1].program, QStringLiteral("/usr/bin/xcalc"));
    EXPECT_EQ(script.requests()[1].arguments, QStringList{QStringLiteral("-rpn")});
}

TEST(DesktopLauncherTest, ProgramsStartOnlyByAbsolutePath)
{
    // No script: a bare name would go through the program search, so it is refused unstarted.
    EXPECT_FALSE(DesktopLauncher::StartProgram(QStringLiteral("true")));
    EXPECT_FALSE(DesktopLauncher::StartProgram(QStringLiteral("bin/true")));
}
