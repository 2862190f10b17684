// The upgrade's dialog for the deposit-interest item, and the frame refusing a database.
#include "UpgradeFixture.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/text/StringTable.h"
#include "shell/CMainFrame.h"
#include "shell/CUpdateDb1.h"
#include "shell/UpgradeDialogs.h"
#include "support/Screenshot.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Bookkeeping services whose item management adds an income item, as a user would.
struct ItemAddingBooks : BookkeepingServices
{
    // The service methods are const, so the counters have to be mutable.
    mutable int managed = 0;
    mutable int cleared = 0;
    int GetItemType(const QString&) const override { return 0; }
    int GetReportCommandOfItemType(int, bool) const override { return 0; }
    int GetAccountCommandKind(int) const override { return 0; }
    void ClearUserCaches() const override { ++cleared; }
    bool ManageItems(QWidget*, int mode) const override
    {
        ++managed;
        EXPECT_EQ(mode, 1);
        // Code 500 comes before the listed 501, so the new item lands in the first row and pushes
        // the others down.
        return ExecuteSql(QStringLiteral("INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES ('500', '利息收入', 1)"));
    }
};

// Reads the item codes from the user data of the rows, in the order shown, so the checks don't
// depend on the visible text.
QStringList listedCodes(const CUpdateDb1& dialog)
{
    QStringList codes;
    for (int i = 0; i < dialog.itemList()->count(); ++i)
        codes.append(dialog.itemList()->item(i)->data(Qt::UserRole).toString());
    return codes;
}

using UpdateDb1Test = UpgradeTest;

TEST_F(UpdateDb1Test, OffersTheIncomeItemsAndKeepsTheChoiceAcrossARefill)
{
    ItemAddingBooks books;
    CUpdateDb1 dialog(true, &books);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("数据库升级 - 演示数据库"));
    // Without a close button the title bar offers no way round choosing an item.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("1142"))->text().contains(QStringLiteral("演示数据库中")));
    EXPECT_EQ(listedCodes(dialog), (QStringList{"501", "502", "50501", "50502"}));
    EXPECT_EQ(dialog.GetItemCode(), QStringLiteral("501")); // the first is chosen
    // Row 1 is item 502. After the refill 500 stands in row 0 and 502 in row 2, so the choice can
    // only survive if it is kept by code and not by row.
    dialog.itemList()->setCurrentRow(1);
    saveScreenshot(&dialog, QStringLiteral("CUpdateDb1"));

    QTest::mouseClick(dialog.settingsButton(), Qt::LeftButton);
    EXPECT_EQ(books.managed, 1);
    // The new item is there at once, and the choice stays.
    EXPECT_EQ(listedCodes(dialog), (QStringList{"500", "501", "502", "50501", "50502"}));
    EXPECT_EQ(dialog.GetItemCode(), QStringLiteral("502"));

    // A chosen item that is gone gives way to the first.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Item WHERE Item_No = '502'")));
    dialog.Refill();
    EXPECT_EQ(dialog.GetItemCode(), QStringLiteral("500"));
}

TEST_F(UpdateDb1Test, EndsOnlyWithOkAndOnlyWithAnItem)
{
    // With no services there is nothing to manage items with, so the settings button must be
    // disabled while the list still works.
    CUpdateDb1 dialog(false, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("数据库升级 - 用户数据库"));
    EXPECT_FALSE(dialog.settingsButton()->isEnabled()); // no module to manage items yet
    // Escape and close would normally reject a QDialog. Here both must leave it open, because the
    // upgrade needs an item to go on.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());

    // Row -1 clears the selection, and OK must follow it. Row 2 is 50501, the code found in
    // m_strItemNo after OK.
    dialog.itemList()->setCurrentRow(-1);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.itemList()->setCurrentRow(2);
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.m_strItemNo, QStringLiteral("50501"));
}

TEST_F(UpdateDb1Test, TheUpgradeAsksThroughTheDialogAndConvertsWithTheAnswer)
{
    addVoucher(200605001, 4, {{"101", 300.0}, {"10201", 300.0, "取款"}});
    setVersion(312);
    ItemAddingBooks books;
    DialogScript script;
    // The answer is queued before Run, which shows the dialog itself and returns only when it is
    // finished. The cast relies on CUpdateDb1 being the dialog shown, which the check of ran()
    // confirms afterwards.
    script.next([](COwnDialog& shown) {
        auto& dialog = static_cast<CUpdateDb1&>(shown);
        dialog.itemList()->setCurrentRow(1);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    UpgradeDialogs dialogs(&books, nullptr);
    EXPECT_TRUE(dialogs.Run(false));
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CUpdateDb1")});
    // The added line has the item chosen in row 1, amount 0, the content of the voucher's second
    // line, and is not a debit.
    EXPECT_EQ(thirdLine(200605001), QStringLiteral("502|0|取款|0"));
    EXPECT_GE(books.cleared, 1);
}

TEST_F(UpgradeTest, TheFrameRefusesANewerDatabaseWithItsOwnMessage)
{
    setVersion(520);
    MessageBoxScript boxes;
    CMainFrame frame;
    EXPECT_FALSE(frame.UpgradeDatabase());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, LoadStringText(UpgradeDialogs::NewerDatabaseTextId));
    // Refusing must also leave the version row as it was, still 520.
    EXPECT_EQ(storedVersion(), 520);
}

TEST_F(UpgradeTest, LoggingOnToTheSampleShowsItsVouchersInRecentMonths)
{
    // Drops the data layer's state from the fixture setup, so that database 1 can be created and
    // opened afresh.
    ResetDataLayerForTesting();
    ASSERT_TRUE(CreateTestDatabase(1));
    ASSERT_TRUE(OpenDatabase(1));
    // Set before the upgrade, since the dates expected below depend on the current day.
    FixedClock clock(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    CMainFrame frame;
    ASSERT_TRUE(frame.UpgradeDatabase());
    CDBPack rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT MIN(Voucher_No) AS First, MAX(Input_Time) AS Last FROM Voucher")));
    // The number begins with 202612, the year and month of the fixed clock, followed by 009. As it
    // is the lowest number, no voucher is numbered in an earlier month.
    EXPECT_EQ(rs.GetFieldValue("First").toLongLong(), 202612009);
    // The household month of the home page runs to the 30th.
    EXPECT_EQ(rs.GetFieldValue("Last").toString(), QStringLiteral("2026-12-30"));
}

} // namespace
