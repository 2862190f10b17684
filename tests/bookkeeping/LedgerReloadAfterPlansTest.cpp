// An open ledger when the scheduled bookkeeping of the sample's logon has booked: its rows follow
// the renumbered book, and the opening-property grid keeps its unsaved row on its voucher.
#include "bookkeeping/CreditCardRecord.h"
#include "bookkeeping/InitialPropertyGrid.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/VoucherStore.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/BookkeepingPlanExecutor.h"
#include "bookkeeping/ui/CChargeupPlanConfirm.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/InitialPropertyCommands.h"
#include "bookkeeping/ui/LedgerCommands.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/lists/CListWnd.h"
#include "controls/lists/CListWndEdit.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "shell/TestFrame.h"
#include "support/Eventually.h"
#include "SampleBookFrame.h"
#include "support/TestDatabase.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using G = InitialPropertyGrid;

// Every test starts logged on to the sample book. keys and rowOfContent read the list on screen,
// while the static helpers ask the database, so a test can hold one against the other.
class LedgerReloadAfterPlansTest : public SampleBookFrameTest
{
protected:
    void SetUp() override
    {
        // The last evening of the sample's month; its plans are due a few days before.
        openSample(QDateTime(QDate(2008, 9, 30), QTime(20, 0)), {1000, 760});
        logOn();
    }
    // Lets the run book and report; 1199 follows the report's close.
    void confirmPlans(CChargeupPlanConfirm* confirm)
    {
        // The result window appears only after the confirmation is accepted, so it is waited for
        // and not looked up at once.
        confirm->OkButton()->click();
        CChargeupPlanConfirm* report = waitForWindow(QStringLiteral("预约记账结果"));
        ASSERT_NE(report, nullptr);
        report->OkButton()->click();
    }
    // The cast gives null while the current panel is of another class, so the tests assert the
    // result before they use it.
    CCtrlWndAccountEasy* ledger() { return qobject_cast<CCtrlWndAccountEasy*>(frame.CurrentPanel()); }
    // The item data of a row is its key. In the income and expense view that is the voucher number
    // as text.
    QStringList keys()
    {
        QStringList out;
        for (int row = 0; row < ledger()->List()->GetItemCount(); ++row)
            out.append(ledger()->List()->GetItemData(row));
        return out;
    }
    // Column 1 shows the content. The first matching row counts, and -1 means that no row shows
    // it.
    int rowOfContent(const QString& content)
    {
        CListWnd* list = ledger()->List();
        for (int row = 0; row < list->GetItemCount(); ++row) {
            if (list->GetItemText(row, 1) == content)
                return row;
        }
        return -1;
    }
    static int voucherOfContent(const QString& content)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Voucher_No FROM Detail_Voucher WHERE Line_No = 0 AND Content = '%1'").arg(content));
        return rs.IsEOF() ? 0 : int(rs.GetLong("Voucher_No"));
    }
    static int openingOf(const QString& item)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT A.Voucher_No FROM Voucher A JOIN Detail_Voucher B ON B.Voucher_No = A.Voucher_No "
                               "WHERE A.Input_Type = 1 AND B.Line_No = 0 AND B.Item_No = '%1'")
                    .arg(item));
        return rs.IsEOF() ? 0 : int(rs.GetLong("Voucher_No"));
    }
    // The lines of the opening vouchers of the other items, as one text.
    static QString otherOpenings(const QString& item)
    {
        // The text leaves out Voucher_No, so renumbering alone does not change it. The lines are
        // sorted before they are joined, which lets two snapshots be compared as strings.
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT GROUP_CONCAT(k, ' ') AS n FROM (SELECT B.Item_No || ':' || B.Line_No || ':' || "
                               "B.Cash || ':' || B.IsDebit || ':' || A.Person_No AS k FROM Voucher A JOIN Detail_Voucher B "
                               "ON B.Voucher_No = A.Voucher_No WHERE A.Input_Type = 1 AND (SELECT C.Item_No FROM "
                               "Detail_Voucher C WHERE C.Voucher_No = A.Voucher_No AND C.Line_No = 0) <> '%1' ORDER BY k)")
                    .arg(item));
        return rs.IsEOF() ? QString() : rs.GetString("n");
    }
};

TEST_F(LedgerReloadAfterPlansTest, TheLedgerListsTheRenumberedEntriesUnderTheirNewNumbers)
{
    CChargeupPlanConfirm* confirm = waitForWindow(QStringLiteral("预约记账确认"));
    ASSERT_NE(confirm, nullptr);
    // The ledger is opened before the plans are accepted, so its first listing has neither the new
    // entries nor the new numbers.
    frame.ExecuteCommand(32900);
    ASSERT_NE(ledger(), nullptr);
    const int before = ledger()->List()->GetItemCount();
    confirmPlans(confirm);
    // The list may reload a little after the clicks, so its growth is awaited and not read once.
    ASSERT_EVENTUALLY(ledger()->List()->GetItemCount() > before);
    // Every income and expense of the month is listed under its number now.
    const QStringList shown = keys();
    // A voucher number is year, month and a three-digit running number, so this range is September
    // 2008.
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT Voucher_No FROM Voucher WHERE Voucher_No BETWEEN 200809001 AND 200809999 "
                           "AND Input_Type IN (2, 3)"));
    int entries = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++entries)
        EXPECT_TRUE(shown.contains(QString::number(rs.GetLong("Voucher_No")))) << rs.GetLong("Voucher_No");
    // With an empty result the loop above would pass without having checked a single row.
    EXPECT_GT(entries, 0);
}

TEST_F(LedgerReloadAfterPlansTest, TheGridKeepsItsUnsavedRowOnTheRenumberedVoucher)
{
    CChargeupPlanConfirm* confirm = waitForWindow(QStringLiteral("预约记账确认"));
    ASSERT_NE(confirm, nullptr);
    // The sample's openings stand at the month's start; one entered on its last day comes after
    // the run's bookings, which move its number.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Voucher SET Voucher_No = 200809090, Input_Time = '2008-09-30' "
                                          "WHERE Voucher_No = 200809013")));
    // The lines carry the voucher number themselves, so they have to move together with their
    // header.
    ASSERT_TRUE(ExecuteSql(
        QStringLiteral("UPDATE Detail_Voucher SET Voucher_No = 200809090 WHERE Voucher_No = 200809013")));
    frame.ExecuteCommand(32907);
    ASSERT_NE(ledger(), nullptr);
    // Held by reference, because the wait after the run has to see the rows of this same grid
    // change.
    const G& grid = ledger()->InitialProperty()->Grid();
    int row = -1;
    for (int r = 0; r < grid.rowCount() && row < 0; ++r)
        if (grid.rows().at(r).voucherNo == 200809090)
            row = r;
    ASSERT_GE(row, 0);
    // The item identifies the voucher from here on, since its number is about to change.
    const QString item = grid.rows().at(row).itemNo;
    const int numberBefore = openingOf(item);
    CListWnd* list = ledger()->List();
    QRect rect;
    list->GetCellRect(row, G::PropertyColumn, &rect);
    // The cell's rectangle is relative to the list's body, while the click goes to the list
    // widget, so the offset of the body is added.
    QTest::mouseClick(list, Qt::LeftButton, {}, rect.center() + list->bodyRect().topLeft());
    ASSERT_TRUE(list->IsEditing());
    list->GetEditControl()->setText(QStringLiteral("4321"));
    // Return ends the edit. The amount then has to stay pending in the grid until the SaveCommand
    // further down.
    QTest::keyClick(list->GetEditControl(), Qt::Key_Return);
    // Taken before the run, so that the last comparison covers the renumbering as well as the
    // save.
    const QString othersBefore = otherOpenings(item);

    confirmPlans(confirm);
    // The run booked before the openings' day: their numbers moved.
    ASSERT_EVENTUALLY(openingOf(item) != numberBefore);
    // The row keeps its index while its voucher number changes; key and amount are read at that
    // same index afterwards.
    ASSERT_EVENTUALLY(grid.rows().at(row).voucherNo == openingOf(item));
    EXPECT_EQ(list->GetItemData(row), QStringLiteral("%1,%2,1").arg(openingOf(item)).arg(item));
    EXPECT_EQ(list->GetItemText(row, G::PropertyColumn), QStringLiteral("4321.00"));

    // Had the row kept its old number, the save could reach another voucher. The checks below
    // therefore read the item's own voucher and the openings of all other items.
    ASSERT_TRUE(ledger()->OnCommand(InitialPropertyCommands::SaveCommand));
    VoucherHeader header;
    QList<VoucherLine> lines;
    ASSERT_TRUE(LoadVoucher(openingOf(item), &header, &lines));
    EXPECT_DOUBLE_EQ(lines.at(0).cash, 4321.0);
    EXPECT_EQ(otherOpenings(item), othersBefore);
}

TEST_F(LedgerReloadAfterPlansTest, ARowDeletedWhileTheReportIsOpenIsTheRowShown)
{
    CChargeupPlanConfirm* confirm = waitForWindow(QStringLiteral("预约记账确认"));
    ASSERT_NE(confirm, nullptr);
    const QString card = QStringLiteral("刷卡超市购物");
    // 张明's own purchase, so that he may delete it.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Voucher SET Person_No = 1 WHERE Voucher_No = %1").arg(voucherOfContent(card))));
    frame.ExecuteCommand(32900);
    ASSERT_NE(ledger(), nullptr);
    // Shows that this voucher exists beforehand; otherwise its presence at the end would prove
    // nothing about the deletion.
    const int sale = voucherOfContent(QStringLiteral("卖出股票"));
    ASSERT_NE(sale, 0);
    confirm->OkButton()->click();
    ASSERT_NE(waitForWindow(QStringLiteral("预约记账结果")), nullptr);
    // The bookings moved the month's numbers; the report still waits.
    ASSERT_EVENTUALLY(ledger()->List()->GetItemData(rowOfContent(card)) == QString::number(voucherOfContent(card)));
    // The answer has to be in place before the command that asks the question.
    MessageBoxScript boxes;
    boxes.answer(IDYES);
    // The command works on the ticked rows, so ticks left from before are cleared first.
    ledger()->List()->SetAllChecked(false);
    ledger()->List()->SetItemsChecked({rowOfContent(card)}, true);
    frame.ExecuteCommand(LedgerCommands::DeleteCheckedCommand);
    EXPECT_EQ(voucherOfContent(card), 0);
    EXPECT_EQ(rowOfContent(card), -1);
    EXPECT_NE(voucherOfContent(QStringLiteral("卖出股票")), 0);
}

// A voucher booked behind the list's back moves the numbers after it: delete, change and audit of
// a row whose number now names another voucher refuse, touch nothing and reload the list.
TEST_F(LedgerReloadAfterPlansTest, CommandsOnARowWhoseNumberMovedRefuseAndReload)
{
    frame.ExecuteCommand(32900);
    ASSERT_NE(ledger(), nullptr);
    const QString card = QStringLiteral("刷卡超市购物");
    const int commands[] = {LedgerCommands::DeleteCheckedCommand, LedgerCommands::ChangeCheckedCommand,
                            LedgerCommands::AuditCheckedCommand};
    // The bookings are dated the 2nd, 3rd and 4th, early enough to take a number in front of the
    // card purchase and push that one up in each pass.
    int day = 2;
    for (int command : commands) {
        SCOPED_TRACE(command);
        const int row = rowOfContent(card);
        ASSERT_GE(row, 0);
        // Read before the booking: the list still holds this number afterwards, although the
        // purchase has moved on.
        const QString staleKey = ledger()->List()->GetItemData(row);
        VoucherHeader header;
        header.Input_Time = CDateTime(2008, 9, day++);
        header.Input_Type = 3;
        header.Person_No = 1;
        QString refusal;
        // A result of 0 means that the voucher was refused, with the reason in refusal. The two
        // lines carry 5.0 on opposite sides, so the voucher balances.
        ASSERT_NE(SaveVoucher(header, {{0, QStringLiteral("早饭"), QStringLiteral("50401"), 5.0, true},
                                       {1, QStringLiteral("早饭"), QStringLiteral("101"), 5.0, false}}, 0, &refusal), 0)
            << refusal.toStdString();
        const int staleVoucher = staleKey.toInt();
        QList<VoucherLine> before;
        // header is filled anew with the voucher that now owns the stale number; its Checker_No is
        // compared after the command.
        ASSERT_TRUE(LoadVoucher(staleVoucher, &header, &before));
        // Confirms the setup: if the number still named the purchase, there would be nothing to
        // refuse.
        ASSERT_NE(before.first().content, card);
        MessageBoxScript boxes;
        boxes.answer(IDYES);
        // Records the dialogs that run. None may, so the change command has to refuse before it
        // opens one.
        DialogScript dialogs;
        ledger()->List()->SetAllChecked(false);
        ledger()->List()->SetItemsChecked({row}, true);
        frame.ExecuteCommand(command);
        EXPECT_TRUE(dialogs.ran().isEmpty());
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("已被更改或删除"))) << boxes.last().text.toStdString();
        VoucherHeader after;
        // The same checks serve all three commands: the voucher still loads after a delete, and
        // its checker is unchanged after an audit.
        ASSERT_TRUE(LoadVoucher(staleVoucher, &after, nullptr));
        EXPECT_EQ(after.Checker_No, header.Checker_No);
        EXPECT_NE(voucherOfContent(card), 0);
        // Reloaded: the row shows its voucher's number again.
        EXPECT_EQ(ledger()->List()->GetItemData(rowOfContent(card)), QString::number(voucherOfContent(card)));
    }
}

} // namespace
