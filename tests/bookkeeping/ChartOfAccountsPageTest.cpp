/*
 * Drives the chart-of-accounts page, its item, transfer and management dialogs and the store below
 * them against a small hand-made chart. Tests open the page in a ChartHostPanel, select a node,
 * queue the answers for dialogs and message boxes, and then send a command, since dialogs run
 * inside that call. Results are read from the tables by SQL as well as from the tree and the item
 * cache, so a change that reaches just one of them is noticed. Refusals are checked by comparing
 * snapshots of the tables before and after.
 */
#include "BookDatabase.h"
#include "ChartHostPanel.h"

#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ItemChartStore.h"
#include "bookkeeping/ui/CItemInputEasy.h"
#include "bookkeeping/ui/CItemTransfer.h"
#include "bookkeeping/ui/CItemTreeWnd.h"
#include "bookkeeping/ui/CSetItem.h"
#include "bookkeeping/ui/ChartOfAccountsPage.h"
#include "controls/bars/CDToolBar.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/WholeCharacters.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/text/StringTable.h"
#include "support/AllOrNothing.h"
#include "support/Screenshot.h"
#include "support/Typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class ChartPageTest : public BookDatabaseTest
{
protected:
    void SetUp() override
    {
        BookDatabaseTest::SetUp();
        // Items with others below them are stored with type 0. The chart has gaps on purpose:
        // 50403 is free between 50402 and 50404, 505 has a single child, and 101 has none. There
        // are 17 items, a number the tests rely on.
        exec(QStringLiteral(
            "INSERT INTO Item (Item_No, Item_Name, ItemType) VALUES "
            "('101','现金',3),('102','银行存款',0),('10201','活期',4),('10202','定期',4),"
            "('202','信用卡',0),('20201','招行卡',8),('20202','中信卡',8),"
            "('501','工资',1),('502','初始收入',1),('503','财务费用',0),('50399','信用卡利息',2),"
            "('504','日常支出',0),('50401','餐饮',2),('50402','交通',2),('50404','通讯',2),"
            "('505','其他',0),('50501','奖金',0);"));
        // The rows were written by SQL behind the cache's back, so the cache has to be told to
        // read them again.
        InvalidateItemCache();
    }

    // The page belongs to the panel, so the returned pointer is good only as long as the panel
    // lives.
    ChartOfAccountsPage* open(ChartHostPanel& panel)
    {
        panel.resize(700, 500);
        panel.OpenView(33201, false);
        return static_cast<ChartOfAccountsPage*>(panel.view.get());
    }

    // Writes a two-line voucher, one line on each item. A test that counts lines on 101 must
    // therefore include the credit side.
    void voucher(const char* debit, const char* credit, double cash)
    {
        addVoucher(CDateTime(2025, 5, 10, 0, 0, 0), 3, QStringLiteral("测试"), QString::fromLatin1(debit),
                   QString::fromLatin1(credit), cash);
    }
    // Stores just a plan line, with no Chargeup_Plan row, which is enough to make an item count as
    // used by a plan.
    void plan(int id, const char* item)
    {
        exec(QStringLiteral("INSERT INTO Detail_Plan (PlanID, Line_No, Item_No, Cash) VALUES (%1, 0, '%2', 5)")
                 .arg(id)
                 .arg(QLatin1String(item)));
    }
    void budget(const char* item, int number)
    {
        exec(QStringLiteral("INSERT INTO Budget (Budget_Type, Budget_No, Item_No, Cash) VALUES (2, %1, '%2', 9)")
                 .arg(number)
                 .arg(QLatin1String(item)));
    }
    // Every row of the tables the chart touches.
    QString snapshot()
    {
        // The first letter keeps rows of different tables apart, as in I101:现金:3 for an item, and
        // the ORDER BY makes two snapshots comparable as text. Amounts are not part of it.
        QStringList rows;
        const QStringList queries = {
            QStringLiteral("SELECT 'I' || Item_No || ':' || Item_Name || ':' || ItemType AS R FROM Item ORDER BY Item_No"),
            QStringLiteral("SELECT 'V' || Voucher_No || ':' || Line_No || ':' || Item_No AS R FROM Detail_Voucher ORDER BY 1"),
            QStringLiteral("SELECT 'P' || PlanID || ':' || Item_No AS R FROM Detail_Plan ORDER BY 1"),
            QStringLiteral("SELECT 'B' || Budget_No || ':' || Item_No AS R FROM Budget ORDER BY 1"),
            QStringLiteral("SELECT 'H' || Voucher_No AS R FROM Voucher ORDER BY 1")};
        for (const QString& query : queries) {
            CDBPack rs;
            rs.Open(query);
            for (; !rs.IsEOF(); rs.MoveNext())
                rows << rs.GetString("R");
        }
        return rows.join(QLatin1Char(' '));
    }
    QString itemsOn(const char* table, const char* item)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE Item_No = '%2'").arg(QLatin1String(table), QLatin1String(item)));
        return QString::number(rs.GetLong("N"));
    }
    // Reads the table and not the cache. -1 means that the item has no row, which differs from 0,
    // the type of an item with others below it.
    int storedType(const char* item)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT ItemType FROM Item WHERE Item_No = '%1'").arg(QLatin1String(item)));
        return rs.IsEOF() ? -1 : rs.GetShort("ItemType");
    }
    static DialogScript::Step typeName(const QString& name)
    {
        return [name](COwnDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("1019"))->setText(name);
            dialog.accept();
        };
    }
    void select(ChartOfAccountsPage* page, const char* code)
    {
        ItemTree& tree = page->Tree()->Tree();
        const QString full = QString::fromLatin1(code);
        ItemTreeNode* node = tree.FindNodeByCode(full.mid(page->CategoryPrefix().size()));
        // A failed assertion leaves just this helper, not the calling test. Assertions of this
        // kind also need a function that returns void.
        ASSERT_NE(node, nullptr) << code;
        tree.SetCurrentNode(node);
    }
};

TEST_F(ChartPageTest, CategoryGroupOrdersTypesAndStartsWithCash)
{
    ChartHostPanel panel;
    ChartOfAccountsPage* page = open(panel);
    PaneItem* group = panel.FindItem(nullptr, 2);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text, QStringLiteral("科目类别"));
    // Each entry is written as position, name and code run together, so 3中信卡20202 is the card
    // category at position 3. The last entry, for all items, has no code.
    QStringList shown;
    for (const auto& child : group->children)
        shown << QStringLiteral("%1%2%3").arg(child->position).arg(child->text, child->texts.value(0));
    // 502 (initial income) never heads a category; the last card item of type 8 stands for cards.
    EXPECT_EQ(shown.join(QLatin1Char(' ')),
              QStringLiteral("1现金101 2银行存款102 3中信卡20202 4工资501 5日常支出504 99所有科目"));
    EXPECT_TRUE(panel.FindItem(group, 1)->current);
    EXPECT_EQ(page->CategoryCode(), QStringLiteral("101"));
    // Item 101 has nothing below it, so its category shows a single node.
    EXPECT_EQ(page->Tree()->Tree().AllNodes().size(), 1);
}

TEST_F(ChartPageTest, SelectingCategoriesFillsTheTreeOnce)
{
    ChartHostPanel panel;
    ChartOfAccountsPage* page = open(panel);
    panel.deliver({ChartOfAccountsPage::CategoryMessage, QStringLiteral("504"), 5, 2, 5});
    ItemTree& tree = page->Tree()->Tree();
    // The four nodes are 504 itself and its children 50401, 50402 and 50404.
    EXPECT_EQ(tree.AllNodes().size(), 4);
    EXPECT_EQ(tree.GetCurrentNode()->code, QStringLiteral("504"));
    EXPECT_TRUE(panel.FindItem(panel.FindItem(nullptr, 2), 5)->current);
    // Selected again: the tree is not rebuilt (the moved current node stays).
    tree.SetCurrentNode(tree.FindNodeByCode(QStringLiteral("50402")));
    panel.deliver({ChartOfAccountsPage::CategoryMessage, QStringLiteral("504"), 5, 2, 5});
    EXPECT_EQ(tree.GetCurrentNode()->code, QStringLiteral("50402"));

    // An empty code with position 99 stands for the whole chart, hence all 17 items.
    panel.deliver({ChartOfAccountsPage::CategoryMessage, QString(), 99, 2, 99});
    EXPECT_EQ(tree.AllNodes().size(), 17);
    // The card category leaves its prefix off the codes it shows.
    panel.deliver({ChartOfAccountsPage::CategoryMessage, QStringLiteral("20202"), 3, 2, 3});
    // The node reads 202 because the prefix 20 is cut from 20202; it is not the parent item 202.
    // GetSelectedItemCode puts the prefix back, so callers get a code that exists in the table.
    EXPECT_EQ(page->CategoryPrefix(), QStringLiteral("20"));
    ASSERT_EQ(tree.AllNodes().size(), 1);
    EXPECT_EQ(tree.AllNodes().first()->code, QStringLiteral("202"));
    EXPECT_EQ(page->GetSelectedItemCode(), QStringLiteral("20202"));
}

TEST_F(ChartPageTest, AddingAChildTakesTheFirstFreeCodeAndMovesPlansAndBudgets)
{
    // 504 already has children, yet a plan and a budget point at it. The new child takes over
    // both, which the counts on 50403 below show.
    plan(7, "504");
    budget("504", 202505);
    ChartHostPanel panel;
    ChartOfAccountsPage* page = open(panel);
    page->SelectCategory(QStringLiteral("504"), 5);
    select(page, "504");
    DialogScript dialogs;
    dialogs.next(typeName(QStringLiteral("房租")));
    EXPECT_TRUE(panel.OnCommand(761));
    // The code fills the gap before 50404 instead of following it, and the child gets type 2
    // although 504 itself is stored with 0.
    EXPECT_EQ(storedType("50403"), 2);
    EXPECT_EQ(page->GetSelectedItemCode(), QStringLiteral("50403"));
    EXPECT_EQ(page->Tree()->Tree().GetCurrentNode()->typeName, QStringLiteral("支出"));
    EXPECT_EQ(itemsOn("Detail_Plan", "50403"), QStringLiteral("1"));
    EXPECT_EQ(itemsOn("Budget", "50403"), QStringLiteral("1"));
    EXPECT_TRUE(page->IsItemsModified());
    EXPECT_EQ(GetItemName(QStringLiteral("50403")), QStringLiteral("房租"));
}

TEST_F(ChartPageTest, AddingBelowALeafWithEntriesAsksAndMovesThemOnYes)
{
    // An item with children holds no entries of its own, so the first child of 50401 can be added
    // only if this voucher line moves down to it.
    voucher("50401", "101", 30);
    ChartHostPanel panel;
    ChartOfAccountsPage* page = open(panel);
    page->SelectCategory(QStringLiteral("504"), 5);
    select(page, "50401");
    MessageBoxScript boxes;
    boxes.answer(IDNO);  // the first OK: keep the dialog open
    boxes.answer(IDYES); // the second: move the entries
    DialogScript dialogs;
    dialogs.next([](COwnDialog& dialog) {
        auto* input = static_cast<CItemInputEasy*>(&dialog);
        input->NameEdit()->setText(QStringLiteral("早餐"));
        saveScreenshot(input, QStringLiteral("item-input-dialog"));
        input->accept();
        // Answering no must not close the dialog: the typed name stays, and the second accept asks
        // again.
        ASSERT_TRUE(input->isVisible());
        input->accept();
    });
    panel.OnCommand(761);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, LoadStringText(549));
    EXPECT_EQ(itemsOn("Detail_Voucher", "5040101"), QStringLiteral("1"));
    EXPECT_EQ(itemsOn("Detail_Voucher", "50401"), QStringLiteral("0"));
    // With a child below it 50401 is no longer a leaf, so it loses its type in the table and its
    // type name in the tree.
    EXPECT_EQ(storedType("50401"), 0);
    EXPECT_TRUE(page->Tree()->Tree().FindNodeByCode(QStringLiteral("50401"))->typeName.isEmpty());
}

TEST_F(ChartPageTest, AddingIsRefusedBesideATopItemAndBelowTheEighthLevel)
{
    ChartHostPanel panel;
    ChartOfAccountsPage* page = open(panel);
    MessageBoxScript boxes;
    DialogScript dialogs;
    select(page, "101");
    panel.OnCommand(768);
    // The refusal comes before the item dialog opens, so no dialog step has run.
    EXPECT_EQ(boxes.last().text, LoadStringText(769));
    EXPECT_TRUE(dialogs.ran().isEmpty());

    QString code = QStringLiteral("101");
    // A top code has three digits and each level adds two, so level 8 has 3 + 7 × 2 = 17 digits,
    // the length of the code selected below.
    for (int level = 2; level <= 8; ++level) {
        code += QStringLiteral("01");
        addItem(code, QStringLiteral("第%1级").arg(level), 3);
    }
    // The items were added directly to the database, so the tree has to be filled again before
    // they can be selected.
    page->FillTree();
    select(page, "10101010101010101");
    const QString before = snapshot();
    panel.OnCommand(761);
    EXPECT_EQ(boxes.last().text, LoadStringText(674));
    EXPECT_TRUE(dialogs.ran().isEmpty());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ChartPageTest, BadNamesAreRefusedAndChangeNothing)
{
    ChartHostPanel panel;
    ChartOfAccountsPage* page = open(panel);
    page->SelectCategory(QStringLiteral("504"), 5);
    select(page, "50402");
    const QString before = snapshot();
    // Covers a space, a pair of brackets, a lone closing bracket and an empty name. The scripts
    // are made anew for each name, so the count of boxes starts from zero.
    for (const QString& name : {QStringLiteral("打 车"), QStringLiteral("打车[1]"), QStringLiteral("x]"), QString()}) {
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.next(typeName(name));
        panel.OnCommand(702);
        ASSERT_EQ(boxes.shown().size(), 1) << name.toStdString();
        EXPECT_EQ(boxes.last().text, LoadStringText(585));
        EXPECT_EQ(snapshot(), before);
    }
    CItemInputEasy dialog(false);
    EXPECT_EQ(CharacterLimit(dialog.NameEdit()), 50);
    EXPECT_FALSE(page->IsItemsModified());
}

// An item name typed with an emoji as its last character at the limit is stored whole.
TEST_F(ChartPageTest, AnEmojiAtTheNameLimitIsStoredWhole)
{
    ChartHostPanel panel;
    ChartOfAccountsPage* page = open(panel);
    page->SelectCategory(QStringLiteral("504"), 5);
    select(page, "50402");
    // 49 letters and the emoji are 50 characters but 51 UTF-16 units, because the emoji takes a
    // surrogate pair. A limit that counted units would cut the pair in half. The b typed after it
    // is the 51st character and must be dropped.
    const QString name = QStringLiteral("a").repeated(49) + QString::fromUcs4(U"\U0001F600");
    PlainMessageRecorder dataErrors;
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.next([&](COwnDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("1019"));
        edit->setFocus();
        edit->selectAll();
        TypeCharacters(edit, name + QStringLiteral("b"));
        EXPECT_EQ(edit->text(), name);
        dialog.accept();
    });
    panel.OnCommand(702);
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.last().text.toStdString();
    EXPECT_TRUE(dataErrors.texts().isEmpty()) << dataErrors.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(GetItemName(QStringLiteral("50402")), name);
}

TEST_F(ChartPageTest, RenamingKeepsTheTypeAndAParentStaysUntyped)
{
    ChartHostPanel panel;
    ChartOfAccountsPage* page = open(panel);
    page->SelectCategory(QStringLiteral("504"), 5);
    select(page, "50402");
    DialogScript dialogs;
    // Both steps are queued in advance and used in order: the first rename takes 出行 for 50402, the
    // second 日常 for 504.
    dialogs.next(typeName(QStringLiteral("出行")));
    dialogs.next(typeName(QStringLiteral("日常")));
    panel.OnCommand(702);
    EXPECT_EQ(GetItemName(QStringLiteral("50402")), QStringLiteral("出行"));
    EXPECT_EQ(storedType("50402"), 2);
    select(page, "504");
    panel.OnCommand(702);
    EXPECT_EQ(storedType("504"), 0);
    EXPECT_EQ(page->Tree()->Tree().FindNodeByCode(QStringLiteral("504"))->name, QStringLiteral("日常"));
}

struct DeleteRefusal
{
    const char* code;
    int messageId;
};

TEST_F(ChartPageTest, DeleteRefusals)
{
    voucher("50401", "101", 30);
    plan(3, "50404");
    ChartHostPanel panel;
    ChartOfAccountsPage* page = open(panel);
    // The codes come from several categories, so the view of all items is needed for select to
    // find each of them.
    panel.deliver({ChartOfAccountsPage::CategoryMessage, QString(), 99, 2, 99});
    const QString before = snapshot();
    // 504 has children, 50401 has an entry and siblings, and 50404 is used by plan 3. Item 101
    // gets its own message 673 rather than 582, although the voucher's credit line lies on it.
    // 50399 is refused although nothing here uses it.
    for (const DeleteRefusal& c : {DeleteRefusal{"50399", 202}, DeleteRefusal{"504", 581}, DeleteRefusal{"101", 673},
                                   DeleteRefusal{"50401", 582}, DeleteRefusal{"50404", 160}}) {
        MessageBoxScript boxes;
        boxes.answer(IDYES);
        select(page, c.code);
        panel.OnCommand(703);
        EXPECT_EQ(boxes.last().text, LoadStringText(c.messageId)) << c.code;
        EXPECT_EQ(snapshot(), before) << c.code;
    }
}

TEST_F(ChartPageTest, DeletingTheLastChildWithEntriesMovesThemToTheParentOnlyWhenAsked)
{
    voucher("50501", "101", 12);
    plan(4, "50501");
    budget("50501", 202505);
    ChartHostPanel panel;
    ChartOfAccountsPage* page = open(panel);
    panel.deliver({ChartOfAccountsPage::CategoryMessage, QString(), 99, 2, 99});
    const QString before = snapshot();
    {
        MessageBoxScript boxes;
        boxes.answer(IDYES);
        // Yes to the deletion but no to moving the entries to 505 must abandon the whole
        // operation, not just the move.
        boxes.answer(IDNO);
        select(page, "50501");
        panel.OnCommand(703);
        EXPECT_EQ(boxes.last().text, LoadStringText(550));
        EXPECT_EQ(snapshot(), before);
    }
    // A third child for 102, used in the last part below, where its children are deleted one after
    // another.
    addItem(QStringLiteral("10203"), QStringLiteral("通知存款"), 4);
    page->FillTree();
    {
        MessageBoxScript boxes;
        boxes.answer(IDYES);
        boxes.answer(IDYES);
        select(page, "50501");
        panel.OnCommand(703);
    }
    // Once both questions are answered with yes, the item's row is gone and its voucher line, plan
    // line and budget are found on 505. With no sibling left, the selection goes to the parent.
    EXPECT_EQ(storedType("50501"), -1);
    EXPECT_EQ(itemsOn("Detail_Voucher", "505"), QStringLiteral("1"));
    EXPECT_EQ(itemsOn("Detail_Plan", "505"), QStringLiteral("1"));
    EXPECT_EQ(itemsOn("Budget", "505"), QStringLiteral("1"));
    EXPECT_EQ(itemsOn("Budget", "50501"), QStringLiteral("0"));
    EXPECT_EQ(page->Tree()->Tree().GetCurrentNode()->code, QStringLiteral("505"));
    EXPECT_EQ(book().size(), 1); // the voucher stays

    // The parent of an only child becomes a leaf of the child's type.
    {
        MessageBoxScript boxes;
        boxes.answer(IDYES);
        select(page, "10203");
        panel.OnCommand(703);
        // These items have no entries, so one yes is enough for each deletion. Only when 10201,
        // the last child, goes does 102 become a leaf and take over its type 4.
        select(page, "10202");
        boxes.answer(IDYES);
        panel.OnCommand(703);
        select(page, "10201");
        boxes.answer(IDYES);
        panel.OnCommand(703);
    }
    EXPECT_EQ(storedType("102"), 4);
    EXPECT_EQ(page->Tree()->Tree().FindNodeByCode(QStringLiteral("102"))->typeName, QStringLiteral("银行存款"));
    EXPECT_EQ(page->Tree()->Tree().GetCurrentNode()->code, QStringLiteral("102"));
}

TEST_F(ChartPageTest, AFailedWriteLeavesTheBookUnchanged)
{
    voucher("50501", "101", 12);
    plan(4, "50501");
    budget("50501", 202505);
    // Each runs on what the one before left: add below 505, move 50501's book to 101, delete it.
    const std::function<bool()> operations[] = {
        [] {
            return ItemChartStore::AddItem(
                {QStringLiteral("50502"), QStringLiteral("新"), 1, QStringLiteral("505"), QStringLiteral("其他"), true});
        },
        [] { return ItemChartStore::TransferData(QStringLiteral("101"), QStringLiteral("50501"), true); },
        [] {
            return ItemChartStore::DeleteItem(QStringLiteral("50501"), QStringLiteral("505"), true, true, 1)
                   == ChartDeleteResult::Deleted;
        },
    };
    for (const auto& operation : operations)
        ExpectAllOrNothing(operation, [this] { return snapshot(); }, [this] { messages.clear(); });
    // One line is the voucher's own credit side, the other was moved here from 50501.
    EXPECT_EQ(itemsOn("Detail_Voucher", "101"), QStringLiteral("2"));
    EXPECT_EQ(storedType("50501"), -1);
    EXPECT_EQ(book().size(), 1);
}

TEST_F(ChartPageTest, TransferMovesVoucherLinesAndPlanLinesWhenAsked)
{
    voucher("50401", "101", 30);
    voucher("50401", "10201", 40);
    voucher("50402", "101", 5);
    plan(1, "50401");
    // The second pass starts from the item the first one moved to, so both passes together carry
    // the voucher lines of 50401 over 50404 to 50402.
    for (const bool withPlans : {false, true}) {
        CItemTransfer dialog([](const QString& code) { return ChartOfAccountsPage::GetItemFullName(code); });
        QSignalSpy closed(&dialog, &CItemTransfer::closeRequested);
        dialog.StartPick(CItemTransfer::PickingSource);
        dialog.OnItemPicked(withPlans ? QStringLiteral("50404") : QStringLiteral("50401"), QString());
        EXPECT_EQ(dialog.SourceEdit()->text(), withPlans ? QStringLiteral("日常支出\\通讯") : QStringLiteral("日常支出\\餐饮"));
        dialog.StartPick(CItemTransfer::PickingTarget);
        dialog.OnItemPicked(withPlans ? QStringLiteral("50402") : QStringLiteral("50404"), QString());
        MessageBoxScript boxes;
        // Three boxes appear in this order: the confirmation, the question whether plan lines move
        // too (168), and the closing notice (683).
        boxes.answer(IDYES);
        boxes.answer(withPlans ? IDYES : IDNO);
        boxes.answer(IDOK);
        dialog.accept();
        ASSERT_EQ(boxes.shown().size(), 3);
        EXPECT_EQ(boxes.shown()[1].text, LoadStringText(168));
        EXPECT_EQ(boxes.shown()[2].text, LoadStringText(683));
        ASSERT_EQ(closed.size(), 1);
        // The signal's argument tells the receiver that the transfer was carried out.
        EXPECT_TRUE(closed[0][0].toBool());
    }
    // 50401 -> 50404 without plans, then 50404 -> 50402 with them.
    EXPECT_EQ(itemsOn("Detail_Voucher", "50401"), QStringLiteral("0"));
    EXPECT_EQ(itemsOn("Detail_Voucher", "50404"), QStringLiteral("0"));
    // Two lines came from 50401 and one was there already. The plan line is still on 50401,
    // because the first pass declined plans and the second had 50404 as its source.
    EXPECT_EQ(itemsOn("Detail_Voucher", "50402"), QStringLiteral("3"));
    EXPECT_EQ(itemsOn("Detail_Plan", "50401"), QStringLiteral("1"));
}

TEST_F(ChartPageTest, TransferDeclinedAtEitherQuestionWritesNothing)
{
    voucher("50401", "101", 30);
    const QString before = snapshot();
    CItemTransfer dialog([](const QString&) { return QString(); });
    dialog.StartPick(1);
    dialog.OnItemPicked(QStringLiteral("50401"), QString());
    dialog.StartPick(2);
    dialog.OnItemPicked(QStringLiteral("50404"), QString());
    MessageBoxScript boxes;
    // A no to the first question ends the matter: no second box appears and nothing is written.
    boxes.answer(IDNO);
    dialog.accept();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(boxes.shown().size(), 1);
    // Refused first: an unpicked target.
    CItemTransfer empty([](const QString&) { return QString(); });
    empty.StartPick(1);
    empty.OnItemPicked(QStringLiteral("50401"), QString());
    empty.accept();
    EXPECT_EQ(boxes.last().text, LoadStringText(565));
}

TEST_F(ChartPageTest, APickInTheCardCategoryReachesTheTransferAsTheFullCode)
{
    ChartHostPanel panel;
    ChartOfAccountsPage* page = open(panel);
    panel.show();
    panel.deliver({ChartOfAccountsPage::CategoryMessage, QStringLiteral("20202"), 3, 2, 3});
    CItemTreeWnd* tree = page->Tree();
    // Without a parent the tree is a window of its own with a known size, so its rows can be
    // clicked. No parent will delete it any more, which is why the test does so at the end.
    tree->setParent(nullptr);
    tree->resize(300, 200);
    tree->show();
    panel.OnCommand(737);
    CItemTransfer* transfer = page->TransferDialog();
    ASSERT_NE(transfer, nullptr);
    // Starting a pick hides the dialog and puts the tree into a mode in which the next click
    // reports an item to the dialog.
    QTest::mouseClick(transfer->findChild<QPushButton*>(QStringLiteral("1046")), Qt::LeftButton);
    EXPECT_FALSE(transfer->isVisible());
    EXPECT_TRUE(tree->IsSelectNotify());
    const QRect row = tree->RowRect(tree->Tree().FindNodeByCode(QStringLiteral("202")));
    QTest::mouseClick(tree, Qt::LeftButton, {}, row.center() + QPoint(20, 0));
    // The dialog may come back only after further events have run, so the check waits instead of
    // testing at once.
    QTRY_VERIFY(transfer->isVisible());
    // The clicked node carries 202, but the transfer must receive the full code, since it writes
    // to the tables with it.
    EXPECT_EQ(transfer->SourceCode(), QStringLiteral("20202"));
    EXPECT_EQ(transfer->SourceEdit()->text(), QStringLiteral("信用卡\\中信卡"));
    EXPECT_FALSE(tree->IsSelectNotify());
    saveScreenshot(transfer, QStringLiteral("item-transfer-dialog"));
    // Cancel asks the page to close it; 737 then makes a new one.
    QTest::mouseClick(transfer->findChild<QPushButton*>(QStringLiteral("2")), Qt::LeftButton);
    QTRY_VERIFY(page->TransferDialog() == nullptr);
    delete tree;
}

TEST_F(ChartPageTest, ManagementDialogRunsTheToolbarCommandsAndChooserNeedsAChoice)
{
    {
        CSetItem manage(CSetItem::Manage, 0);
        // Type 2 makes the dialog open on the expense category, whose code is 504.
        manage.SetStartItemType(2);
        DialogScript dialogs;
        dialogs.next([](COwnDialog& dialog) {
            auto& setItem = static_cast<CSetItem&>(dialog);
            EXPECT_EQ(setItem.windowTitle(), QStringLiteral("记账科目管理"));
            EXPECT_EQ(setItem.Page()->CategoryCode(), QStringLiteral("504"));
            QStringList tips;
            // Separators have no tooltip of their own, so they are left out; five real buttons
            // remain.
            for (const ToolBarItem& button : setItem.ToolBar()->buttons().buttons())
                if (!button.isSeparator())
                    tips << LoadStringText(int(button.tooltipId));
            EXPECT_EQ(tips, QStringList({QStringLiteral("新增的科目为所选科目的下级科目"),
                                         QStringLiteral("新增的科目与所选科目为同一级别"),
                                         QStringLiteral("更改所选择的资料"), QStringLiteral("删除所选择的资料"),
                                         QStringLiteral("退出本窗口")}));
            setItem.resize(520, 440);
            saveScreenshot(&setItem, QStringLiteral("item-management-dialog"));
            setItem.OnCommand(761); // the item dialog takes the script's next step

            setItem.OnCommand(CSetItem::ExitCommand);
        });
        // This step is queued after the one for the management dialog, because the item dialog
        // opens from inside that step.
        dialogs.next(typeName(QStringLiteral("水费")));
        // Leaving by the exit command returns IDCANCEL even though an item was added, so callers
        // have to look at m_bItemsModified to learn of changes.
        EXPECT_EQ(manage.DoModal(), IDCANCEL);
        EXPECT_TRUE(manage.m_bItemsModified);
        EXPECT_EQ(GetItemName(QStringLiteral("50403")), QStringLiteral("水费"));
    }
    CSetItem choose(CSetItem::Choose, 0);
    DialogScript dialogs;
    dialogs.next([](COwnDialog& dialog) {
        auto& setItem = static_cast<CSetItem&>(dialog);
        EXPECT_EQ(setItem.windowTitle(), QStringLiteral("选择科目"));
        // An empty tree has no selection, so accept must refuse with message 565 and keep the
        // dialog open. The same dialog is then accepted once 102 is selected.
        setItem.Page()->Tree()->Tree().DeleteAll();
        MessageBoxScript boxes;
        setItem.accept();
        EXPECT_EQ(boxes.last().text, LoadStringText(565));
        setItem.Page()->SelectCategory(QStringLiteral("102"), 2);
        setItem.accept();
    });
    EXPECT_EQ(choose.DoModal(), IDOK);
    EXPECT_EQ(choose.m_strItemNo, QStringLiteral("102")); // a branch is accepted like a leaf
    EXPECT_EQ(choose.m_strItemName, QStringLiteral("银行存款"));
    EXPECT_FALSE(choose.m_bItemsModified);
}

} // namespace
