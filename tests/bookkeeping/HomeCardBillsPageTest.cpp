// The home page's credit-card bills in the main frame with the bookkeeping module, after logon
// to the sample database.
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "shell/CCtrlWndMain.h"
#include "shell/CHomeWnd.h"
#include "shell/TestFrame.h"
#include "support/Eventually.h"
#include "support/Screenshot.h"
#include "SampleBookFrame.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class HomeCardBillsPageTest : public SampleBookFrameTest
{
protected:
    void SetUp() override
    {
        // The last evening of the sample's month, September 2008.
        openSample(QDateTime(QDate(2008, 9, 30), QTime(20, 0)), {1000, 760});
    }
    CHomeWnd* page() const
    {
        auto* home = dynamic_cast<CCtrlWndMain*>(frame.CurrentPanel());
        return home ? home->Page() : nullptr;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const HomeDisplayItem& item : page()->pageLayout().itemsOf(HomeDisplayItem::TextRun))
            out << item.text;
        return out;
    }
    QStringList links() const
    {
        QStringList out;
        for (unsigned id = CHomeWnd::FirstLinkId; page()->linkOf(id); ++id) {
            if (const ExButton* button = page()->strip().find(id))
                out << button->text;
        }
        return out;
    }
};

TEST_F(HomeCardBillsPageTest, SampleCardsShowTheirLatestBills)
{
    frame.SetRequestedUser(1);
    frame.StartUserSession();
    ASSERT_EVENTUALLY(page() && page()->stages().stage() == 0x11 && page()->stages().IsComplete()
                      && !page()->isStagePending());
    const QStringList shown = texts();
    // 招商: billed on the 10th, 2840.00 (the opening debt of 1560.00 and 1280.00 spent since), of
    // which 600.00 was repaid by the 25th: in arrears. 中信: billed on the 15th, due 20 days later,
    // nothing repaid yet.
    for (const char* text : {"2008-09-10", "2008-09-25", "2840.00", "欠款", "2008-09-15", "2008-10-05", "1194.30",
                             "未还款"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text << " among " << shown.join(u'|').toStdString();
    const QStringList names = links();
    EXPECT_TRUE(names.contains(QStringLiteral("招商银行信用卡")));
    EXPECT_TRUE(names.contains(QStringLiteral("中信银行信用卡")));
    saveScreenshot(&frame, QStringLiteral("home-page-card-bills-sample"));
}

} // namespace
