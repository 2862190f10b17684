/*
 * Checks how command numbers map to panels, when a panel may stay for the next command, which
 * commands run again while current and which ones a panel can veto.
 */
#include "shell/PanelCommands.h"

#include <gtest/gtest.h>

TEST(PanelCommandsTest, RangesAndKeeping)
{
    EXPECT_EQ(PanelForCommand(32850), PanelKind::Home);
    EXPECT_EQ(PanelForCommand(32999), PanelKind::Ledger);
    // The ranges have gaps: 32909 belongs to no panel although 32999 is a ledger command.
    EXPECT_EQ(PanelForCommand(32909), PanelKind::None);
    EXPECT_EQ(PanelForCommand(32951), PanelKind::Graph);
    EXPECT_EQ(PanelForCommand(32947), PanelKind::Query);
    EXPECT_EQ(PanelForCommand(32938), PanelKind::None);
    EXPECT_EQ(PanelForCommand(33302), PanelKind::NoteBook);
    EXPECT_EQ(PanelForCommand(33303), PanelKind::None);

    EXPECT_TRUE(KeepsPanel(33200, 33202));  // the system views share one panel
    EXPECT_FALSE(KeepsPanel(32850, 32850)); // the home panel is made anew
    EXPECT_FALSE(KeepsPanel(32900, 32930));
    // Command 0 means that nothing is open yet, so there is no panel to keep.
    EXPECT_FALSE(KeepsPanel(0, 32900));
    EXPECT_TRUE(RunsAgainWhenCurrent(33051));
    EXPECT_FALSE(RunsAgainWhenCurrent(33050));
    EXPECT_TRUE(RunsAgainWhenCurrent(33154)); // a new search while a result is shown
    EXPECT_TRUE(RunsAgainWhenCurrent(32999));
    EXPECT_TRUE(RunsAgainWhenCurrent(33101));
    EXPECT_TRUE(IsPanelVetoCommand(32800));
    EXPECT_FALSE(IsPanelVetoCommand(34000));
}
