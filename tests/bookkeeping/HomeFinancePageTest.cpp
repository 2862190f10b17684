// The home page's finance sections in the real main frame with the bookkeeping module, on the
// sample database: real figures, the links into the bookkeeping views, and text 761.
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "shell/CCtrlWndMain.h"
#include "shell/CHomeWnd.h"
#include "shell/TestFrame.h"
#include "shell/TestPanel.h"
#include "support/Eventually.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class HomeFinancePageTest : public DatabaseTest
{
protected:
    TestFrame frame;
    // Set by the factory below when the frame first builds the query panel, and null until then.
    // The pointer just observes; ownership goes to the frame with the unique_ptr.
    TestPanel* query = nullptr;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The sample's month as it ships: September 2008.
        Clock::setNowForTesting(QDateTime(QDate(2008, 9, 30), QTime(20, 0)));
        ASSERT_TRUE(CreateTestDatabase(1));
        ASSERT_TRUE(OpenDatabase(1));
        ClearItemCache();
        RegisterBookkeepingModule(frame.Modules());
        // A test panel stands in for the query view and records how it is opened, which lets the
        // test check the filter a link passes on.
        frame.Modules().RegisterPanel(PanelKind::Query, [this] {
            auto panel = std::make_unique<TestPanel>(QStringLiteral("查询"));
            query = panel.get();
            return std::unique_ptr<CCkCtrlWnd>(std::move(panel));
        });
        frame.resize(1000, 720);
        frame.show();
    }
    void TearDown() override
    {
        // Ends the fixed time, which is set globally and would otherwise reach the tests that
        // follow.
        Clock::setNowForTesting(QDateTime());
        ClearItemCache();
        DatabaseTest::TearDown();
    }
    // Null while another panel is current, so the waiting conditions test it before asking for the
    // stages.
    CHomeWnd* page() const
    {
        auto* home = dynamic_cast<CCtrlWndMain*>(frame.CurrentPanel());
        return home ? home->Page() : nullptr;
    }
    void start()
    {
        frame.SetRequestedUser(1);
        frame.StartUserSession();
        // The page is built in stages. Its texts and links are read once the last one is complete
        // and no further stage is pending; earlier they could be partial.
        ASSERT_EVENTUALLY(page() && page()->stages().stage() == 0x11 && page()->stages().IsComplete()
                          && !page()->isStagePending());
    }
    QStringList texts() const
    {
        QStringList out;
        for (const HomeDisplayItem& item : page()->pageLayout().itemsOf(HomeDisplayItem::TextRun))
            out << item.text;
        return out;
    }
    // Tries the link ids in turn from FirstLinkId until one has no link. A return of 0 means that
    // no button has this text, so callers check for it before using the id.
    unsigned linkId(const QString& text) const
    {
        for (unsigned id = CHomeWnd::FirstLinkId; page()->linkOf(id); ++id) {
            const ExButton* button = page()->strip().find(id);
            if (button && button->text == text)
                return id;
        }
        return 0;
    }
};

TEST_F(HomeFinancePageTest, SampleMonthShowsItsFiguresAndLinksOpenTheBooks)
{
    start();
    const QStringList shown = texts();
    EXPECT_TRUE(shown.contains(QStringLiteral("  收入支出统计")));
    EXPECT_TRUE(shown.contains(QStringLiteral("  信用卡账单")));
    EXPECT_TRUE(shown.contains(QStringLiteral("收支统计表")));
    EXPECT_TRUE(shown.contains(QStringLiteral("累计")));
    EXPECT_FALSE(page()->pageLayout().itemsOf(HomeDisplayItem::Link).isEmpty());
    saveScreenshot(&frame, QStringLiteral("home-page-finance-sample"));

    const unsigned income = linkId(QStringLiteral("收入"));
    ASSERT_NE(income, 0u);
    // Emits the strip's click signal directly, which spares the test from finding the button's
    // position on the page.
    emit page()->buttonClicked(income);
    ASSERT_EVENTUALLY(frame.GetCurrentPanelID() == 32940);

    // Back to the home page. It is built again, so the next link is looked up afresh once the
    // stages are complete.
    frame.ExecuteCommand(32850);
    ASSERT_EVENTUALLY(page() && page()->stages().IsComplete() && page()->stages().stage() == 0x11);
    const unsigned meals = linkId(QStringLiteral("餐饮"));
    ASSERT_NE(meals, 0u);
    emit page()->buttonClicked(meals);
    ASSERT_EVENTUALLY(query && !query->opens.isEmpty() && frame.GetCurrentPanelID() != 32850);
    // The link hands over the item number of 餐饮 and the whole month as a range: 200809 followed by
    // 000 to 999.
    EXPECT_EQ(query->opens.last().restoredStrings, QList<QString>{QStringLiteral("50401")});
    EXPECT_EQ(query->opens.last().restoredNumbers, (QList<int>{200809000, 200809999}));
}

// The opening entries are the property a household starts with, not this month's income; the
// summary counts what the income and expense table counts.
TEST_F(HomeFinancePageTest, TheMonthsIncomeLeavesTheOpeningEntriesOut)
{
    start();
    const QStringList shown = texts();
    // The two figures differ by 84688.65 - 9048.65 = 75640.00, the opening entries. The larger one
    // would appear if they were counted as income.
    EXPECT_TRUE(shown.contains(QStringLiteral("9048.65")));
    EXPECT_FALSE(shown.contains(QStringLiteral("84688.65")));
}

TEST_F(HomeFinancePageTest, AnUntypedLeafItemShowsText761)
{
    // Added before the session starts, so that the page already finds the untyped item when it
    // reads its figures.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES ('50406', '杂项', 0)")));
    start();
    // The texts are joined so that occurrences can be counted across the page: one for each of the
    // two finance sections, in place of the table.
    const QString all = texts().join(QString());
    EXPECT_EQ(all.count(QStringLiteral("记账科目中尚有末级科目未设置科目类型")), 2) << "in both sections";
    EXPECT_FALSE(texts().contains(QStringLiteral("收支统计表")));
    saveScreenshot(&frame, QStringLiteral("home-page-finance-761"));
}

} // namespace
