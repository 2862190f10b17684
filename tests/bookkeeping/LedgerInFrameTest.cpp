#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/CSelectScope.h"
#include "controls/bars/CaptionInfo.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "shell/HistoryEntry.h"
#include "shell/TestFrame.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

namespace {

// The sample database in the real frame after logon, with today in March 2026: the sample's
// September 2008 is reached through the caption link's range dialog.
class LedgerInFrameTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Clock::setNowForTesting(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
        ASSERT_TRUE(CreateTestDatabase(1));
        CloseDatabase();
        ASSERT_TRUE(OpenDatabase(1));
        ClearItemCache();
        RegisterBookkeepingModule(frame.Modules());
        frame.resize(1100, 700);
        frame.show();
        frame.SetRequestedUser(1);
        frame.StartUserSession();
    }
    void TearDown() override
    {
        frame.EndUserSession();
        ClearItemCache();
        Clock::setNowForTesting(QDateTime());
        DatabaseTest::TearDown();
    }
    CCtrlWndAccountEasy* ledger() { return qobject_cast<CCtrlWndAccountEasy*>(frame.CurrentPanel()); }
    // The caption link with the months chosen in the range dialog.
    void chooseMonths(const CDateTime& from, const CDateTime& to)
    {
        DialogScript dialogs;
        dialogs.next([&](COwnDialog& dialog) {
            auto& scope = static_cast<CSelectScope&>(dialog);
            scope.FromField()->SetDate(from);
            scope.ToField()->SetDate(to);
            saveScreenshot(&scope, QStringLiteral("ledger-range-dialog"));
            scope.accept();
        });
        frame.ExecuteCommand(CCtrlWndAccountEasy::ChangeRangeCommand);
        EXPECT_EQ(dialogs.ran(), QStringList{"CSelectScope"});
    }
    QStringList keys()
    {
        QStringList out;
        for (int r = 0; r < ledger()->List()->GetItemCount(); ++r)
            out << ledger()->List()->GetItemData(r);
        return out;
    }
    CaptionInfo caption()
    {
        CaptionInfo info;
        ledger()->GetCaption(&info);
        return info;
    }

    TestFrame frame;
};

TEST_F(LedgerInFrameTest, TheFinanceMenuOpensTheLedgerAndTheRangeLinkShowsTheSampleMonth)
{
    frame.ExecuteCommand(32900);
    ASSERT_NE(ledger(), nullptr);
    EXPECT_EQ(ledger()->CurrentView(), 32900);
    EXPECT_EQ(caption().subtitle, QStringLiteral("日期范围：2026年3月 - 2026年3月"));
    EXPECT_EQ(caption().text, QStringLiteral("(更改)"));
    EXPECT_EQ(keys().first(), QStringLiteral("0"));
    EXPECT_FALSE(keys().contains(QStringLiteral("200809009")));

    chooseMonths(CDateTime(2008, 9, 1), CDateTime(2008, 9, 1));
    EXPECT_EQ(ledger()->Range().kind(), LedgerRange::Chosen);
    EXPECT_EQ(caption().subtitle, QStringLiteral("日期范围：2008年9月 - 2008年9月"));
    EXPECT_TRUE(keys().contains(QStringLiteral("200809009")));
    EXPECT_TRUE(keys().contains(QStringLiteral("200809")));
    saveScreenshot(&frame, QStringLiteral("ledger-32900-sample"));

    // The range stays with the other views and comes back with a history step.
    for (int view : {32906, 32908}) {
        frame.ExecuteCommand(view);
        ASSERT_EQ(ledger()->CurrentView(), view);
        EXPECT_EQ(caption().subtitle, QStringLiteral("日期范围：2008年9月 - 2008年9月"));
        saveScreenshot(&frame, QStringLiteral("ledger-%1-sample").arg(view));
    }
    frame.ExecuteCommand(32850);
    frame.ExecuteCommand(32757); // back to 32908
    ASSERT_NE(ledger(), nullptr);
    EXPECT_EQ(ledger()->CurrentView(), 32908);
    EXPECT_EQ(ledger()->Range().firstMonth(), 200809);
}

} // namespace
