/*
 * Checks how the updater's request travels to the assistant as four tokens: command word, source,
 * destination and program. A table of cases drives Parse with separate arguments and with one
 * quoted string, and further tests cover the command words and the tokens built by ForHandOver,
 * including a round trip from Arguments back through Parse. The last test calls
 * HandOverToAssistant in an empty program folder, where it has to return instead of handing over.
 */
#include "support/TestFolders.h"
#include "updater/AssistantCommand.h"
#include "updater/AssistantHandOver.h"

#include <gtest/gtest.h>
#include <climits>

namespace {
struct ParseCase
{
    const char* name;
    QStringList arguments;
    bool valid;
    AssistantCommand expected;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class AssistantParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(AssistantParse, ReadsTheFourTokens)
{
    const ParseCase& c = GetParam();
    AssistantCommand command;
    QString error;
    // A wrong verdict ends the test here, so the fields below are compared only after a parse that
    // was meant to succeed and did.
    ASSERT_EQ(AssistantCommand::Parse(c.arguments, &command, &error), c.valid) << qPrintable(error);
    if (!c.valid) {
        // A refusal must come with a text, since the caller has nothing else to report.
        EXPECT_FALSE(error.isEmpty());
        return;
    }
    EXPECT_EQ(command.command, c.expected.command);
    EXPECT_EQ(command.source, c.expected.source);
    EXPECT_EQ(command.destination, c.expected.destination);
    EXPECT_EQ(command.program, c.expected.program);
}

// One character more than PATH_MAX: the prefix has 3 and the filling PATH_MAX - 2. With a PATH_MAX
// of 4096 that is 3 + 4094 = 4097.
const QString kLong = QStringLiteral("/x/") + QString(PATH_MAX + 1 - 3, QLatin1Char('a'));

// A list with one element is a whole command line in a single string, whose quotes Parse has to
// resolve; longer lists are arguments already split. The lambda at the end turns the case name
// into part of the test name, so names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssistantParse,
    ::testing::Values(
        ParseCase{"FourArguments",
                  {"CopyStart", "/X/Temp/Freshwell", "/X/Freshwell", "/X/Cotekeep"},
                  true,
                  {"CopyStart", "/X/Temp/Freshwell", "/X/Freshwell", "/X/Cotekeep"}},
        ParseCase{"NullIsEmptyInAnyCase", {"Start", "NULL", "null", "/X/Cotekeep"}, true, {"Start", "", "", "/X/Cotekeep"}},
        // Four arguments are taken as they are: quotes and apostrophes belong to the path.
        ParseCase{"ApostropheInAnArgument",
                  {"Copy", "/home/o'neil/Temp/Freshwell", "/home/o'neil/Freshwell", ""},
                  true,
                  {"Copy", "/home/o'neil/Temp/Freshwell", "/home/o'neil/Freshwell", ""}},
        ParseCase{"OneString",
                  {"'Copy' '/x/Temp/Freshwell' '/x/Freshwell' ''"},
                  true,
                  {"Copy", "/x/Temp/Freshwell", "/x/Freshwell", ""}},
        ParseCase{"OneStringStartOnly", {"'Start' 'NULL' 'NULL' '/x/Cotekeep'"}, true, {"Start", "", "", "/x/Cotekeep"}},
        // Letter case of paths is kept: the file system tells Cotekeep from cotekeep.
        ParseCase{"CaseIsKept", {"'START' 'NULL' 'NULL' '/Mixed/Case/Cotekeep'"}, true,
                  {"START", "", "", "/Mixed/Case/Cotekeep"}},
        ParseCase{"DoubleQuotes",
                  {"\"CopyStart\" \"/a b/Temp/Freshwell\" \"/a b/Freshwell\" \"/a b/Cotekeep\""},
                  true,
                  {"CopyStart", "/a b/Temp/Freshwell", "/a b/Freshwell", "/a b/Cotekeep"}},
        ParseCase{"ApostropheInsideDoubleQuotes",
                  {"\"Copy\" \"/o'neil/Temp/F\" \"/o'neil/F\" \"\""},
                  true,
                  {"Copy", "/o'neil/Temp/F", "/o'neil/F", ""}},
        ParseCase{"ThreeArguments", {"Start", "NULL", "NULL"}, false, {}},
        ParseCase{"OneStringWithFiveTokens", {"'Start' 'a' 'b' 'c' 'd'"}, false, {}},
        ParseCase{"NoArguments", {}, false, {}},
        ParseCase{"TokenLongerThanAPath", {"Copy", kLong, "/x/Freshwell", ""}, false, {}},
        ParseCase{"OneStringTokenLongerThanAPath", {"'Start' 'NULL' 'NULL' '" + kLong + "'"}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace

TEST(AssistantCommand, CommandWordsAreFoundInAnyCase)
{
    EXPECT_TRUE((AssistantCommand{"copystart", {}, {}, {}}).WantsCopy());
    EXPECT_TRUE((AssistantCommand{"copystart", {}, {}, {}}).WantsStart());
    EXPECT_TRUE((AssistantCommand{"COPY", {}, {}, {}}).WantsCopy());
    EXPECT_FALSE((AssistantCommand{"COPY", {}, {}, {}}).WantsStart());
    EXPECT_FALSE((AssistantCommand{"Start", {}, {}, {}}).WantsCopy());
}

// The two flags choose the command word: both give CopyStart, one alone gives Copy or Start, and
// neither gives an empty command. Start alone sends NULL for the two paths, while Copy alone sends
// an empty program.
TEST(AssistantCommand, HandOverBuildsTheTokensTheAssistantReads)
{
    // The source is the temporary folder plus the file name, the destination the program folder
    // plus the same name. The apostrophe shows that Arguments adds no quoting or escaping.
    const AssistantCommand both = AssistantCommand::ForHandOver(true, true, "/o'neil/X", "/o'neil/X/Temp", "Freshwell");
    EXPECT_EQ(both.Arguments(), (QStringList{"CopyStart", "/o'neil/X/Temp/Freshwell", "/o'neil/X/Freshwell",
                                             "/o'neil/X/Cotekeep"}));
    EXPECT_EQ(AssistantCommand::ForHandOver(false, true, "/X", "/X/Temp", "Freshwell").Arguments(),
              (QStringList{"Start", "NULL", "NULL", "/X/Cotekeep"}));
    EXPECT_EQ(AssistantCommand::ForHandOver(true, false, "/X", "/X/Temp", "Freshwell").Arguments(),
              (QStringList{"Copy", "/X/Temp/Freshwell", "/X/Freshwell", ""}));
    EXPECT_TRUE(AssistantCommand::ForHandOver(false, false, "/X", "/X/Temp", "Freshwell").command.isEmpty());

    // What the updater sends, the assistant reads back unchanged.
    AssistantCommand read;
    ASSERT_TRUE(AssistantCommand::Parse(both.Arguments(), &read));
    EXPECT_EQ(read.source, both.source);
    EXPECT_EQ(read.destination, both.destination);
    EXPECT_EQ(read.program, both.program);
}

// Only what returns can be seen here: with nothing to do, or no assistant in the program folder,
// the updater stays and is told why.
TEST(AssistantHandOver, ReturnsWhenThereIsNothingToDoOrNoAssistant)
{
    // The new folder contains no assistant, which is what makes the second hand-over below fail.
    TempProgramFolder folder;
    TempSettingsFile settings;
    QString error;
    EXPECT_FALSE(HandOverToAssistant(AssistantCommand::ForHandOver(false, false, folder.path(), folder.path(), "F"),
                                     &error));
    // Both calls return false, so the text alone tells them apart: empty when nothing was asked
    // for, filled when the hand-over could not be made.
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(AssistantProgramPath(), folder.filePath(QStringLiteral("Swapling")));
    EXPECT_FALSE(HandOverToAssistant(AssistantCommand::ForHandOver(false, true, folder.path(), folder.path(), "F"),
                                     &error));
    EXPECT_FALSE(error.isEmpty());
}
