/*
 * Runs the chart of accounts inside the real frame on the sample database, with ChartHostPanel
 * registered as the system panel. Commands enter through the frame and reach the page by way of
 * the panel, while scripted dialogs and message boxes supply the user's answers. The long test is
 * one continuous session in which each step works on the items and the selection left by the step
 * before, so its steps cannot be reordered.
 */
#include "ChartHostPanel.h"

#include "bookkeeping/ItemCache.h"
#include "bookkeeping/ui/CItemTransfer.h"
#include "bookkeeping/ui/ChartOfAccountsPage.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/text/StringTable.h"
#include "shell/TestFrame.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <QLineEdit>

namespace {

// The sample database in the real frame, the view hosted in the place of the system panel.
class ChartInFrameTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(CreateTestDatabase(1));
        CloseDatabase();
        ASSERT_TRUE(OpenDatabase(1));
        // Items cached by an earlier test would hide the rows of the database just opened. The
        // panel factory is registered before the session starts, so that the frame has it when
        // command 33201 asks for the panel.
        ClearItemCache();
        RegisterBookkeepingModule(frame.Modules());
        frame.Modules().RegisterPanel(PanelKind::System, [] { return std::make_unique<ChartHostPanel>(); });
        frame.resize(1000, 680);
        frame.show();
        frame.SetRequestedUser(1);
        frame.StartUserSession();
    }
    void TearDown() override
    {
        ClearItemCache();
        DatabaseTest::TearDown();
    }
    static DialogScript::Step typeName(const QString& name)
    {
        // The name is captured by value because the step runs later, when the dialog opens and the
        // caller's string may be gone.
        return [name](COwnDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("1019"))->setText(name);
            dialog.accept();
        };
    }
    QString linesOn(const char* item)
    {
        CDBPack rs;
        // The match is on the exact code, so lines on items below it are not counted.
        rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Detail_Voucher WHERE Item_No = '%1'").arg(QLatin1String(item)));
        return QString::number(rs.GetLong("N"));
    }
    void select(ChartOfAccountsPage* page, const char* code)
    {
        ItemTree& tree = page->Tree()->Tree();
        // Tree nodes carry codes without the category's prefix, so the prefix is cut off before
        // the search.
        tree.SetCurrentNode(tree.FindNodeByCode(QString::fromLatin1(code).mid(page->CategoryPrefix().size())));
    }

    TestFrame frame;
};

TEST_F(ChartInFrameTest, AnAdministratorAddsRenamesMovesAndDeletesItems)
{
    frame.ExecuteCommand(33201);
    auto* panel = dynamic_cast<ChartHostPanel*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    auto* page = static_cast<ChartOfAccountsPage*>(panel->view.get());
    panel->deliver({ChartOfAccountsPage::CategoryMessage, QStringLiteral("504"), 5, 2, 5});
    ASSERT_NE(page->Tree()->Tree().FindNodeByCode(QStringLiteral("5040202")), nullptr); // the sample's third level
    saveScreenshot(&frame, QStringLiteral("chart-of-accounts-page-in-frame"));

    DialogScript dialogs;
    MessageBoxScript boxes;
    // Command 768 adds beside the selected item: next to 5040202 the new code is 5040203, and it
    // becomes the selection that the renames below work on.
    select(page, "5040202");
    dialogs.next(typeName(QStringLiteral("网约车")));
    frame.ExecuteCommand(768);
    EXPECT_EQ(GetItemName(QStringLiteral("5040203")), QStringLiteral("网约车"));
    EXPECT_EQ(GetItemType(QStringLiteral("5040203")), 2);

    dialogs.next(typeName(QStringLiteral("顺风车")));
    frame.ExecuteCommand(702);
    EXPECT_EQ(GetItemName(QStringLiteral("5040203")), QStringLiteral("顺风车"));
    // A space or square brackets in a name bring up message 585, and the stored name stays.
    for (const QString& bad : {QStringLiteral("顺 风"), QStringLiteral("[顺风]")}) {
        dialogs.next(typeName(bad));
        frame.ExecuteCommand(702);
        EXPECT_EQ(boxes.last().text, LoadStringText(585));
        EXPECT_EQ(GetItemName(QStringLiteral("5040203")), QStringLiteral("顺风车"));
    }

    // The phone bills move from 通讯 to the new item.
    const QString phoneLines = linesOn("50403");
    // With no lines to start with, the comparison after the move would prove nothing.
    ASSERT_NE(phoneLines, QStringLiteral("0"));
    frame.ExecuteCommand(737);
    CItemTransfer* transfer = page->TransferDialog();
    ASSERT_NE(transfer, nullptr);
    transfer->StartPick(CItemTransfer::PickingSource);
    transfer->OnItemPicked(QStringLiteral("50403"), QString());
    transfer->StartPick(CItemTransfer::PickingTarget);
    transfer->OnItemPicked(QStringLiteral("5040203"), QString());
    // The answers are used in order: yes to the transfer, no to taking plan lines along, and OK to
    // the closing notice.
    boxes.answer(IDYES);
    boxes.answer(IDNO);
    boxes.answer(IDOK);
    transfer->accept();
    EXPECT_EQ(linesOn("50403"), QStringLiteral("0"));
    EXPECT_EQ(linesOn("5040203"), phoneLines);

    // An item with entries and siblings stays; an unused one goes.
    boxes.answer(IDYES);
    frame.ExecuteCommand(703);
    EXPECT_EQ(boxes.last().text, LoadStringText(582));
    EXPECT_EQ(GetItemName(QStringLiteral("5040203")), QStringLiteral("顺风车"));
    // The selection is still 5040203, so this sibling gets 5040204. It has no entries, and its
    // deletion goes through.
    dialogs.next(typeName(QStringLiteral("临时")));
    frame.ExecuteCommand(768);
    ASSERT_EQ(GetItemName(QStringLiteral("5040204")), QStringLiteral("临时"));
    select(page, "5040204");
    boxes.answer(IDYES);
    frame.ExecuteCommand(703);
    EXPECT_TRUE(GetItemName(QStringLiteral("5040204")).isEmpty());
    EXPECT_EQ(page->GetSelectedItemCode(), QStringLiteral("5040203")); // the previous sibling
    EXPECT_TRUE(page->IsItemsModified());
    // A step left over would mean that an expected dialog never opened.
    EXPECT_EQ(dialogs.unanswered(), 0);
    saveScreenshot(&frame, QStringLiteral("chart-of-accounts-page-after-edits"));
}

TEST_F(ChartInFrameTest, TheSampleCardGroupIsACategoryOfItsOwn)
{
    frame.ExecuteCommand(33201);
    auto* panel = dynamic_cast<ChartHostPanel*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    // The group is at position 2 of the pane and the card category at position 3 inside it.
    PaneItem* cards = panel->FindItem(panel->FindItem(nullptr, 2), 3);
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->texts.value(0), QStringLiteral("20202"));
    EXPECT_EQ(GetItemType(QStringLiteral("202")), 8);
    EXPECT_TRUE(IsLeafItem(QStringLiteral("20201")));
}

} // namespace
