/*
 * Drives the entry dialog CChargeUp as a user would and checks what it shows, refuses and hands
 * back. A test sets the view command, the user and, for an existing entry, the voucher number
 * before run opens the dialog; the step then works on the visible controls and closes it. The view
 * command decides the radio captions, and the chosen radio sets the input type, which in turn
 * decides the captions and whether the third line is shown. Existing entries are written straight
 * to the book by the voucher helper.
 */
#include "BookDatabase.h"

#include "bookkeeping/AccountCommands.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/EntryViews.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/VoucherAudit.h"
#include "bookkeeping/ui/CChargeUp.h"
#include "bookkeeping/ui/CSelectItemWnd.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/CNumberEdit.h"
#include "support/Screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace AccountCommand;

class ChargeUpTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        addItemOfEveryType();
        // The third line for a sale and for a withdrawal is expected to open with these two items
        // already chosen, so they must exist before the dialog does.
        addItem(QStringLiteral("10104"), QStringLiteral("投资收益"), 1);
        addItem(QStringLiteral("10105"), QStringLiteral("存款利息"), 1);
    }

    // Runs the dialog with a step on the shown dialog; returns the dialog's code.
    int run(CChargeUp& dialog, const std::function<void(CChargeUp&)>& step)
    {
        // The step is queued first because DoModal does not return until the dialog is closed.
        // Each step therefore has to end with reject or a successful OK.
        DialogScript script;
        script.next([&](COwnDialog& shown) { step(static_cast<CChargeUp&>(shown)); });
        return dialog.DoModal();
    }

    static QString text(CChargeUp& dialog, int id)
    {
        // A control that is not a QLabel gives an empty string, so a wrong id shows up as a failed
        // comparison and not as a crash.
        auto* label = qobject_cast<QLabel*>(dialog.GetDlgItem(id));
        return label ? label->text() : QString();
    }

    int voucher(int type, const QStringList& items, double a1, double a2, int creator)
    {
        EntryValues values;
        values.inputType = type;
        values.content = QStringLiteral("买书");
        values.amount1 = a1;
        values.amount2 = a2;
        for (int i = 0; i < items.size(); ++i) {
            values.itemNo[i] = items[i];
            // The type is looked up in the book, so the items passed in must have been added by
            // SetUp.
            values.itemType[i] = GetItemType(items[i]);
        }
        VoucherHeader header;
        header.Input_Time = CDateTime(2024, 5, 6);
        // The header takes the type as StoredEntryType maps it, while the lines are built from the
        // unmapped type.
        header.Input_Type = StoredEntryType(type);
        header.Person_No = creator;
        return SaveVoucher(header, BuildVoucherLines(values), 0, nullptr);
    }
};

TEST_F(ChargeUpTest, RadiosSwitchCaptionsSelectorsAndTheThirdLine)
{
    CChargeUp dialog(false);
    dialog.m_viewCommand = Investment;
    dialog.SetUser(1, true);
    run(dialog, [&](CChargeUp& d) {
        // Measured while the dialog still has two lines, as the reference for growing and
        // shrinking below.
        const int twoLineHeight = d.height();
        EXPECT_EQ(d.Radio(0)->text(), "买入");
        EXPECT_EQ(d.Radio(1)->text(), "卖出");
        EXPECT_FALSE(d.Radio(2)->isVisible());
        EXPECT_TRUE(d.Radio(0)->isChecked());
        EXPECT_FALSE(d.Amount2Field()->isVisible());
        EXPECT_FALSE(d.Selector(2)->isVisible());
        EXPECT_EQ(text(d, 1187), GetEntryFieldCaption(9, 0));
        saveScreenshot(&d, QStringLiteral("charge-up-two-lines"));

        d.Radio(1)->click();
        EXPECT_EQ(d.m_inputType, 10);
        EXPECT_TRUE(d.Amount2Field()->isVisible());
        EXPECT_TRUE(d.Selector(2)->isVisible());
        EXPECT_EQ(text(d, 1156), GetEntryFieldCaption(10, 4));
        EXPECT_EQ(d.Selector(2)->GetItemName(-1), "投资收益");
        // The third line makes the dialog taller by exactly two rows, with control 1186 as the
        // measure of one row.
        EXPECT_EQ(d.height() - twoLineHeight, 2 * d.GetDlgItem(1186)->height());
        // Typed so that the switch back has something to clear; a hidden second amount must not
        // stay in the entry.
        d.Amount2Field()->setText(QStringLiteral("99"));
        saveScreenshot(&d, QStringLiteral("charge-up-three-lines"));

        // Back to the two-line type: smaller again, and no second amount kept.
        d.Radio(0)->click();
        EXPECT_EQ(d.height(), twoLineHeight);
        EXPECT_EQ(d.Amount2Field()->GetValue(), 0.0);
        d.reject();
    });
}

TEST_F(ChargeUpTest, AViewOutsideTheEntryViewsKeepsTheTemplatesCaptions)
{
    CChargeUp dialog(false);
    // No entry view has this command, so no captions are set and all three radios keep the
    // template's texts.
    dialog.m_viewCommand = 32999;
    dialog.SetUser(1, true);
    run(dialog, [&](CChargeUp& d) {
        EXPECT_EQ(d.Radio(0)->text(), "类型1");
        EXPECT_EQ(d.Radio(1)->text(), "类型2");
        EXPECT_EQ(d.Radio(2)->text(), "类型3");
        d.reject();
    });
}

TEST_F(ChargeUpTest, SwitchingBetweenTwoLineTypesKeepsTheSize)
{
    CChargeUp dialog(false);
    dialog.m_viewCommand = IncomeExpense;
    dialog.SetUser(1, true);
    run(dialog, [&](CChargeUp& d) {
        // Neither type here has a third line, so the switch changes the captions but must not
        // resize the dialog.
        const int height = d.height();
        d.Radio(1)->click();
        EXPECT_EQ(d.m_inputType, 3);
        EXPECT_EQ(d.height(), height);
        EXPECT_EQ(text(d, 1187), GetEntryFieldCaption(3, 0));
        EXPECT_TRUE(d.SaveAndNewButton()->isVisible());
        d.reject();
    });
}

TEST_F(ChargeUpTest, DepositTypeShowsOnlyForDeposits)
{
    CChargeUp dialog(false);
    dialog.m_viewCommand = DepositWithdraw;
    dialog.SetUser(1, true);
    run(dialog, [&](CChargeUp& d) {
        EXPECT_TRUE(d.DepositField()->isVisible());
        // The deposit type and the third selector share one place, so one has to be hidden
        // whenever the other is shown.
        EXPECT_EQ(d.DepositField()->geometry(), d.Selector(2)->geometry());
        d.Radio(1)->click();
        EXPECT_FALSE(d.DepositField()->isVisible());
        EXPECT_EQ(d.Selector(2)->GetItemName(-1), "存款利息");
        d.reject();
    });
}

TEST_F(ChargeUpTest, AnAuditedEntryIsLockedForItsCreator)
{
    const int number = voucher(3, {"20101", "301"}, 12.5, 0.0, 1);
    // The dialog's user is also the creator, so it is the audit that locks the entry and not
    // someone else's ownership.
    ASSERT_TRUE(SetVoucherAudit(number, true, 2));
    CChargeUp dialog(true);
    dialog.m_viewCommand = IncomeExpense;
    dialog.m_voucherNo = number;
    dialog.SetUser(1, true);
    run(dialog, [&](CChargeUp& d) {
        EXPECT_FALSE(d.OkButton()->isEnabled());
        EXPECT_EQ(d.OkButton()->text(), "确定(&O)");
        EXPECT_FALSE(d.SaveAndNewButton()->isVisible());
        EXPECT_TRUE(d.Radio(1)->isChecked());
        EXPECT_EQ(d.ContentField()->text(), "买书");
        EXPECT_EQ(d.Amount1Field()->text(), "12.50");
        EXPECT_EQ(d.Selector(0)->GetItemCode(-1), "20101");
        saveScreenshot(&d, QStringLiteral("charge-up-locked"));
        // Calling accept directly goes past the disabled button, whose click would do nothing, and
        // so tests the dialog's own refusal.
        d.accept(); // refused: the dialog stays
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
}

TEST_F(ChargeUpTest, ACardPurchaseOpensAsShoppingAndViewOnlyHidesOk)
{
    // The credit card view has to bring the entry back as type 11 with its first radio checked,
    // whatever type StoredEntryType put in the header.
    const int number = voucher(11, {"20101", "306"}, 30.0, 0.0, 2);
    CChargeUp dialog(true);
    dialog.m_viewCommand = CreditCard;
    dialog.m_voucherNo = number;
    dialog.m_viewOnly = true;
    dialog.SetUser(1, true);
    run(dialog, [&](CChargeUp& d) {
        EXPECT_EQ(d.m_inputType, 11);
        EXPECT_TRUE(d.Radio(0)->isChecked());
        EXPECT_EQ(d.Radio(0)->text(), "购物");
        EXPECT_TRUE(d.Radio(2)->isVisible());
        EXPECT_FALSE(d.OkButton()->isVisible());
        EXPECT_EQ(d.CancelButton()->text(), "退出(&Q)");
        d.reject();
    });
}

TEST_F(ChargeUpTest, SaveAndNewClearsOnlyTheAmountsAfterTheOwnerStored)
{
    MessageBoxScript boxes;
    boxes.answerAlways(IDOK);
    QList<StoredEntry> stored;
    bool storeOk = false;
    CChargeUp dialog(false);
    dialog.m_viewCommand = IncomeExpense;
    dialog.SetUser(1, true);
    // The owner stores the entry and its return value steers the dialog: false leaves the input
    // untouched, true brings the message and clears the amount. The flag lets one test go through
    // both cases.
    dialog.SetSaveAndNewHandler([&](CChargeUp& d) {
        if (storeOk)
            stored.append(d.Entry());
        return storeOk;
    });
    run(dialog, [&](CChargeUp& d) {
        d.Radio(1)->click();
        d.ContentField()->setText(QStringLiteral("午饭"));
        d.Amount1Field()->setText(QStringLiteral("25.5"));
        d.SaveAndNewButton()->click();
        // The owner could not store it: everything stays, no success message.
        EXPECT_EQ(d.Amount1Field()->GetValue(), 25.5);
        EXPECT_TRUE(boxes.shown().isEmpty());

        storeOk = true;
        d.SaveAndNewButton()->click();
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored[0].values.inputType, 3);
        EXPECT_EQ(stored[0].values.amount1, 25.5);
        EXPECT_EQ(stored[0].values.content, "午饭");
        EXPECT_EQ(boxes.last().text, "数据添加成功，请继续输入。");
        EXPECT_TRUE(d.isVisible());
        // The amount returns to zero while content and type stay, so a similar entry can follow at
        // once.
        EXPECT_EQ(d.Amount1Field()->text(), "0.00");
        EXPECT_EQ(d.ContentField()->text(), "午饭");
        EXPECT_EQ(d.m_inputType, 3);
        d.reject();
    });
    // Only OK remembers the type.
    EXPECT_EQ(LoadRememberedType(QStringLiteral("AccountInput"), 1, IncomeExpense), 0);
}

TEST_F(ChargeUpTest, OkChecksTheInputAndRemembersTheType)
{
    MessageBoxScript boxes;
    boxes.answerAlways(IDOK);
    CChargeUp dialog(false);
    dialog.m_viewCommand = IncomeExpense;
    dialog.SetUser(1, true);
    const int code = run(dialog, [&](CChargeUp& d) {
        d.Radio(1)->click();
        // No amount has been entered yet, so OK is refused with a message and the focus moves to
        // the field that needs correcting.
        d.accept();
        EXPECT_EQ(boxes.last().text, "请输入一个大于0的金额！");
        EXPECT_EQ(boxes.last().caption, "操作错误");
        EXPECT_EQ(d.focusWidget(), d.Amount1Field());
        d.Amount1Field()->setText(QStringLiteral("8"));
        d.OkButton()->click();
    });
    EXPECT_EQ(code, IDOK);
    // The results are read from the dialog object after DoModal has returned, so OK must have
    // copied the fields into its members.
    EXPECT_EQ(dialog.m_inputType, 3);
    EXPECT_EQ(dialog.m_amount1, 8.0);
    // What is remembered is the position of the radio, not the input type: the second radio gives
    // 1, although its type is 3.
    EXPECT_EQ(LoadRememberedType(QStringLiteral("AccountInput"), 1, IncomeExpense), 1);
}

} // namespace
