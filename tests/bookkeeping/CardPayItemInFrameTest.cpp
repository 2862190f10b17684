// The chart and the cards on the sample book: the chart refuses to delete the item a credit card
// is repaid from, an automatic repayment whose item is gone is not booked, and an item renamed
// after another window deleted it is not reported as renamed.
#include "ChartHostPanel.h"
#include "SampleBookFrame.h"

#include "bookkeeping/ui/BookkeepingPlanExecutor.h"
#include "bookkeeping/ui/CChargeupPlanConfirm.h"
#include "bookkeeping/ui/CCreditCardInput.h"
#include "bookkeeping/ui/CCreditCardList.h"
#include "bookkeeping/ui/CItemInputEasy.h"
#include "bookkeeping/ui/CItemTreeWnd.h"
#include "bookkeeping/CreditCardRecord.h"
#include "foundation/text/StringTable.h"
#include "bookkeeping/ui/CSelectItemWnd.h"
#include "bookkeeping/ui/ChartOfAccountsPage.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/lists/CListWnd.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "support/Eventually.h"

#include <QLineEdit>
#include <QTest>

namespace {

class CardPayItemInFrameTest : public SampleBookFrameTest
{
protected:
    void SetUp() override { openSample(QDateTime(QDate(2008, 9, 30), QTime(20, 0)), {1000, 760}); }

    static bool itemExists(const QString& code)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Item_No FROM Item WHERE Item_No = '%1'").arg(code));
        return !rs.IsEOF();
    }
    static QString payItemOf(const QString& card)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT PayItem_No FROM CreditCard WHERE Item_No = '%1'").arg(card));
        return rs.IsEOF() ? QStringLiteral("(no card row)") : rs.GetString("PayItem_No");
    }
    static QString codeNamed(const QString& name)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Item_No FROM Item WHERE Item_Name = '%1'").arg(name));
        return rs.IsEOF() ? QString() : rs.GetString("Item_No");
    }
    // 新增下级科目 under the item through the chart's page; `dialog` answers the item's dialog.
    static void addSubItem(const QString& parent, const DialogScript::Step& dialog)
    {
        ChartHostPanel panel;
        panel.resize(700, 500);
        panel.OpenView(33201, false);
        auto* page = static_cast<ChartOfAccountsPage*>(panel.view.get());
        panel.deliver({ChartOfAccountsPage::CategoryMessage, QString(), 99, 2, 99});
        ItemTree& tree = page->Tree()->Tree();
        ItemTreeNode* node = tree.FindNodeByCode(parent.mid(page->CategoryPrefix().size()));
        ASSERT_NE(node, nullptr);
        tree.SetCurrentNode(node);
        DialogScript dialogs;
        dialogs.next(dialog);
        panel.OnCommand(ChartOfAccountsPage::AddChild);
        EXPECT_EQ(dialogs.unanswered(), 0);
    }
    // Changes the card through the card list; `dialog` answers the card dialog.
    void changeCard(const QString& card, const DialogScript::Step& dialog)
    {
        CCreditCardList list(&frame);
        list.show();
        int row = -1;
        for (int r = 0; r < list.List()->GetItemCount(); ++r)
            if (list.List()->GetItemData(r) == card)
                row = r;
        ASSERT_GE(row, 0);
        DialogScript dialogs;
        dialogs.next(dialog);
        list.EditRow(row);
        EXPECT_EQ(dialogs.ran(), QStringList{"CCreditCardInput"});
    }
    static int repayments(const QString& card)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS n FROM Voucher A JOIN Detail_Voucher B ON B.Voucher_No = A.Voucher_No "
                               "WHERE A.Input_Type = 13 AND B.Line_No = 0 AND B.Item_No = '%1' AND A.Input_Time >= '2008-09-25'")
                    .arg(card));
        return int(rs.GetLong("n"));
    }
};

// A new account without entries that pays the 招商银行 card: deleting it names the card.
TEST_F(CardPayItemInFrameTest, TheItemACardIsRepaidFromIsNotDeleted)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES ('10203', '工资卡', 4)")));
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE CreditCard SET PayItem_No = '10203' WHERE Item_No = '20201'")));
    ClearItemCache();
    ChartHostPanel panel;
    panel.resize(700, 500);
    panel.OpenView(33201, false);
    auto* page = static_cast<ChartOfAccountsPage*>(panel.view.get());
    panel.deliver({ChartOfAccountsPage::CategoryMessage, QString(), 99, 2, 99});
    ItemTree& tree = page->Tree()->Tree();
    ItemTreeNode* node = tree.FindNodeByCode(QStringLiteral("10203").mid(page->CategoryPrefix().size()));
    ASSERT_NE(node, nullptr);
    tree.SetCurrentNode(node);
    MessageBoxScript boxes;
    boxes.answer(IDYES);
    panel.OnCommand(703);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("“招商银行信用卡”"))) << boxes.last().text.toStdString();
    EXPECT_TRUE(itemExists(QStringLiteral("10203")));
}

// The 招商银行 card is repaid automatically on the 25th; its pay item was removed from an older
// book's chart. The logon's run books no repayment and says why.
TEST_F(CardPayItemInFrameTest, ARepaymentWhosePayItemIsGoneIsNotBookedAndSaysSo)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE CreditCard SET PayItem_No = '10299' WHERE Item_No = '20201'")));
    ClearCreditCardCache();
    const int before = repayments(QStringLiteral("20201"));
    MessageBoxScript boxes;
    boxes.answerAlways(IDOK);
    logOn();
    auto& executor = *static_cast<BookkeepingPlanExecutor*>(frame.Modules().Plans());
    // Confirm and close the report; the cards are repaid after it.
    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return executor.OpenWindows().size() == 1; }, 5000));
        executor.OpenWindows().first()->OkButton()->click();
        QTest::qWait(0);
    }
    ASSERT_EVENTUALLY(!boxes.shown().isEmpty() && boxes.last().text.contains(QStringLiteral("还款科目已不存在")));
    EXPECT_EQ(repayments(QStringLiteral("20201")), before);
}

// The new card's code was taken meanwhile (another window added an item there): OK of the card
// dialog fails to store and keeps the dialog open with what was typed.
TEST_F(CardPayItemInFrameTest, ACardThatCannotBeStoredKeepsItsDialogOpen)
{
    MessageBoxScript boxes;
    boxes.answerAlways(IDOK);
    DialogScript dialogs;
    CCreditCardList list(&frame);
    list.show();
    const int before = list.List()->GetItemCount();
    dialogs.next([&](COwnDialog& dialog) {
        auto& input = static_cast<CCreditCardInput&>(dialog);
        input.NameEdit()->setText(QStringLiteral("工行卡"));
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES ('%1', '别的', 2)")
                                   .arg(input.m_strItemNo)));
        input.accept();
        EXPECT_TRUE(input.isVisible());
        EXPECT_EQ(input.NameEdit()->text(), QStringLiteral("工行卡"));
        input.reject();
    });
    list.OnCommand(CCreditCardList::Add);
    EXPECT_EQ(dialogs.ran(), QStringList{"CCreditCardInput"});
    EXPECT_EQ(list.List()->GetItemCount(), before);
}

// Another window deletes the item while its rename dialog is open: OK says the item is gone and
// the tree shows the chart as it now is.
TEST_F(CardPayItemInFrameTest, RenamingAnItemDeletedMeanwhileSaysItIsGone)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES ('10203', '工资卡', 4)")));
    ClearItemCache();
    ChartHostPanel panel;
    panel.resize(700, 500);
    panel.OpenView(33201, false);
    auto* page = static_cast<ChartOfAccountsPage*>(panel.view.get());
    panel.deliver({ChartOfAccountsPage::CategoryMessage, QString(), 99, 2, 99});
    ItemTree& tree = page->Tree()->Tree();
    const QString key = QStringLiteral("10203").mid(page->CategoryPrefix().size());
    ASSERT_NE(tree.FindNodeByCode(key), nullptr);
    tree.SetCurrentNode(tree.FindNodeByCode(key));
    MessageBoxScript boxes;
    DialogScript dialogs;
    bool closed = false;
    dialogs.next([&](COwnDialog& dialog) {
        auto& input = static_cast<CItemInputEasy&>(dialog);
        input.NameEdit()->setText(QStringLiteral("新工资卡"));
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Item WHERE Item_No = '10203'")));
        input.accept();
        closed = !input.isVisible();
    });
    panel.OnCommand(ChartOfAccountsPage::Change);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("此科目已不存在，可能已被其他用户删除。"));
    EXPECT_TRUE(closed);
    EXPECT_EQ(tree.FindNodeByCode(key), nullptr);
    EXPECT_FALSE(itemExists(QStringLiteral("10203")));
    EXPECT_EQ(GetItemName(QStringLiteral("10203")), QString());
}

// Both sample cards are repaid from 活期存款. A sub-item under it takes the entries (asked), the
// plan lines and the cards: each card now pays from the sub-item, and the card dialog shows and
// keeps it on an unchanged 确定.
TEST_F(CardPayItemInFrameTest, ACardFollowsItsPayItemToANewSubItem)
{
    MessageBoxScript boxes;
    boxes.answer(IDYES); // move the parent's entries
    addSubItem(QStringLiteral("10201"), [](COwnDialog& dialog) {
        static_cast<CItemInputEasy&>(dialog).NameEdit()->setText(QStringLiteral("工资户"));
        dialog.accept();
    });
    const QString sub = codeNamed(QStringLiteral("工资户"));
    ASSERT_EQ(sub, QStringLiteral("1020101"));
    EXPECT_EQ(payItemOf(QStringLiteral("20201")), sub);
    EXPECT_EQ(payItemOf(QStringLiteral("20202")), sub);

    changeCard(QStringLiteral("20202"), [&sub](COwnDialog& dialog) {
        auto& input = static_cast<CCreditCardInput&>(dialog);
        EXPECT_EQ(input.PayItemSelector()->GetItemCode(-1), sub);
        input.accept();
        EXPECT_FALSE(input.isVisible());
    });
    EXPECT_EQ(payItemOf(QStringLiteral("20202")), sub);
}

// A sub-item under a card item makes the card a group: the new card gets its own card row, and
// the group keeps none that the home page would list and the card list could not remove.
TEST_F(CardPayItemInFrameTest, ASubItemUnderACardLeavesNoCardRowOnTheGroup)
{
    MessageBoxScript boxes;
    boxes.answerAlways(IDYES); // the card's entries go to the sub-item
    addSubItem(QStringLiteral("20201"), [](COwnDialog& dialog) {
        auto& input = static_cast<CCreditCardInput&>(dialog);
        input.NameEdit()->setText(QStringLiteral("招行副卡"));
        input.accept();
    });
    const QString sub = codeNamed(QStringLiteral("招行副卡"));
    ASSERT_EQ(sub, QStringLiteral("2020101"));
    EXPECT_EQ(payItemOf(sub), QStringLiteral("101")); // the dialog's first pay item, as chosen
    EXPECT_EQ(payItemOf(QStringLiteral("20201")), QStringLiteral("(no card row)"));
    for (const CreditCardRecord& card : GetCreditCards())
        EXPECT_NE(card.Item_No, QStringLiteral("20201"));
}

// The card's pay item is no cash or bank leaf any more (an older book's card on a group): the
// dialog shows no pay item, refuses an unchanged 确定 and stores the one the user then chooses.
TEST_F(CardPayItemInFrameTest, TheCardDialogStoresNoPayItemTheUserDidNotChoose)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE CreditCard SET PayItem_No = '102' WHERE Item_No = '20201'")));
    ClearCreditCardCache();
    MessageBoxScript boxes;
    changeCard(QStringLiteral("20201"), [&boxes](COwnDialog& dialog) {
        auto& input = static_cast<CCreditCardInput&>(dialog);
        EXPECT_EQ(input.PayItemSelector()->GetItemCode(-1), QString());
        boxes.answer(IDOK);
        input.accept();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.last().text, LoadStringText(45603));
        EXPECT_TRUE(input.isVisible());
        ASSERT_TRUE(input.PayItemSelector()->SelectByCode(QStringLiteral("10202")));
        input.accept();
        EXPECT_FALSE(input.isVisible());
    });
    EXPECT_EQ(payItemOf(QStringLiteral("20201")), QStringLiteral("10202"));
}

} // namespace
