// The home page's window-free rules: navigation, margins, stages, the header's texts and
// layout, and the date reminders.
#include "FakePersonalDates.h"
#include "foundation/calendar/CalFesta.h"
#include "shell/HomeHeaderLayout.h"
#include "shell/HomeHeaderTexts.h"
#include "shell/HomeNavigation.h"
#include "shell/HomePageLayout.h"
#include "shell/HomePageStages.h"
#include "shell/HomeReminderSection.h"

#include <gtest/gtest.h>

namespace {

// ---- Navigation ----

struct NavigationCase
{
    const char* name;
    // Rights and level act together; the level matters for the user management command, 33200,
    // which needs the system right and level 0.
    UserRights rights;
    int level;
    QList<int> enabled; // the commands enabled
};
void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.name; }

// Starts from no rights and switches on just the ones named, so a case does not depend on the
// defaults of UserRights.
UserRights only(std::initializer_list<UserRights::Right> rights)
{
    UserRights r = UserRights::None();
    for (UserRights::Right right : rights)
        r.allow[right] = 1;
    return r;
}

// In pane order, because the test compares lists and not sets. These 13 commands and the three
// headings make up the 16 items of the pane.
const QList<int> kAllCommands{32900, 32935, 32951, 32960, 33250, 33150, 33300, 33100, 33051, 33000, 33200, 33201, 33202};

class NavigationTable : public testing::TestWithParam<NavigationCase>
{
};

// A missing right leaves an item in the pane but disabled, so the size is 16 in each case and just
// the list of enabled commands differs.
TEST_P(NavigationTable, EnablesItemsByRightsAndLevel)
{
    const NavigationCase& c = GetParam();
    const QList<HomeNavItem> items = BuildNavigation(c.rights, c.level);
    QList<int> enabled;
    int groups = 0;
    for (const HomeNavItem& item : items) {
        // Position 0 marks a group heading. It is skipped before the commands are collected, since
        // it is enabled even for a user without rights.
        if (item.position == 0) {
            ++groups;
            EXPECT_TRUE(item.enabled) << "group headings are always enabled";
            continue;
        }
        if (item.enabled)
            enabled << item.command;
    }
    EXPECT_EQ(groups, 3);
    EXPECT_EQ(items.size(), 16);
    EXPECT_EQ(enabled, c.enabled);
}

// Level 1 with full rights loses 33200 but keeps 33201 and 33202. Level 0 opens nothing by itself:
// without rights the list is empty, and without the system right the whole last group stays off.
INSTANTIATE_TEST_SUITE_P(
    Rights, NavigationTable,
    testing::Values(
        NavigationCase{"NoRightsRowAdministrator", UserRights::All(), 0, kAllCommands},
        NavigationCase{"SystemRightNotAdministrator", UserRights::All(), 1,
                       {32900, 32935, 32951, 32960, 33250, 33150, 33300, 33100, 33051, 33000, 33201, 33202}},
        NavigationCase{"NothingAllowed", UserRights::None(), 0, {}},
        NavigationCase{"DiaryAndCalendarOnly", only({UserRights::Log, UserRights::Calendar}), 1, {33051, 33000}},
        NavigationCase{"AdministratorWithoutSystemRight", only({UserRights::Voucher, UserRights::Budget}), 0,
                       {32900, 32960}}),
    [](const testing::TestParamInfo<NavigationCase>& info) { return std::string(info.param.name); });

TEST(HomeNavigation, GroupsTextsAndTooltipsInPaneOrder)
{
    const QList<HomeNavItem> items = BuildNavigation(UserRights::All(), 0);
    QStringList texts;
    QList<int> tooltips;
    for (const HomeNavItem& item : items) {
        texts << item.text;
        tooltips << item.tooltipId;
    }
    EXPECT_EQ(texts, (QStringList{"理财", "日常记账", "账薄查询", "图表统计", "预算", "常用工具", "家庭物品", "通讯录",
                                  "备忘录", "事件提醒", "电子日记", "万年历", "系统管理", "用户管理", "记账科目管理",
                                  "数据库管理"}));
    // Headings have tooltip 0, the four finance items have ids of their own, and the remaining
    // items use their command number.
    EXPECT_EQ(tooltips, (QList<int>{0, 718, 719, 720, 179, 0, 33250, 33150, 33300, 33100, 33051, 33000, 0, 33200,
                                    33201, 33202}));
}

// ---- Margins ----

TEST(HomePageLayout, MarginsCentreA660PixelColumnAbove700Pixels)
{
    // Above 700 the margin is (width - 660) / 2, rounded down: 701 gives 20, 702 gives 21 and 1000
    // gives 170. At 700 and below it stays at 20, and the column shrinks instead.
    const QList<QPair<int, int>> cases{{300, 20}, {700, 20}, {701, 20}, {702, 21}, {1000, 170}};
    for (const auto& [width, margin] : cases) {
        EXPECT_EQ(HomePageLayout::LeftMargin(width), margin) << width;
        HomePageLayout layout(width, {12, 6, nullptr});
        EXPECT_EQ(layout.right(), width - margin) << width;
    }
}

TEST(HomePageLayout, WrapsTextInLinesTwoHeightsApartAndReturnsTheLastLine)
{
    // No measuring function is passed, so the wrapping has to work from the column width of 5
    // pixels: 260 / 5 = 52 characters to a line.
    HomePageLayout layout(300, {10, 5, nullptr}); // column 20..280: 52 columns
    const QRect last = layout.AddText(QString(60, QLatin1Char('a')) + QStringLiteral("\nb\n"), 20, 40, 280);
    const QList<HomeDisplayItem> runs = layout.itemsOf(HomeDisplayItem::TextRun);
    // The 60 letters fill one line of 52 and leave 8 for the next, and "b" is the third. The empty
    // fourth line gets no run but still counts for the returned rectangle.
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].rect, QRect(20, 40, 260, 10));
    EXPECT_EQ(runs[1].rect.top(), 60);
    EXPECT_EQ(runs[2].text, QStringLiteral("b"));
    EXPECT_EQ(runs[2].rect.top(), 80);
    // The closing line break leaves an empty last line.
    EXPECT_EQ(last, QRect(20, 100, 260, 10));
}

TEST(HomePageLayout, LinksAre18PixelsHighInTheMiddleOfTheirCell)
{
    HomePageLayout layout(800, {12, 6, nullptr});
    layout.AddLink(QRect(100, 200, 120, 24), QStringLiteral("工资"), {2, QStringLiteral("10101")});
    const QList<HomeDisplayItem> links = layout.itemsOf(HomeDisplayItem::Link);
    ASSERT_EQ(links.size(), 1);
    // The spare height is split evenly: (24 - 18) / 2 = 3 pixels above and below the link.
    EXPECT_EQ(links[0].rect, QRect(100, 203, 120, 18));
    EXPECT_EQ(links[0].link, (HomeLink{2, QStringLiteral("10101")}));
    // Cell text is set in by 10 pixels at the left and right, while the link above keeps the full
    // width of its cell.
    EXPECT_EQ(HomePageLayout::CellTextRect(QRect(100, 200, 120, 24)), QRect(110, 200, 100, 24));
}

// ---- Stages ----

TEST(HomePageStages, RunTextThenFiguresThenBackground)
{
    // A paint cycle is complete when its three flags are set; Advance then moves from stage 0 to 1
    // and on to 0x11. Figures are loaded from stage 1 and the background is drawn from 0x11.
    HomePageStages stages;
    EXPECT_EQ(stages.stage(), 0u);
    EXPECT_FALSE(stages.LoadsFigures());
    stages.SetFlag(HomePageStages::LayoutSettled);
    stages.SetFlag(HomePageStages::BackgroundReady);
    stages.SetFlag(HomePageStages::ContentDrawn);
    EXPECT_TRUE(stages.IsComplete());

    ASSERT_TRUE(stages.Advance());
    EXPECT_EQ(stages.stage(), 1u);
    EXPECT_TRUE(stages.LoadsFigures());
    EXPECT_FALSE(stages.DrawsBackground());
    // 0x10 is BackgroundReady, the one flag that survives the step; LayoutSettled and ContentDrawn
    // are cleared so that the new stage has to do both again.
    EXPECT_EQ(stages.flags(), 0x10u) << "each stage lays out and draws again";
    ASSERT_TRUE(stages.Advance());
    EXPECT_EQ(stages.stage(), 0x11u);
    EXPECT_TRUE(stages.DrawsBackground());
    EXPECT_FALSE(stages.WantsNextStage());
    // At the last stage Advance returns false and changes nothing, so a caller can use the result
    // to stop.
    EXPECT_FALSE(stages.Advance());
    EXPECT_EQ(stages.stage(), 0x11u);
}

// Scrolling moves finished content, so it clears ContentDrawn alone and keeps the stage. A new
// size makes the positions invalid, so it clears LayoutSettled too and returns to stage 0; the
// background stays ready in both cases.
TEST(HomePageStages, ScrollKeepsTheLayoutAndResizeStartsOver)
{
    HomePageStages stages;
    stages.Advance();
    stages.Advance();
    for (auto flag : {HomePageStages::LayoutSettled, HomePageStages::BackgroundReady, HomePageStages::ContentDrawn})
        stages.SetFlag(flag);

    stages.Scrolled();
    EXPECT_EQ(stages.flags(), 0x11u);
    EXPECT_EQ(stages.stage(), 0x11u);

    // Sets the flag that scrolling cleared, so that Resized starts from a complete page.
    stages.SetFlag(HomePageStages::ContentDrawn);
    stages.Resized();
    EXPECT_EQ(stages.flags(), 0x10u);
    EXPECT_EQ(stages.stage(), 0u);
}

TEST(HomePageStages, RefreshWithReloadGoesBackToTheTextStage)
{
    HomePageStages stages;
    stages.Advance();
    stages.Advance();
    for (auto flag : {HomePageStages::LayoutSettled, HomePageStages::BackgroundReady, HomePageStages::ContentDrawn})
        stages.SetFlag(flag);
    // Without a reload the stage is kept: the page is laid out and drawn again at 0x11, and the
    // text stage is not repeated.
    stages.Refresh(false);
    EXPECT_EQ(stages.flags(), 0x10u);
    EXPECT_EQ(stages.stage(), 0x11u);
    // Drops BackgroundReady, which Refresh leaves alone; that is why the flags end at 0 here and
    // at 0x10 above.
    stages.BackgroundChanged();
    stages.Refresh(true);
    EXPECT_EQ(stages.flags(), 0u);
    EXPECT_EQ(stages.stage(), 0u);
}

// The text stage is skipped on two conditions together: the figures are ready, and the size equals
// that of the paint before. The calls fail first on the missing earlier size, then on the figures,
// then on the height, before the last one meets both.
TEST(HomePageStages, SkipsTheTextStageWhenFiguresAreReadyAndTheSizeIsUnchanged)
{
    HomePageStages stages;
    stages.BeginPaint(QSize(800, 600), true);
    EXPECT_EQ(stages.stage(), 0u) << "the first paint has no size to compare";
    stages.BeginPaint(QSize(800, 600), false);
    EXPECT_EQ(stages.stage(), 0u);
    // A changed size blocks the skip but is remembered, so the next paint at 800 x 500 can go
    // straight to stage 1.
    stages.BeginPaint(QSize(800, 500), true);
    EXPECT_EQ(stages.stage(), 0u);
    stages.BeginPaint(QSize(800, 500), true);
    EXPECT_EQ(stages.stage(), 1u);
}

// ---- Header texts ----

struct TodayCase
{
    // Used as the suffix of the test's name, where GoogleTest accepts letters, digits and
    // underscores, so it has no spaces.
    const char* name;
    QDate day;
    const char16_t* text;
};
void PrintTo(const TodayCase& c, std::ostream* os) { *os << c.name; }

class TodayLineTable : public testing::TestWithParam<TodayCase>
{
};

TEST_P(TodayLineTable, NamesTheSolarAndLunarDate)
{
    EXPECT_EQ(FormatTodayLine(GetParam().day), QString::fromUtf16(GetParam().text));
}

// A leap month has 闰 before its name. For a day beyond the range of the lunar tables the lunar
// part is left out, and the sentence ends after the weekday.
INSTANTIATE_TEST_SUITE_P(
    Days, TodayLineTable,
    testing::Values(TodayCase{"Monday", QDate(2012, 3, 12), u"今天是2012年3月12日，星期一，农历二○一二年二月二十。"},
                    TodayCase{"LeapMonth", QDate(2023, 4, 1), u"今天是2023年4月1日，星期六，农历二○二三年闰二月十一。"},
                    TodayCase{"Sunday", QDate(2026, 12, 20), u"今天是2026年12月20日，星期日，农历二○二六年十一月十二。"},
                    TodayCase{"AfterTheLunarTables", QDate(2051, 6, 1), u"今天是2051年6月1日，星期四。"}),
    [](const testing::TestParamInfo<TodayCase>& info) { return std::string(info.param.name); });

// The frame adds a pixel on each side, so 100 x 50 is shown as 102 x 52 and is not enlarged. 198
// is the largest side that fits unscaled; 199 would need 201, so that picture is scaled down to a
// width of 200.
TEST(HomeHeaderTexts, WelcomePictureShrinksToFit200PixelsWithItsFrame)
{
    const QList<QPair<QSize, QSize>> cases{
        {QSize(500, 250), QSize(200, 100)}, {QSize(250, 500), QSize(100, 200)}, {QSize(100, 50), QSize(102, 52)},
        {QSize(198, 198), QSize(200, 200)}, {QSize(199, 100), QSize(200, 101)}, {QSize(400, 400), QSize(200, 200)}};
    for (const auto& [picture, shown] : cases)
        EXPECT_EQ(ScaleWelcomePicture(picture), shown) << picture.width() << "x" << picture.height();
}

// ---- Header layout ----

HomeFontMetrics fixedMetrics()
{
    // Twelve pixels for each character make the run positions below simple multiples of 12.
    return {12, 6, [](const QString& text) { return int(text.size()) * 12; }};
}

TEST(HomeHeaderLayout, PutsTheTodayLineBesideThePictureWithTheDateInRed)
{
    HomePageLayout layout(1000, fixedMetrics());
    // The third field says whether the welcome words are shown; the fourth holds the words.
    HomeHeader header{QDate(2012, 3, 12), QSize(100, 50), false, QString()};
    const int next = header.Layout(layout);

    const QList<HomeDisplayItem> pictures = layout.itemsOf(HomeDisplayItem::Picture);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0].rect, QRect(170, 20, 102, 52));
    const QList<HomeDisplayItem> runs = layout.itemsOf(HomeDisplayItem::TextRun);
    // One line of text becomes three runs because a run has a single colour and only the date is
    // red.
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].text, QStringLiteral("今天是"));
    // The text starts one text height to the right of the picture, at 284, and half a text height
    // below its top: 20 + 6 = 26.
    EXPECT_EQ(runs[0].rect.topLeft(), QPoint(170 + 102 + 12, 26));
    EXPECT_EQ(runs[1].text, QStringLiteral("2012年3月12日"));
    EXPECT_EQ(runs[1].color, RGB(255, 0, 0));
    EXPECT_EQ(runs[1].rect.left(), 284 + 3 * 12);
    EXPECT_EQ(runs[2].text, QStringLiteral("，星期一，农历二○一二年二月二十。"));
    EXPECT_EQ(runs[2].color, 0u);
    // The picture ends at 20 + 52 = 72 and the text at 26 + 12 = 38; the larger value is returned
    // as the top of what follows.
    EXPECT_EQ(next, 72) << "the picture is taller than the text";
}

// Words that are passed but switched off take no room, so the header ends at 38. Switched on, they
// start two text heights lower, at 50, and end at 62. A picture scaled to 200 x 100 reaches 120
// and decides the height again.
TEST(HomeHeaderLayout, WelcomeWordsFollowOneLineBelowTheTodayLine)
{
    HomePageLayout without(1000, fixedMetrics());
    EXPECT_EQ((HomeHeader{QDate(2012, 3, 12), QSize(), false, QStringLiteral("欢迎回家！")}.Layout(without)), 38);
    EXPECT_TRUE(without.itemsOf(HomeDisplayItem::Picture).isEmpty());
    EXPECT_EQ(without.itemsOf(HomeDisplayItem::TextRun).first().rect.left(), 170) << "no picture: at the margin";

    HomePageLayout with(1000, fixedMetrics());
    EXPECT_EQ((HomeHeader{QDate(2012, 3, 12), QSize(), true, QStringLiteral("欢迎回家！")}.Layout(with)), 62);
    EXPECT_EQ(with.itemsOf(HomeDisplayItem::TextRun).last().text, QStringLiteral("欢迎回家！"));
    EXPECT_EQ(with.itemsOf(HomeDisplayItem::TextRun).last().rect.top(), 50);

    HomePageLayout tall(1000, fixedMetrics());
    EXPECT_EQ((HomeHeader{QDate(2012, 3, 12), QSize(500, 250), true, QStringLiteral("欢迎回家！")}.Layout(tall)), 120);
}

// ---- Date reminders ----

using Rule = FakePersonalDates::Rule;

struct ReminderCase
{
    const char* name;
    QDate today;
    int lead;
    // Mask of the kinds to include; a date of another kind is passed over even when it falls
    // within the lead.
    unsigned kinds;
    QList<Rule> rules;
    const char16_t* text;
};
void PrintTo(const ReminderCase& c, std::ostream* os) { *os << c.name; }

// Two separate masks, because the calendar's dates and the contacts' birthdays appear in different
// sections from one shared list.
constexpr unsigned Calendar = FestaKindFestival | FestaKindBirthday | FestaKindAnniversary;
constexpr unsigned Contacts = FestaKindContactBirthday;

class ReminderTable : public testing::TestWithParam<ReminderCase>
{
};

TEST_P(ReminderTable, ComposesNumberedItems)
{
    const ReminderCase& c = GetParam();
    FakePersonalDates dates(c.rules);
    // Just the year of today is loaded here. The case across the year end also expects January
    // dates, so ComposeReminderText has to bring in the next year by itself.
    dates.LoadPersonalDates(c.today.year(), false);
    EXPECT_EQ(ComposeReminderText(c.today, c.lead, &dates, c.kinds), QString::fromUtf16(c.text));
}

// The last day of the lead is included: with 10 days from May 1, May 11 is listed and May 12 is
// not. Dates on one day share a number, and days without dates use none. A count is the difference
// in years, as in 2012 - 1980 = 32; a rule with year 0 or with the current year shows no count.
// Across the year end the count uses the year of the date: 2013 - 2010 = 3.
INSTANTIATE_TEST_SUITE_P(
    Days, ReminderTable,
    testing::Values(
        ReminderCase{"LeadZeroListsOnlyToday", QDate(2012, 5, 1), 0, Calendar,
                     {{0, true, 0, 5, 1, "劳动节"}, {0, true, 0, 5, 2, "明天的节"}}, u"    1、今天是劳动节。\n"},
        ReminderCase{"NegativeLeadListsNothing", QDate(2012, 5, 1), -1, Calendar, {{0, true, 0, 5, 1, "劳动节"}}, u""},
        ReminderCase{"TwoNamesOnOneDay", QDate(2012, 5, 1), 3, Calendar,
                     {{0, true, 0, 5, 2, "甲节"}, {2, true, 2000, 5, 2, "乙纪念日"}},
                     u"    1、明天是甲节，乙纪念日(12周年)。\n"},
        ReminderCase{"NumbersGrowAndDaysCount", QDate(2012, 5, 1), 10, Calendar,
                     {{0, true, 0, 5, 1, "劳动节"}, {1, true, 1980, 5, 4, "爸爸的生日"}, {0, true, 0, 5, 11, "远节"},
                      {0, true, 0, 5, 12, "太远"}},
                     u"    1、今天是劳动节。\n    2、过3天是爸爸的生日(32岁)。\n    3、过10天是远节。\n"},
        ReminderCase{"BirthdayInItsFirstYearHasNoAge", QDate(2012, 5, 1), 2, Calendar,
                     {{1, true, 2012, 5, 3, "宝宝的生日"}}, u"    1、过2天是宝宝的生日。\n"},
        ReminderCase{"KindsAreKeptApart", QDate(2012, 3, 12), 5, Contacts,
                     {{0, true, 0, 3, 14, "白色情人节"}, {-1, true, 1980, 3, 12, "王伟的生日"}},
                     u"    1、今天是王伟的生日(32岁)。\n"},
        ReminderCase{"AcrossTheYearEnd", QDate(2012, 12, 28), 10, Calendar,
                     {{0, true, 0, 12, 31, "除夕前"}, {0, true, 0, 1, 1, "元旦"}, {2, true, 2010, 1, 7, "搬家"}},
                     u"    1、过3天是除夕前。\n    2、过4天是元旦。\n    3、过10天是搬家(3周年)。\n"}),
    [](const testing::TestParamInfo<ReminderCase>& info) { return std::string(info.param.name); });

TEST(HomeReminders, WithoutAListThereIsNothingToRemind)
{
    // A null list is a valid argument and gives an empty text.
    EXPECT_TRUE(ComposeReminderText(QDate(2012, 3, 12), 10, nullptr, Calendar).isEmpty());
}

TEST(HomeReminders, TheExampleOfMarchTwelfth)
{
    FakePersonalDates dates({{0, true, 0, 3, 14, "植树周"}, {-1, true, 1980, 3, 12, "李雷的生日"}});
    HomePromptSettings settings; // both on, 10 days ahead
    // Each section has its own number of days ahead, so both are set.
    settings.value[HomePromptSettings::FestaAheadof] = 5;
    settings.value[HomePromptSettings::BirthdayAheadof] = 5;
    HomeReminderSection calendar(HomeReminderSection::Calendar);
    HomeReminderSection contacts(HomeReminderSection::AddressBook);
    for (HomeReminderSection* section : {&calendar, &contacts}) {
        // The list has to be set before Prepare, because Prepare composes the text from it. Both
        // sections share the one list, and each picks out its own kinds.
        section->SetDates(&dates);
        section->Prepare(settings, QDate(2012, 3, 12));
    }
    EXPECT_EQ(calendar.Text(), QStringLiteral("    1、过2天是植树周。\n"));
    EXPECT_EQ(contacts.Text(), QStringLiteral("    1、今天是李雷的生日(32岁)。\n"));
}

TEST(HomeReminders, TheSectionComputedNextFindsTheDecemberDatesAgain)
{
    FakePersonalDates dates({{0, true, 0, 1, 2, "新年聚会"}, {-1, true, 1990, 12, 30, "小周的生日"}});
    HomePromptSettings settings;
    HomeReminderSection calendar(HomeReminderSection::Calendar);
    HomeReminderSection contacts(HomeReminderSection::AddressBook);
    for (HomeReminderSection* section : {&calendar, &contacts}) {
        section->SetDates(&dates);
        section->Prepare(settings, QDate(2012, 12, 28));
    }
    EXPECT_EQ(calendar.Text(), QStringLiteral("    1、过5天是新年聚会。\n"));
    EXPECT_EQ(contacts.Text(), QStringLiteral("    1、过2天是小周的生日(22岁)。\n"));
    // The first section leaves the shared list at 2013, so the second has to load 2012 again;
    // without that the December birthday would be missed. The recorded years show both rounds.
    EXPECT_EQ(dates.loadedYears, (QList<int>{2012, 2013, 2012, 2013}));
}

TEST(HomeReminders, ComposedOnceUntilTheCachesAreDropped)
{
    FakePersonalDates dates({{0, true, 0, 3, 12, "植树节"}});
    HomePromptSettings settings;
    HomeReminderSection calendar(HomeReminderSection::Calendar);
    calendar.SetDates(&dates);
    calendar.Prepare(settings, QDate(2012, 3, 12));
    ASSERT_TRUE(calendar.IsReady());
    // Prepare does nothing while a text is kept, even for another day, so the reminder still says
    // "today" until the caches are dropped.
    calendar.Prepare(settings, QDate(2012, 3, 13)); // past midnight: kept
    EXPECT_EQ(calendar.Text(), QStringLiteral("    1、今天是植树节。\n"));
    calendar.DropCaches();
    EXPECT_FALSE(calendar.IsReady());
    // Composed afresh for the 13th, the holiday of the 12th is past and nothing else lies ahead.
    calendar.Prepare(settings, QDate(2012, 3, 13));
    EXPECT_TRUE(calendar.Text().isEmpty());
    EXPECT_TRUE(calendar.IsReady()) << "an empty text is kept as well";
}

TEST(HomeReminders, SectionLaysOutItsBandAndTextOrNothing)
{
    FakePersonalDates dates({{0, true, 0, 3, 12, "植树节"}});
    HomePromptSettings settings;
    HomeReminderSection calendar(HomeReminderSection::Calendar);
    calendar.SetDates(&dates);
    HomePageLayout empty(1000, fixedMetrics());
    // Before Prepare there is no text, so the top passed in comes back unchanged and the next
    // section takes its place.
    EXPECT_EQ(calendar.Layout(empty, 72, settings), 72) << "not composed yet";
    calendar.Prepare(settings, QDate(2012, 3, 12));

    HomePageLayout layout(1000, fixedMetrics());
    const int bottom = calendar.Layout(layout, 72, settings);
    const QList<HomeDisplayItem> bands = layout.itemsOf(HomeDisplayItem::Band);
    ASSERT_EQ(bands.size(), 1);
    // The band begins one text height below the top passed in, 72 + 12 = 84, and spans the 660
    // pixel column.
    EXPECT_EQ(bands[0].rect, QRect(170, 84, 660, 24));
    const QList<HomeDisplayItem> runs = layout.itemsOf(HomeDisplayItem::TextRun);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].text, QStringLiteral("  生日、节日、纪念日提醒"));
    EXPECT_EQ(runs[0].color, RGB(0, 0, 96));
    EXPECT_EQ(runs[1].rect.top(), 108 + 6);
    // The single line starts at 114 and the empty one at 138, whose 12 pixels bring the bottom to
    // 150.
    EXPECT_EQ(bottom, 114 + 24 + 12) << "the closing line break leaves an empty line";

    // The setting is read at layout time too: the composed text is still there, but the section
    // adds no items and takes no height.
    settings.value[HomePromptSettings::Festa] = 0;
    HomePageLayout off(1000, fixedMetrics());
    EXPECT_EQ(calendar.Layout(off, 72, settings), 72);
    EXPECT_TRUE(off.items().isEmpty());
}

} // namespace
