// The home page window offscreen: what it reads when, what it shows by the prompt settings,
// the stage pictures, scrolling and its links.
#include "FakePersonalDates.h"
#include "foundation/calendar/Clock.h"
#include "shell/CHomeWnd.h"
#include "shell/HomeReminderSection.h"
#include "shell/HomeSection.h"
#include "support/Eventually.h"
#include "support/Screenshot.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A section that records what the page asks of it and shows `links` links in rows.
struct RecordingSection : HomeSection
{
    // Counters are compared with the page's own reads, so a test can tell which stage called the
    // section and how often.
    int prepares = 0;
    int loads = 0;
    int layouts = 0;
    bool loaded = false;
    // Set this before the page is shown, since Layout reads it on the next layout pass.
    int links = 0;

    // Tied to one prompt value, so zeroing the settings hides this section along with the built-in
    // ones.
    bool IsShown(const HomePromptSettings& s) const override { return s.value[HomePromptSettings::Chargeup] != 0; }
    void Prepare(const HomePromptSettings&, const QDate&) override { ++prepares; }
    bool HasFigures() const override { return loaded; }
    void LoadFigures() override
    {
        ++loads;
        loaded = true;
    }
    // Clearing the flag is enough: Layout then leaves the section out, and the next LoadFigures is
    // counted as a new load.
    void DropFigures() override { loaded = false; }
    // Until the figures are loaded it returns `top` unchanged, so the section takes no height and
    // adds no band. That is how a test sees from the layout alone whether the figure stage has
    // run.
    int Layout(HomePageLayout& layout, int top, const HomePromptSettings&) override
    {
        ++layouts;
        if (!loaded)
            return top;
        const int band = layout.AddTitleBand(QStringLiteral("  记录的栏目"), top);
        // The rows start half a line below the band. Each link is two line heights tall and the
        // next begins where it ends, so 40 links take 80 line heights.
        int y = band + layout.h() / 2;
        for (int i = 0; i < links; ++i) {
            layout.AddLink(QRect(layout.left(), y, 200, 2 * layout.h()), QStringLiteral("科目%1").arg(i),
                           {2, QStringLiteral("item%1").arg(i)});
            y += 2 * layout.h();
        }
        return y;
    }
};

class HomePageWindowTest : public testing::Test
{
protected:
    CHomeWnd page;
    HomePromptSettings settings;
    int promptReads = 0;
    // Borrowed pointer: the page owns the section once SetUp has added it.
    RecordingSection* section = nullptr;
    QTemporaryDir folder;

    void SetUp() override
    {
        // Every expected reminder, age and today line is counted from this Monday, 12 March 2012,
        // so it has to be set before the page is shown.
        Clock::setNowForTesting(QDateTime(QDate(2012, 3, 12), QTime(9, 0)));
        // Hands out the current `settings` and counts the call. A test changes the page by editing
        // `settings` and then making it read them again.
        page.SetPromptSource([this] {
            ++promptReads;
            return settings;
        });
        // Rules with 0 and 1 in front turn up in the first reminder section, the one with -1 in
        // the second. A year of 0 gives a reminder without an age.
        page.SetPersonalDates(std::make_unique<FakePersonalDates>(QList<FakePersonalDates::Rule>{
            {0, true, 0, 3, 14, "植树周"}, {1, true, 1978, 3, 15, "爸爸的生日"}, {-1, true, 1980, 3, 12, "李雷的生日"}}));
        auto recording = std::make_unique<RecordingSection>();
        // Take the raw pointer before the move, because the unique_ptr is empty afterwards.
        section = recording.get();
        page.AddSection(std::move(recording));
        page.resize(900, 600);
    }
    // A null date-time replaces the fixed one, so that March 2012 does not carry over into tests
    // that run later in the same process.
    void TearDown() override { Clock::setNowForTesting(QDateTime()); }

    // Writes a picture into the temporary folder and returns its path. The flat variant is green
    // with a yellow ellipse in the middle, which gives a test a known colour at the centre; the
    // gradient one differs from plain white throughout.
    QString writePicture(const QString& name, QSize size, bool gradient)
    {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        if (gradient) {
            QLinearGradient fill(0, 0, size.width(), size.height());
            fill.setColorAt(0, QColor(120, 180, 240));
            fill.setColorAt(1, QColor(250, 210, 120));
            painter.fillRect(image.rect(), fill);
        } else {
            painter.fillRect(image.rect(), QColor(70, 140, 90));
            painter.setBrush(QColor(250, 230, 90));
            painter.drawEllipse(QRect(QPoint(0, 0), size).adjusted(size.width() / 4, 10, -size.width() / 4, -10));
        }
        // The painter must let go of the image before it is saved.
        painter.end();
        const QString path = folder.filePath(name);
        image.save(path);
        return path;
    }

    // Waits for three things together: the last stage is reached, it is fully drawn, and no
    // further stage is queued. Without the last one, a pending slot could still change the
    // counters after a test has noted them.
    void showComplete()
    {
        page.show();
        ASSERT_EVENTUALLY(page.stages().stage() == 0x11 && page.stages().IsComplete() && !page.isStagePending());
    }
    int bands() const { return int(page.pageLayout().itemsOf(HomeDisplayItem::Band).size()); }
    // The runs come in layout order. One visible line may consist of several runs, so a test for a
    // whole sentence joins them first.
    QStringList texts() const
    {
        QStringList out;
        for (const HomeDisplayItem& item : page.pageLayout().itemsOf(HomeDisplayItem::TextRun))
            out << item.text;
        return out;
    }
};

TEST_F(HomePageWindowTest, ReadsSettingsAndFiguresInTheStageSlotNeverWhilePainting)
{
    showComplete();
    // The number of reads up to completion is not fixed, so it is taken as the base and later
    // checks count from it.
    const int reads = promptReads;
    EXPECT_GE(reads, 1);
    EXPECT_EQ(section->loads, 1);
    // Each read of the settings is followed by exactly one Prepare of the section.
    EXPECT_EQ(section->prepares, reads);
    for (int i = 0; i < 3; ++i)
        page.repaint();
    EXPECT_EQ(promptReads, reads) << "a paint only copies the body";
    EXPECT_EQ(section->loads, 1);

    // A refresh without reload only queues work. The immediate repaint comes before the slot can
    // run, which is why the read count must still be the old one here.
    page.Refresh(false);
    page.repaint();
    EXPECT_EQ(promptReads, reads) << "a paint right after a refresh still reads nothing";
    EXPECT_EVENTUALLY(page.stages().IsComplete() && !page.isStagePending());
    EXPECT_EQ(promptReads, reads + 1) << "the slot read the settings again";
    EXPECT_EQ(section->loads, 1) << "the figures stay without a reload";

    page.Refresh(true);
    // The stage falls back to 0 inside the call itself, so the wait below cannot succeed on the
    // old, finished state.
    EXPECT_EQ(page.stages().stage(), 0u);
    EXPECT_EVENTUALLY(page.stages().stage() == 0x11 && page.stages().IsComplete());
    EXPECT_EQ(section->loads, 2);
}

TEST_F(HomePageWindowTest, ShowsTextFirstThenFiguresThenBandsAndBackground)
{
    page.SetWelcome(QStringLiteral("欢迎回家！"), writePicture(QStringLiteral("welcome.png"), QSize(500, 250), false));
    page.SetBackgroundPicture(writePicture(QStringLiteral("back.png"), QSize(400, 300), true), 2, 50);
    page.show();
    // The wait has to end while the page is still at stage 0 with its content drawn. The checks
    // below rely on the figure stage not having run yet.
    ASSERT_EVENTUALLY(page.stages().has(HomePageStages::ContentDrawn) && page.stages().stage() == 0);
    EXPECT_EQ(section->loads, 0) << "the first stage reads no figures";
    // The band is missing because the section's Layout returns early while its figures are not
    // loaded.
    EXPECT_FALSE(texts().contains(QStringLiteral("  记录的栏目")));
    saveScreenshot(&page, QStringLiteral("home-page-stage-0"));

    ASSERT_EVENTUALLY(page.stages().stage() == 0x11 && page.stages().IsComplete());
    EXPECT_EQ(section->loads, 1);
    EXPECT_TRUE(texts().contains(QStringLiteral("  记录的栏目")));
    // Type 1 means a picture is in use; an unreadable file leaves 0, as a test further down shows.
    EXPECT_EQ(page.BackgroundType(), 1);
    // The tiled picture washed toward white covers the corner, not the plain white.
    EXPECT_NE(page.body().pixel(2, 2), qRgb(255, 255, 255));
    saveScreenshot(&page, QStringLiteral("home-page-stage-11-background"));
}

// What waits for the page as the user sees it hears of it after the last stage only, not after
// the first stages nor on a paint that only copies the body.
TEST_F(HomePageWindowTest, TellsWhenTheLastStageIsDrawn)
{
    // Stores the stage at the moment of each signal. Comparing the whole list then checks both the
    // value and that there was just one signal, and connecting before the page is shown catches
    // any early one.
    QList<unsigned> stagesTold;
    QObject::connect(&page, &CHomeWnd::pageComplete, [&] { stagesTold << page.stages().stage(); });
    showComplete();
    EXPECT_EQ(stagesTold, QList<unsigned>{0x11});
    page.repaint();
    EXPECT_EQ(stagesTold.size(), 1);
}

TEST_F(HomePageWindowTest, ABackgroundPictureThatCannotBeReadLeavesThePlainColour)
{
    // Nothing has written this file, so loading it fails. The page must still get through all its
    // stages.
    page.SetBackgroundPicture(folder.filePath(QStringLiteral("missing.png")), 2, 50);
    showComplete();
    EXPECT_EQ(page.BackgroundType(), 0);
    EXPECT_EQ(page.body().pixel(2, 2), qRgb(255, 255, 255));
}

TEST_F(HomePageWindowTest, SectionsFollowThePromptSettings)
{
    showComplete();
    EXPECT_EQ(bands(), 3) << "calendar reminders, address-book reminders, the recorded section";
    EXPECT_TRUE(texts().contains(QStringLiteral("  生日、节日、纪念日提醒")));
    // 14 March less 12 March gives 2 days.
    EXPECT_TRUE(texts().contains(QStringLiteral("    1、过2天是植树周。")));
    // 15 March is 3 days off, and 2012 - 1978 gives the age 34.
    EXPECT_TRUE(texts().contains(QStringLiteral("    2、过3天是爸爸的生日(34岁)。")));
    // The numbering starts again at 1, because this line belongs to the second reminder section.
    // 2012 - 1980 gives 32.
    EXPECT_TRUE(texts().contains(QStringLiteral("    1、今天是李雷的生日(32岁)。")));

    // Zero switches off each part that depends on a prompt value, including the recording section
    // through its IsShown. ReloadAll is needed for the page to notice.
    settings.value.fill(0);
    page.ReloadAll();
    ASSERT_EVENTUALLY(page.stages().IsComplete() && !page.isStagePending());
    EXPECT_EQ(bands(), 0);
    EXPECT_TRUE(page.pageLayout().itemsOf(HomeDisplayItem::Link).isEmpty());
    // The line is laid out in several pieces, so they are joined before the comparison. Any other
    // text left on the page would make it fail.
    EXPECT_EQ(texts().join(QString()), QStringLiteral("今天是2012年3月12日，星期一，农历二○一二年二月二十。"))
        << "the today line and nothing else";
}

TEST_F(HomePageWindowTest, ReloadAllComposesTheRemindersAgainButARefreshKeepsThem)
{
    showComplete();
    ASSERT_TRUE(page.reminders(0)->IsReady());
    // This reloads the figures, yet the reminder text checked next must be unchanged.
    page.Refresh(true);
    ASSERT_EVENTUALLY(page.stages().IsComplete() && page.stages().stage() == 0x11);
    EXPECT_EQ(page.reminders(0)->Text(), QStringLiteral("    1、过2天是植树周。\n    2、过3天是爸爸的生日(34岁)。\n"));
    // The section hands out its dates through the base type. The cast reaches the fake so that its
    // rules can be swapped in place, behind the page's back.
    auto* dates = dynamic_cast<FakePersonalDates*>(page.reminders(0)->Dates());
    ASSERT_NE(dates, nullptr);
    *dates = FakePersonalDates({{0, true, 0, 3, 13, "新节日"}});
    page.ReloadAll();
    ASSERT_EVENTUALLY(page.stages().IsComplete() && !page.isStagePending());
    // 13 March is one day ahead and is worded as tomorrow rather than as a count of days.
    EXPECT_EQ(page.reminders(0)->Text(), QStringLiteral("    1、明天是新节日。\n"));
    // The new rules have no entry with -1, so the second section has nothing to say.
    EXPECT_TRUE(page.reminders(1)->Text().isEmpty());
    EXPECT_EQ(bands(), 2) << "an empty reminder section is hidden";
}

TEST_F(HomePageWindowTest, ScrollingKeepsTheLayoutAndResizingLaysOutAgain)
{
    // 40 links of two line heights each make the page taller than its 600 pixel window; otherwise
    // there would be nothing to scroll.
    section->links = 40;
    showComplete();
    ASSERT_GT(page.pageLayout().totalHeight(), page.bodyRect().height());
    const int layouts = section->layouts;
    const int reads = promptReads;

    page.ScrollTo(2, 300);
    // The stage is kept but no drawn flag is left beside it. The body is therefore due for a new
    // drawing, without going back to stage 0.
    EXPECT_EQ(page.stages().flags(), 0x11u);
    page.repaint();
    EXPECT_EQ(section->layouts, layouts) << "scrolling does not lay out again";
    EXPECT_EQ(promptReads, reads);
    EXPECT_TRUE(page.stages().IsComplete());
    const unsigned first = CHomeWnd::FirstLinkId;
    const ExButton* link = page.strip().find(first);
    ASSERT_NE(link, nullptr);
    // The layout keeps page coordinates while the strip holds window coordinates, so the two
    // differ by the scroll offset of 300.
    EXPECT_EQ(link->rect.top(), page.pageLayout().itemsOf(HomeDisplayItem::Link).first().rect.top() - 300)
        << "the links move with the page";

    page.resize(700, 500);
    // A new width changes where lines break, so the page starts over from stage 0 instead of just
    // drawing again.
    EXPECT_EQ(page.stages().stage(), 0u);
    EXPECT_EVENTUALLY(page.stages().stage() == 0x11 && page.stages().IsComplete());
    EXPECT_GT(section->layouts, layouts);
    EXPECT_EQ(page.pageLayout().left(), 20);
}

TEST_F(HomePageWindowTest, LinksCarryKindAndValueBeyondTwoHundred)
{
    section->links = 450;
    QList<HomeLink> opened;
    page.SetLinkHandler([&](const HomeLink& link) { opened << link; });
    showComplete();
    ASSERT_EQ(page.pageLayout().itemsOf(HomeDisplayItem::Link).size(), 450);
    // Samples the first link, both sides of the 200 mark, one far beyond it and the last. Ids run
    // on without a gap from FirstLinkId, so link k has the id FirstLinkId + k.
    for (unsigned k : {0u, 198u, 199u, 400u, 449u}) {
        const std::optional<HomeLink> link = page.linkOf(CHomeWnd::FirstLinkId + k);
        ASSERT_TRUE(link.has_value()) << k;
        EXPECT_EQ(*link, (HomeLink{2, QStringLiteral("item%1").arg(k)})) << k;
    }
    // The first id past the end gives an empty optional, not the last link.
    EXPECT_FALSE(page.linkOf(CHomeWnd::FirstLinkId + 450).has_value());

    // Emitting the signal directly stands for a click, so the link need not be scrolled into view.
    emit page.buttonClicked(CHomeWnd::FirstLinkId + 420);
    emit page.buttonClicked(CHomeWnd::FirstLinkId + 9999); // nothing there: nothing opens
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], (HomeLink{2, QStringLiteral("item420")}));
}

TEST_F(HomePageWindowTest, WelcomePictureStandsCentredInABlackFrame)
{
    page.SetWelcome(QString(), writePicture(QStringLiteral("small.png"), QSize(60, 40), false));
    showComplete();
    const QList<HomeDisplayItem> pictures = page.pageLayout().itemsOf(HomeDisplayItem::Picture);
    ASSERT_EQ(pictures.size(), 1);
    // 60 x 40 plus one pixel of frame on each side gives 62 x 42.
    EXPECT_EQ(pictures[0].rect.size(), QSize(62, 42));
    const QPoint corner = pictures[0].rect.topLeft();
    EXPECT_EQ(page.body().pixel(corner), qRgb(0, 0, 0)) << "a black frame around the picture";
    // Less the one pixel frame, this is point (30, 20) of the picture, the middle of its yellow
    // ellipse.
    EXPECT_EQ(page.body().pixel(corner + QPoint(31, 21)), qRgb(250, 230, 90));
}

} // namespace

namespace {

TEST_F(HomePageWindowTest, HeaderLinesFillTheWidthOfTheirSectionAndKeepTheLunarYearWhole)
{
    Clock::setNowForTesting(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    const QFontMetrics metrics(page.GetDefaultFont());
    // The second round resizes a page that is already complete. Resizing drops it to stage 0 at
    // once, so showComplete waits for the new layout.
    for (const int pageWidth : {900, 330}) {
        page.resize(pageWidth, 400);
        showComplete();
        const int left = page.pageLayout().left();
        const int boxWidth = page.pageLayout().right() - left;
        QStringList lines;
        QList<int> widths;
        // No run has this top, so the first one opens a line.
        int lineTop = -1;
        for (const HomeDisplayItem& run : page.pageLayout().itemsOf(HomeDisplayItem::TextRun)) {
            EXPECT_LE(metrics.horizontalAdvance(run.text), run.rect.width()) << run.text.toStdString();
            // Runs that share a top edge form one line; a changed top starts the next.
            if (run.rect.top() != lineTop) {
                lines << QString();
                widths << 0;
                lineTop = run.rect.top();
            }
            lines.last() += run.text;
            // Measured from the left edge of the box to the end of the latest text, so gaps
            // between the runs count too.
            widths.last() = run.rect.left() - left + metrics.horizontalAdvance(run.text);
            // The full stop ends the header sentence. Runs after it belong to other parts of the
            // page.
            if (run.text.endsWith(QStringLiteral("。")))
                break;
        }
        const std::string shown = lines.join(QLatin1Char('/')).toStdString();
        EXPECT_TRUE(lines.join(QString()).contains(QStringLiteral("农历二○二六年")));
        // The check before this joins all lines and would pass on a year split in two. This one
        // needs the year whole within a single line.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const QString& line) { return line.contains(QStringLiteral("二○二六年")); }))
            << shown;
        // A line ends early only where the next piece would not fit: never at half the width.
        for (int i = 0; i + 1 < lines.size(); ++i)
            EXPECT_GT(2 * widths.at(i), boxWidth) << shown;
        // When the whole sentence fits the box, any break at all is wrong.
        if (metrics.horizontalAdvance(lines.join(QString())) <= boxWidth) {
            EXPECT_EQ(lines.size(), 1) << shown;
        }
        saveScreenshot(&page, QStringLiteral("fit-home-header-%1").arg(pageWidth));
    }
}

} // namespace
