/*
 * Works the credit card windows as a user would and checks what they store: the card dialog, the
 * card list, the conversion of borrowing items into cards, and the chart page that opens the same
 * card dialog. A handler must be queued before the call that opens a modal dialog, because that
 * call returns only after the handler has filled in and closed the window. Message boxes are
 * recorded and answered by a script. The later fixtures start from a newly built book, or from one
 * lacking the card group, and check where the first card goes and when logging on leaves the chart
 * alone.
 */
#include "BookDatabase.h"
#include "ChartHostPanel.h"

#include "bookkeeping/CreditCardRecord.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/CConvertCreditCard.h"
#include "bookkeeping/ui/CCreditCardInput.h"
#include "bookkeeping/ui/CCreditCardList.h"
#include "bookkeeping/ui/CItemTreeWnd.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/CSelectItemWnd.h"
#include "bookkeeping/ui/ChartOfAccountsPage.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/text/StringTable.h"
#include "shell/CMainFrame.h"
#include "support/Screenshot.h"
#include "support/Typing.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

class CardDialogsTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        // Type 8 marks a card and type 7 a borrowing. 20201 has a card row with bill day 25,
        // payment on day 10 and automatic booking, paid from 10201. 20202 is a card item without
        // such a row, which the list and the change command must cope with.
        exec(QStringLiteral("INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES "
                            "('101','现金',3),('102','银行存款',0),('10201','活期',4),"
                            "('201','借入资金',7),('202','信用卡',0),('20201','招行卡',8),('20202','中信卡',8),"
                            "('203','房贷',7),('204','交通银行信用卡',7),('504','日常支出',0),('50401','餐饮',2);"
                            "INSERT INTO CreditCard VALUES ('20201', '10201', 25, 10, 0, 1);"));
        // The rows above went in by plain SQL, so a cache filled earlier would not know them.
        InvalidateItemCache();
    }
    void TearDown() override
    {
        // The cache outlives a single test, so it is emptied here to keep this book's items out of
        // the next one.
        ClearItemCache();
        BookDatabaseTest::TearDown();
    }
    QString currentText(CComboEx* box)
    {
        QString text;
        box->GetCurSelText(text);
        return text;
    }
    // Reads the table itself and not the item cache, so it shows what was really stored. The
    // result is -1 when the item no longer exists.
    int storedType(const char* item)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT ItemType FROM Item WHERE Item_No = %s"), {SqlArg::Text(QString::fromLatin1(item))});
        return rs.IsEOF() ? -1 : rs.GetShort("ItemType");
    }
};

TEST_F(CardDialogsTest, NewCardKeepsTheDefaultsAndChecksItsInput)
{
    MessageBoxScript boxes;
    DialogScript dialogs;
    // The handler runs once DoModal below has opened the dialog. A refused accept leaves it open,
    // so several wrong inputs can be tried in one go before the last accept closes it.
    dialogs.next([&](COwnDialog& dialog) {
        auto& input = static_cast<CCreditCardInput&>(dialog);
        EXPECT_EQ(currentText(input.BillDayBox()), QStringLiteral("每月1日"));
        EXPECT_EQ(currentText(input.PayRuleBox()), QStringLiteral("每月"));
        EXPECT_EQ(currentText(input.RepaymentBox()), QStringLiteral("自动记账"));
        EXPECT_EQ(input.DaysEdit()->text(), QStringLiteral("20"));
        EXPECT_EQ(input.PayItemSelector()->GetItemCode(input.PayItemSelector()->Model().CurrentIndex()),
                  QStringLiteral("101"));

        // A space inside the name is refused. The same name without it passes later.
        input.NameEdit()->setText(QStringLiteral("工行 卡"));
        input.accept();
        EXPECT_EQ(boxes.last().text, LoadStringText(585));
        input.NameEdit()->setText(QStringLiteral("工行卡"));

        input.PayRuleBox()->SetCurSel(1);
        // Sent by hand after SetCurSel to act as a user's own choice of the rule.
        emit input.PayRuleBox()->selectionCommitted(1);
        EXPECT_EQ(input.DaysEdit()->text(), QStringLiteral("20")); // a new rule starts from 20 again
        // The limits depend on the rule: 9 is too low for days after the bill date, while 32 below
        // is too high for a day of the month.
        input.DaysEdit()->setText(QStringLiteral("9"));
        input.accept();
        EXPECT_EQ(boxes.last().text, LoadStringText(201));
        input.PayRuleBox()->SetCurSel(0);
        input.DaysEdit()->setText(QStringLiteral("32"));
        input.accept();
        EXPECT_EQ(boxes.last().text, LoadStringText(200));
        EXPECT_TRUE(input.isVisible());

        input.PayRuleBox()->SetCurSel(1);
        input.DaysEdit()->setText(QStringLiteral("30"));
        // The box counts from 0, so index 14 is the 15th, as the record checked below shows.
        input.BillDayBox()->SetCurSel(14);
        saveScreenshot(&input, QStringLiteral("credit-card-input-dialog"));
        input.accept();
    });
    CCreditCardInput input(false);
    input.m_strItemNo = QStringLiteral("20203");
    ASSERT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(input.m_strName, QStringLiteral("工行卡"));
    // The chosen rule decides which of two fields is filled. Days after the bill date give 0 and
    // 30 here, while a fixed day of the month fills the first and leaves the second at 0, as with
    // 10 and 0 for 20201.
    EXPECT_EQ(input.m_card, (CreditCardRecord{"20203", "101", 15, 0, 30, 1}));
    EXPECT_FALSE(input.m_bTransfer);
}

// A card's name typed with an emoji as its last character at the limit is taken whole.
TEST_F(CardDialogsTest, AnEmojiAtTheNameLimitIsTakenWhole)
{
    // 49 characters plus the emoji make 50 characters but 51 UTF-16 units, since the emoji takes a
    // surrogate pair. A limit counted in units would cut the pair in half.
    const QString name = QStringLiteral("卡").repeated(49) + QString::fromUcs4(U"\U0001F600");
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto& input = static_cast<CCreditCardInput&>(dialog);
        input.NameEdit()->setFocus();
        // One more character is typed after the emoji, and the field must refuse it.
        TypeCharacters(input.NameEdit(), name + QStringLiteral("多"));
        EXPECT_EQ(input.NameEdit()->text(), name);
        input.accept();
    });
    CCreditCardInput input(false);
    input.m_strItemNo = QStringLiteral("20203");
    ASSERT_EQ(input.DoModal(), IDOK);
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.last().text.toStdString();
    EXPECT_EQ(input.m_strName, name);
}

TEST_F(CardDialogsTest, EditShowsTheStoredCard)
{
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto& input = static_cast<CCreditCardInput&>(dialog);
        EXPECT_EQ(input.NameEdit()->text(), QStringLiteral("中信卡"));
        EXPECT_EQ(currentText(input.BillDayBox()), QStringLiteral("每月5日"));
        EXPECT_EQ(currentText(input.PayRuleBox()), QStringLiteral("账单日期之后的第"));
        EXPECT_EQ(input.DaysEdit()->text(), QStringLiteral("25"));
        EXPECT_EQ(currentText(input.RepaymentBox()), QStringLiteral("不自动记账"));
        input.accept();
    });
    CCreditCardInput input(true);
    input.m_strItemNo = QStringLiteral("20202");
    input.m_strName = QStringLiteral("中信卡");
    // Bill day 5, payment 25 days after it and no automatic booking. Accepting without a change
    // must give back the same record, so opening a card for a look does not alter it.
    input.m_card = {"20202", "10201", 5, 0, 25, 0};
    ASSERT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(input.m_card, (CreditCardRecord{"20202", "10201", 5, 0, 25, 0}));
}

TEST_F(CardDialogsTest, ListAddsChangesAndDeletesCards)
{
    // Gives 20201 an entry, which is what protects it when all cards are deleted at the end.
    addVoucher(CDateTime(2012, 4, 2), 3, QStringLiteral("购物"), QStringLiteral("50401"), QStringLiteral("20201"), 50);
    MessageBoxScript boxes;
    DialogScript dialogs;
    CCreditCardList list;
    list.show();
    CListWnd* rows = list.List();
    ASSERT_EQ(rows->GetItemCount(), 2);
    EXPECT_EQ(rows->GetItemText(0, 0), QStringLiteral("招行卡"));
    EXPECT_EQ(rows->GetItemText(0, 1), QStringLiteral("每月25日"));
    EXPECT_EQ(rows->GetItemText(0, 2), QStringLiteral("每月10日"));
    EXPECT_EQ(rows->GetItemText(0, 3), QStringLiteral("自动记账"));
    EXPECT_EQ(rows->GetItemText(0, 4), QStringLiteral("活期"));
    EXPECT_EQ(rows->GetItemText(1, 1), QString()); // a card item without a card row

    dialogs.next([](COwnDialog& dialog) {
        auto& input = static_cast<CCreditCardInput&>(dialog);
        // The list proposes the next free code in the card group: after 20201 and 20202 comes
        // 20203.
        EXPECT_EQ(input.m_strItemNo, QStringLiteral("20203"));
        input.NameEdit()->setText(QStringLiteral("工行卡"));
        input.accept();
    });
    list.OnCommand(CCreditCardList::Add);
    ASSERT_EQ(rows->GetItemCount(), 3);
    // The row's data holds the item code, which ties the row to its item independently of the name
    // shown.
    EXPECT_EQ(rows->GetItemData(2), QStringLiteral("20203"));
    EXPECT_EQ(rows->GetItemText(2, 2), QStringLiteral("每月20日"));
    EXPECT_EQ(ReadCreditCard(QStringLiteral("20203")).PayItem_No, QStringLiteral("101"));

    // Change needs exactly one checked row; the card item without a row gets one.
    list.OnCommand(CCreditCardList::Change);
    // No row is checked yet, so the command answers with a message and opens no dialog.
    EXPECT_EQ(boxes.last().text, LoadStringText(237));
    // Row 1 is 20202, which has no card row. The dialog therefore starts from the defaults, and
    // accepting stores them, which is why the bill day reads 1 afterwards.
    rows->SetItemsChecked({1}, true);
    dialogs.next([](COwnDialog& dialog) {
        auto& input = static_cast<CCreditCardInput&>(dialog);
        input.NameEdit()->setText(QStringLiteral("中信白金卡"));
        input.accept();
    });
    list.OnCommand(CCreditCardList::Change);
    EXPECT_EQ(rows->GetItemText(1, 0), QStringLiteral("中信白金卡"));
    EXPECT_EQ(rows->GetItemText(1, 1), QStringLiteral("每月1日"));
    EXPECT_TRUE(FindCreditCard(QStringLiteral("20202")));
    rows->Refresh();
    saveScreenshot(&list, QStringLiteral("credit-card-list-dialog"));

    // Deleting from the last checked row: 20203 and 20202 go, 20201 has entries and stays.
    rows->SetAllChecked(true);
    // Answers the question asked before deleting. The last box recorded is then the refusal for
    // 20201.
    boxes.answer(IDYES);
    list.OnCommand(CCreditCardList::Delete);
    EXPECT_EQ(boxes.shown().last().text, LoadStringText(582));
    ASSERT_EQ(rows->GetItemCount(), 1);
    EXPECT_EQ(storedType("20203"), -1);
    EXPECT_EQ(storedType("20202"), -1);
    EXPECT_FALSE(FindCreditCard(QStringLiteral("20203")));
    EXPECT_EQ(storedType("20201"), 8);
    // A handler left in the queue would mean that an expected dialog never opened.
    EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(CardDialogsTest, ConversionMarksTheConfirmedItems)
{
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto& convert = static_cast<CConvertCreditCard&>(dialog);
        // All three items are stored with type 7. 204 starts on the card side, and in the seeded
        // rows it differs from the others just in code and name.
        EXPECT_EQ(convert.Codes(convert.BorrowingList()), (QStringList{"201", "203"}));
        EXPECT_EQ(convert.Codes(convert.CardList()), (QStringList{"204"}));
        saveScreenshot(&convert, QStringLiteral("credit-card-convert-dialog"));
        // 204 goes back to the left; 203 moves right.
        convert.CardList()->setCurrentRow(0);
        convert.OnCommand(CConvertCreditCard::Remove);
        EXPECT_EQ(convert.Codes(convert.BorrowingList()), (QStringList{"201", "203", "204"}));
        // An item that was moved is selected in its new list. The next move starts by setting the
        // row anew, so that 204 does not go along with 203.
        EXPECT_TRUE(convert.BorrowingList()->item(2)->isSelected());
        // The left list now holds 201, 203 and 204, so row 1 is 203.
        convert.BorrowingList()->setCurrentRow(1);
        convert.OnCommand(CConvertCreditCard::Add);
        EXPECT_EQ(convert.Codes(convert.CardList()), (QStringList{"203"}));
        EXPECT_TRUE(convert.BorrowingList()->selectedItems().isEmpty());
        convert.accept();
    });
    CConvertCreditCard convert;
    ASSERT_EQ(convert.DoModal(), IDOK);
    // The lists are written when the dialog is accepted. 203 becomes a card, while 204, suggested
    // as one but moved back, keeps type 7.
    EXPECT_EQ(storedType("203"), 8);
    EXPECT_EQ(storedType("204"), 7);
    EXPECT_EQ(storedType("201"), 7);
    EXPECT_EQ(GetItemType(QStringLiteral("203")), 8); // the cache was emptied
}

TEST_F(CardDialogsTest, ConversionRefusesAMoveWithoutSelection)
{
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto& convert = static_cast<CConvertCreditCard&>(dialog);
        // Nothing is selected on the left, so the move is refused with a message. Moving all, just
        // below, needs no selection.
        convert.OnCommand(CConvertCreditCard::Add);
        EXPECT_EQ(boxes.last().text, LoadStringText(565));
        convert.OnCommand(CConvertCreditCard::AddAll);
        EXPECT_EQ(convert.Codes(convert.CardList()), (QStringList{"201", "203", "204"}));
    });
    CConvertCreditCard convert;
    // The handler returns without accepting, so the dialog ends as cancelled even though the lists
    // were changed in it.
    EXPECT_EQ(convert.DoModal(), IDCANCEL);
    EXPECT_EQ(storedType("201"), 7); // closed without OK: nothing changes
}

TEST_F(CardDialogsTest, ChartPageAddsAndChangesCardItemsWithTheCardDialog)
{
    ChartHostPanel panel;
    panel.resize(700, 500);
    panel.OpenView(33201, false);
    auto* page = static_cast<ChartOfAccountsPage*>(panel.view.get());
    page->SelectCategory(QStringLiteral("202"), 0);
    // Nodes are found by the part of the code after the category's prefix, so the prefix is cut
    // off first. A failed ASSERT leaves the lambda and not the test.
    const auto select = [page](const QString& code) {
        ItemTree& tree = page->Tree()->Tree();
        ItemTreeNode* node = tree.FindNodeByCode(code.mid(page->CategoryPrefix().size()));
        ASSERT_NE(node, nullptr) << code.toStdString();
        tree.SetCurrentNode(node);
    };
    // The group itself is the current node, so the new item becomes its child and gets the next
    // free code, 20203.
    select(QStringLiteral("202"));
    DialogScript dialogs;
    dialogs.next([](COwnDialog& dialog) {
        auto& input = static_cast<CCreditCardInput&>(dialog);
        input.NameEdit()->setText(QStringLiteral("工行卡"));
        // Index 4 is the 5th, since the box counts from 0.
        input.BillDayBox()->SetCurSel(4);
        input.accept();
    });
    EXPECT_TRUE(panel.OnCommand(ChartOfAccountsPage::AddChild));
    EXPECT_EQ(storedType("20203"), 8);
    EXPECT_EQ(ReadCreditCard(QStringLiteral("20203")).BillDate, 5);
    EXPECT_TRUE(FindCreditCard(QStringLiteral("20203")));

    select(QStringLiteral("20201"));
    dialogs.next([](COwnDialog& dialog) {
        auto& input = static_cast<CCreditCardInput&>(dialog);
        // The dialog shows the stored payment day 10, so it was loaded from the card row and not
        // from the defaults, which would give 20.
        EXPECT_EQ(input.DaysEdit()->text(), QStringLiteral("10"));
        input.NameEdit()->setText(QStringLiteral("招商卡"));
        input.accept();
    });
    EXPECT_TRUE(panel.OnCommand(ChartOfAccountsPage::Change));
    EXPECT_EQ(GetItemName(QStringLiteral("20201")), QStringLiteral("招商卡"));
    // Only the name was edited, so the bill day of 25 must come through the save unchanged.
    EXPECT_EQ(ReadCreditCard(QStringLiteral("20201")).BillDate, 25);
    // Both commands on card items went through the card dialog, and no other scripted dialog ran
    // in between.
    EXPECT_EQ(dialogs.ran(), (QStringList{"CCreditCardInput", "CCreditCardInput"}));
}

// A new household's book as the build makes it: its chart has the card group, so the first card
// is added at once.
class NewBookCardTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(CreateTestDatabase(0));
        CloseDatabase();
        ASSERT_TRUE(OpenDatabase(0));
        // The caches live longer than one test and would otherwise answer with the items and cards
        // of an earlier book.
        ClearItemCache();
        ClearCreditCardCache();
    }
    void TearDown() override
    {
        ClearItemCache();
        ClearCreditCardCache();
        DatabaseTest::TearDown();
    }
    void addCard(CCreditCardList& list, const QString& name)
    {
        // Queued before the command, because Add opens the dialog and waits for it to close.
        dialogs.next([name](COwnDialog& dialog) {
            auto& input = static_cast<CCreditCardInput&>(dialog);
            input.NameEdit()->setText(name);
            input.accept();
        });
        list.OnCommand(CCreditCardList::Add);
    }
    // Both scripts belong to the fixture and not to a single test body, so addCard can use them
    // and each test can check the recorded boxes.
    MessageBoxScript boxes;
    DialogScript dialogs;
};

TEST_F(NewBookCardTest, TheFirstCardGoesIntoTheNewChartsCardGroup)
{
    CCreditCardList list;
    list.show();
    EXPECT_EQ(list.List()->GetItemCount(), 0); // the group is no card
    addCard(list, QStringLiteral("工行卡"));
    addCard(list, QStringLiteral("农行卡"));
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.last().text.toStdString();
    ASSERT_EQ(list.List()->GetItemCount(), 2);
    // The first card took 20201, so the second gets 20202. Codes are handed out in order below the
    // group 202.
    EXPECT_EQ(list.List()->GetItemData(1), QStringLiteral("20202"));
    // The dialog was accepted with nothing but a name, so the payment account is the preset 101.
    EXPECT_EQ(ReadCreditCard(QStringLiteral("20201")).PayItem_No, QStringLiteral("101"));
    EXPECT_FALSE(IsLeafItem(QStringLiteral("202")));
    EXPECT_EQ(GetItemType(QStringLiteral("202")), 8); // the branch shows its cards' type

    // A second list reads the book afresh, which shows that the cards were stored and not merely
    // added to the first window.
    CCreditCardList reopened;
    reopened.show();
    EXPECT_EQ(reopened.List()->GetItemCount(), 2);
}

// An older book whose top-level card item is in use stays a card, with no group to add to.
TEST_F(NewBookCardTest, AUsedTopLevelCardItemStaysACard)
{
    // Books 80 between 202 and 101, so the top-level item 202 now has entries of its own. That is
    // what makes it count as a card here, whereas the unused 202 in the test above is an empty
    // group.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Voucher (Voucher_No, Input_Type, Input_Time, Person_No) "
                                          "VALUES (200605001, 8, '2006-05-03 10:00:00', 1)")));
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Detail_Voucher VALUES (200605001, 0, '', '202', 80, 0),"
                                          "(200605001, 1, '', '101', 80, 1)")));
    CCreditCardList list;
    list.show();
    ASSERT_EQ(list.List()->GetItemCount(), 1);
    EXPECT_EQ(list.List()->GetItemData(0), QStringLiteral("202"));
    // No dialog is queued, because the command must stop at its message: an item with entries
    // cannot take cards below it.
    list.OnCommand(CCreditCardList::Add);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, LoadStringText(45600));
}

// A household's book made before new charts had the card group: logging on gives it the group
// unless the chart already has a card item or a 202.
class OlderBookCardTest : public NewBookCardTest
{
protected:
    // The DELETE runs ahead of the extra change, so a case can put in its own 202 without clashing
    // with the one from the build. The old connection is closed before the book is built again.
    void openOlderBook(const QString& chartChange)
    {
        CloseDatabase();
        ASSERT_TRUE(CreateTestDatabase(0, QStringLiteral("DELETE FROM Item WHERE Item_No = '202';") + chartChange));
        ASSERT_TRUE(OpenDatabase(0));
        ClearItemCache();
    }
    // The bookkeeping module has to be registered before the upgrade is called, since the frame
    // reaches the module's part of the upgrade through its module list.
    static bool logOn()
    {
        CMainFrame frame;
        RegisterBookkeepingModule(frame.Modules());
        return frame.UpgradeDatabase();
    }
    // Puts the whole chart into one string, so two states can be compared at once. The inner query
    // sorts by code, so the order in which rows were inserted makes no difference.
    static QString chart()
    {
        CDBPack rs;
        if (!rs.Open(QStringLiteral("SELECT group_concat(Item_No || '|' || Item_Name || '|' || ItemType, ';') AS Chart "
                                    "FROM (SELECT * FROM Item ORDER BY Item_No)")) || rs.IsEOF())
            return QString();
        return rs.GetString("Chart");
    }
};

TEST_F(OlderBookCardTest, LoggingOnGivesTheChartItsCardGroupForTheFirstCard)
{
    openOlderBook(QString());
    ASSERT_TRUE(logOn());
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.last().text.toStdString();
    CCreditCardList list;
    list.show();
    // The group that logging on added is not listed as a card itself. The first card then goes
    // below it as 20201.
    EXPECT_EQ(list.List()->GetItemCount(), 0);
    addCard(list, QStringLiteral("工行卡"));
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.last().text.toStdString();
    ASSERT_EQ(list.List()->GetItemCount(), 1);
    EXPECT_EQ(list.List()->GetItemData(0), QStringLiteral("20201"));
    EXPECT_EQ(GetItemName(QStringLiteral("202")), QStringLiteral("信用卡"));

    // The next logon finds a card item and adds nothing.
    const QString withCard = chart();
    ASSERT_TRUE(logOn());
    EXPECT_EQ(chart(), withCard);
}

struct KeptChartCase
{
    const char* name;
    // SQL run on the older book after its 202 has been removed. It is UTF-8 because of the item
    // names.
    const char* chartChange;
};

class KeptChartTest : public OlderBookCardTest, public ::testing::WithParamInterface<KeptChartCase>
{
};

TEST_P(KeptChartTest, LoggingOnLeavesTheChartAsItWas)
{
    openOlderBook(QString::fromUtf8(GetParam().chartChange));
    // Taken after the older book is opened and before logging on, so the comparison covers what
    // the logon does and nothing of the preparation.
    const QString before = chart();
    ASSERT_TRUE(logOn());
    EXPECT_EQ(chart(), before);
}

// Each case gives one reason to leave the chart alone: 202 used as a borrowing, 202 as a group
// without a type and with a borrowing below it, a card item elsewhere (20501), and a free 202 that
// already has a sub-item. In the last case a new card group would take 20201 in as its child.
INSTANTIATE_TEST_SUITE_P(
    Charts, KeptChartTest,
    ::testing::Values(KeptChartCase{"TwoOhTwoOfAnotherKind", "INSERT INTO Item VALUES ('202', '房贷', 7);"},
                      KeptChartCase{"TwoOhTwoAGroupWithoutType",
                                    "INSERT INTO Item VALUES ('202', '借款', 0), ('20201', '朋友', 7);"},
                      KeptChartCase{"ACardItemElsewhere",
                                    "INSERT INTO Item VALUES ('205', '卡', 0), ('20501', '招行卡', 8);"},
                      KeptChartCase{"ASubItemUnderAFree202", "INSERT INTO Item VALUES ('20201', '借款', 7);"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
