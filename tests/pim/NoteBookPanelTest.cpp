// The notebook's panel and dialogs offscreen: reminders asked for and stored, rights of
// other users' memos, categories, the search, and the sample in the real frame.
#include "pim/MemoStore.h"
#include "pim/ui/CCtrlWndNoteBook.h"
#include "pim/ui/CNoteBookInput.h"
#include "pim/ui/CNoteBookPromptDate.h"
#include "pim/ui/CSelectNoteBook.h"
#include "pim/ui/PimModule.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/editor/CImageEdit.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "shell/CMainFrame.h"
#include "support/Screenshot.h"
#include "SamplePimTest.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Runs the notebook panel on a test database with three memos, one each of users 1, 2 and 3, in a
// session that acts for user 1 and hides user 3. A test opens a view, queues a callback for each
// dialog it expects, triggers the command and compares the list, the recorded message boxes and
// the stored rows. The queue must be filled first, because the dialogs run modally inside the
// command. The last test leaves this fixture and opens the notebook in the main frame on the
// sample data.
class NoteBookPanelTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Lead times and reminders are counted from this day: memo 1, dated 2012-05-20, lies ten
        // days ahead.
        Clock::setNowForTesting(QDateTime(QDate(2012, 5, 10), QTime(9, 0)));
        // Categories: 1 生活, 2 理财, 3 工作 ...; user 3 does not share.
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO NoteBook (NoteBook_No, Caption, Content, NB_Date, Important, ClassID, Person_No, RemindDate) VALUES "
            "(1, '交电费', '月底前', '2012-05-20', 1, 2, 1, '2012-05-17'), "
            "(2, '开会', '周一上午', '2012-05-14', 2, 3, 2, NULL), "
            "(3, '秘密', '不给看', '2012-05-11', 0, 1, 3, NULL)")));
        host.resize(1000, 500);
        panel = new CCtrlWndNoteBook;
        panel->Create(0, 0, 200, 500, &host);
        session.currentUser = 1;
        // An SQL condition that lets through memos 1 and 2; memo 3 stays stored but should appear
        // in no list.
        session.shareFilter = [](int) { return QStringLiteral("(Person_No=1 OR Person_No=2)"); };
        // Captures this and reads the member at each call, so a test can still change
        // otherShareFlag after SetUp has run.
        session.shareFlag = [this](int, int) { return otherShareFlag; };
        panel->SetSessionForTesting(session);
        host.show();
    }
    void TearDown() override
    {
        // Deleted by hand while the host, a member of the fixture, still exists, and before the
        // base class takes down the database.
        delete panel;
        // A null time replaces the fixed one, so that 2012-05-10 doesn't leak into tests that run
        // later in the same process.
        Clock::setNowForTesting(QDateTime());
        DatabaseTest::TearDown();
    }
    // There is no frame here to lay things out, so the list is put beside the 200 pixels of the
    // panel by hand, from x 205 to 995.
    void place()
    {
        panel->List()->setGeometry(205, 0, 790, 500);
        panel->setGeometry(0, 0, 200, 500);
    }
    // Sorts the texts by code unit, so tests don't depend on the order of the list. Expected
    // values must be written in that order: 交 (U+4EA4) before 开 (U+5F00).
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 0; r < panel->List()->GetItemCount(); ++r)
            out.append(panel->List()->GetItemText(r, col));
        out.sort();
        return out;
    }
    // Returns the first row with this title, or -1. The number holds only until the list is filled
    // again, so tests ask anew after a change.
    int rowOf(const QString& caption) const
    {
        for (int r = 0; r < panel->List()->GetItemCount(); ++r) {
            if (panel->List()->GetItemText(r, 0) == caption)
                return r;
        }
        return -1;
    }
    QString stored(const QString& sql) const
    {
        CDBPack rs;
        rs.Open(sql);
        return rs.IsEOF() ? QStringLiteral("<none>") : rs.GetFieldValue("V").toString();
    }
    QWidget host;
    CCtrlWndNoteBook* panel = nullptr;
    PimSession session;
    // What the session answers for the flag of any user. The rights cases below show that 1 lets
    // another user's memo be seen and 2 lets it be changed and deleted too.
    int otherShareFlag = 1;
    MessageBoxScript boxes;
};

TEST_F(NoteBookPanelTest, TheListShowsTheSharedMemosWithTheirImportance)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndNoteBook::MemoView, false));
    place();
    ASSERT_EQ(panel->List()->GetColumnCount(), 5);
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("交电费"), QStringLiteral("开会")}));
    const int row = rowOf(QStringLiteral("开会"));
    QStringList cells;
    for (int c = 0; c < 5; ++c)
        cells << panel->List()->GetItemText(row, c);
    EXPECT_EQ(cells, (QStringList{QStringLiteral("开会"), QStringLiteral("工作"), QStringLiteral("2012-05-14"),
                                  QStringLiteral("非常重要"), QStringLiteral("周一上午")}));
    // The row's data is the memo's number and not its position; the rights test finds its row by
    // it.
    EXPECT_EQ(panel->List()->GetItemDataInt(row), 2);
    // 2 is the highest importance used here; a value beyond the known ones gives an empty name.
    EXPECT_EQ(CCtrlWndNoteBook::GetImportanceName(3), QString());
    saveScreenshot(&host, QStringLiteral("notebook_list_view"));
    // Category 2 is 理财, to which memo 1 alone belongs.
    panel->OnCategorySelected(2);
    EXPECT_EQ(column(0), QStringList{QStringLiteral("交电费")});
}

TEST_F(NoteBookPanelTest, AMemoDatedLaterAsksForItsLeadTimeAndStoresTheReminderDay)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndNoteBook::MemoView, false));
    DialogScript script;
    // Callbacks are used up in the order they are queued: this one serves the memo dialog, the
    // next one the question that its OK brings up.
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CNoteBookInput&>(d);
        dialog.CaptionField()->setText(QStringLiteral("体检"));
        dialog.TextField()->SetText(QStringLiteral("空腹"));
        dialog.DateField()->SetDate(CDateTime(2012, 8, 18)); // 100 days ahead
        dialog.ImportanceField()->SetCurSel(2);
        saveScreenshot(&dialog, QStringLiteral("notebook_input_new"));
        dialog.Buttons().ok->click();
    });
    script.next([&](COwnDialog& d) {
        auto& prompt = static_cast<CNoteBookPromptDate&>(d);
        // The choice stops at 15 entries although the memo lies 100 days ahead; the next test
        // shows that a memo dated tomorrow gets a single entry.
        EXPECT_EQ(prompt.DayList()->GetCount(), 15);
        QString chosen;
        prompt.DayList()->GetCurSelText(chosen);
        EXPECT_EQ(chosen, QStringLiteral("3天"));
        saveScreenshot(&prompt, QStringLiteral("notebook_prompt_date"));
        prompt.DayList()->SetCurSel(4); // 5 days
        // The prompt's buttons are found by object name: "1" accepts the chosen day, "2" in the
        // next test declines.
        prompt.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->AddMemo());
    const int row = rowOf(QStringLiteral("体检"));
    ASSERT_GE(row, 0);
    // The list was filled again after the save, and the new memo is the selected row.
    EXPECT_EQ(panel->List()->GetCurSel(), row);
    EXPECT_EQ(panel->List()->GetItemText(row, 3), QStringLiteral("非常重要"));
    // Five days before 2012-08-18 is 2012-08-13, and the memo belongs to the session's user 1.
    EXPECT_EQ(stored(QStringLiteral("SELECT RemindDate || '/' || Person_No AS V FROM NoteBook WHERE Caption = '体检'")),
              QStringLiteral("2012-08-13/1"));
}

TEST_F(NoteBookPanelTest, NoAndADayOfTodayOrEarlierStoreNoReminder)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndNoteBook::MemoView, false));
    // "否" for a memo dated tomorrow, which offers only one day.
    {
    // Lives in its own block so that this script is gone before the one for the edit is set up.
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CNoteBookInput&>(d);
        dialog.CaptionField()->setText(QStringLiteral("取快递"));
        dialog.TextField()->SetText(QStringLiteral("楼下"));
        dialog.DateField()->SetDate(CDateTime(2012, 5, 11));
        dialog.Buttons().ok->click();
    });
    script.next([&](COwnDialog& d) {
        auto& prompt = static_cast<CNoteBookPromptDate&>(d);
        EXPECT_EQ(prompt.DayList()->GetCount(), 1);
        prompt.findChild<CButtonST*>(QStringLiteral("2"))->click();
    });
    // Declining the reminder doesn't cancel the memo, so adding still reports success.
    ASSERT_TRUE(panel->AddMemo());
    }
    // COALESCE makes a stored NULL visible as text; without it NULL and an empty string would look
    // alike.
    EXPECT_EQ(stored(QStringLiteral("SELECT COALESCE(RemindDate, 'NULL') AS V FROM NoteBook WHERE Caption = '取快递'")),
              QStringLiteral("NULL"));

    // Moving 交电费 to today clears its reminder without asking.
    DialogScript edit;
    edit.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CNoteBookInput&>(d);
        EXPECT_EQ(dialog.Buttons().ok->text(), QStringLiteral("确定(&O)"));
        // Saving and starting another memo is offered when adding, not when editing.
        EXPECT_FALSE(dialog.Buttons().saveAndNew->isVisible());
        saveScreenshot(&dialog, QStringLiteral("notebook_input_edit"));
        dialog.DateField()->SetDate(CDateTime(2012, 5, 10));
        dialog.Buttons().ok->click();
    });
    // Takes the row in the list, not the memo's number.
    ASSERT_TRUE(panel->RunMemoDialog(rowOf(QStringLiteral("交电费"))));
    EXPECT_EQ(edit.ran().size(), 1); // no question
    EXPECT_EQ(stored(QStringLiteral("SELECT COALESCE(RemindDate, 'NULL') || '/' || NB_Date AS V FROM NoteBook WHERE NoteBook_No = 1")),
              QStringLiteral("NULL/2012-05-10"));
    EXPECT_EQ(panel->List()->GetItemText(rowOf(QStringLiteral("交电费")), 2), QStringLiteral("2012-05-10"));
}

TEST_F(NoteBookPanelTest, AFailedSaveSaysSoAndListsNothing)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndNoteBook::MemoView, false));
    // Makes each insert fail inside the database, so the third try below passes the dialog's own
    // checks and fails at the write.
    ASSERT_TRUE(ExecuteSql(QStringLiteral(
        "CREATE TRIGGER NoMoreMemos BEFORE INSERT ON NoteBook BEGIN SELECT RAISE(ABORT, 'full'); END")));
    // Catches the message of the failed write, which doesn't go through the message box script:
    // that one counts 2 below, this one 1.
    PlainMessageRecorder plain;
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CNoteBookInput&>(d);
        dialog.Buttons().saveAndNew->click();                 // no title
        dialog.CaptionField()->setText(QStringLiteral("买菜"));
        dialog.Buttons().saveAndNew->click();                 // no text
        dialog.TextField()->SetText(QStringLiteral("周末"));
        dialog.Buttons().saveAndNew->click();                 // refused by the database
        // The refused write leaves the dialog open with the typed title, so the user can try
        // again.
        EXPECT_EQ(dialog.CaptionField()->text(), QStringLiteral("买菜"));
        dialog.Buttons().cancel->click();
    });
    // False, because the dialog ended without having stored a memo.
    EXPECT_FALSE(panel->AddMemo());
    ASSERT_EQ(boxes.shown().size(), 2); // never "数据添加成功"
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("您没有输入备忘录标题，请输入。"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("您没有输入备忘录内容，请输入。"));
    EXPECT_EQ(plain.texts().size(), 1);
    EXPECT_EQ(panel->List()->GetItemCount(), 2);
}

struct RightsCase
{
    const char* label;
    int memo;      // 1 own, 2 of user 2
    int shareFlag; // user 2's flag
    // Expected of both paths: the OK button in the dialog and the deletion from the list.
    bool mayChange;
};

class MemoRightsTest : public NoteBookPanelTest, public ::testing::WithParamInterface<RightsCase>
{
};

TEST_P(MemoRightsTest, AnotherUsersMemoIsChangedAndDeletedOnlyWithFlagTwo)
{
    // Set before the view and the dialog are opened, so both work with the flag of this case.
    otherShareFlag = GetParam().shareFlag;
    ASSERT_TRUE(panel->OpenView(CCtrlWndNoteBook::MemoView, false));
    // Built directly from the session and the memo's number, which tests the dialog's check of
    // rights apart from the panel's.
    CNoteBookInput dialog(session);
    dialog.m_nNoteBookNo = GetParam().memo;
    DialogScript script;
    script.next([&](COwnDialog&) {
        EXPECT_EQ(dialog.Buttons().ok->isEnabled(), GetParam().mayChange);
        // Left by cancel, so that the memo is unchanged when the deletion is tried.
        dialog.Buttons().cancel->click();
    });
    dialog.DoModal();

    int row = -1;
    for (int r = 0; r < panel->List()->GetItemCount(); ++r) {
        if (panel->List()->GetItemDataInt(r) == GetParam().memo)
            row = r;
    }
    panel->List()->SetItemsChecked({row}, true);
    boxes.answer(IDYES);
    // True means that the command was handled, not that something was deleted: the refused case
    // returns it too.
    ASSERT_TRUE(panel->OnCommand(CPimCtrlWnd::DeleteChecked));
    // Two of the three stored memos are visible. A deletion leaves 1 listed and 2 stored, a
    // refusal 2 and 3.
    EXPECT_EQ(panel->List()->GetItemCount(), GetParam().mayChange ? 1 : 2);
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) AS V FROM NoteBook")), GetParam().mayChange ? QStringLiteral("2")
                                                                                               : QStringLiteral("3"));
    // The confirmation is the first box in either case; a refusal adds a second one.
    if (GetParam().mayChange) {
        EXPECT_EQ(boxes.shown().size(), 1);
    } else {
        ASSERT_EQ(boxes.shown().size(), 2);
        EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("这条记录属于其他用户，该用户没有允许您更改或删除它。"));
    }
}

// The own memo is tried with flag 0 to show that the flag doesn't matter for it.
INSTANTIATE_TEST_SUITE_P(Cases, MemoRightsTest,
                         ::testing::Values(RightsCase{"Own", 1, 0, true}, RightsCase{"OtherFlagOne", 2, 1, false},
                                           RightsCase{"OtherFlagTwo", 2, 2, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(NoteBookPanelTest, MemosOfADeletedCategoryStayListedWithoutItsName)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndNoteBook::CategoryView, false));
    place();
    EXPECT_EQ(panel->List()->GetItemCount(), 7);
    int row = -1;
    for (int r = 0; r < panel->List()->GetItemCount(); ++r) {
        if (panel->List()->GetItemText(r, 0) == QStringLiteral("工作"))
            row = r;
    }
    panel->List()->SetItemsChecked({row}, true);
    boxes.answer(IDYES);
    // Memo 2 uses this category and the deletion goes through all the same, unlike in the address
    // book, which refuses it.
    ASSERT_TRUE(panel->OnCommand(CPimCtrlWnd::DeleteChecked));
    EXPECT_EQ(panel->List()->GetItemCount(), 6);
    ASSERT_TRUE(panel->OpenView(CCtrlWndNoteBook::MemoView, false));
    EXPECT_EQ(panel->List()->GetItemCount(), 2);
    EXPECT_EQ(panel->List()->GetItemText(rowOf(QStringLiteral("开会")), 1), QString());
}

TEST_F(NoteBookPanelTest, ANewCategoryFromTheMemoDialogIsChosenAndReachesTheNavigation)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndNoteBook::MemoView, false));
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CNoteBookInput&>(d);
        // Opens the category dialog from inside this callback; the second queued callback runs
        // nested and ends before the next line is reached.
        dialog.OnAddCategory();
        QString chosen;
        dialog.CategoryField()->GetCurSelText(chosen);
        EXPECT_EQ(chosen, QStringLiteral("装修"));
        dialog.Buttons().cancel->click();
    });
    script.next([](COwnDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("1157"))->setText(QStringLiteral("装修"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    // The memo itself was cancelled, hence false, yet the new category stays and must show up in
    // the navigation.
    EXPECT_FALSE(panel->AddMemo());
    PaneItem* nav = panel->FindItem(nullptr, CCtrlWndNoteBook::CategoryNavPosition);
    ASSERT_NE(nav, nullptr);
    EXPECT_NE(panel->FindItemByText(nav, QStringLiteral("装修"), false), nullptr);
}

TEST_F(NoteBookPanelTest, TheSearchTriesItsConditionsWithTheShareFilterAndShowsItsRows)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndNoteBook::MemoView, false));
    place();
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CSelectNoteBook&>(d);
        EXPECT_TRUE(dialog.CaptionBox()->isChecked());
        EXPECT_FALSE(dialog.ClassField()->isEnabled());
        EXPECT_FALSE(dialog.ContentField()->isEnabled());
        // Memo 3 does have this title; that it isn't found proves that the share filter is part of
        // the query.
        dialog.CaptionField()->setText(QStringLiteral("秘密")); // user 3's: not found
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
        // A search without a hit shows its message and keeps the dialog open for another try.
        EXPECT_TRUE(dialog.isVisible());
        dialog.CaptionField()->clear();
        dialog.ImportanceBox()->setChecked(true);
        EXPECT_TRUE(dialog.ImportanceField()->isEnabled());
        // Entry 1 is 重要, the importance of memo 1.
        dialog.ImportanceField()->SetCurSel(1);
        saveScreenshot(&dialog, QStringLiteral("notebook_search_dialog"));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->Search());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("没有查找到满足条件的记录。"));
    EXPECT_EQ(panel->CurrentCommand(), CCtrlWndNoteBook::SearchView);
    EXPECT_EQ(column(0), QStringList{QStringLiteral("交电费")});
    // The title box is still ticked but empty, and it adds no condition to the text.
    EXPECT_EQ(panel->GetCommandTitle(CCtrlWndNoteBook::SearchView), QStringLiteral("备忘录查找结果 - 重要性为重要"));
    PaneItem* info = panel->FindItem(nullptr, CPimListPanel::InfoGroupPosition);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text, QStringLiteral("说明"));
    EXPECT_EQ(panel->FindItem(info, 1)->text, QStringLiteral("查找条件：重要性为重要"));
    saveScreenshot(&host, QStringLiteral("notebook_search_result"));
}

TEST_F(NoteBookPanelTest, ATickedButEmptyTitleListsEveryVisibleMemo)
{
    DialogScript script;
    // Accepts the dialog as it opens, with the title box ticked and nothing typed.
    script.next([](COwnDialog& d) { d.findChild<CButtonST*>(QStringLiteral("1"))->click(); });
    ASSERT_TRUE(panel->OpenView(CCtrlWndNoteBook::MemoView, false));
    ASSERT_TRUE(panel->Search());
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("交电费"), QStringLiteral("开会")}));
}

class SampleNoteBookTest : public SamplePimTest
{
};

TEST_F(SampleNoteBookTest, AfterLogonTheNotebookShowsTheMemosOfBothUsersOneWithAReminder)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndNoteBook::MemoView);
    auto* panel = qobject_cast<CCtrlWndNoteBook*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->List()->GetItemCount(), 12);
    CDBPack rs;
    // Counts in the stored rows. The date expression takes the first day of the month before the
    // memo's: for a memo of 2012-06-18 it gives 2012-05-01. Reminders leaves out one that falls
    // after its memo.
    rs.Open(QStringLiteral("SELECT COUNT(DISTINCT Person_No) AS Users, "
                           "SUM(CASE WHEN RemindDate IS NOT NULL AND RemindDate <= NB_Date THEN 1 ELSE 0 END) AS Reminders, "
                           "SUM(CASE WHEN RemindDate IS NOT NULL AND Person_No = 1 "
                           "AND date(RemindDate) = date(NB_Date, 'start of month', '-1 month') THEN 1 ELSE 0 END) AS FirstOfMonth "
                           "FROM NoteBook"));
    EXPECT_EQ(rs.GetLong("Users"), 2);
    EXPECT_EQ(rs.GetLong("Reminders"), 1);
    // Due from the first day of the sample's current month, for a memo of the next month.
    EXPECT_EQ(rs.GetLong("FirstOfMonth"), 1);
    saveScreenshot(&frame, QStringLiteral("notebook_sample_frame"));
    frame.EndUserSession();
}

} // namespace
