/*
 * Pins down which commands a user may run and which buttons the toolbars offer. Rights are checked
 * through IsCommandAllowed, which weighs the user's rights and level against the command, and
 * through RightForCommand, which gives the right a command depends on. The toolbar layouts are
 * compared as lists of command numbers, followed by spot checks of captions, tooltips and icons
 * that vary from view to view. The numbers are the program's command and string ids, so
 * renumbering one there means changing it here.
 */
#include "shell/ToolbarLayouts.h"
#include "shell/UserRights.h"

#include "foundation/text/StringTable.h"

#include <gtest/gtest.h>

namespace {
// Separators become 0, so one list comparison covers the grouping as well as the order of the
// buttons.
QList<int> commandsOf(const QList<ToolbarButtonSpec>& buttons)
{
    QList<int> out;
    for (const auto& b : buttons)
        out << (b.separator ? 0 : b.command);
    return out;
}
} // namespace

TEST(UserRightsTest, SystemEntriesFollowRightAndLevel)
{
    // The second argument of IsCommandAllowed is the user's level, where 0 is the administrator.
    UserRights rights = UserRights::All();
    EXPECT_TRUE(IsCommandAllowed(rights, 0, 33200));
    EXPECT_FALSE(IsCommandAllowed(rights, 1, 33200)); // only administrators manage users
    EXPECT_TRUE(IsCommandAllowed(rights, 1, 33202));
    // With the right taken away, even level 0 is refused: the level narrows what a right gives and
    // does not replace it.
    rights.allow[UserRights::SystemSet] = 0;
    EXPECT_FALSE(IsCommandAllowed(rights, 0, 33201));
    EXPECT_FALSE(IsCommandAllowed(rights, 0, 33202));

    const UserRights none = UserRights::None();
    EXPECT_FALSE(IsCommandAllowed(none, 0, 33051)); // Ctrl+D without the diary right
    EXPECT_FALSE(IsCommandAllowed(none, 0, 32999));
    EXPECT_TRUE(IsCommandAllowed(none, 0, 32850)); // home and the frame's own commands need none
    EXPECT_TRUE(IsCommandAllowed(none, 0, 32761));
}

TEST(UserRightsTest, EachFinanceMenuEntryNeedsItsRight)
{
    // 33200 is left out of the SystemSet row because it also needs level 0, and the loop below
    // tries its commands at level 1.
    const struct
    {
        UserRights::Right right;
        QList<int> commands;
    } table[] = {
        {UserRights::Voucher, {32900, 32907, 32908, 32999}},
        {UserRights::VoucherQuery, {32930, 32937, 32940, 32947}},
        {UserRights::VoucherGraph, {32920, 32922, 32951}},
        {UserRights::Budget, {32960, 32962}},
        {UserRights::Goods, {33250, 33251}},
        {UserRights::Address, {33150, 33153}},
        {UserRights::NoteBook, {33300, 33301}},
        {UserRights::Event, {33100}},
        {UserRights::Log, {33050, 33053}},
        {UserRights::Calendar, {33000, 33001}},
        {UserRights::SystemSet, {33201, 33202}},
    };
    for (const auto& row : table) {
        // Two opposite users prove the link: one with nothing but this right must be let in at
        // level 1, and one with everything but this right must be refused even at level 0.
        UserRights only = UserRights::None();
        only.allow[row.right] = 1;
        UserRights allBut = UserRights::All();
        allBut.allow[row.right] = 0;
        for (int command : row.commands) {
            EXPECT_EQ(RightForCommand(command), row.right) << command;
            EXPECT_TRUE(IsCommandAllowed(only, 1, command)) << command;
            EXPECT_FALSE(IsCommandAllowed(allBut, 0, command)) << command;
        }
    }
    // -1 stands for a command that needs no right, which is why 32850 is open to a user with none.
    EXPECT_EQ(RightForCommand(32850), -1);
}

TEST(ToolbarLayoutsTest, MainToolbarButtonsAndTheirRights)
{
    const auto buttons = MainToolbarButtons();
    // An assertion that stops the test, because the lines below index up to button 15.
    ASSERT_EQ(buttons.size(), 16);
    EXPECT_EQ(buttons[3].command, 32900);
    EXPECT_EQ(buttons[3].right, UserRights::Voucher);
    EXPECT_EQ(buttons[14].id, 14);
    EXPECT_EQ(buttons[15].id, 14); // the calculator joins the calendar's drop-down
    EXPECT_EQ(buttons[15].command, 32761);
}

TEST(ToolbarLayoutsTest, ModuleToolbarPerView)
{
    EXPECT_EQ(commandsOf(ModuleToolbarButtons(32900, 1)),
              (QList<int>{701, 702, 703, 0, 771, 0, 709, 0, 776, 0, 710, 712, 0, 745, 769}));
    // The third argument is the ledger the voucher was opened from; view 32999 is tried below with
    // both 32900 and 32907.
    EXPECT_EQ(commandsOf(ModuleToolbarButtons(32999, 2, 32907)), (QList<int>{704, 0, 709, 0, 776, 0, 710, 712, 0, 745, 769}));
    EXPECT_EQ(commandsOf(ModuleToolbarButtons(32935, 3)), (QList<int>{705, 706, 707, 708, 709, 0, 715, 0, 745, 769}));
    EXPECT_EQ(commandsOf(ModuleToolbarButtons(32850, 0)), (QList<int>{730, 0, 32751, 32753, 0, 743}));
    EXPECT_EQ(commandsOf(ModuleToolbarButtons(33202, 0)), (QList<int>{767, 0, 725, 726, 727}));
    // An unknown view gives an empty toolbar, not a default one.
    EXPECT_TRUE(ModuleToolbarButtons(12345, 0).isEmpty());

    const auto diary = ModuleToolbarButtons(33052, 0);
    EXPECT_EQ(diary[0].captionId, 735); // "编辑" in the catalogue
    const auto pages = ModuleToolbarButtons(33051, 0);
    EXPECT_EQ(pages[5].tooltipId, 728); // diary-page browsing tips
    // Both views are of kind 6, yet their fourth button has its own caption, 203 against 225, so
    // the layout depends on the view as well as the kind.
    EXPECT_EQ(ModuleToolbarButtons(32921, 6).at(3).captionId, 203);
    EXPECT_EQ(ModuleToolbarButtons(32922, 6).at(3).captionId, 225);
    EXPECT_EQ(ModuleToolbarButtons(33000, 0).at(4).tooltipId, 671); // finding a date in the calendar
}

TEST(ToolbarLayoutsTest, DiaryPageButtonsSayWhatTheDiaryDoes)
{
    QStringList texts;
    // The filter picks buttons by command but keeps the toolbar's order, so the expected list also
    // fixes the sequence first, previous, next, last.
    for (const ToolbarButtonSpec& b : ModuleToolbarButtons(33050, 0))
        if (QList<int>{703, 746, 705, 706, 707, 708, 723, 724}.contains(b.command))
            texts << LoadStringText(b.captionId) + QLatin1Char('/') + LoadStringText(b.tooltipId);
    EXPECT_EQ(texts, QStringList({QStringLiteral("删除/删除所选择的资料"),
                                  QStringLiteral("更改属性/更改日记的日期、天气、类别"),
                                  QStringLiteral("第一篇/打开第一篇日记"), QStringLiteral("前一篇/打开前一篇日记"),
                                  QStringLiteral("后一篇/打开后一篇日记"), QStringLiteral("最后一篇/打开最后一篇日记"),
                                  QStringLiteral("正文界面/设置正文字体、背景"),
                                  QStringLiteral("标题界面/设置标题字体、背景")}));
}

TEST(ToolbarLayoutsTest, EveryModuleButtonHasItsCaptionTooltipAndIcon)
{
    const struct
    {
        int view;
        int kind;
        int ledger;
    } views[] = {{32900, 1, 0}, {32907, 1, 0}, {32908, 1, 0}, {32999, 2, 32900}, {32999, 2, 32907},
                 {32935, 3, 0}, {32945, 4, 0}, {32920, 5, 0}, {32921, 6, 0}, {32922, 6, 0},
                 {32951, 7, 0}, {32960, 8, 0}, {32962, 9, 0}, {32850, 0, 0}, {33000, 0, 0},
                 {33001, 0, 0}, {33050, 0, 0}, {33052, 0, 0}, {33100, 0, 0}, {33101, 0, 0},
                 {33150, 0, 0}, {33151, 0, 0}, {33152, 0, 0}, {33154, 0, 0}, {33201, 0, 0},
                 {33202, 0, 0}};
    for (const auto& v : views) {
        for (const ToolbarButtonSpec& b : ModuleToolbarButtons(v.view, v.kind, v.ledger)) {
            // Separators have no caption, tooltip or icon to check.
            if (b.separator)
                continue;
            // Checks that an id was assigned, not that a text or picture can be loaded for it; the
            // message names the view and command that failed.
            EXPECT_GT(b.captionId, 0) << v.view << " " << b.command;
            EXPECT_GT(b.tooltipId, 0) << v.view << " " << b.command;
            EXPECT_GT(b.iconId, 0) << v.view << " " << b.command;
        }
    }
    EXPECT_EQ(ModuleToolbarButtons(32922, 6).at(3).iconId, 423);
}
