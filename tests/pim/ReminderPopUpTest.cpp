// The reminder pop-up's answers and the event dialog's lunar years in the real frame on the
// sample database: events changed while their row shows, daily lead times, January dates.
#include "pim/EventStore.h"
#include "pim/ui/CCtrlWndEvent.h"
#include "pim/ui/CEventInput.h"
#include "pim/ui/CNotification.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEdit.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/editor/CImageEdit.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/LunarCalendar.h"
#include "foundation/db/DBPack.h"
#include "shell/CMainFrame.h"
#include "shell/SessionJobs.h"
#include "support/Screenshot.h"
#include "SamplePimTest.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {
QDateTime at(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

EventRecord single(const CDateTime& when, int ahead, const QString& text)
{
    EventRecord e;
    e.YYear = when.GetYear();
    e.MMonth = when.GetMonth();
    e.DDay = when.GetDay();
    e.HaveTime = true;
    e.PromptTime = when;
    e.AheadOf = ahead;
    e.Content = text;
    return e;
}

struct Schedule
{
    CDateTime remind;
    CDateTime occurrence;
};

Schedule stored(const QString& text)
{
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT RemindTime, EventOccur FROM Event WHERE Content = %s"),
            {SqlArg::Text(EventStore::StoredContent(text))});
    if (rs.IsEOF() || rs.IsNull("EventOccur"))
        return {CDateTime::Invalid(), CDateTime::Invalid()};
    return {rs.GetDate("RemindTime"), rs.GetDate("EventOccur")};
}

QString text(const CDateTime& value)
{
    return value.IsValid() ? value.Format(QStringLiteral("%Y-%m-%d %H:%M:%S")) : QStringLiteral("none");
}

class SampleRemindersTest : public SamplePimTest
{
protected:
    void SetUp() override
    {
        SamplePimTest::SetUp();
        frame = std::make_unique<CMainFrame>();
        // No pop-up of the session's own while the test shows one.
        frame->Jobs().SetTimings({600000, 600000, 600000});
        LogOnAndOpen(*frame, CCtrlWndEvent::ListView, {1000, 640});
        panel = qobject_cast<CCtrlWndEvent*>(frame->CurrentPanel());
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override
    {
        frame->EndUserSession();
        frame.reset();
        SamplePimTest::TearDown();
    }
    int rowOf(const QString& eventText) const
    {
        for (int r = 0; r < panel->List()->GetItemCount(); ++r) {
            if (panel->List()->GetItemText(r, CCtrlWndEvent::TextColumn) == eventText)
                return r;
        }
        return -1;
    }
    // The pop-up's row of the event, made current; -1 when it lists none.
    static int popUpRow(CNotification& popup, const QString& eventText)
    {
        for (int r = 0; r < popup.Rows().size(); ++r) {
            if (popup.Rows()[r].kind == DueRow::Event && popup.Rows()[r].text == eventText) {
                popup.List()->SetCurSel(r);
                return r;
            }
        }
        return -1;
    }
    // Changes the event through the panel's dialog.
    void change(const QString& eventText, const std::function<void(CEventInput&)>& edit)
    {
        const int row = rowOf(eventText);
        ASSERT_GE(row, 0) << eventText.toStdString();
        DialogScript script;
        script.next([&](COwnDialog& d) {
            auto& dialog = static_cast<CEventInput&>(d);
            edit(dialog);
            dialog.OkButton()->click();
        });
        ASSERT_TRUE(panel->EditEvent(row));
    }

    FixedClock clock{at(2026, 12, 17, 0, 4)};
    MessageBoxScript boxes;
    std::unique_ptr<CMainFrame> frame;
    CCtrlWndEvent* panel = nullptr;
};

struct ChangedCase
{
    const char* name;
    QDateTime now;
    EventRecord event;
    std::function<void(CEventInput&)> edit;
    CDateTime remind;     // after "不用再提醒" on the row shown before the change
    CDateTime occurrence;
};

// "不用再提醒" on a row whose event was changed while it showed answers the occurrence the row
// announced: the changed event keeps the reminder its change gave it.
TEST_F(SampleRemindersTest, StoppingARowWhoseEventChangedMeanwhileKeepsTheChangedEventsReminder)
{
    EventRecord weekly;
    weekly.Week = 1; // every Monday at 09:00, a day ahead
    weekly.HaveTime = true;
    weekly.PromptTime = CDateTime(2026, 12, 1, 9, 0, 0);
    weekly.AheadOf = 86400;
    weekly.Content = QStringLiteral("每周例会");
    const ChangedCase cases[] = {
        {"SingleMovedLaterToday", at(2026, 12, 17, 0, 4),
         single(CDateTime(2026, 12, 17, 0, 8, 0), 300, QStringLiteral("开会")),
         [](CEventInput& d) { d.TimeEdit()->SetTime(CDateTime(2026, 12, 17, 0, 12, 0)); },
         CDateTime(2026, 12, 17, 0, 7, 0), CDateTime(2026, 12, 17, 0, 12, 0)},
        // Sunday 20 December: the row announces Monday; the meeting moves to Wednesday.
        {"WeeklyMovedToAnotherDay", at(2026, 12, 20, 10, 0), weekly,
         [](CEventInput& d) {
             const int index = d.DayList()->Model().FindData(quint32(EventChoices::FirstWeekdayValue + 2));
             ASSERT_GE(index, 0);
             d.DayList()->SetCurSel(index);
         },
         CDateTime(2026, 12, 22, 9, 0, 0), CDateTime(2026, 12, 23, 9, 0, 0)},
    };
    for (const ChangedCase& c : cases) {
        SCOPED_TRACE(c.name);
        clock.set(c.now);
        ASSERT_TRUE(panel->InsertEvent(c.event));
        QPointer<CNotification> popup = new CNotification(1);
        popup->setAttribute(Qt::WA_DeleteOnClose);
        popup->show();
        ASSERT_GE(popUpRow(*popup, c.event.Content), 0);
        change(c.event.Content, c.edit);
        ASSERT_GE(popUpRow(*popup, c.event.Content), 0);
        popup->findChild<CButtonST*>(QStringLiteral("1224"))->click();
        const Schedule after = stored(c.event.Content);
        EXPECT_EQ(text(after.occurrence), text(c.occurrence));
        EXPECT_EQ(text(after.remind), text(c.remind));
        // The changed event comes back when its reminder is due.
        clock.set(c.remind.ToQDateTime());
        EXPECT_TRUE(CNotification::IsAnythingDue(1));
        CNotification again(1);
        again.LoadRows();
        EXPECT_GE(popUpRow(again, c.event.Content), 0);
        delete popup;
    }
}

// A daily event stopped today is reminded tomorrow its lead time ahead, as it was today.
TEST_F(SampleRemindersTest, ADailyEventStoppedKeepsItsLeadTime)
{
    EventRecord daily;
    daily.HaveTime = true;
    daily.PromptTime = CDateTime(2026, 12, 1, 20, 0, 0);
    daily.AheadOf = 1800;
    daily.Content = QStringLiteral("吃药");
    clock.set(at(2026, 12, 17, 19, 0));
    ASSERT_TRUE(panel->InsertEvent(daily));
    EXPECT_EQ(text(stored(daily.Content).remind), QStringLiteral("2026-12-17 19:30:00"));
    clock.set(at(2026, 12, 17, 19, 40));
    CNotification popup(1);
    popup.LoadRows();
    ASSERT_GE(popUpRow(popup, daily.Content), 0);
    popup.AnswerCurrent(false);
    const Schedule after = stored(daily.Content);
    EXPECT_EQ(text(after.occurrence), QStringLiteral("2026-12-18 20:00:00"));
    EXPECT_EQ(text(after.remind), QStringLiteral("2026-12-18 19:30:00"));
}

// Until the Spring Festival the lunar year is last year's: a single lunar event can be set in it.
TEST_F(SampleRemindersTest, InJanuaryTheLunarYearListStartsAtTheCurrentLunarYear)
{
    clock.set(at(2027, 1, 20, 9, 0)); // lunar 2026, 十二月十三
    const LunarDate today = *SolarToLunarDate(CDateTime(2027, 1, 20));
    ASSERT_EQ(today.year, 2026);
    DialogScript script;
    QList<quint32> years;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CEventInput&>(d);
        dialog.CalendarList()->SetCurSel(1);
        for (int i = 0; i < dialog.YearList()->GetCount(); ++i) {
            quint32 year = 0;
            dialog.YearList()->GetItemData(i, &year);
            years.append(year);
        }
        saveScreenshot(&dialog, QStringLiteral("event_input_lunar_january"));
        dialog.TextEdit()->SetText(QStringLiteral("祭灶"));
        dialog.OkButton()->click();
    });
    ASSERT_TRUE(panel->AddEvent());
    EXPECT_EQ(years, (QList<quint32>{2026, 2027, 2028, 2029, 2030}));
    CDBPack rs;
    ASSERT_TRUE(rs.Open(QStringLiteral("SELECT YYear, MMonth, DDay, IsSolar, EventOccur FROM Event WHERE Content = %s"),
                        {SqlArg::Text(EventStore::StoredContent(QStringLiteral("祭灶")))}));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetShort("YYear"), 2026);
    EXPECT_EQ(rs.GetShort("MMonth"), 12);
    EXPECT_EQ(rs.GetShort("DDay"), 13);
    EXPECT_FALSE(rs.GetBool("IsSolar"));
    EXPECT_EQ(text(rs.GetDate("EventOccur")).left(10), QStringLiteral("2027-01-20"));
}
} // namespace
