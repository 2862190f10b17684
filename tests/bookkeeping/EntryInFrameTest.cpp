/*
 * Drives the ledger in a real frame on a newly created sample database: a command or double click
 * opens the entry dialog, a handler queued in DialogScript fills it, and the tests then read list
 * cells, message texts and stored vouchers. The handler must be queued before the action that
 * opens the dialog. A voucher number is the year and month followed by the place in that month by
 * date, as in 202603001, so it can change when another entry is added, moved or deleted. Tests
 * therefore find a row by its present number, not by a remembered row.
 */
#include "bookkeeping/EntrySearch.h"
#include "bookkeeping/EntryTypes.h"
#include "bookkeeping/ItemCache.h"
#include "bookkeeping/VoucherNumber.h"
#include "bookkeeping/VoucherStore.h"
#include "bookkeeping/ui/BookkeepingModule.h"
#include "bookkeeping/ui/CChargeUp.h"
#include "bookkeeping/ui/CCtrlWndAccountEasy.h"
#include "bookkeeping/ui/LedgerCommands.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CNumberEdit.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/SqliteApi.h"
#include "shell/PaneItem.h"
#include "shell/TestFrame.h"
#include "support/Eventually.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// The sample database in the real frame: 张明 (1) enters, changes and deletes entries in March
// 2026; 李芳 (2) audits one, after which 张明 can neither change nor delete it.
class EntryInFrameTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Set before the database is created and the ledger opened, because the ledger starts on
        // the clock's month and the tests name numbers of March 2026.
        Clock::setNowForTesting(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
        ASSERT_TRUE(CreateTestDatabase(1));
        CloseDatabase();
        ASSERT_TRUE(OpenDatabase(1));
        // The cache outlives a single test in this process, so items read from an earlier database
        // have to go before this one is used.
        ClearItemCache();
        RegisterBookkeepingModule(frame.Modules());
        frame.resize(1100, 700);
        frame.show();
        // Last, because it runs a bookkeeping command, which needs the registered module and the
        // open database.
        logOn(1);
    }
    void TearDown() override
    {
        // The frame is a member and lives until after TearDown, so its session is ended here,
        // ahead of clearing the cache and the base class's own cleanup.
        frame.EndUserSession();
        ClearItemCache();
        // The null time replaces the one set in SetUp, which would otherwise stay in force for
        // later tests.
        Clock::setNowForTesting(QDateTime());
        DatabaseTest::TearDown();
    }
    void logOn(int user)
    {
        // Also runs on the first call from SetUp, when no session has been started yet. Afterwards
        // the ledger is opened afresh, so rows checked for the previous user have to be checked
        // again.
        frame.EndUserSession();
        frame.SetRequestedUser(user);
        frame.StartUserSession();
        frame.ExecuteCommand(32900);
        ASSERT_NE(ledger(), nullptr);
    }
    // Looked up on each call because commands and logons change the current panel. It gives null
    // when that panel is not an entry ledger.
    CCtrlWndAccountEasy* ledger() { return qobject_cast<CCtrlWndAccountEasy*>(frame.CurrentPanel()); }
    CListWnd* list() { return ledger()->List(); }
    int rowOf(int number)
    {
        // The key is the row's item data as text: 202603001 for a voucher, -202603001 for the
        // interest row generated from it, 202603 for a month's statistics and 0 for the opening
        // row. A key that is not listed gives -1.
        for (int r = 0; r < list()->GetItemCount(); ++r) {
            if (list()->GetItemData(r) == QString::number(number))
                return r;
        }
        return -1;
    }
    // In the income and expense ledger column 1 is the content, 4 the income, 5 the expense, 6 the
    // balance, 7 the person who entered it and 8 the auditor. The deposit view has the interest in
    // column 7.
    QString cell(int number, int column) { return list()->GetItemText(rowOf(number), column); }
    // Fills the shown entry dialog: expense or income, content, amount and day of March 2026.
    static void fill(CChargeUp& d, bool expense, const QString& content, const QString& amount, int day)
    {
        d.Radio(expense ? 1 : 0)->click();
        d.ContentField()->setText(content);
        d.Amount1Field()->setText(amount);
        d.DateField()->SetDate(CDateTime(2026, 3, day));
    }
    void checkOnly(int number)
    {
        // The delete and audit commands work on the checked rows, so earlier checks are cleared
        // first.
        list()->SetAllChecked(false);
        list()->SetItemsChecked({rowOf(number)}, true);
    }

    TestFrame frame;
};

TEST_F(EntryInFrameTest, UsersEnterChangeDeleteAndAuditOnTheSampleBook)
{
    // A description with a quote and an SQL statement in it. The list and the stored voucher must
    // give it back letter for letter, which holds only if it is handled as text.
    const QString attack = QStringLiteral("'; DROP TABLE Voucher");
    MessageBoxScript boxes;
    {
        // A new expense, then save-and-new for an income and OK for a second expense.
        DialogScript dialogs;
        dialogs.next([&](COwnDialog& dialog) {
            auto& d = static_cast<CChargeUp&>(dialog);
            fill(d, true, attack, QStringLiteral("12.34"), 10);
            // The message comes up inside click(), so its answer has to be queued beforehand.
            boxes.answer(IDOK);
            d.SaveAndNewButton()->click();
            EXPECT_EQ(boxes.last().text, QStringLiteral("数据添加成功，请继续输入。"));
            fill(d, false, QStringLiteral("奖金"), QStringLiteral("500"), 2);
            d.SaveAndNewButton()->click();
            fill(d, true, QStringLiteral("午饭"), QStringLiteral("30"), 12);
            d.OkButton()->click();
        });
        frame.ExecuteCommand(LedgerCommands::NewEntryCommand);
        EXPECT_EQ(dialogs.ran(), QStringList{"CChargeUp"});
    }
    // Numbered by date; the list shows them without a reload.
    ASSERT_NE(rowOf(202603001), -1);
    // Entered for the 10th, the 2nd and the 12th, the three are numbered by day: the bonus becomes
    // 001, the 12.34 expense 002 and the lunch 003.
    EXPECT_EQ(cell(202603001, 1), QStringLiteral("奖金"));
    EXPECT_EQ(cell(202603002, 1), attack);
    EXPECT_EQ(cell(202603002, 5), QStringLiteral("12.34"));
    // The balance carries on from the sample's opening property.
    const double opening = list()->GetItemText(rowOf(0), 6).toDouble();
    const auto balance = [opening](double change) { return QString::asprintf("%.2f", opening + change); };
    // 500 of income less 12.34 is 487.66 above the opening balance.
    EXPECT_EQ(cell(202603002, 6), balance(487.66));
    EXPECT_EQ(cell(202603003, 7), QStringLiteral("张明"));
    QList<VoucherLine> lines;
    ASSERT_TRUE(LoadVoucher(202603002, nullptr, &lines));
    EXPECT_EQ(lines.first().content, attack);
    saveScreenshot(&frame, QStringLiteral("entry-ledger-after-new"));

    {
        // A double click changes the bonus to the 20th: it moves behind the two expenses.
        DialogScript dialogs;
        dialogs.next([&](COwnDialog& dialog) {
            auto& d = static_cast<CChargeUp&>(dialog);
            EXPECT_TRUE(d.OkButton()->isEnabled());
            EXPECT_EQ(d.ContentField()->text(), QStringLiteral("奖金"));
            d.Amount1Field()->setText(QStringLiteral("600"));
            d.DateField()->SetDate(CDateTime(2026, 3, 20));
            d.OkButton()->click();
        });
        emit list()->rowDoubleClicked(rowOf(202603001));
        EXPECT_EQ(dialogs.ran(), QStringList{"CChargeUp"});
    }
    // With the bonus on the 20th, the entry of the 10th moves up to 001 and the lunch of the 12th
    // to 002.
    EXPECT_EQ(cell(202603001, 1), attack);
    EXPECT_EQ(cell(202603003, 1), QStringLiteral("奖金"));
    EXPECT_EQ(cell(202603003, 4), QStringLiteral("600.00"));
    // -12.34 - 30 + 600 = 557.66.
    EXPECT_EQ(cell(202603003, 6), balance(557.66));

    // Deleting the lunch.
    checkOnly(202603002);
    boxes.answer(IDYES);
    frame.ExecuteCommand(LedgerCommands::DeleteCheckedCommand);
    // Removing 002 closes the gap: the bonus moves from 003 to 002, and its balance becomes 600 -
    // 12.34 = 587.66.
    EXPECT_EQ(rowOf(202603003), -1);
    EXPECT_EQ(cell(202603002, 1), QStringLiteral("奖金"));
    EXPECT_EQ(cell(202603002, 6), balance(587.66));

    // 张明 may not audit his own entry; 李芳 audits it.
    checkOnly(202603001);
    frame.ExecuteCommand(LedgerCommands::AuditCheckedCommand);
    EXPECT_EQ(boxes.last().text, QStringLiteral("记账数据必须由其他人审核。"));
    logOn(2);
    checkOnly(202603001);
    frame.ExecuteCommand(LedgerCommands::AuditCheckedCommand);
    EXPECT_EQ(cell(202603001, 8), QStringLiteral("李芳"));

    // Back to 张明: the audited entry opens locked and is not deleted.
    logOn(1);
    EXPECT_EQ(cell(202603001, 8), QStringLiteral("李芳"));
    {
        DialogScript dialogs;
        dialogs.next([&](COwnDialog& dialog) {
            auto& d = static_cast<CChargeUp&>(dialog);
            // The audit by another user disables OK, so the handler has to leave the dialog with
            // reject().
            EXPECT_FALSE(d.OkButton()->isEnabled());
            d.reject();
        });
        emit list()->rowDoubleClicked(rowOf(202603001));
        EXPECT_EQ(dialogs.ran(), QStringList{"CChargeUp"});
    }
    checkOnly(202603001);
    boxes.answer(IDYES);
    frame.ExecuteCommand(LedgerCommands::DeleteCheckedCommand);
    EXPECT_EQ(boxes.last().text, QStringLiteral("不能删除这笔记账数据。\n\n用户只能删除自己创建并且尚未审核的记账数据。"));
    EXPECT_NE(rowOf(202603001), -1);
    VoucherHeader header;
    ASSERT_TRUE(LoadVoucher(202603001, &header, nullptr));
    EXPECT_EQ(header.Checker_No, 2);
    saveScreenshot(&frame, QStringLiteral("entry-ledger-audited"));

    // The statistics rows and the opening row refuse a change.
    DialogScript none;
    // Takes the month's statistics row if it is listed, otherwise the first row.
    emit list()->rowDoubleClicked(rowOf(202603) >= 0 ? rowOf(202603) : 0);
    EXPECT_TRUE(none.ran().isEmpty());
    EXPECT_EQ(boxes.last().text, QStringLiteral("不能对统计行（背景色为绿色）进行操作。"));
}

// Counts the runs of one statement text on the open database while it lives.
class StatementRuns
{
public:
    explicit StatementRuns(const QString& text) : m_text(text.toUtf8())
    {
        // A connection holds one trace callback, so a second counter on it would replace this one.
        // SQLite keeps the pointer to this object, so the counter must be destroyed while the same
        // connection is still open.
        sqlite3_trace_v2(GetDatabaseHandle(), SQLITE_TRACE_STMT, &StatementRuns::onStatement, this);
    }
    ~StatementRuns() { sqlite3_trace_v2(GetDatabaseHandle(), 0, nullptr, nullptr); }
    int count() const { return m_count; }

private:
    static int onStatement(unsigned, void* context, void* statement, void*)
    {
        auto* self = static_cast<StatementRuns*>(context);
        // For this event the third argument is the prepared statement. sqlite3_sql gives the text
        // it was prepared with, without bound values filled in, and the comparison is exact, so a
        // difference of one space is not counted.
        self->m_count += self->m_text == sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        return 0;
    }
    QByteArray m_text;
    int m_count = 0;
};

// One string per row, its key first and then its cells, so that two states of the list can be
// compared whole, row order included.
QStringList shownRows(const CListWnd* list)
{
    QStringList rows;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        QStringList cells{list->GetItemData(r)};
        for (int c = 0; c < list->GetColumnCount(); ++c)
            cells.append(list->GetItemText(r, c));
        rows.append(cells.join(u'|'));
    }
    return rows;
}

TEST_F(EntryInFrameTest, ASaveBeforeTheShownMonthWidensTheListReadingTheRangeOnce)
{
    ASSERT_EQ(ledger()->Range().firstMonth(), 202603);
    // The lines of the range the save widens the list to, January to March.
    const QString rangeLines = EntryLinesStatement(GetInputTypeFilter(32900, false, false), VoucherNumber::MonthFirst(202601),
                                                   VoucherNumber::MonthLast(202603), nullptr)
                                   .text();
    int reads = 0;
    {
        DialogScript dialogs;
        dialogs.next([&](COwnDialog& dialog) {
            auto& d = static_cast<CChargeUp&>(dialog);
            fill(d, true, QStringLiteral("房租"), QStringLiteral("800"), 10);
            // fill() sets a day in March, so the date is moved to January afterwards.
            d.DateField()->SetDate(CDateTime(2026, 1, 20));
            // Counting starts just before OK, leaving out what was read while the dialog opened.
            // The counter ends with the handler, so its result is copied to reads.
            StatementRuns runs(rangeLines);
            d.OkButton()->click();
            reads = runs.count();
        });
        frame.ExecuteCommand(LedgerCommands::NewEntryCommand);
        EXPECT_EQ(dialogs.ran(), QStringList{"CChargeUp"});
    }
    EXPECT_EQ(reads, 1) << "the widened range is read once";
    EXPECT_EQ(ledger()->Range().firstMonth(), 202601);
    EXPECT_EQ(ledger()->Range().lastMonth(), 202603);
    // The save leaves the new entry as the current row. Its place within January depends on the
    // sample's own entries, so only the month part of its number is checked.
    const int saved = list()->GetCurSel();
    ASSERT_GE(saved, 0);
    const QString number = list()->GetItemData(saved);
    EXPECT_TRUE(number.startsWith(QStringLiteral("202601"))) << number.toStdString();
    EXPECT_EQ(list()->GetItemText(saved, 1), QStringLiteral("房租"));
    // The rows shown are those a fresh load of the widened range shows: balances and statistics too.
    const QStringList afterSave = shownRows(list());
    // Reload builds the list from the database again, so a balance or statistics row left stale by
    // the save would show up as a difference.
    ledger()->Reload();
    EXPECT_EQ(afterSave, shownRows(list()));
}

TEST_F(EntryInFrameTest, AuditingTenRowsOfWhichThreeAreAuditedTellsOnce)
{
    QList<int> numbers;
    for (int day = 1; day <= 10; ++day) {
        VoucherHeader header;
        header.Input_Time = CDateTime(2026, 3, day);
        header.Input_Type = 3;
        header.Person_No = 1;
        const QList<VoucherLine> lines = {{0, QStringLiteral("饭钱"), QStringLiteral("50401"), 5.0, true},
                                          {1, QStringLiteral("饭钱"), QStringLiteral("101"), 5.0, false}};
        // The days ascend, so each voucher is numbered after those saved before it and the numbers
        // already collected stay valid. SaveVoucher gives 0 when it stores nothing.
        numbers.append(SaveVoucher(header, lines, 0, nullptr));
        ASSERT_NE(numbers.last(), 0);
        if (day % 3 == 0) {
            // Days 3, 6 and 9 are marked as audited by user 1 directly in the table, because the
            // audit command refuses a user's own entries.
            ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Voucher SET Checker_No = 1 WHERE Voucher_No = %d"),
                                   {SqlArg::Int(numbers.last())}));
        }
    }
    // Besides changing the user, this opens the ledger again, so that it lists the vouchers stored
    // without going through it.
    logOn(2);
    MessageBoxScript boxes;
    list()->SetAllChecked(true);
    frame.ExecuteCommand(LedgerCommands::AuditCheckedCommand);
    // Three of the checked rows are refused, yet a single box may appear, and the other seven must
    // still be audited.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("记账数据已经审核，不能再次审核。"));
    int byLiFang = 0;
    for (int number : numbers) {
        VoucherHeader header;
        ASSERT_TRUE(LoadVoucher(number, &header, nullptr));
        byLiFang += header.Checker_No == 2;
        EXPECT_EQ(cell(number, 8), header.Checker_No == 2 ? QStringLiteral("李芳") : QStringLiteral("张明"));
    }
    EXPECT_EQ(byLiFang, 7);

    // Cancelling: only the auditor may.
    checkOnly(numbers[2]);
    frame.ExecuteCommand(LedgerCommands::UnauditCheckedCommand);
    EXPECT_EQ(boxes.last().text, QStringLiteral("取消审核的操作必须由审核人进行。"));
    checkOnly(numbers[0]);
    frame.ExecuteCommand(LedgerCommands::UnauditCheckedCommand);
    EXPECT_EQ(cell(numbers[0], 8), QString());
    VoucherHeader header;
    ASSERT_TRUE(LoadVoucher(numbers[0], &header, nullptr));
    EXPECT_EQ(header.Checker_No, 0);
    // The row is still checked but has no auditor now, so the same command meets the other
    // refusal.
    frame.ExecuteCommand(LedgerCommands::UnauditCheckedCommand);
    EXPECT_EQ(boxes.last().text, QStringLiteral("记账数据还未审核，不需要取消审核。"));
}

// The related detail tables follow the current row: a row whose voucher has the same items as
// the row before keeps the group, one with other items gets its own, a statistics row none.
TEST_F(EntryInFrameTest, TheRelatedTablesFollowTheCurrentRowThroughAlikeAndOtherVouchers)
{
    MessageBoxScript boxes;
    boxes.answerAlways(IDOK);
    {
        DialogScript dialogs;
        dialogs.next([&](COwnDialog& dialog) {
            auto& d = static_cast<CChargeUp&>(dialog);
            fill(d, true, QStringLiteral("早饭"), QStringLiteral("8"), 2);
            d.SaveAndNewButton()->click();
            fill(d, true, QStringLiteral("午饭"), QStringLiteral("30"), 3);
            d.SaveAndNewButton()->click();
            fill(d, false, QStringLiteral("奖金"), QStringLiteral("500"), 4);
            d.OkButton()->click();
        });
        frame.ExecuteCommand(LedgerCommands::NewEntryCommand);
        ASSERT_EQ(dialogs.ran(), QStringList{"CChargeUp"});
    }
    const auto shownItems = [&] {
        QStringList items;
        // No group at all and a group without children both give an empty list, which is what a
        // statistics row is expected to show.
        if (const PaneItem* group = ledger()->FindItem(nullptr, CCtrlWndAccountEasy::RelatedTablesPosition)) {
            for (const auto& item : group->children)
                items << item->text + QLatin1Char('=') + item->valueText(2);
        }
        return items;
    };
    // Builds the same "name=number" texts from the stored lines, in line order, so the order of
    // the links is compared too.
    const auto voucherItems = [](int number) {
        QList<VoucherLine> lines;
        LoadVoucher(number, nullptr, &lines);
        QStringList items;
        for (const VoucherLine& line : lines)
            items << GetItemName(line.itemNo) + QLatin1Char('=') + line.itemNo;
        return items;
    };
    // Makes sure of the premise: the two meals use the same items and the bonus does not.
    // Otherwise the steps below would not cover both cases.
    ASSERT_EQ(voucherItems(202603001), voucherItems(202603002));
    ASSERT_NE(voucherItems(202603001), voucherItems(202603003));
    // The order matters: 001 to 002 keeps the items, 002 to 003 changes them, and going back to
    // 001 changes them again.
    for (int number : {202603001, 202603002, 202603003, 202603001}) {
        list()->SetCurSel(rowOf(number));
        // The group may follow the selection with a delay, so the condition is polled instead of
        // checked once.
        ASSERT_EVENTUALLY(shownItems() == voucherItems(number)) << number;
    }
    list()->SetCurSel(rowOf(202603));
    ASSERT_EVENTUALLY(shownItems().isEmpty());
    // Going from the statistics row back to an entry checks that the group is built again after
    // having been emptied.
    list()->SetCurSel(rowOf(202603002));
    ASSERT_EVENTUALLY(shownItems() == voucherItems(202603002));
}

TEST_F(EntryInFrameTest, InterestRowsReferToTheirViewAndTheCurrentRowShowsItsDetailTables)
{
    MessageBoxScript boxes;
    frame.ExecuteCommand(32901);
    {
        DialogScript dialogs;
        dialogs.next([&](COwnDialog& dialog) {
            auto& d = static_cast<CChargeUp&>(dialog);
            d.Radio(1)->click();
            d.ContentField()->setText(QStringLiteral("定期到期"));
            d.Amount1Field()->setText(QStringLiteral("1000"));
            d.Amount2Field()->setText(QStringLiteral("25.5"));
            d.DateField()->SetDate(CDateTime(2026, 3, 3));
            saveScreenshot(&d, QStringLiteral("entry-withdraw-with-interest"));
            d.OkButton()->click();
        });
        frame.ExecuteCommand(LedgerCommands::NewEntryCommand);
        ASSERT_EQ(dialogs.ran(), QStringList{"CChargeUp"});
    }
    ASSERT_NE(rowOf(202603001), -1);
    EXPECT_EQ(cell(202603001, 7), QStringLiteral("25.50"));

    frame.ExecuteCommand(32900);
    // The income and expense ledger shows the interest as a row of its own, under the negated
    // number of the withdrawal it belongs to. Here 25.50 stands in the income column.
    const int generated = rowOf(-202603001);
    ASSERT_NE(generated, -1);
    EXPECT_EQ(cell(-202603001, 4), QStringLiteral("25.50"));
    {
        DialogScript none;
        emit list()->rowDoubleClicked(generated);
        // Nothing is queued in this script, and the empty record shows that the double click
        // opened no entry dialog for the generated row.
        EXPECT_TRUE(none.ran().isEmpty());
    }
    EXPECT_EQ(boxes.last().text, QStringLiteral("这笔账单是自动生成的存款利息。\n\n此账单的原始数据在存款取款记账中录入，"
                                                "请在存款取款记账中进行相关操作。"));

    // The generated row's voucher has three lines: three links.
    list()->SetCurSel(generated);
    // Waits for the group to exist before its pointer is fetched and used.
    ASSERT_EVENTUALLY(ledger()->FindItem(nullptr, CCtrlWndAccountEasy::RelatedTablesPosition) != nullptr);
    PaneItem* group = ledger()->FindItem(nullptr, CCtrlWndAccountEasy::RelatedTablesPosition);
    EXPECT_EQ(group->text, QStringLiteral("相关明细表"));
    // An ASSERT, because the children are indexed up to 2 below.
    ASSERT_EQ(group->children.size(), 3u);
    QList<VoucherLine> lines;
    ASSERT_TRUE(LoadVoucher(202603001, nullptr, &lines));
    EXPECT_EQ(group->children[0]->text, GetItemName(lines[0].itemNo));
    EXPECT_EQ(group->children[2]->valueText(2), lines[2].itemNo);
    saveScreenshot(&frame, QStringLiteral("entry-related-tables"));

    // The entry search is offered in the ledger.
    EXPECT_TRUE(frame.QueryCommandState(LedgerCommands::SearchCommand).enabled);
    // The display settings open over the list.
    DialogScript display;
    // Queued before the command, so that the display settings dialog is closed by Cancel.
    display.answer(IDCANCEL);
    frame.ExecuteCommand(LedgerCommands::DisplaySettingsCommand);
    EXPECT_EQ(display.ran(), QStringList{"CDisplaySetting"});
}

} // namespace
