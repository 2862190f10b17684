/*
 * Checks that a scripted answer of the wrong kind cancels the dialog and is used up, so the next
 * dialog finds no answer.
 */
#include "controls/dialogs/SystemDialogScript.h"

#include <gtest/gtest.h>

TEST(SystemDialogScript, AnswersMeantForAnotherDialogCancelIt)
{
    SystemDialogScript script;
    script.chooseFile(QStringLiteral("/a.jpg"));
    ShownSystemDialog colour;
    colour.kind = SystemDialogKind::Color;
    EXPECT_FALSE(script.respond(colour).accepted);
    EXPECT_EQ(script.mismatched(), 1);
    EXPECT_FALSE(script.respond(colour).accepted);
    EXPECT_EQ(script.unanswered(), 1);
}
