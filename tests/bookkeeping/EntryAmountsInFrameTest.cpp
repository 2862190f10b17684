// Entries typed into the real entry dialog of the sample's ledger: amounts of three and more
// decimals, a description with an emoji where line 2 cuts it, the deposit type after switching,
// and an OK that is refused.
#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/VoucherStore.h"
#include "bookkeeping/ui/CChargeUp.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/CSelectDetailScope.h"
#include "bookkeeping/ui/LedgerCommands.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/CNumberEdit.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "SampleBookFrame.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <cmath>

namespace {

class EntryAmountsInFrameTest : public SampleBookFrameTest
{
protected:
    void SetUp() override
    {
        // A month before the sample's plans fall due: no plan window comes up.
        openSample(QDateTime(QDate(2008, 8, 20), QTime(10, 0)), {1100, 700});
        logOn();
    }
    CCtrlWndAccountEasy* ledger() { return qobject_cast<CCtrlWndAccountEasy*>(frame.CurrentPanel()); }
    static QRadioButton* radio(CChargeUp& d, const QString& text)
    {
        for (int i = 0; i < 3; ++i) {
            if (d.Radio(i)->text() == text)
                return d.Radio(i);
        }
        return nullptr;
    }
    static int voucherOf(const QString& content)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Voucher_No FROM Detail_Voucher WHERE Line_No = 0 AND Content = %s"),
                {SqlArg::Text(content)});
        return rs.IsEOF() ? 0 : int(rs.GetLong("Voucher_No"));
    }
    static int voucherCount()
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS n FROM Voucher"));
        return int(rs.GetLong("n"));
    }
    // Debit minus credit of every voucher in cents, and whether each line holds whole cents.
    static void expectEveryVoucherBalances()
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Voucher_No, Cash, IsDebit FROM Detail_Voucher ORDER BY Voucher_No"));
        QMap<int, qint64> sums;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const double cash = rs.GetDouble("Cash");
            const qint64 cents = std::llround(cash * 100.0);
            EXPECT_NEAR(cash * 100.0, double(cents), 1e-6) << rs.GetLong("Voucher_No");
            sums[int(rs.GetLong("Voucher_No"))] += rs.GetBool("IsDebit") ? cents : -cents;
        }
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            EXPECT_EQ(it.value(), 0) << "voucher " << it.key();
    }
};

// Withdrawals with random three- to five-decimal amounts and interest, saved one after another
// with save-and-new: every voucher stored balances to the cent.
TEST_F(EntryAmountsInFrameTest, RandomAmountsWithManyDecimalsStoreBalancedVouchers)
{
    frame.ExecuteCommand(AccountCommand::DepositWithdraw);
    ASSERT_NE(ledger(), nullptr);
    QRandomGenerator random(55);
    const int before = voucherCount();
    MessageBoxScript boxes;
    boxes.answerAlways(IDOK);
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto& d = static_cast<CChargeUp&>(dialog);
        QRadioButton* withdraw = radio(d, QStringLiteral("取款"));
        ASSERT_NE(withdraw, nullptr);
        withdraw->click();
        d.ContentField()->setText(QStringLiteral("取款"));
        for (int i = 0; i < 60; ++i) {
            const int decimals = 3 + int(random.bounded(3));
            const auto amount = [&](int whole) {
                return QString::number(random.bounded(whole) + random.bounded(1.0), 'f', decimals);
            };
            d.Amount1Field()->setText(amount(5000));
            d.Amount2Field()->setText(amount(50));
            d.SaveAndNewButton()->click();
        }
        dialog.reject();
    });
    frame.ExecuteCommand(LedgerCommands::NewEntryCommand);
    EXPECT_GT(voucherCount(), before + 50); // an amount may round to no interest, never to nothing
    expectEveryVoucherBalances();
}

TEST_F(EntryAmountsInFrameTest, AmountsRoundToCentsOnceAndOneRoundingToZeroIsRefused)
{
    frame.ExecuteCommand(AccountCommand::IncomeExpense);
    ASSERT_NE(ledger(), nullptr);
    const int before = voucherCount();
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto& d = static_cast<CChargeUp&>(dialog);
        d.Radio(0)->click(); // income
        d.ContentField()->setText(QStringLiteral("利息"));
        d.Amount1Field()->setText(QStringLiteral("0.004"));
        d.OkButton()->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxes.last().text, QStringLiteral("请输入一个大于0的金额！"));
        d.Amount1Field()->setText(QStringLiteral("12.345"));
        d.OkButton()->click();
        EXPECT_FALSE(d.isVisible());
    });
    frame.ExecuteCommand(LedgerCommands::NewEntryCommand);
    ASSERT_EQ(voucherCount(), before + 1);
    QList<VoucherLine> lines;
    ASSERT_TRUE(LoadVoucher(voucherOf(QStringLiteral("利息")), nullptr, &lines));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_NEAR(lines[0].cash, 12.35, 0.0051); // whole cents, the same on both lines
    EXPECT_NEAR(lines[0].cash * 100.0, double(std::llround(lines[0].cash * 100.0)), 1e-6);
    EXPECT_DOUBLE_EQ(lines[0].cash, lines[1].cash);
    expectEveryVoucherBalances();
}

// An emoji as the 44th character of a withdrawal's description: line 2 keeps it whole.
TEST_F(EntryAmountsInFrameTest, AnEmojiWhereLineTwoCutsTheDescriptionIsKeptWhole)
{
    frame.ExecuteCommand(AccountCommand::DepositWithdraw);
    ASSERT_NE(ledger(), nullptr);
    const QString description = QString(43, QChar(u'取')) + QStringLiteral("😀") + QStringLiteral("尾");
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto& d = static_cast<CChargeUp&>(dialog);
        radio(d, QStringLiteral("取款"))->click();
        d.ContentField()->setText(description);
        d.Amount1Field()->setText(QStringLiteral("1000"));
        d.Amount2Field()->setText(QStringLiteral("12.5"));
        d.OkButton()->click();
        EXPECT_FALSE(d.isVisible());
    });
    frame.ExecuteCommand(LedgerCommands::NewEntryCommand);
    QList<VoucherLine> lines;
    ASSERT_TRUE(LoadVoucher(voucherOf(description), nullptr, &lines));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].content, description);
    EXPECT_EQ(lines[2].content, QString(43, QChar(u'取')) + QStringLiteral("😀(利息)"));
}

// A withdrawal stored, then a new entry: the dialog opens on 取款 as remembered and is switched
// to 存款. The deposit type is 活期存款, and OK stores.
TEST_F(EntryAmountsInFrameTest, SwitchingBackToDepositChoosesTheCurrentAccountType)
{
    frame.ExecuteCommand(AccountCommand::DepositWithdraw);
    ASSERT_NE(ledger(), nullptr);
    const int before = voucherCount();
    MessageBoxScript boxes;
    boxes.answerAlways(IDOK);
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto& d = static_cast<CChargeUp&>(dialog);
        radio(d, QStringLiteral("取款"))->click();
        d.ContentField()->setText(QStringLiteral("取钱"));
        d.Amount1Field()->setText(QStringLiteral("50"));
        d.OkButton()->click();
    });
    frame.ExecuteCommand(LedgerCommands::NewEntryCommand);
    dialogs.next([&](COwnDialog& dialog) {
        auto& d = static_cast<CChargeUp&>(dialog);
        EXPECT_TRUE(radio(d, QStringLiteral("取款"))->isChecked());
        radio(d, QStringLiteral("存款"))->click();
        EXPECT_EQ(d.DepositField()->GetCurSel(), 0);
        d.ContentField()->setText(QStringLiteral("存钱"));
        d.Amount1Field()->setText(QStringLiteral("100"));
        d.OkButton()->click();
        EXPECT_FALSE(d.isVisible()) << boxes.last().text.toStdString();
        d.reject();
    });
    frame.ExecuteCommand(LedgerCommands::NewEntryCommand);
    EXPECT_EQ(voucherCount(), before + 2);
}

// The voucher is deleted elsewhere while its change is typed: OK says so and the dialog stays
// open with everything typed; nothing is stored.
TEST_F(EntryAmountsInFrameTest, OkOfAChangeThatCannotBeStoredKeepsTheDialogOpen)
{
    VoucherHeader header;
    header.Input_Time = CDateTime(2008, 8, 18);
    header.Input_Type = EntryType::Expense;
    header.Person_No = 1;
    QString refusal;
    ASSERT_NE(SaveVoucher(header, {{0, QStringLiteral("午饭"), QStringLiteral("50401"), 25.0, true},
                                   {1, QStringLiteral("午饭"), QStringLiteral("101"), 25.0, false}}, 0, &refusal), 0);
    frame.ExecuteCommand(AccountCommand::IncomeExpense);
    ASSERT_NE(ledger(), nullptr);
    CListWnd* list = ledger()->List();
    int row = -1;
    for (int r = 0; r < list->GetItemCount() && row < 0; ++r) {
        if (CCtrlWndAccountEasy::IsEntryKey(list->GetItemData(r).toInt()) && list->GetItemData(r).toInt() > 0)
            row = r;
    }
    ASSERT_GE(row, 0);
    const int number = list->GetItemData(row).toInt();
    const int before = voucherCount();
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto& d = static_cast<CChargeUp&>(dialog);
        d.ContentField()->setText(QStringLiteral("改过的说明"));
        ASSERT_TRUE(RemoveVoucher(number));
        d.OkButton()->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.ContentField()->text(), QStringLiteral("改过的说明"));
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("已被更改或删除")));
        d.reject();
    });
    emit list->rowDoubleClicked(row);
    EXPECT_EQ(dialogs.ran(), QStringList{"CChargeUp"});
    EXPECT_EQ(voucherCount(), before - 1);
}

// A year before 1900 typed into a date field is refused with a message, in the entry dialog and
// in the detail-range dialog, instead of being stored as 1900 or ignored.
TEST_F(EntryAmountsInFrameTest, AYearBefore1900IsRefusedWithAMessage)
{
    frame.ExecuteCommand(AccountCommand::IncomeExpense);
    ASSERT_NE(ledger(), nullptr);
    const int before = voucherCount();
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto& d = static_cast<CChargeUp&>(dialog);
        d.Radio(1)->click();
        d.ContentField()->setText(QStringLiteral("早饭"));
        d.Amount1Field()->setText(QStringLiteral("8"));
        d.DateField()->SetDate(CDateTime(1899, 5, 10));
        d.OkButton()->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxes.last().text, QStringLiteral("日期的年份不能早于1900年，请重新输入！"));
        d.reject();
    });
    frame.ExecuteCommand(LedgerCommands::NewEntryCommand);
    EXPECT_EQ(voucherCount(), before);

    CSelectDetailScope scope(true, QStringLiteral("50401"), false, &frame);
    dialogs.next([&](COwnDialog& dialog) {
        auto& d = static_cast<CSelectDetailScope&>(dialog);
        d.FromField()->SetDate(CDateTime(1899, 5, 1));
        d.accept();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxes.last().text, QStringLiteral("日期的年份不能早于1900年，请重新输入！"));
        d.reject();
    });
    EXPECT_EQ(scope.DoModal(), IDCANCEL);
}

} // namespace
