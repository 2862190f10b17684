// The event dialog, the event panel with its search, and the reminder pop-up, alone and in
// the real frame on the sample database.
#include "pim/EventStore.h"
#include "pim/ui/CCtrlWndEvent.h"
#include "pim/ui/CEventInput.h"
#include "pim/ui/CNotification.h"
#include "pim/ui/CSelectEvent.h"
#include "pim/ui/PimModule.h"

#include "controls/bars/CaptionInfo.h"
#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEdit.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/editor/CImageEdit.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/calendar/LunarCalendar.h"
#include "foundation/calendar/LunarNames.h"
#include "shell/CMainFrame.h"
#include "shell/HistoryEntry.h"
#include "shell/RecordingPrintSurface.h"
#include "shell/SessionJobs.h"
#include "support/Screenshot.h"
#include "SamplePimTest.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
// A Thursday in mid-December. Whether an event is expired, valid or due in these tests is measured
// against this moment.
const QDateTime Now(QDate(2026, 12, 17), QTime(10, 0));

// Reads the list in its shown order, so tests can check the first entry as well as the presence of
// one.
QStringList entries(CComboEx* combo)
{
    QStringList out;
    for (int i = 0; i < combo->GetCount(); ++i) {
        QString text;
        combo->GetLBText(i, text);
        out << text;
    }
    return out;
}

QString chosenText(CComboEx* combo)
{
    QString text;
    combo->GetCurSelText(text);
    return text;
}

// Choosing by text keeps the tests independent of positions, which change when the dialog rebuilds
// its lists. A missing text fails the test, but the assertion leaves just this function and the
// caller goes on.
void choose(CComboEx* combo, const QString& text)
{
    const int index = int(entries(combo).indexOf(text));
    ASSERT_GE(index, 0) << text.toStdString();
    combo->SetCurSel(index);
}

// Five events for three users: three of user 1, one of user 2 that is shared for reading, and one
// of user 3 that the share filter leaves out.
class EventPanelTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Zero for year and month makes this the 15th of every month. The last number is the lead
        // time in seconds: 259200 / 86400 = 3 days.
        add(1, QStringLiteral("交物业费"), 0, 0, 15, 0, 259200);
        add(1, QStringLiteral("孩子家长会"), 2026, 12, 20, 0, 86400);
        add(1, QStringLiteral("旧的体检"), 2025, 3, 1, 0, 0);
        add(2, QStringLiteral("结婚纪念日"), 0, 5, 20, 0, 864000);
        add(3, QStringLiteral("不共享的"), 0, 0, 0, 1, 0);
        host.resize(900, 500);
        panel = new CCtrlWndEvent;
        panel->Create(0, 0, 200, 500, &host);
        session.currentUser = 1;
        session.shareFilter = [](int) { return QStringLiteral("(Person_No=1 OR Person_No=2)"); };
        // With this flag the other user's event can be seen but neither changed nor deleted, as
        // the read-only and the deleting test rely on.
        session.shareFlag = [](int, int) { return 1; };
        panel->SetSessionForTesting(session);
        host.show();
    }
    void TearDown() override
    {
        // The panel is deleted before the database closes and before host, its parent widget, is
        // destroyed.
        delete panel;
        DatabaseTest::TearDown();
    }
    // Writes through the store and not by plain SQL, so the text is reversed and the reminder is
    // worked out as for a typed event. A zero for year, month or day stands for "every", and week
    // 1 is Monday.
    void add(int user, const QString& text, int y, int m, int d, int week, int ahead)
    {
        EventRecord e;
        e.YYear = y;
        e.MMonth = m;
        e.DDay = d;
        e.Week = week;
        e.AheadOf = ahead;
        e.Content = text;
        ASSERT_TRUE(EventStore::Insert(e, user, CDateTime::FromQDateTime(Now), nullptr));
    }
    // Puts the list beside the panel by hand, since no frame is there to lay them out: 205 + 690 =
    // 895 fits the host's width of 900.
    void place()
    {
        panel->List()->setGeometry(205, 0, 690, 500);
        panel->setGeometry(0, 0, 200, 500);
    }
    // Looks a row up by its text, so no test depends on the list's sort order. It gives -1 when
    // the text is not shown.
    int rowOf(const QString& text) const
    {
        for (int r = 0; r < panel->List()->GetItemCount(); ++r)
            if (panel->List()->GetItemText(r, 0) == text)
                return r;
        return -1;
    }
    QStringList texts() const
    {
        QStringList out;
        for (int r = 0; r < panel->List()->GetItemCount(); ++r)
            out << panel->List()->GetItemText(r, 0);
        // Sorted by character code, so expected lists must be written in that order, whatever
        // order the panel shows.
        out.sort();
        return out;
    }
    int count(const QString& sql) const
    {
        CDBPack rs;
        rs.Open(sql);
        return int(rs.GetLong("N"));
    }
    FixedClock clock{Now};
    QWidget host;
    CCtrlWndEvent* panel = nullptr;
    PimSession session;
    MessageBoxScript boxes;
    PlainMessageRecorder plain; // what the data layer reports
};

TEST_F(EventPanelTest, ListsTheOwnAndSharedEventsWithTheirTexts)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndEvent::ListView, false));
    place();
    CListWnd* list = panel->List();
    ASSERT_EQ(list->GetColumnCount(), 4);
    EXPECT_EQ(list->GetColumnArray()[0].title, QStringLiteral("事件提示文字"));
    EXPECT_EQ(list->GetColumnArray()[3].title, QStringLiteral("状态"));
    // The event of user 3 is missing, although it is in the table.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("交物业费"), QStringLiteral("孩子家长会"), QStringLiteral("旧的体检"),
                                    QStringLiteral("结婚纪念日")}));
    const int row = rowOf(QStringLiteral("孩子家长会"));
    EXPECT_EQ(list->GetItemText(row, 1), QStringLiteral("2026年12月20日"));
    // The lead time of 86400 seconds is shown as one day.
    EXPECT_EQ(list->GetItemText(row, 2), QStringLiteral("提前1天"));
    EXPECT_EQ(list->GetItemText(row, 3), QStringLiteral("有效"));
    EXPECT_EQ(list->GetItemText(rowOf(QStringLiteral("旧的体检")), 3), QStringLiteral("过期"));
    CaptionInfo caption;
    panel->GetCaption(&caption);
    EXPECT_EQ(caption.title, QStringLiteral("事件提醒"));
    saveScreenshot(&host, QStringLiteral("event_panel"));
}

TEST_F(EventPanelTest, SaveAndAddWritesBeforeItSaysSoAndKeepsTheDate)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndEvent::ListView, false));
    // The trigger compares with the reversed text, because that is what reaches the table: 失败
    // typed in the dialog arrives as 败失. RAISE(ABORT) then makes that one insert fail.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Event WHEN NEW.Content = '败失' "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CEventInput&>(d);
        dialog.RepeatingRadio()->setChecked(true);
        choose(dialog.YearList(), QStringLiteral("每年"));
        choose(dialog.MonthList(), QStringLiteral("每月"));
        choose(dialog.DayList(), QStringLiteral("每星期一"));
        // Ticking the time changes the lead times offered, and the default becomes 30 minutes. It
        // has to come before the check that follows.
        dialog.HaveTimeBox()->setChecked(true);
        EXPECT_EQ(chosenText(dialog.LeadList()), QStringLiteral("提前30分钟"));
        dialog.TextEdit()->SetText(QStringLiteral("例会"));
        saveScreenshot(&dialog, QStringLiteral("event_input_solar"));
        dialog.findChild<CButtonST*>(QStringLiteral("787"))->click();
        // The one box so far is the success message. The count must still be 1 after the failed
        // write, which is how a false success would show.
        EXPECT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(dialog.TextEdit()->GetText().isEmpty());
        EXPECT_EQ(chosenText(dialog.DayList()), QStringLiteral("每星期一")); // the rule stays
        // A write that fails says nothing of success and keeps the text.
        dialog.TextEdit()->SetText(QStringLiteral("失败"));
        dialog.findChild<CButtonST*>(QStringLiteral("787"))->click();
        EXPECT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(plain.texts().size(), 1); // the data layer's message only
        EXPECT_EQ(dialog.TextEdit()->GetText(), QStringLiteral("失败"));
        dialog.TextEdit()->SetText(QStringLiteral("周会"));
        // OK writes the third text and closes the dialog. AddEvent's caller then finds 例会 and 周会
        // in the list but nothing of 失败.
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->OnCommand(CCtrlWndEvent::Add));
    ASSERT_GE(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("数据添加成功，请继续输入。"));
    const int row = rowOf(QStringLiteral("周会"));
    ASSERT_GE(row, 0);
    EXPECT_GE(rowOf(QStringLiteral("例会")), 0);
    EXPECT_TRUE(panel->List()->GetItemText(row, 1).startsWith(QStringLiteral("每星期一")));
    // The event written last is the selected row, so the user sees what was just added.
    EXPECT_EQ(panel->List()->GetCurSel(), row);
    CDBPack rs;
    // The row's data is the key of the event, which leads from the list back to the table.
    rs.Open(QStringLiteral("SELECT Week, DDay, HaveTime, AheadOf FROM Event WHERE Event_No = %d"),
            {SqlArg::Int(panel->List()->GetItemDataInt(row))});
    // A weekly event keeps its weekday in Week and leaves DDay at 0. The lead time is 30 * 60 =
    // 1800 seconds.
    EXPECT_EQ(rs.GetShort("Week"), 1);
    EXPECT_EQ(rs.GetShort("DDay"), 0);
    EXPECT_EQ(rs.GetLong("AheadOf"), 1800);
}

// Reversed for storing, a low then a high surrogate would become one valid character.
TEST_F(EventPanelTest, BrokenTextIsRefusedAsTypedNotStoredReversed)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndEvent::ListView, false));
    const int before = count(QStringLiteral("SELECT COUNT(*) AS N FROM Event"));
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CEventInput&>(d);
        // As typed, the low half DE00 stands before the high half D83D, which is invalid. Reversed
        // they would read D83D DE00, a valid pair for U+1F600, so a check made after the reversal
        // would find nothing wrong.
        dialog.TextEdit()->SetText(QStringLiteral("会") + QChar(0xDE00) + QChar(0xD83D));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
        // Closes a dialog that stayed open after the refusal, so that the command below can
        // return.
        if (dialog.isVisible())
            dialog.reject();
    });
    panel->OnCommand(CCtrlWndEvent::Add);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Event")), before);
    ASSERT_EQ(plain.texts().size(), 1);
    EXPECT_TRUE(plain.texts().at(0).contains(QStringLiteral("无效的字符")));
}

TEST_F(EventPanelTest, TheDialogOffersLunarMonthsWithLeapMonthsAndNoWeekdays)
{
    // The first year of the list with a leap month.
    int leapYear = 2026, leap = 0;
    // The leap month is assigned inside the condition, and zero or less means none. 2026 and 2027
    // have none, so the loop stops at 2028 with leap = 5.
    for (; leapYear <= 2030 && (leap = GetLunarLeapMonth(leapYear)) <= 0; ++leapYear) {
    }
    ASSERT_GT(leap, 0);
    // Filled inside the script, so the record can be checked after the dialog has closed.
    EventRecord taken;
    CEventInput dialog(CEventInput::NewEvent, session, &host);
    DialogScript script;
    script.next([&](COwnDialog&) {
        EXPECT_TRUE(dialog.SolarDate()->isVisible());
        EXPECT_EQ(chosenText(dialog.LeadList()), QStringLiteral("提前5天"));
        choose(dialog.CalendarList(), QStringLiteral("阴历(农历)"));
        // A single lunar event takes its date from the lists, not from the date field.
        EXPECT_FALSE(dialog.SolarDate()->isVisible());
        EXPECT_TRUE(dialog.YearList()->isVisible());
        // The year is chosen first because it decides whether the month list has a leap month at
        // all.
        choose(dialog.YearList(), GetYearText(leapYear, 1));
        // A leap month is the negative of the month it follows, so a leap fifth month is -5, both
        // for its name and later in MMonth.
        EXPECT_TRUE(entries(dialog.MonthList()).contains(GetLunarMonthName(-leap)));
        choose(dialog.MonthList(), GetLunarMonthName(-leap));
        // Day 29 exists in any lunar month, as they have 29 or 30 days. Day 30 might be missing
        // from the list.
        choose(dialog.DayList(), QStringLiteral("廿九"));
        dialog.TextEdit()->SetText(QStringLiteral("闰月里的事"));
        saveScreenshot(&dialog, QStringLiteral("event_input_lunar"));
        // Weekdays do not belong to the lunar calendar, so the repeating list starts with 每日 and
        // leaves them out.
        dialog.RepeatingRadio()->setChecked(true);
        EXPECT_FALSE(entries(dialog.DayList()).contains(QStringLiteral("每星期一")));
        EXPECT_EQ(entries(dialog.DayList()).first(), QStringLiteral("每日"));
        dialog.SingleRadio()->setChecked(true);
        // Year, month and day are chosen again, since the switch to repeating and back has rebuilt
        // the lists.
        choose(dialog.YearList(), GetYearText(leapYear, 1));
        choose(dialog.MonthList(), GetLunarMonthName(-leap));
        choose(dialog.DayList(), QStringLiteral("廿九"));
        // Collect moves the choices into the record, so it must succeed before record is read.
        ASSERT_TRUE(dialog.Collect());
        taken = dialog.record();
    });
    dialog.DoModal();
    EXPECT_FALSE(taken.IsSolar);
    EXPECT_EQ(taken.YYear, leapYear);
    EXPECT_EQ(taken.MMonth, -leap);
    EXPECT_EQ(taken.DDay, 29);
    EXPECT_TRUE(taken.IsSingle());
}

TEST_F(EventPanelTest, ClearingTheTimeRebuildsTheLeadTimesAndAnEmptyTextIsRefused)
{
    CEventInput dialog(CEventInput::NewEvent, session, &host);
    DialogScript script;
    script.next([&](COwnDialog&) {
        dialog.HaveTimeBox()->setChecked(true);
        EXPECT_TRUE(dialog.TimeEdit()->isEnabled());
        // With a time of day there are 15 lead times, without one 7. Unticking has to bring the
        // short list back together with its own default of five days.
        EXPECT_EQ(dialog.LeadList()->GetCount(), 15);
        dialog.HaveTimeBox()->setChecked(false);
        EXPECT_FALSE(dialog.TimeEdit()->isEnabled());
        EXPECT_EQ(dialog.LeadList()->GetCount(), 7);
        EXPECT_EQ(chosenText(dialog.LeadList()), QStringLiteral("提前5天"));
        // The text is still empty here, so this OK is refused and the dialog stays open.
        dialog.OkButton()->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL); // still open after the refusal
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("请输入事件提醒的文字提示。"));
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("操作错误"));
}

TEST_F(EventPanelTest, AnotherUsersEventWithoutWriteSharingOpensReadOnly)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndEvent::ListView, false));
    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& dialog = static_cast<CEventInput&>(d);
        EXPECT_TRUE(dialog.IsReadOnly());
        EXPECT_FALSE(dialog.OkButton()->isEnabled());
        EXPECT_FALSE(dialog.MonthList()->isEnabled());
        EXPECT_TRUE(dialog.TextEdit()->IsReadOnly());
        EXPECT_EQ(dialog.TextEdit()->GetText(), QStringLiteral("结婚纪念日"));
        EXPECT_EQ(chosenText(dialog.MonthList()), QStringLiteral("5月"));
        // 864000 seconds / 86400 = 10 days, so the stored values appear even though they cannot be
        // edited.
        EXPECT_EQ(chosenText(dialog.LeadList()), QStringLiteral("提前10天"));
        dialog.reject();
    });
    EXPECT_FALSE(panel->EditEvent(rowOf(QStringLiteral("结婚纪念日"))));
    // Shows that the dialog did open. Otherwise the false from EditEvent would pass without one
    // check inside the script having run.
    EXPECT_EQ(script.ran().size(), 1);
}

TEST_F(EventPanelTest, DeletingRefusesOthersEventsAndKeepsARowWhoseDeleteFailed)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndEvent::ListView, false));
    // The text is the reversed form of 交物业费, as it lies in the table. Deleting that event is
    // aborted while the others can go.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON Event WHEN OLD.Content = '费业物交' "
                                          "BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    CListWnd* list = panel->List();
    list->SetAllChecked(true);
    // The answer has to be queued before the command, which asks its question at once.
    boxes.answer(IDYES);
    panel->OnCommand(CCtrlWndEvent::DeleteChecked);
    // All four rows were checked. Two of user 1 are deleted, one stays because its delete failed
    // and one because it belongs to user 2.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("交物业费"), QStringLiteral("结婚纪念日")}));
    // The two rows kept in the list and the hidden event of user 3 make three.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Event")), 3);
    QStringList said;
    for (const ShownMessageBox& box : boxes.shown())
        said << box.text;
    EXPECT_EQ(said.first(), QStringLiteral("资料删除后将不可恢复。确实要删除吗？"));
    EXPECT_TRUE(said.contains(QStringLiteral("这条记录属于其他用户，该用户没有允许您更改或删除它。")));
    // One failed delete gives one message from the data layer. The other user's event is turned
    // down before it gets that far.
    EXPECT_EQ(plain.texts().filter(QStringLiteral("数据库操作失败")).size(), 1);
}

TEST_F(EventPanelTest, TheSearchShowsItsRowsPrintsTheirCountAndComesBackFromHistory)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndEvent::ListView, false));
    place();
    DialogScript script;
    script.next([](COwnDialog& d) {
        // The first search looks for a text that no event has. It is refused and the dialog stays
        // open, so the same dialog can be used for the second try.
        d.findChild<QLineEdit*>(QStringLiteral("1071"))->setText(QStringLiteral("没有这样的"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click(); // refused: nothing found
        d.findChild<QLineEdit*>(QStringLiteral("1071"))->clear();
        // The text condition is switched off and the status condition on, so the second search
        // asks just for events that are no longer valid.
        d.findChild<QCheckBox*>(QStringLiteral("1068"))->setChecked(false);
        d.findChild<QCheckBox*>(QStringLiteral("1074"))->setChecked(true);
        static_cast<CComboEx*>(d.GetDlgItem(1007))->SetCurSel(1);
        saveScreenshot(&d, QStringLiteral("event_search"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->OnCommand(CCtrlWndEvent::FindCommand));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("没有查找到满足条件的记录。"));
    EXPECT_EQ(panel->CurrentCommand(), CCtrlWndEvent::SearchView);
    // Among the visible events just this one lies in the past, as its date is 1 March 2025. The
    // repeating ones do not expire.
    EXPECT_EQ(texts(), QStringList{QStringLiteral("旧的体检")});
    EXPECT_EQ(panel->List()->GetItemText(0, 3), QStringLiteral("过期"));
    EXPECT_EQ(panel->GetPrintSubHeader(), QStringLiteral("查找条件：状态为无效\n查找结果：找到1条事件提醒"));
    EXPECT_EQ(panel->GetCommandTitle(CCtrlWndEvent::SearchView), QStringLiteral("事件提醒查找结果 - 状态为无效"));
    saveScreenshot(&host, QStringLiteral("event_search_result"));
    // The panel supplies its own columns, and the same ones are handed to Print, as a print job
    // would do.
    std::vector<PrintColumn> columns;
    EXPECT_EQ(panel->GetPrintColumns(&columns), 4);
    RecordingPrintSurface surface;
    panel->Print(&surface, 1, 1, 10, 10, 10, 10, &columns);
    QStringList printed;
    // The surface keeps every drawing step, and the texts among them are enough to tell what was
    // printed.
    for (const PrintOp& op : surface.ops)
        if (op.kind == PrintOp::Text)
            printed << op.text;
    EXPECT_TRUE(printed.contains(QStringLiteral("旧的体检")));
    // The texts are joined so that the line is found even when it is part of a longer one, as in
    // the sub-header with its line break.
    EXPECT_TRUE(printed.join('|').contains(QStringLiteral("查找结果：找到1条事件提醒")));
    HistoryEntry entry;
    panel->SaveState(&entry);
    EXPECT_EQ(entry.numbers, QList<int>{0});
}

TEST_F(EventPanelTest, ThePopUpListsAMemoAndAnEventAndClosesAfterTheLastAnswer)
{
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO NoteBook (NoteBook_No, Caption, NB_Date, Person_No, RemindDate) "
                                          "VALUES (10000, '买牛奶', '2026-12-20', 1, '2026-12-17')")));
    add(1, QStringLiteral("给花浇水"), 0, 0, 0, 0, 86400); // every day: due since 00:00
    // The events from SetUp are not due yet: 20 December less one day is the 19th, and the next
    // 15th is in January, less three days the 12th. So just the memo and the new event appear.
    ASSERT_TRUE(CNotification::IsAnythingDue(1));
    // The pointer turns null when the window is destroyed, which is how the test sees that it has
    // closed itself.
    QPointer<CNotification> popup = new CNotification(1);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->show();
    ASSERT_EQ(popup->Rows().size(), 2);
    EXPECT_EQ(popup->List()->GetItemText(0, 0), QStringLiteral("备忘录"));
    EXPECT_EQ(popup->List()->GetItemText(1, 0), QStringLiteral("事件提醒"));
    EXPECT_EQ(popup->List()->GetItemText(1, 2), QStringLiteral("给花浇水"));
    // A letter before the key tells the kinds apart, as memos and events are numbered separately.
    EXPECT_EQ(popup->List()->GetItemData(0), QStringLiteral("M10000"));
    EXPECT_EQ(entries(popup->SnoozeList()), (QStringList{QStringLiteral("过1天再提醒"), QStringLiteral("过2天再提醒"),
                                                         QStringLiteral("过3天再提醒"), QStringLiteral("过5天再提醒")}));
    // Without a parent it is a window of its own and does not depend on the main window.
    EXPECT_EQ(popup->parentWidget(), nullptr);
    saveScreenshot(popup, QStringLiteral("reminder_popup"));
    popup->findChild<CButtonST*>(QStringLiteral("1224"))->click(); // the memo: no more
    // One row is left, so the window must still exist. This also guards the accesses below.
    ASSERT_FALSE(popup.isNull());
    ASSERT_EQ(popup->Rows().size(), 1);
    EXPECT_EQ(popup->Rows()[0].kind, DueRow::Event);
    popup->findChild<CButtonST*>(QStringLiteral("1223"))->click(); // the event: in a day
    // Deletion on closing happens later from the event loop, so the test keeps processing events
    // until the pointer is null.
    QTRY_VERIFY(popup.isNull());
    // Dropping the memo and putting off the event were both stored, so a new query finds nothing
    // due.
    EXPECT_FALSE(CNotification::IsAnythingDue(1));
}

// Runs on the sample database at the same fixed time, which keeps the moved sample dates and the
// due reminders the same on any day.
class SampleEventsTest : public SamplePimTest
{
protected:
    FixedClock clock{Now};
};

TEST_F(SampleEventsTest, AfterLogonTheEventListShowsTheSampleAndThePopUpAppears)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    // The panel and the reminder come from the module, so it must be registered before the session
    // starts.
    RegisterPimModule(frame.Modules());
    frame.Jobs().SetTimings({60000, 200, 60000});
    frame.resize(1000, 640);
    frame.show();
    frame.SetDemoDatabase(true);
    // As at logon: the sample moves into recent months and the reminders are computed.
    ASSERT_TRUE(frame.UpgradeDatabase());
    // The user has to be set before the session starts, as the session is opened for that user.
    frame.SetRequestedUser(1);
    frame.StartUserSession();
    frame.ExecuteCommand(CCtrlWndEvent::ListView);
    // Gives null when another kind of panel is shown, so the check after it also proves that the
    // command led to the event panel.
    auto* panel = qobject_cast<CCtrlWndEvent*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->List();
    EXPECT_EQ(list->GetItemCount(), 12);
    int lunar = 0, weekly = 0;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        // A yearly row counts as lunar when its day is spelled out with 十 after the month, as in
        // days ten to nineteen. Dates in digits do not match.
        lunar += list->GetItemText(r, 1).startsWith(QStringLiteral("每年")) && list->GetItemText(r, 1).contains(QStringLiteral("月十"))
                     ? 1 : 0;
        weekly += list->GetItemText(r, 1).startsWith(QStringLiteral("每星期")) ? 1 : 0;
    }
    EXPECT_GE(lunar, 1);
    EXPECT_EQ(weekly, 2);
    saveScreenshot(&frame, QStringLiteral("event_panel_sample_frame"));
    // Nothing here opens the pop-up: the frame's jobs do so after logon, and the test waits up to
    // five seconds for it.
    QTRY_VERIFY_WITH_TIMEOUT(frame.Jobs().ReminderWindow() != nullptr, 5000);
    // Held by a guarded pointer because ending the session destroys the window, and the last check
    // looks for exactly that.
    QPointer<QWidget> popup = frame.Jobs().ReminderWindow();
    auto* notification = qobject_cast<CNotification*>(popup.data());
    ASSERT_NE(notification, nullptr);
    // At least one row must be there before the last one is read.
    ASSERT_GE(notification->Rows().size(), 1);
    EXPECT_EQ(notification->Rows().last().text, QStringLiteral("给阳台的花浇水"));
    EXPECT_TRUE(frame.isEnabled()); // the main window stays usable
    saveScreenshot(popup, QStringLiteral("reminder_popup_sample"));
    // The reminders belong to the user who logged on, so the pop-up must not outlive the session.
    frame.EndUserSession();
    QTRY_VERIFY(popup.isNull());
}
} // namespace
