// The day records and the detail scope dialogs, run through the dialog script.
#include "BookDatabase.h"

#include "bookkeeping/ui/CChargeupDailyRecord.h"
#include "bookkeeping/ui/CSelectDetailScope.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/lists/CListWnd.h"
#include "support/Screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// Gives each test a fresh book with an item of every type, so the codes used below exist. The
// dialogs are run for real with DoModal, and the script plays the user.
class TablesDialogsTest : public BookDatabaseTest
{
protected:
    // The base has to open the book first, since the items are written into it.
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        addItemOfEveryType();
    }
    // Buttons are found by the number that serves as their object name: "1" confirms and "100"
    // asks to view the selected row. The id must exist in the dialog.
    static void click(COwnDialog& dialog, const char* id)
    {
        dialog.findChild<CButtonST*>(QLatin1String(id))->click();
    }
};

TEST_F(TablesDialogsTest, DayRecordsListTheLinesWithATotalAndRefuseViewingWithoutAnEntryRow)
{
    const CDateTime day(2024, 6, 1);
    // The two vouchers fall on different sides, so each line fills one amount column and leaves
    // the other blank. The third row then has both totals: 40.00 and 25.50.
    addVoucher(day, 3, QStringLiteral("午饭"), QStringLiteral("20101"), QStringLiteral("301"), 25.5);
    addVoucher(day, 2, QStringLiteral("稿费"), QStringLiteral("301"), QStringLiteral("10102"), 40.0);
    MessageBoxScript boxes;
    DialogScript script;
    QStringList seen;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CChargeupDailyRecord&>(d);
        CListWnd* list = dialog.List();
        // Kind 2 shows both sides and needs the wider window with five columns; kind 0 in the next
        // test is 480 wide.
        EXPECT_EQ(dialog.width(), 560);
        EXPECT_EQ(list->GetColumnCount(), 5);
        for (int r = 0; r < list->GetItemCount(); ++r)
            seen.append(list->GetItemText(r, 3) + QLatin1Char('/') + list->GetItemText(r, 4));
        // First no row, then the total in row 2. Either must be refused with its own message and
        // leave the dialog open for the next click.
        list->SetCurSel(-1);
        click(d, "100");
        list->SetCurSel(2);
        click(d, "100");
        list->SetCurSel(0);
        list->Refresh();
        saveScreenshot(&d, QStringLiteral("day-records"));
        click(d, "1");
    });
    CChargeupDailyRecord dialog(2, day);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The script fills the list while DoModal is running, so it can be compared only after that
    // returns.
    EXPECT_EQ(seen, (QStringList{"/25.50", "40.00/", "40.00/25.50"}));
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("请先选择一条记录，再进行操作。"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("不能对统计行（背景色为绿色）进行操作。"));
    EXPECT_EQ(boxes.shown()[1].caption, QStringLiteral("操作错误"));
}

TEST_F(TablesDialogsTest, ADayWithoutVouchersShowsAnEmptyList)
{
    MessageBoxScript boxes;
    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& dialog = static_cast<CChargeupDailyRecord&>(d);
        EXPECT_EQ(dialog.width(), 480);
        // Without lines there is no total row either, so viewing fails for lack of a selection and
        // not because of a summary row.
        EXPECT_EQ(dialog.List()->GetItemCount(), 0);
        click(d, "100");
        click(d, "1");
    });
    CChargeupDailyRecord dialog(0, CDateTime(2024, 6, 2));
    dialog.DoModal();
    EXPECT_EQ(boxes.last().text, QStringLiteral("请先选择一条记录，再进行操作。"));
}

// One run presses the confirm button three times. The first two are refused and must leave the
// dialog visible with its fields still editable; the third goes through.
TEST_F(TablesDialogsTest, DetailScopeRefusesAnUnknownCodeAndAReversedRange)
{
    MessageBoxScript boxes;
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CSelectDetailScope&>(d);
        EXPECT_EQ(dialog.ItemEdit()->text(), QString()); // typed codes start empty without an item
        dialog.ItemEdit()->setText(QStringLiteral("999"));
        click(d, "1");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("科目代码错误")));

        dialog.ItemEdit()->setText(QStringLiteral("201")); // a branch is accepted too
        // The code is valid by now, so the refusal can come from the months alone: May is later
        // than April.
        dialog.FromField()->SetDate(CDateTime(2012, 5, 1));
        dialog.ToField()->SetDate(CDateTime(2012, 4, 1));
        click(d, "1");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(boxes.last().text, QStringLiteral("起始月份不能晚于终止月份，请重新输入！"));
        saveScreenshot(&d, QStringLiteral("detail-scope"));

        // The same month at both ends is a valid range of one month, so the limit is "later than",
        // not "later than or equal".
        dialog.ToField()->SetDate(CDateTime(2012, 5, 1));
        click(d, "1");
    });
    CSelectDetailScope dialog(false, QString(), false);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Just the code was typed; the name has been looked up when the dialog closes.
    EXPECT_EQ(dialog.m_itemNo, QStringLiteral("201"));
    EXPECT_EQ(dialog.m_itemName, QStringLiteral("科目201"));
    EXPECT_EQ(dialog.m_fromMonth.GetMonth(), 5);
    EXPECT_EQ(dialog.m_toMonth.GetMonth(), 5);
    // One box for each refusal, and none for the press that succeeded.
    EXPECT_EQ(boxes.shown().size(), 2);
}

TEST_F(TablesDialogsTest, DetailScopeWithNamesShowsThePathAndThePresetMonths)
{
    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& dialog = static_cast<CSelectDetailScope&>(d);
        // With names the field shows the branch and the item joined by a single backslash. It is
        // read-only, so the code cannot be read from its text, and m_itemNo has to keep it. The
        // name returned later is the last part without the path.
        EXPECT_EQ(dialog.ItemEdit()->text(), QStringLiteral("科目101\\科目10102"));
        EXPECT_TRUE(dialog.ItemEdit()->isReadOnly());
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("1142"))->text(), QStringLiteral("科    目："));
        saveScreenshot(&d, QStringLiteral("detail-scope-names"));
        click(d, "1");
    });
    CSelectDetailScope dialog(true, QStringLiteral("10102"), true);
    // Months set before DoModal are the preset and must come back unchanged. The range crosses a
    // year: comparing the month numbers alone would put November after February and refuse it.
    dialog.m_fromMonth = CDateTime(2023, 11, 1);
    dialog.m_toMonth = CDateTime(2024, 2, 1);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_itemNo, QStringLiteral("10102"));
    EXPECT_EQ(dialog.m_itemName, QStringLiteral("科目10102"));
    EXPECT_EQ(dialog.m_fromMonth.GetYear() * 100 + dialog.m_fromMonth.GetMonth(), 202311);
    EXPECT_EQ(dialog.m_toMonth.GetYear() * 100 + dialog.m_toMonth.GetMonth(), 202402);
}

} // namespace
