// The calendar's panel: the month and its bounds, the festival notes of the month in the task
// pane and their viewer, the festival list with adding, changing and deleting, the prompt
// settings dialog, and the panel in the real frame on the sample database.
#include "pim/ui/CCtrlWndCalendar.h"
#include "pim/ui/CCalendarWnd.h"
#include "pim/ui/CFestaInput.h"
#include "pim/ui/CKnowledge.h"
#include "pim/ui/CSetPrompt.h"
#include "pim/ui/PimModule.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/editor/CImageEdit.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/Clock.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "pim/FestivalRow.h"
#include "shell/CCtrlWndMain.h"
#include "shell/CMainFrame.h"
#include "shell/ModuleRegistry.h"
#include "support/Eventually.h"
#include "support/Screenshot.h"
#include "SamplePimTest.h"
#include "support/TestDatabase.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Puts the panel into a plain host widget on a new database, without the frame. The clock stands
// at 3 September 2012, so the month view opens on a known month, and the three notes are set
// directly instead of coming from the festival file.
class CalendarPanelTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Clock::setNowForTesting(QDateTime(QDate(2012, 9, 3), QTime(9, 0)));
        host.resize(1000, 600);
        panel = new CCtrlWndCalendar;
        panel->Create(0, 0, 200, 600, &host);
        // The order matters to the viewer test, which expects 国庆节 at index 1 and the last note at
        // index 2.
        panel->Notes().SetNotes({{QStringLiteral("中秋节"), QStringLiteral("八月十五。")},
                                 {QStringLiteral("国庆节"), QStringLiteral("十月一日。")},
                                 {QStringLiteral("重阳节"), QStringLiteral("九月初九。")}});
        host.show();
    }
    void TearDown() override
    {
        // The panel goes while the database is still open and before the host, its parent, is
        // destroyed. The invalid QDateTime then takes back the fixed time, which would otherwise
        // reach later tests in the same process.
        delete panel;
        Clock::setNowForTesting(QDateTime());
        DatabaseTest::TearDown();
    }
    // Lists the texts under the notes group of the task pane. The result is empty both for a
    // missing group and for one without children, so a test that needs the group gone asks
    // FindItem itself.
    QStringList noteItems()
    {
        QStringList texts;
        if (PaneItem* group = panel->FindItem(nullptr, CCtrlWndCalendar::NotesPosition))
            for (const auto& child : group->children)
                texts.append(child->text);
        return texts;
    }
    QWidget host;
    CCtrlWndCalendar* panel = nullptr;
};

// A note appears in the pane when the month on display holds the festival of that name. The checks
// poll, as the pane need not be filled by the time the call returns.
TEST_F(CalendarPanelTest, TheMonthsFestivalsWithNotesAppearInThePane)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndCalendar::MonthView, false));
    panel->Calendar()->setGeometry(205, 0, 790, 600);
    // September 2012 holds 中秋节 (30th); the new database's festivals include it.
    EXPECT_EVENTUALLY(noteItems() == QStringList{QStringLiteral("中秋节")});
    panel->OnCommand(CCtrlWndCalendar::NextMonth); // October: 国庆节 on the 1st, 重阳节 on the 23rd
    EXPECT_EVENTUALLY(noteItems() == (QStringList{QStringLiteral("国庆节"), QStringLiteral("重阳节")}));
    panel->ShowMonth(2012, 4); // no festival with a note
    EXPECT_EVENTUALLY(panel->FindItem(nullptr, CCtrlWndCalendar::NotesPosition) == nullptr);
}

// Festival files that overflowed the parser's stack, also behind markup a quote-counting scan
// misread: the calendar shows its month without notes and says once that the file is damaged.
TEST_F(CalendarPanelTest, ADamagedFestivalFileIsSaidOnceAndTheMonthShowsWithoutNotes)
{
    // Builds tags nested 100000 deep with a lone quote in the middle. The prelude supplies another
    // quote inside CDATA, a processing instruction or a declaration. A scan that merely counts
    // quotes would pair the two, take all the opening tags between them for quoted text and miss
    // the depth.
    const auto nested = [](const QByteArray& prelude) {
        return "<fs>" + prelude + QByteArray("<f>").repeated(100000) + "\"" + QByteArray("</f>").repeated(100000)
               + "</fs>";
    };
    for (const QByteArray& content : {"<fs>" + QByteArray("<f>").repeated(230000) + "</fs>", nested("<![CDATA[\"]]>"),
                                      nested("<?x \"?>"), nested("<!x \">")}) {
        // Written before the panel opens its view, so that the damaged content is what the panel
        // finds.
        programFolder.touch(QStringLiteral("Config/Festival.xml"), content);
        // Each content gets its own panel, because the one from the fixture already has notes and
        // a panel that has reported the damage is not to report it again.
        CCtrlWndCalendar fresh;
        fresh.Create(0, 0, 200, 600, &host);
        MessageBoxScript boxes;
        ASSERT_TRUE(fresh.OpenView(CCtrlWndCalendar::MonthView, false));
        EXPECT_EVENTUALLY(boxes.shown().size() == 1);
        EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("已损坏"))) << qPrintable(boxes.last().text);
        EXPECT_TRUE(fresh.Notes().Notes().isEmpty());
        fresh.OnCommand(CCtrlWndCalendar::NextMonth);
        // There is nothing to poll for when no message is expected, so the test gives a second one
        // time to appear before it counts.
        QTest::qWait(100);
        EXPECT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(fresh.FindItem(nullptr, CCtrlWndCalendar::NotesPosition), nullptr);
    }
}

// At either end of the range the month moves and the year moves must both leave year and month
// untouched: from December 2050, neither December 2051 nor January 2051 may be reached.
TEST_F(CalendarPanelTest, MonthMovesStayWithin1901And2050)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndCalendar::MonthView, false));
    panel->ShowMonth(1901, 1);
    panel->OnCommand(CCtrlWndCalendar::PreviousMonth);
    panel->OnCommand(CCtrlWndCalendar::PreviousYear);
    EXPECT_EQ(QPair(panel->Year(), panel->Month()), QPair(1901, 1));
    panel->ShowMonth(2050, 12);
    panel->OnCommand(CCtrlWndCalendar::NextYear);
    panel->OnCommand(CCtrlWndCalendar::NextMonth);
    EXPECT_EQ(QPair(panel->Year(), panel->Month()), QPair(2050, 12));
    // A move back into the range still works after the refused ones, and the calendar widget
    // follows the panel.
    panel->OnCommand(CCtrlWndCalendar::PreviousMonth);
    EXPECT_EQ(QPair(panel->Year(), panel->Month()), QPair(2050, 11));
    EXPECT_EQ(panel->Calendar()->Month(), 11);
}

TEST_F(CalendarPanelTest, TheListAddsChangesAndDeletesFestivals)
{
    // Empties the table of its initial festivals, so that row numbers and counts below are known.
    // The view is opened only after the one test row is in place.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Festa")));
    ASSERT_GT(FestivalTable::Insert({-1, QStringLiteral("感恩节"), 0, true, 0, 11, 0, 44}), 0);
    ASSERT_TRUE(panel->OpenView(CCtrlWndCalendar::ListView, false));
    CListWnd* list = panel->List();
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetItemText(0, 3), QStringLiteral("11月第4个星期四"));

    DialogScript script;
    // One handler covers both attempts, since the refused OK leaves the same dialog open for the
    // second name.
    script.next([](COwnDialog& d) {
        auto& dialog = static_cast<CFestaInput&>(d);
        dialog.nameField()->setText(QStringLiteral("感恩节")); // taken: refused, the dialog stays
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
        dialog.nameField()->setText(QStringLiteral("小明"));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    MessageBoxScript boxes;
    ASSERT_TRUE(panel->AddFestival());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text, QStringLiteral("同名的节日、纪念日已经存在，请重新输入。"));
    ASSERT_EQ(list->GetItemCount(), 2);
    // The handler chose no kind, so this is the one the dialog starts with.
    EXPECT_EQ(list->GetItemText(1, 1), QStringLiteral("生日"));
    saveScreenshot(&host, QStringLiteral("calendar_festival_list"));

    script.next([](COwnDialog& d) {
        auto& dialog = static_cast<CFestaInput&>(d);
        EXPECT_EQ(dialog.nameField()->text(), QStringLiteral("小明"));
        saveScreenshot(&dialog, QStringLiteral("festa_input"));
        // The lunar choice must disable fixedDayBox at once, and after OK it shows in column 2 of
        // the same row.
        dialog.calendarButtons()->button(1)->click(); // lunar
        EXPECT_FALSE(dialog.fixedDayBox()->isEnabled());
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->EditFestival(1));
    EXPECT_EQ(list->GetItemText(1, 2), QStringLiteral("阴历(农历)"));

    // The answer has to be queued before DeleteFestivals asks its question. The 0 is a row of the
    // list, not a key of the table.
    boxes.answer(IDYES);
    panel->DeleteFestivals({0});
    ASSERT_EQ(list->GetItemCount(), 1);
    // Checks the table as well as the list, because a row taken only from the display would come
    // back with the next load.
    EXPECT_EQ(FestivalTable::LoadAll().size(), 1);
    EXPECT_EQ(FestivalTable::LoadAll().first().name, QStringLiteral("小明"));
}

TEST_F(CalendarPanelTest, AFailedWriteKeepsTheDialogAndWhatWasTyped)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndCalendar::ListView, false));
    // Counted before the table is dropped, while the list still has its festivals, to show later
    // that the failed addition left no row behind.
    const int rows = panel->List()->GetItemCount();
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TABLE Festa"))); // every write now fails
    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& dialog = static_cast<CFestaInput&>(d);
        dialog.nameField()->setText(QStringLiteral("小明"));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
        EXPECT_EQ(dialog.result(), 0); // still open
        EXPECT_EQ(dialog.nameField()->text(), QStringLiteral("小明"));
        // The failed write does not close the dialog, so the handler has to end it, and
        // AddFestival then reports false.
        dialog.reject();
    });
    EXPECT_FALSE(panel->AddFestival());
    EXPECT_EQ(panel->List()->GetItemCount(), rows);
}

// The viewer opens at the note whose name it is given. Next on the last note and Previous on the
// first do nothing instead of wrapping round, and a name that matches no note leaves the current
// one in place.
TEST_F(CalendarPanelTest, TheNoteViewerStepsThroughTheNotesAndStopsAtTheEnds)
{
    CKnowledge viewer(QStringLiteral("节日小知识"), QStringLiteral("国庆节"), panel->Notes().Notes());
    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& v = static_cast<CKnowledge&>(d);
        EXPECT_EQ(v.Current(), 1);
        // The heading shows the name with two spaces between its characters, so a search for the
        // plain name would not test it.
        EXPECT_TRUE(v.Editor()->GetText().contains(QStringLiteral("国  庆  节")));
        v.OnCommand(CKnowledge::Last);
        v.OnCommand(CKnowledge::Next); // nothing after the last
        EXPECT_EQ(v.Current(), 2);
        v.OnCommand(CKnowledge::First);
        v.OnCommand(CKnowledge::Previous);
        EXPECT_EQ(v.Current(), 0);
        v.ShowNote(QStringLiteral("中秋")); // one character short: no note
        EXPECT_EQ(v.Current(), 0);
        saveScreenshot(&v, QStringLiteral("festival_knowledge"));
    });
    viewer.DoModal();
}

// Starts with the birthday prompt on and the festival prompt off. Compared with the initial
// values, only two entries may differ at the end: the birthday switch at index 4 goes from 1 to 0,
// and the festival days at index 7 go from 5 to 30. The birthday count of 10 stays although its
// switch is off.
TEST_F(CalendarPanelTest, PromptSettingsKeepEventAndRefuseMoreThanThirtyDays)
{
    CSetPrompt dialog;
    dialog.settings.value = {1, 0, 1, 7, 1, 10, 0, 5};
    DialogScript script;
    MessageBoxScript boxes;
    script.next([](COwnDialog& d) {
        auto& prompt = static_cast<CSetPrompt&>(d);
        EXPECT_FALSE(prompt.festaDays()->isEnabled());
        prompt.checkBox(HomePromptSettings::Birthday)->click(); // off: its count stays
        EXPECT_FALSE(prompt.birthdayDays()->isEnabled());
        // The field is disabled, yet its content is still checked on OK and stored once it is
        // valid.
        prompt.festaDays()->setText(QStringLiteral("31"));
        prompt.findChild<CButtonST*>(QStringLiteral("1"))->click(); // refused
        saveScreenshot(&prompt, QStringLiteral("set_prompt"));
        prompt.festaDays()->setText(QStringLiteral("30"));
        prompt.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.shown().size(), 1);
    const std::array<int, HomePromptSettings::Count> expected{1, 0, 1, 7, 0, 10, 0, 30};
    EXPECT_EQ(dialog.settings.value, expected);
    int days = 0;
    // The rejected texts are one above the limit, a negative number, a fraction, an empty text and
    // a letter. The limit of 30 itself was accepted in the dialog above.
    for (const char* bad : {"31", "-1", "2.5", "", "x"})
        EXPECT_FALSE(CSetPrompt::ReadDays(QString::fromLatin1(bad), &days)) << bad;
}

class SampleCalendarTest : public SamplePimTest
{
};

TEST_F(SampleCalendarTest, AfterLogonTheCalendarShowsThisMonth)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndCalendar::MonthView, {1100, 700});
    auto* panel = qobject_cast<CCtrlWndCalendar*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    // The expected month comes from the system date, as this test sets no fixed time.
    const QDate today = QDate::currentDate();
    EXPECT_EQ(panel->Calendar()->Year(), today.year());
    EXPECT_EQ(panel->Calendar()->Month(), today.month());
    // Polled, because the festivals need not be loaded when the panel opens.
    EXPECT_EVENTUALLY(!panel->Calendar()->Festivals().Days().empty());
    saveScreenshot(&frame, QStringLiteral("calendar_sample_frame"));
    frame.ExecuteCommand(CCtrlWndCalendar::ListView);
    EXPECT_GE(panel->List()->GetItemCount(), 15);

    // The home page reads the same dates through the module.
    ASSERT_NE(frame.Modules().HomePrompts(), nullptr);
    // The returned object belongs to the test. It is declared after the frame and so is destroyed
    // before it.
    std::unique_ptr<PersonalDates> dates = frame.Modules().CreatePersonalDates(&frame);
    ASSERT_NE(dates, nullptr);
    // Loads the year that the lookups below ask about. The last argument of GetFestivalText
    // restricts the kinds, so the second lookup asks for birthdays alone.
    dates->LoadPersonalDates(2012, true);
    EXPECT_EQ(dates->Year(), 2012);
    EXPECT_EQ(dates->GetFestivalText(2012, 12, 25, CCKCalFesta::AllKinds), QStringLiteral("圣诞节"));
    EXPECT_EQ(dates->GetFestivalText(2012, 4, 20, FestaKindBirthday), QStringLiteral("张明的生日(34岁)"));
    frame.EndUserSession();
}

// Covers both moments at which a row can vanish under the list: while its dialog is open and
// before it is opened. Either way the user gets the same message, EditFestival returns false and
// the stale row leaves the list.
TEST_F(SampleCalendarTest, AFestivalRowDeletedMeanwhileIsSaidToBeGone)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndCalendar::ListView);
    auto* panel = qobject_cast<CCtrlWndCalendar*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->List();
    const int rows = list->GetItemCount();
    const QString gone = QStringLiteral("这一条节日、生日或纪念日已不存在，可能已被删除。");

    // Deleted while the dialog is open: OK keeps nothing of the typed row in the list.
    const int first = list->GetItemDataInt(0);
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CFestaInput&>(d);
        // Removes the row directly in the table, by its key, so that the OK below tries to save a
        // row that no longer exists.
        ASSERT_TRUE(FestivalTable::Delete(first));
        dialog.nameField()->setText(QStringLiteral("改过的名字"));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    EXPECT_FALSE(panel->EditFestival(0));
    EXPECT_EQ(boxes.last().text, gone);
    EXPECT_EQ(list->GetItemCount(), rows - 1);
    for (int r = 0; r < list->GetItemCount(); ++r)
        EXPECT_NE(list->GetItemText(r, 0), QStringLiteral("改过的名字"));

    // Deleted before: the dialog does not open.
    ASSERT_TRUE(FestivalTable::Delete(list->GetItemDataInt(0)));
    const int shown = boxes.shown().size();
    EXPECT_FALSE(panel->EditFestival(0));
    // Still one dialog in total, the one from the first half: the second EditFestival noticed the
    // missing row before opening anything.
    EXPECT_EQ(script.ran().size(), 1);
    EXPECT_EQ(boxes.shown().size(), shown + 1);
    EXPECT_EQ(boxes.last().text, gone);
    EXPECT_EQ(list->GetItemCount(), rows - 2);

    // The delete question's caption.
    boxes.answer(IDNO);
    // The queued answer is IDNO, so the question is asked but the number of rows stays the same.
    panel->DeleteFestivals({0});
    EXPECT_EQ(boxes.last().text, QStringLiteral("资料删除后将不可恢复。确实要删除吗？"));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("资料删除"));
    EXPECT_EQ(list->GetItemCount(), rows - 2);
    frame.EndUserSession();
}

// Lets the first save fail through triggers, then removes them while the dialog is open, so that a
// second OK on the same dialog succeeds.
TEST_F(SampleCalendarTest, APromptSettingsWriteThatFailsKeepsTheDialogOpenWithTheChoices)
{
    MessageBoxScript boxes;
    PlainMessageRecorder plain;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndMain::HomeCommand);
    const HomePromptSettings before = frame.LoadHomePromptSettings();
    // Refuses both kinds of statement, so the test does not depend on whether the settings are
    // saved by an update or an insert. The argument fills both places of %1, giving for instance
    // refuse_UPDATE and BEFORE UPDATE. RAISE(ABORT) makes the statement fail and undoes its
    // changes.
    for (const char* when : {"UPDATE", "INSERT"})
        ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON Prompt_Setting "
                                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                   .arg(QString::fromLatin1(when))));
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& prompt = static_cast<CSetPrompt&>(d);
        prompt.checkBox(HomePromptSettings::Welcome)->setChecked(false);
        prompt.festaDays()->setText(QStringLiteral("20"));
        prompt.findChild<CButtonST*>(QStringLiteral("1"))->click();
        // Refused while the dialog is still there to keep what was chosen.
        EXPECT_EQ(plain.texts().size(), 1);
        EXPECT_TRUE(prompt.isVisible());
        EXPECT_FALSE(prompt.checkBox(HomePromptSettings::Welcome)->isChecked());
        EXPECT_EQ(prompt.festaDays()->text(), QStringLiteral("20"));
        // Read back through the frame, to show that the refused save left no part of the new
        // settings in the database.
        EXPECT_EQ(frame.LoadHomePromptSettings(), before);

        ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TRIGGER refuse_UPDATE")));
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TRIGGER refuse_INSERT")));
        prompt.findChild<CButtonST*>(QStringLiteral("1"))->click();
        EXPECT_FALSE(prompt.isVisible());
    });
    frame.ExecuteCommand(CCtrlWndMain::PromptCommand);
    // A single entry proves that the retry took place in the first dialog and not in one opened
    // again.
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CSetPrompt")});
    // The count has not grown since the refusal, so the second save raised no message.
    EXPECT_EQ(plain.texts().size(), 1);
    // Built from the settings before the test, so that any change beyond the two made in the
    // dialog fails the comparison.
    HomePromptSettings expected = before;
    expected.value[HomePromptSettings::Welcome] = 0;
    expected.value[HomePromptSettings::FestaAheadof] = 20;
    EXPECT_EQ(frame.LoadHomePromptSettings(), expected);
    frame.EndUserSession();
}

} // namespace
