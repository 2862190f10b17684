// The diary's dialogs on the sample book in the real frame: an early year is refused, what OK
// stores is stored before the dialog closes (and kept in it when the book refuses), a category
// added in a dialog that was then cancelled files pages, and an unsaved page keeps its weather.
#include "pim/DiaryNavigator.h"
#include "pim/DiaryStore.h"
#include "pim/DiaryWeathers.h"
#include "pim/ui/CCtrlWndDiary.h"
#include "pim/ui/CNewClass.h"
#include "pim/ui/CSelectLog.h"
#include "pim/ui/CSetDiaryInfo.h"
#include "pim/ui/DiaryCommands.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/editor/CDiaryEdit.h"
#include "controls/fields/CComboEx.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/text/StringTable.h"
#include "shell/PanelCommands.h"
#include "SamplePimTest.h"
#include "support/FaultyVfs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <gtest/gtest.h>

namespace {

// The combo hands its text back through a reference; this wrapper makes it usable inside an
// expectation.
QString chosen(CComboEx* combo)
{
    QString text;
    combo->GetCurSelText(text);
    return text;
}

// Selects by text, since the position of an added entry is not known beforehand. A missing entry
// is recorded as a failure, but the test goes on with the old selection.
void choose(CComboEx* combo, const QString& text)
{
    for (int i = 0; i < combo->GetCount(); ++i) {
        QString entry;
        combo->GetLBText(i, entry);
        if (entry == text) {
            combo->SetCurSel(i);
            return;
        }
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
}

// Clicks the real OK button, so the dialog's own checks and storing run as they do for the user.
void ok(COwnDialog& dialog)
{
    dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
}

// Sends key presses from the start of the field, where the year stands, instead of setting the
// text. The field's own key handling is thus part of the test.
void typeYear(CDateEditEx* field, const QString& year)
{
    field->Edit()->setFocus();
    field->Edit()->setCursorPosition(0);
    QTest::keyClicks(field->Edit(), year);
}

// Writes to the book refused while it lives.
struct RefusedWrites
{
    RefusedWrites() { FaultyVfs::failFrom(1); }
    ~RefusedWrites() { FaultyVfs::reset(); }
};

// Fixture that runs the diary panel in the real frame, over a database whose file access can be
// made to fail. Tests queue dialog steps, start a panel command, then compare its result with the
// stored rows.
class DiaryDialogsAtOkTest : public SamplePimTest
{
protected:
    void SetUp() override
    {
        // This replaces the base class's set-up instead of extending it, because the order
        // matters. The book is created with normal file access, and only then is the faulty layer
        // chosen, before the book is opened through it.
        ResetDataLayerForTesting();
        ASSERT_TRUE(CreateTestDatabase(1));
        SetDatabaseVfsForTesting(FaultyVfs::name());
        ASSERT_TRUE(OpenDatabase(1));
        frame = std::make_unique<CMainFrame>();
        LogOnAndOpen(*frame, PanelCommands::TodayDiary);
        panel = qobject_cast<CCtrlWndDiary*>(frame->CurrentPanel());
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override
    {
        // Faults go first, so that closing does not run into refused writes.
        FaultyVfs::reset();
        // Clears the changed mark, so that no unsaved text is pending when the session ends. The
        // pointers are tested because a failed check in SetUp() can leave them null.
        if (panel && panel->Editor())
            panel->Editor()->SetModify(false);
        if (frame)
            frame->EndUserSession();
        // The frame has to be gone before the base class tears down the database that its panels
        // use.
        frame.reset();
        SamplePimTest::TearDown();
    }
    static int count(const QString& sql)
    {
        CDBPack rs;
        rs.Open(sql);
        return int(rs.GetLong("N"));
    }
    // Puts every weather with its LastUsed value into one string, in loading order. Comparing two
    // such strings shows a change of order, value or number of rows.
    static QString weatherPlaces()
    {
        QStringList places;
        for (const WeatherEntry& e : DiaryWeathers::Load())
            places << QStringLiteral("%1:%2").arg(e.Weather).arg(e.LastUsed);
        return places.join(QLatin1Char(' '));
    }
    // The class of the user's own page of that day, -1 when there is none.
    static int classOfPage(const CDateTime& day)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT ClassID FROM Diary WHERE Person_No = 1 AND Log_Date = '%1' ORDER BY Log_No DESC")
                    .arg(day.Format(QStringLiteral("%Y-%m-%d"))));
        return rs.IsEOF() ? -1 : int(rs.GetLong("ClassID"));
    }
    // No page of today for anyone: today's view shows an empty page without properties.
    void clearToday()
    {
        // date() drops a time of day, so pages stored with one are removed too.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Diary WHERE date(Log_Date) = '%1'")
                                   .arg(CDateTime::GetCurrentTime().Format(QStringLiteral("%Y-%m-%d")))));
        frame->ExecuteCommand(PanelCommands::TodayDiary);
        // The command may have put another panel in place, so the pointer is fetched again.
        panel = qobject_cast<CCtrlWndDiary*>(frame->CurrentPanel());
        ASSERT_NE(panel, nullptr);
    }
    static int categoryKey(const QString& name)
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT ClassID FROM Log_Class WHERE Class = '%1'").arg(name));
        return rs.IsEOF() ? -1 : int(rs.GetLong("ClassID"));
    }

    MessageBoxScript boxes;
    std::unique_ptr<CMainFrame> frame;
    CCtrlWndDiary* panel = nullptr;
};

TEST_F(DiaryDialogsAtOkTest, ThePageDialogAndTheSearchRefuseAnEarlyYearAtEveryOk)
{
    const int pages = count(QStringLiteral("SELECT COUNT(*) AS N FROM Diary"));
    DialogScript script;
    script.next([this](COwnDialog& d) {
        auto& info = static_cast<CSetDiaryInfo&>(d);
        for (const QString& year : {QStringLiteral("1899"), QStringLiteral("1800")}) {
            SCOPED_TRACE(year.toStdString());
            // Typed once for each year; the loop below then presses OK twice without typing again.
            typeYear(info.dateField(), year);
            for (int press = 1; press <= 2; ++press) {
                const qsizetype before = boxes.shown().size();
                ok(info);
                EXPECT_TRUE(info.isVisible()) << press;
                ASSERT_EQ(boxes.shown().size(), before + 1) << press;
                EXPECT_EQ(boxes.last().text, LoadStringText(COwnDialog::EarlyYearText));
                // After a refusal the field has 1900 selected, yet the second OK is refused just
                // the same. The dialog does not take the replaced year as the user's answer.
                EXPECT_EQ(info.dateField()->Edit()->selectedText(), QStringLiteral("1900"));
            }
        }
    });
    // The step ends with the dialog still open, so nothing was accepted and the command reports
    // false.
    EXPECT_FALSE(panel->Commands().NewDiary());

    script.next([this](COwnDialog& d) {
        auto& search = static_cast<CSelectLog&>(d);
        search.check(1068)->click(); // no text condition
        // Switches the date condition on; the date field is enabled only then, and a disabled
        // field would not take the keys.
        search.check(1069)->click();
        ASSERT_TRUE(search.dateField()->isEnabled());
        typeYear(search.dateField(), QStringLiteral("1899"));
        for (int press = 1; press <= 2; ++press) {
            const qsizetype before = boxes.shown().size();
            ok(search);
            EXPECT_TRUE(search.isVisible()) << press;
            ASSERT_EQ(boxes.shown().size(), before + 1) << press;
            EXPECT_EQ(boxes.last().text, LoadStringText(COwnDialog::EarlyYearText));
            // The focus comes back to the date, where the user has to correct it.
            EXPECT_EQ(QApplication::focusWidget(), search.dateField()->Edit());
        }
    });
    EXPECT_FALSE(panel->Commands().Search());
    EXPECT_EQ(script.ran(), (QStringList{QStringLiteral("CSetDiaryInfo"), QStringLiteral("CSelectLog")}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Diary")), pages);
}

TEST_F(DiaryDialogsAtOkTest, ARefusedWeatherNameKeepsItsDialogOpenWithTheName)
{
    const QString places = weatherPlaces();
    PlainMessageRecorder dataErrors;
    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& info = static_cast<CSetDiaryInfo&>(d);
        // Stands for choosing to add an entry. The name dialog opens inside this call, so the next
        // step runs before it returns, and the line below sees the combo after the name was
        // stored.
        emit info.weatherCombo()->addRequested(info.weatherCombo());
        EXPECT_EQ(chosen(info.weatherCombo()), QStringLiteral("沙尘"));
    });
    script.next([&](COwnDialog& d) {
        auto& name = static_cast<CNewClass&>(d);
        name.nameField()->setText(QStringLiteral("沙尘"));
        {
            // The block ends before the checks, so reading the weathers again and the second OK
            // meet a working book.
            const RefusedWrites refused;
            ok(name);
        }
        EXPECT_TRUE(name.isVisible());
        EXPECT_EQ(name.nameField()->text(), QStringLiteral("沙尘"));
        EXPECT_FALSE(dataErrors.texts().isEmpty());
        // Neither a new row nor a moved one: the refused name changed nothing in the table.
        EXPECT_EQ(weatherPlaces(), places);
        ok(name); // the book takes it now
        EXPECT_FALSE(name.isVisible());
    });
    EXPECT_FALSE(panel->Commands().NewDiary());
    // Dialogs are noted as they open, so the outer one comes first although it closes last.
    EXPECT_EQ(script.ran(), (QStringList{QStringLiteral("CSetDiaryInfo"), QStringLiteral("CNewClass")}));
    // The page was never created, but the weather stays, and only once in spite of two presses of
    // OK.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS N FROM Weather WHERE Weather = '沙尘'")), 1);
}

TEST_F(DiaryDialogsAtOkTest, ANewPageIsStoredBeforeItsDialogClosesAndARefusalKeepsTheChoices)
{
    clearToday();
    const CDateTime day = CDateTime::GetCurrentTime().DatePart().AddDays(-40);
    // The expectations below only mean something if this day had no page before.
    ASSERT_EQ(classOfPage(day), -1);
    // The emptied page has text but no properties yet, which is why SavePage() has to ask for them
    // with the dialog.
    panel->Editor()->SetText(QStringLiteral("补记的一天"));
    panel->Editor()->SetModify(true);
    const QString places = weatherPlaces();
    PlainMessageRecorder dataErrors;
    QString weather;
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& info = static_cast<CSetDiaryInfo&>(d);
        info.dateField()->SetDate(day);
        info.categoryCombo()->SetCurSel(1);
        // Takes the third weather rather than the first, so that its move to the front can be seen
        // at the end.
        info.weatherCombo()->SetCurSel(2);
        const QString category = chosen(info.categoryCombo());
        weather = chosen(info.weatherCombo());
        {
            const RefusedWrites refused;
            // The page is written while the dialog is still open. When that fails, the date,
            // category and weather chosen must all stay as they are.
            ok(info);
        }
        EXPECT_TRUE(info.isVisible());
        EXPECT_FALSE(dataErrors.texts().isEmpty());
        EXPECT_EQ(info.dateField()->GetText(), day.Format(QStringLiteral("%Y-%m-%d")));
        EXPECT_EQ(chosen(info.categoryCombo()), category);
        EXPECT_EQ(chosen(info.weatherCombo()), weather);
        EXPECT_EQ(weatherPlaces(), places); // the weather's place moves with the page only
        EXPECT_EQ(classOfPage(day), -1);
        // Repeats the same OK with nothing entered again, to show that the kept choices are
        // enough.
        ok(info);
        EXPECT_FALSE(info.isVisible());
    });
    ASSERT_TRUE(panel->Commands().SavePage());
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CSetDiaryInfo")});
    EXPECT_NE(classOfPage(day), -1);
    // Once the page is stored, the weather it uses leads the list.
    EXPECT_EQ(DiaryWeathers::Load().first().Weather, weather);
    EXPECT_FALSE(panel->Editor()->GetModify());
}

TEST_F(DiaryDialogsAtOkTest, ACategoryAddedInACancelledDialogFilesTheNextPage)
{
    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& info = static_cast<CSetDiaryInfo&>(d);
        // Opens the name dialog, which the next step answers, and returns when that is closed.
        // Only then is the outer dialog cancelled.
        emit info.categoryCombo()->addRequested(info.categoryCombo());
        d.reject();
    });
    script.next([](COwnDialog& d) {
        static_cast<CNewClass&>(d).nameField()->setText(QStringLiteral("tripX"));
        ok(d);
    });
    EXPECT_FALSE(panel->Commands().NewDiary());
    const int key = categoryKey(QStringLiteral("tripX"));
    ASSERT_GT(key, 0); // it stays, as added categories do

    const CDateTime day = CDateTime::GetCurrentTime().DatePart().AddDays(-41);
    script.next([&](COwnDialog& d) {
        auto& info = static_cast<CSetDiaryInfo&>(d);
        info.dateField()->SetDate(day);
        // A fresh dialog has to offer the category although the one it was added in was cancelled.
        choose(info.categoryCombo(), QStringLiteral("tripX"));
        ok(info);
    });
    ASSERT_TRUE(panel->Commands().NewDiary());
    panel->Editor()->SetText(QStringLiteral("出发"));
    panel->Editor()->SetModify(true);
    // The properties were given in NewDiary() and no step is left in the script, so saving works
    // without asking again.
    ASSERT_TRUE(panel->Commands().SavePage());
    EXPECT_EQ(classOfPage(day), key);
    // The panel itself must know the name too, not just the table.
    EXPECT_EQ(panel->GetCategoryName(key), QStringLiteral("tripX"));
}

TEST_F(DiaryDialogsAtOkTest, ChangingAnUnsavedPageProposesItsOwnWeather)
{
    // Today's latest page of any user, another user's, has the first weather.
    clearToday();
    const QList<WeatherEntry> weathers = DiaryWeathers::Load();
    ASSERT_GE(weathers.size(), 3);
    const QString today = weathers.first().Weather;
    // Belongs to user 2 and is dated today, so a proposal taken from today's latest page would
    // show this weather instead of the open page's own.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Diary (Log_Date, ClassID, WeatherID, Person_No, Log_Text) "
                                          "SELECT '%1', MIN(ClassID), %2, 2, 'x' FROM Log_Class")
                               .arg(CDateTime::GetCurrentTime().Format(QStringLiteral("%Y-%m-%d")))
                               .arg(weathers.first().WeatherID)));
    DialogScript script;
    QString own;
    script.next([&](COwnDialog& d) {
        auto& info = static_cast<CSetDiaryInfo&>(d);
        info.dateField()->SetDate(CDateTime::GetCurrentTime().DatePart().AddDays(-42));
        info.weatherCombo()->SetCurSel(2);
        own = chosen(info.weatherCombo());
        ok(info);
    });
    // The page now has its properties but is not saved, so they exist only in the panel and its
    // editor.
    ASSERT_TRUE(panel->Commands().NewDiary());
    // If the two weathers were the same, the test could not tell which one was proposed.
    ASSERT_NE(own, today);
    QString proposed;
    script.next([&](COwnDialog& d) {
        // Read before OK and without touching the combo, so it is what the dialog proposed.
        proposed = chosen(static_cast<CSetDiaryInfo&>(d).weatherCombo());
        ok(d);
    });
    ASSERT_TRUE(panel->Commands().ChangeOpenPageProperties());
    EXPECT_EQ(proposed, own);
    // Accepting the proposal unchanged leaves the page with the weather it had.
    EXPECT_EQ(panel->Editor()->GetWeather(), own);
}

} // namespace
