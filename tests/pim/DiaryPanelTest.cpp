// The diary panel: today's page, the edit right, the save question, the lists and their
// commands, the three dialogs, and the panel in the real frame on the sample database.
#include "pim/DiaryCategories.h"
#include "pim/DiaryNavigator.h"
#include "pim/DiaryStore.h"
#include "pim/DiaryWeathers.h"
#include "pim/ui/CCtrlWndDiary.h"
#include "pim/ui/CNewClass.h"
#include "pim/ui/DiaryCommands.h"
#include "pim/ui/CSelectDiaryOperate.h"
#include "pim/ui/CSelectLog.h"
#include "pim/ui/CSetDiaryInfo.h"
#include "pim/ui/PimModule.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/editor/CDiaryEdit.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/db/PlainMessage.h"
#include "shell/CFontImage.h"
#include "shell/CMainFrame.h"
#include "shell/CUserLogon.h"
#include "shell/UserStore.h"
#include "shell/PanelCommands.h"
#include "support/Eventually.h"
#include "support/Screenshot.h"
#include "SamplePimTest.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Drives the panel alone in a plain host widget, without a frame, over a small seeded database.
// The clock stands at 2 March 2024, so "today" has three pages: 3 and 4 of the user himself and 5
// of user 2. The expected keys and counts in the tests follow from the rows inserted in SetUp.
class DiaryPanelTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes before the inserts, and TearDown undoes things in the reverse
        // order.
        DatabaseTest::SetUp();
        // Categories 1 生活, 2 工作, 3 心情; weathers 1 晴, 2 多云, 3 阴, 4 小雨. Texts stored reversed.
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Person (Person_No, Person_Name, Person_Password, Person_Level, Log_Share) "
            "VALUES (2, '李芳', '', 1, 1)")));
        // Read backwards, '。园公了去' is 去了公园。, the form in which the tests expect the text back. By
        // category the pages are 1 and 4 in 生活, 2, 5 and 6 in 工作, and 3 in 心情. There is none on 3
        // March, which the tests use as a day without pages.
        ASSERT_TRUE(ExecuteSql(QStringLiteral(
            "INSERT INTO Diary (Log_No, Log_Date, ClassID, WeatherID, Person_No, Log_Text) VALUES "
            "(1, '2024-03-01', 1, 1, 1, '。园公了去'), (2, '2024-03-01', 2, 2, 1, '。班加'), "
            "(3, '2024-03-02', 3, 3, 1, '。错不情心'), (4, '2024-03-02', 1, 1, 1, '。饭做家在'), "
            "(5, '2024-03-02', 2, 4, 2, '。会开'), (6, '2024-03-04', 2, 1, 1, '。差出')")));
        host.resize(960, 560);
        panel = new CCtrlWndDiary;
        panel->Create(0, 0, 200, 560, &host);
        session.currentUser = 1;
        // The condition ignores its argument and lets the pages of both users through, so page 5
        // shows up in lists and searches although user 1 is logged on.
        session.shareFilter = [](int) { return QStringLiteral("(Person_No=1 OR Person_No=2)"); };
        // The lambda captures the fixture and reads the member when it is called, so a test can
        // change shareFlag in the middle and see the new right at the next ShowDiary.
        session.shareFlag = [this](int, int) { return shareFlag; };
        panel->SetSessionForTesting(session);
        host.show();
    }
    // The panel is deleted by hand while the host still exists, since the host is a member and
    // outlives TearDown, and before the base class takes its own part down.
    void TearDown() override
    {
        delete panel;
        DatabaseTest::TearDown();
    }
    // Puts the content right of the 200 pixel wide panel: it starts at 205 and ends at 955, inside
    // the 960 of the host. Call it after a view has been opened, because before that there may be
    // no content, and then only the panel is placed.
    void place()
    {
        if (QWidget* content = panel->MainContent())
            content->setGeometry(205, 0, 750, 560);
        panel->setGeometry(0, 0, 200, 560);
    }
    // Looks up group 1 of the pane and then the line in it by position. A missing group or line
    // gives an empty string, so an isEmpty() check passes both for a line that is absent and for
    // one without text.
    QString paneLine(int position) const
    {
        PaneItem* group = panel->FindItem(nullptr, 1);
        PaneItem* item = group ? panel->FindItem(group, position) : nullptr;
        return item ? item->text : QString();
    }
    QString stored(int logNo) const
    {
        const std::optional<DiaryPage> page = DiaryStore::ReadFirst(
            DiaryNavigator::Build(DiaryNavigator::ByKey, QString(), CDateTime(), 0, logNo));
        return page ? page->text : QStringLiteral("<none>");
    }
    // The flag is set explicitly after the text, so the page counts as changed whatever SetText
    // does to it. The save question depends on this flag.
    void edit(const QString& text)
    {
        panel->Editor()->SetText(text);
        panel->Editor()->SetModify(true);
    }
    // Finds a row by the diary key kept as its item data. Ask again after each change of the list,
    // since rows may move or go; -1 means the page is not listed, which the tests use as proof of
    // a removal.
    int rowOf(int logNo) const
    {
        for (int r = 0; r < panel->List()->GetItemCount(); ++r) {
            if (panel->List()->GetItemDataInt(r) == logNo)
                return r;
        }
        return -1;
    }

    // Members are built before SetUp runs, so the time is already fixed when the panel is created.
    // clock.set() moves it in the middle of a test, and the next opening of today's view follows
    // it.
    FixedClock clock{QDateTime(QDate(2024, 3, 2), QTime(9, 30))};
    QWidget host;
    CCtrlWndDiary* panel = nullptr;
    PimSession session;
    // With 1 another user's page is read-only, with 2 it may be edited.
    int shareFlag = 1;
    // Answers message boxes in place of a user. A box is answered inside the call that shows it,
    // so answer() has to come before the command that asks.
    MessageBoxScript boxes;
};

// Two rules meet here: pages of other users are passed over, and among the own ones of the day the
// first category wins. That leaves 3 (category 3) and 4 (category 1), so 4 is opened.
TEST_F(DiaryPanelTest, TodaysPageIsTheOwnOneOfTheFirstCategory)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndDiary::TodayView, false));
    place();
    // Today 生活 (4) and 心情 (3) are the user's own; 工作 (5) is another user's.
    EXPECT_EQ(panel->m_nLogNo, 4);
    EXPECT_EQ(panel->Editor()->GetText(), QStringLiteral("在家做饭。"));
    EXPECT_EQ(panel->CurrentCommand(), CCtrlWndDiary::TodayView);
    EXPECT_EQ(panel->GetCommandTitle(panel->CurrentCommand()), QStringLiteral("今天的电子日记"));
    EXPECT_EQ(paneLine(CCtrlWndDiary::DateLine), QStringLiteral("日期：2024-03-02"));
    EXPECT_EQ(paneLine(CCtrlWndDiary::CategoryLine), QStringLiteral("类别：生活"));
    EXPECT_EQ(paneLine(CCtrlWndDiary::WeatherLine), QStringLiteral("天气：晴"));
    EXPECT_EQ(panel->Editor()->GetWeather(), QStringLiteral("晴"));
    saveScreenshot(&host, QStringLiteral("diary_today_page"));

    // An older page switches the title; the next day without own pages gives an empty page.
    ASSERT_TRUE(panel->ShowDiary(DiaryNavigator::ByKey, 1, CDateTime(), 0, true));
    EXPECT_EQ(panel->CurrentCommand(), CCtrlWndDiary::PageView);
    // On 3 March nobody has a page. Today's view still opens, with key -1 for a page not stored
    // yet and with category and weather unset, instead of keeping page 1 on screen.
    clock.set(QDateTime(QDate(2024, 3, 3), QTime(8, 0)));
    ASSERT_TRUE(panel->OpenView(CCtrlWndDiary::TodayView, false));
    EXPECT_EQ(panel->m_nLogNo, -1);
    EXPECT_TRUE(panel->Editor()->GetText().isEmpty());
    EXPECT_EQ(paneLine(CCtrlWndDiary::CategoryLine), QStringLiteral("类别：未设置"));
    EXPECT_EQ(paneLine(CCtrlWndDiary::WeatherLine), QStringLiteral("天气：未设置"));
}

// The right held in m_nRight is 0 for an own page and otherwise the share flag of its author. It
// decides whether the editor is read-only and whether the pane shows the share and author lines at
// all.
TEST_F(DiaryPanelTest, AnotherUsersPageOpensWithItsShareRight)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndDiary::TodayView, false));
    ASSERT_TRUE(panel->ShowDiary(DiaryNavigator::ByKey, 5, CDateTime(), 0, true));
    EXPECT_EQ(panel->m_nRight, 1);
    EXPECT_TRUE(panel->Editor()->IsReadOnly());
    EXPECT_EQ(paneLine(CCtrlWndDiary::ShareLine), QStringLiteral("共享属性：只读（不能修改）"));
    EXPECT_EQ(paneLine(CCtrlWndDiary::AuthorLine), QStringLiteral("作    者：李芳"));

    // The right is worked out when a page is shown, so page 5 is opened again after the flag
    // changes from 1 to 2.
    shareFlag = 2;
    ASSERT_TRUE(panel->ShowDiary(DiaryNavigator::ByKey, 5, CDateTime(), 0, true));
    EXPECT_EQ(panel->m_nRight, 2);
    EXPECT_FALSE(panel->Editor()->IsReadOnly());
    EXPECT_EQ(paneLine(CCtrlWndDiary::ShareLine), QStringLiteral("共享属性：读写（允许修改）"));

    ASSERT_TRUE(panel->ShowDiary(DiaryNavigator::ByKey, 1, CDateTime(), 0, true));
    EXPECT_EQ(panel->m_nRight, 0);
    EXPECT_TRUE(paneLine(CCtrlWndDiary::ShareLine).isEmpty());
    EXPECT_TRUE(paneLine(CCtrlWndDiary::AuthorLine).isEmpty());
    // Deleting another user's open page is refused.
    ASSERT_TRUE(panel->ShowDiary(DiaryNavigator::ByKey, 5, CDateTime(), 0, true));
    // The share flag is still 2 here: the right to edit another user's page does not include the
    // right to delete it.
    EXPECT_FALSE(panel->Commands().DeleteOpenPage());
    EXPECT_EQ(boxes.last().text, QStringLiteral("当前日记的作者是其他人，不能执行删除、更改类别等操作。"));
    EXPECT_EQ(stored(5), QStringLiteral("开会。"));
}

// Goes through the three answers to the save question: Cancel stays on the page with the typed
// text, No leaves and drops it, Yes saves and then leaves.
TEST_F(DiaryPanelTest, ChangedPageAsksBeforeItIsLeft)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndDiary::TodayView, false));
    ASSERT_TRUE(panel->ShowDiary(DiaryNavigator::ByKey, 1, CDateTime(), 0, true));

    edit(QStringLiteral("改过的一页"));
    // With Cancel the step itself has to report false and leave both key and text alone. Loading
    // page 2 before asking would already have lost the typed text.
    boxes.answer(IDCANCEL);
    EXPECT_FALSE(panel->Commands().Navigate(CCtrlWndDiary::NextPage));
    EXPECT_EQ(panel->m_nLogNo, 1);
    EXPECT_EQ(panel->Editor()->GetText(), QStringLiteral("改过的一页"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("资料没有保存，是否要保存？"));
    EXPECT_EQ(boxes.last().caption, QStringLiteral("操作提示"));

    // History steps and other views ask too; the page view shown again does not.
    boxes.answer(IDCANCEL);
    EXPECT_FALSE(panel->CanExecuteCommand(PanelCommands::Back));
    boxes.answer(IDCANCEL);
    EXPECT_FALSE(panel->CanExecuteCommand(CCtrlWndDiary::CatalogueView));
    // Counting the boxes before and after shows that no question came up. Comparing only the last
    // box could not tell, because its text would be the same as before.
    const int asked = boxes.shown().size();
    EXPECT_TRUE(panel->CanExecuteCommand(CCtrlWndDiary::PageView));
    EXPECT_EQ(boxes.shown().size(), asked);

    // After No the move goes from 1 to 2, both of 1 March, and the store still has the old text of
    // page 1.
    boxes.answer(IDNO);
    EXPECT_TRUE(panel->Commands().Navigate(CCtrlWndDiary::NextPage));
    EXPECT_EQ(panel->m_nLogNo, 2);
    EXPECT_EQ(stored(1), QStringLiteral("去了公园。"));

    edit(QStringLiteral("加班到九点。"));
    // After Yes the text must be written under key 2 before the panel moves to page 1. Saving
    // after the move would put it on the wrong page.
    boxes.answer(IDYES);
    EXPECT_TRUE(panel->Commands().Navigate(CCtrlWndDiary::PreviousPage));
    EXPECT_EQ(panel->m_nLogNo, 1);
    EXPECT_EQ(stored(2), QStringLiteral("加班到九点。"));

    // The ends: nothing before the first page, nothing after the last.
    EXPECT_FALSE(panel->Commands().Navigate(CCtrlWndDiary::PreviousPage));
    EXPECT_EQ(panel->m_nLogNo, 1);
    // Page 6 is the last one by date, 4 March. A step beyond either end returns false and leaves
    // the open page as it is.
    EXPECT_TRUE(panel->Commands().Navigate(CCtrlWndDiary::LastPage));
    EXPECT_EQ(panel->m_nLogNo, 6);
    EXPECT_FALSE(panel->Commands().Navigate(CCtrlWndDiary::NextPage));
    EXPECT_EQ(panel->m_nLogNo, 6);
}

// A user has one page for a day and category. Saving a new one as 1 March, 生活 meets page 1, so a
// second dialog asks what to do, and appending extends page 1 instead of adding a row.
TEST_F(DiaryPanelTest, NewPageOnATakenDayAppendsToTheOwnPage)
{
    clock.set(QDateTime(QDate(2024, 3, 3), QTime(8, 0)));
    ASSERT_TRUE(panel->OpenView(CCtrlWndDiary::TodayView, false));
    edit(QStringLiteral("补记。"));
    // Each next() queues a step for one dialog, in the order in which the dialogs open. The steps
    // have to be queued before SavePage, which runs the dialogs and returns only when they are
    // closed.
    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& info = static_cast<CSetDiaryInfo&>(d);
        info.dateField()->SetDate(CDateTime(2024, 3, 1));
        info.categoryCombo()->SelectByData(1);
        // The buttons are found by object name, which is their dialog number: "1" confirms and "2"
        // cancels.
        info.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    // Confirming without touching a choice appends, because that option is preselected.
    script.next([](COwnDialog& d) { d.findChild<CButtonST*>(QStringLiteral("1"))->click(); }); // append
    ASSERT_TRUE(panel->Commands().SavePage());
    EXPECT_EQ(script.ran(), (QStringList{QStringLiteral("CSetDiaryInfo"), QStringLiteral("CSelectDiaryOperate")}));
    // The panel goes over to the existing page: the key turns from -1 to 1, the text is the old
    // one, a blank line, a separator beginning with dashes and the new words, and the changed flag
    // is cleared. The count of 6 shows that nothing was inserted.
    EXPECT_EQ(panel->m_nLogNo, 1);
    EXPECT_TRUE(stored(1).startsWith(QStringLiteral("去了公园。\r\n\r\n---")));
    EXPECT_TRUE(stored(1).endsWith(QStringLiteral("补记。")));
    EXPECT_FALSE(panel->Editor()->GetModify());
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Diary"));
    EXPECT_EQ(rs.GetLong("N"), 6);
}

// A low then a high surrogate, reversed for storing, would read as one valid character: the
// text is refused as typed and the page keeps what it had.
TEST_F(DiaryPanelTest, BrokenTextIsRefusedAsTypedNotStoredReversed)
{
    // This refusal is reported as a plain message, which the message box script does not record,
    // so it has its own recorder.
    PlainMessageRecorder plain;
    ASSERT_TRUE(panel->OpenView(CCtrlWndDiary::TodayView, false));
    ASSERT_EQ(panel->m_nLogNo, 4);
    // Typed as DE00 D83D the pair is invalid, but reversed it is D83D DE00, the valid character
    // U+1F600. A check made after the reversal would therefore let it pass, so the text has to be
    // checked in the order it was typed.
    edit(QStringLiteral("晴") + QChar(0xDE00) + QChar(0xD83D));
    EXPECT_FALSE(panel->Commands().SavePage());
    EXPECT_EQ(stored(4), QStringLiteral("在家做饭。"));
    ASSERT_EQ(plain.texts().size(), 1);
    EXPECT_TRUE(plain.texts().at(0).contains(QStringLiteral("无效的字符")));
}

// One list serves the whole catalogue view: choosing a category refills it, so the pointer stays
// good across the filters. Opening a row replaces the list by the page, and from then on List() is
// null.
TEST_F(DiaryPanelTest, CatalogueListsTheVisiblePagesAndARowOpensItsPage)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndDiary::CatalogueView, false));
    place();
    CListWnd* list = panel->List();
    ASSERT_EQ(list->GetItemCount(), 6);
    const int row = rowOf(5);
    ASSERT_GE(row, 0);
    EXPECT_EQ(list->GetItemText(row, 0), QStringLiteral("2024-03-02"));
    EXPECT_EQ(list->GetItemText(row, 1), QStringLiteral("工作"));
    EXPECT_EQ(list->GetItemText(row, 2), QStringLiteral("小雨"));
    EXPECT_EQ(list->GetItemText(row, 3), QStringLiteral("开会。"));
    EXPECT_EQ(list->GetItemText(row, 4), QStringLiteral("李芳"));
    EXPECT_EQ(paneLine(CCtrlWndDiary::CountLine), QStringLiteral("日记数量：共有6篇日记"));
    PaneItem* nav = panel->FindItem(nullptr, CCtrlWndDiary::CategoryNavPosition);
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->text, QStringLiteral("按类别显示"));
    saveScreenshot(&host, QStringLiteral("diary_catalogue"));

    // Category 2 holds pages 2, 5 and 6. The filter on category works together with the share
    // condition, so page 5 of the other user stays in, and the count line follows the rows shown.
    panel->OnCategorySelected(2);
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(paneLine(CCtrlWndDiary::CountLine), QStringLiteral("日记数量：共有3篇日记"));
    panel->OnCategorySelected(CCkCtrlWnd::AllCategories);
    EXPECT_EQ(list->GetItemCount(), 6);

    panel->OpenSelectedDiary(rowOf(2));
    EXPECT_EQ(panel->CurrentCommand(), CCtrlWndDiary::PageView);
    EXPECT_EQ(panel->m_nLogNo, 2);
    EXPECT_EQ(panel->Editor()->GetText(), QStringLiteral("加班。"));
    EXPECT_EQ(panel->List(), nullptr);
}

// A deletion of several checked rows is not all or nothing: what may go goes, and what may not is
// kept and reported.
TEST_F(DiaryPanelTest, DeletingRowsKeepsOtherUsersPagesAndCategoriesInUse)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndDiary::CatalogueView, false));
    CListWnd* list = panel->List();
    // Both row numbers are looked up before anything is deleted, as the numbers may shift once a
    // row is gone.
    list->SetItemsChecked({rowOf(1), rowOf(5)}, true);
    // One Yes covers the whole batch. Row 1 is deleted, row 5 is refused because of its author, so
    // 6 rows become 5: the first box is the confirmation and the last one the refusal.
    boxes.answer(IDYES);
    ASSERT_TRUE(panel->OnCommand(CPimCtrlWnd::DeleteChecked));
    EXPECT_EQ(list->GetItemCount(), 5);
    EXPECT_EQ(rowOf(1), -1);
    EXPECT_GE(rowOf(5), 0);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("资料删除后将不可恢复。确实要删除吗？"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("当前日记的作者是其他人，不能执行删除、更改类别等操作。"));
    EXPECT_EQ(stored(1), QStringLiteral("<none>"));

    // The other view has its own list, so it is fetched anew; the catalogue's pointer is not used
    // past this point.
    ASSERT_TRUE(panel->OpenView(CCtrlWndDiary::CategoryView, false));
    CListWnd* categories = panel->List();
    ASSERT_EQ(categories->GetItemCount(), 3);
    int used = -1;
    // The row of 心情 is found by name, so the test does not depend on the sorting. Page 3 uses this
    // category, which is why its deletion is refused even after the Yes.
    for (int r = 0; r < categories->GetItemCount(); ++r) {
        if (categories->GetItemText(r, 0) == QStringLiteral("心情"))
            used = r;
    }
    categories->SetItemsChecked({used}, true);
    boxes.answer(IDYES);
    panel->OnCommand(CPimCtrlWnd::DeleteChecked);
    EXPECT_EQ(categories->GetItemCount(), 3);
    EXPECT_EQ(boxes.last().text, QStringLiteral("此类别已经使用，不能删除。"));
}

TEST_F(DiaryPanelTest, ChangingPropertiesMovesOrReplacesThroughTheDialogs)
{
    ASSERT_TRUE(panel->OpenView(CCtrlWndDiary::CatalogueView, false));
    // Builds a dialog step for a date and a category. Both are captured by value because the step
    // runs later, when setInfo has long returned. The label tells that the dialog was opened for a
    // change and not for a new page, which has another wording.
    auto setInfo = [](const CDateTime& date, int classId) {
        return [date, classId](COwnDialog& d) {
            auto& info = static_cast<CSetDiaryInfo&>(d);
            EXPECT_EQ(info.findChild<QLabel*>(QStringLiteral("1166"))->text(), QStringLiteral("您要更改为哪一天的日记？"));
            info.dateField()->SetDate(date);
            info.categoryCombo()->SelectByData(quint32(classId));
            info.findChild<CButtonST*>(QStringLiteral("1"))->click();
        };
    };
    // 6 to a free day: it keeps its key.
    DialogScript script;
    script.next(setInfo(CDateTime(2024, 3, 9), 3));
    ASSERT_TRUE(panel->Commands().ChangeDiaryProperties(rowOf(6)));
    EXPECT_EQ(panel->List()->GetItemText(rowOf(6), 0), QStringLiteral("2024-03-09"));
    EXPECT_EQ(panel->List()->GetItemText(rowOf(6), 1), QStringLiteral("心情"));
    EXPECT_EQ(DiaryStore::FindOwn(1, CDateTime(2024, 3, 9), 3)->logNo, 6);

    // 6 onto 2 (2024-03-01 工作), replacing it: 2 keeps its key and shows 6's text.
    script.next(setInfo(CDateTime(2024, 3, 1), 2));
    // Here the preselected appending is switched to replacing before the dialog is confirmed.
    script.next([](COwnDialog& d) {
        static_cast<CSelectDiaryOperate&>(d).replaceButton()->setChecked(true);
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    // Replacing moves the text of 6 into row 2 and removes 6, so the surviving key is that of the
    // page already filed there. The selection goes to the surviving row, since the one that was
    // worked on is gone.
    ASSERT_TRUE(panel->Commands().ChangeDiaryProperties(rowOf(6)));
    EXPECT_EQ(rowOf(6), -1);
    EXPECT_EQ(panel->List()->GetItemText(rowOf(2), 3), QStringLiteral("出差。"));
    EXPECT_EQ(panel->List()->GetCurSel(), rowOf(2));
    EXPECT_EQ(stored(2), QStringLiteral("出差。"));
    EXPECT_EQ(stored(6), QStringLiteral("<none>"));

    // Another user's page is not moved.
    ASSERT_FALSE(panel->Commands().ChangeDiaryProperties(rowOf(5)));
    EXPECT_EQ(boxes.last().text, QStringLiteral("当前日记的作者是其他人，不能执行删除、更改类别等操作。"));
}

// Tests the two dialogs on their own, without a panel command around them.
TEST_F(DiaryPanelTest, SetDiaryInfoPreselectsTodaysWeatherAndKeepsTheOrder)
{
    CSetDiaryInfo dialog(1, 1, &host);
    // The date is set before DoModal because the preselected weather depends on it.
    dialog.m_date = CDateTime(2024, 3, 2);
    DialogScript script;
    // The step runs inside DoModal, so it may hold the dialog by reference.
    script.next([&](COwnDialog&) {
        // Today's latest page of any user (5, 小雨) gives the weather.
        QString weather;
        dialog.weatherCombo()->GetCurSelText(weather);
        EXPECT_EQ(weather, QStringLiteral("小雨"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1166"))->text(), QStringLiteral("您要写哪一天的日记？"));
        dialog.categoryCombo()->SelectByData(2);
        saveScreenshot(&dialog, QStringLiteral("diary_set_info"));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nWeatherID, 4);
    EXPECT_EQ(dialog.m_strClass, QStringLiteral("工作"));
    EXPECT_EQ(dialog.m_nOperation, -1); // 工作 on the 2nd is another user's
    // After the confirmation 小雨 (key 4) is loaded ahead of 晴 (key 1), so the weathers do not
    // simply come in the order of their keys.
    const QList<WeatherEntry> weathers = DiaryWeathers::Load();
    EXPECT_EQ(weathers.first().Weather, QStringLiteral("小雨"));
    EXPECT_EQ(weathers.at(1).Weather, QStringLiteral("晴"));

    CSelectDiaryOperate question(&host);
    script.next([&](COwnDialog&) {
        EXPECT_TRUE(question.appendButton()->isChecked());
        saveScreenshot(&question, QStringLiteral("diary_select_operate"));
        question.findChild<CButtonST*>(QStringLiteral("2"))->click();
    });
    EXPECT_EQ(question.DoModal(), IDCANCEL);
}

// The dialog searches when it is confirmed and closes only on a hit. One step can therefore press
// the button three times: with no text, with an author who wrote no match, and with the right
// author.
TEST_F(DiaryPanelTest, SelectLogRefusesEmptyTextAndSearchesWithoutMatch)
{
    CSelectLog dialog(DiaryCategories::Table().Load(), 1, QStringLiteral("张明"),
                      QStringLiteral("(Person_No=1 OR Person_No=2)"), &host);
    DialogScript script;
    script.next([&](COwnDialog&) {
        EXPECT_FALSE(dialog.dateField()->isEnabled());
        EXPECT_FALSE(dialog.authorCombo()->isEnabled());
        EXPECT_EQ(dialog.authorCombo()->GetCount(), 2); // the own name and 李芳, who shares
        auto* ok = dialog.findChild<CButtonST*>(QStringLiteral("1"));
        ok->click();
        EXPECT_EQ(boxes.last().text, QStringLiteral("请输入日记中包含的字符串。"));
        dialog.textField()->setText(QStringLiteral("公园"));
        // Ticking the box for the author enables the combo; until then it is disabled and does not
        // narrow the search.
        dialog.check(1072)->click();
        EXPECT_TRUE(dialog.authorCombo()->isEnabled());
        dialog.authorCombo()->SetCurSel(1); // 李芳 wrote nothing of a park
        saveScreenshot(&dialog, QStringLiteral("diary_select_log"));
        ok->click();
        EXPECT_EQ(boxes.last().text, QStringLiteral("没有查找到满足条件的记录。"));
        dialog.authorCombo()->SetCurSel(0);
        ok->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strDesc, QStringLiteral("日记中包含“公园”，作者是“张明”"));

    // The panel takes the finished SQL and its description from the dialog. Only page 1 matches:
    // 公园 is stored in it as 园公, so the search has to allow for the reversed text.
    panel->ShowSearchResult(dialog.m_strSQL, dialog.m_strText, dialog.m_strDesc);
    EXPECT_EQ(panel->List()->GetItemCount(), 1);
    EXPECT_EQ(panel->GetCommandTitle(CCtrlWndDiary::SearchView),
              QStringLiteral("电子日记查找结果 - 日记中包含“公园”，作者是“张明”"));
    EXPECT_EQ(panel->PrintSubHeaderText(), QStringLiteral("查找条件：日记中包含“公园”，作者是“张明”\n查找结果：找到1篇日记"));
}

// Gives these tests a suite of their own on the sample database. Each of them logs on through a
// real frame and ends the user session itself, while the frame is still alive.
class SampleDiaryTest : public SamplePimTest
{
};

TEST_F(SampleDiaryTest, AfterLogonTheCatalogueListsBothUsersAndCtrlDOpensToday)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndDiary::CatalogueView, {1000, 640});
    auto* panel = qobject_cast<CCtrlWndDiary*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->List();
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->GetItemCount(), 20);
    QSet<QString> authors, categories;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        authors.insert(list->GetItemText(r, 4));
        categories.insert(list->GetItemText(r, 1));
    }
    EXPECT_EQ(authors, (QSet<QString>{QStringLiteral("张明"), QStringLiteral("李芳")}));
    EXPECT_EQ(categories.size(), 3);
    saveScreenshot(&frame, QStringLiteral("diary_sample_catalogue"));

    // The key is read before the row is opened, because opening it closes the list.
    const int key = list->GetItemDataInt(3);
    panel->OpenSelectedDiary(3);
    ASSERT_EQ(frame.CurrentPanel(), panel);
    EXPECT_TRUE(panel->IsPageView());
    EXPECT_EQ(panel->m_nLogNo, key);
    EXPECT_FALSE(panel->Editor()->GetText().isEmpty());
    saveScreenshot(&frame, QStringLiteral("diary_sample_page"));

    // From the catalogue (in the page, Ctrl+D belongs to the editor).
    frame.ExecuteCommand(CCtrlWndDiary::CatalogueView);
    ASSERT_NE(panel->List(), nullptr);
    // The key press goes through the window's shortcuts, so the window must be active and the
    // focus in the list. With the focus in the editor the same keys would go to the editor.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    panel->List()->setFocus();
    QTest::keyClick(&frame, Qt::Key_D, Qt::ControlModifier);
    // The view may change only after the key event has been worked off, so the test waits for it
    // instead of checking at once.
    ASSERT_EVENTUALLY(panel->CurrentCommand() == CCtrlWndDiary::TodayView);
    ASSERT_NE(panel->Editor(), nullptr);
    EXPECT_EQ(panel->Editor()->GetDate().DatePart(), CDateTime::GetCurrentTime().DatePart());
    saveScreenshot(&frame, QStringLiteral("diary_sample_today"));

    // A history step away from a changed page asks first: Cancel stays, No leaves it unsaved.
    panel->Editor()->SetText(QStringLiteral("今天的草稿"));
    panel->Editor()->SetModify(true);
    // Going back leads out of the panel's current view, so the frame has to ask the panel first.
    // On Cancel both the view and the draft must be left as they are.
    boxes.answer(IDCANCEL);
    frame.ExecuteCommand(PanelCommands::Back);
    EXPECT_EQ(boxes.last().text, QStringLiteral("资料没有保存，是否要保存？"));
    ASSERT_EQ(frame.CurrentPanel(), panel);
    EXPECT_EQ(panel->CurrentCommand(), int(CCtrlWndDiary::TodayView));
    EXPECT_EQ(panel->Editor()->GetText(), QStringLiteral("今天的草稿"));
    boxes.answer(IDNO);
    frame.ExecuteCommand(PanelCommands::Back);
    EXPECT_EQ(panel->CurrentCommand(), int(CCtrlWndDiary::CatalogueView));
    EXPECT_EQ(panel->List()->GetItemCount(), 22);
    frame.EndUserSession();
}
// The new category must be identified by the key of its own insert. Looking up the newest row or
// the highest key would find the twin that the trigger adds within the same insert.
TEST_F(SampleDiaryTest, ACategoryAddedInThePageDialogKeepsTheKeyItsInsertMade)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, PanelCommands::TodayDiary);
    auto* panel = qobject_cast<CCtrlWndDiary*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    // Another member adds a category of the same name at the same moment: a newer row.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TRIGGER twin AFTER INSERT ON Log_Class WHEN NEW.Class = '旅行' "
                                          "BEGIN INSERT INTO Log_Class (Class) VALUES ('旅行'); END")));
    // The own row came first and so has the smaller of the two keys. Anything but exactly two rows
    // gives -1, which makes the comparisons fail if the trigger did not fire as planned.
    const auto ownKey = [] {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT MIN(ClassID) AS K, COUNT(*) AS N FROM Log_Class WHERE Class = '旅行'"));
        return rs.GetLong("N") == 2 ? int(rs.GetLong("K")) : -1;
    };
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& info = static_cast<CSetDiaryInfo&>(d);
        // Emitting the signal stands for the user's request to add a category. The second dialog
        // opens and closes inside this line, so the second step runs nested in the first, and the
        // new category can be checked as selected right afterwards.
        emit info.categoryCombo()->addRequested(info.categoryCombo());
        quint32 chosen = 0;
        // An ASSERT inside a step leaves only that step and not the test.
        ASSERT_TRUE(info.categoryCombo()->GetCurSelData(&chosen));
        EXPECT_EQ(int(chosen), ownKey());
        info.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    script.next([](COwnDialog& d) {
        static_cast<CNewClass&>(d).nameField()->setText(QStringLiteral("旅行"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->Commands().NewDiary());
    EXPECT_EQ(script.ran(), (QStringList{QStringLiteral("CSetDiaryInfo"), QStringLiteral("CNewClass")}));
    EXPECT_GT(ownKey(), 0);
    EXPECT_EQ(panel->m_nClassID, ownKey());
    frame.EndUserSession();
}

// The frame of the program with the logon dialog of a re-logon counted and cancelled.
class LogonCountingFrame : public CMainFrame
{
public:
    // Only the dialog of a new logon is counted: the logon at the start of the test leaves it at
    // 0.
    int logonDialogs = 0;

protected:
    // Returns as if the user had cancelled, without opening anything, so the old session has to go
    // on.
    int RunLogonDialog(CUserLogon&) override
    {
        ++logonDialogs;
        return int(QDialog::Rejected);
    }
};

// Takes the page of user 1 that is first by date and then by key, so the tests need not know the
// keys of the sample. Gives -1 when there is no such row.
int ownPageOfUser1(int offset = 0)
{
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT Log_No FROM Diary WHERE Person_No = 1 ORDER BY Log_Date, Log_No LIMIT 1 OFFSET %1")
                .arg(offset));
    return rs.IsEOF() ? -1 : int(rs.GetLong("Log_No"));
}

QString storedText(int logNo)
{
    const std::optional<DiaryPage> page =
        DiaryStore::ReadFirst(DiaryNavigator::Build(DiaryNavigator::ByKey, QString(), CDateTime(), 0, logNo));
    return page ? page->text : QStringLiteral("<none>");
}

// The question must come before the logon dialog or the exit, since both may end the session that
// the page would be saved under.
TEST_F(SampleDiaryTest, ReLogonAndExitAskBeforeTheSessionEnds)
{
    MessageBoxScript boxes;
    LogonCountingFrame frame;
    LogOnAndOpen(frame, PanelCommands::TodayDiary);
    auto* panel = qobject_cast<CCtrlWndDiary*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    panel->Editor()->SetText(QStringLiteral("今天的草稿"));
    panel->Editor()->SetModify(true);

    // Cancel: no logon dialog, the session and the page stay as they were.
    boxes.answer(IDCANCEL);
    frame.ExecuteCommand(CMainFrame::RelogonCommand);
    EXPECT_EQ(boxes.last().text, QStringLiteral("资料没有保存，是否要保存？"));
    EXPECT_EQ(frame.logonDialogs, 0);
    ASSERT_EQ(frame.CurrentPanel(), panel);
    EXPECT_EQ(panel->Editor()->GetText(), QStringLiteral("今天的草稿"));

    // No: the dialog opens; cancelled there, the page is still the changed one and asks again.
    boxes.answer(IDNO);
    frame.ExecuteCommand(CMainFrame::RelogonCommand);
    EXPECT_EQ(frame.logonDialogs, 1);
    ASSERT_EQ(frame.CurrentPanel(), panel);
    // The No applies only if the session really ends. As the logon was cancelled, the draft and
    // its flag must survive, or it would be lost without a further question.
    EXPECT_TRUE(panel->Editor()->GetModify());

    // Exit asks the same question; Cancel keeps the program open.
    const int asked = boxes.shown().size();
    boxes.answer(IDCANCEL);
    frame.ExecuteCommand(PanelCommands::Exit);
    EXPECT_EQ(boxes.shown().size(), asked + 1);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(panel->Editor()->GetText(), QStringLiteral("今天的草稿"));
    // The flag is cleared so that the page no longer counts as changed when the session ends.
    panel->Editor()->SetModify(false);
    frame.EndUserSession();
}

TEST_F(SampleDiaryTest, ShowingTheDiaryAsksOverAChangedPageWhateverViewTheFrameShows)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, PanelCommands::TodayDiary);
    auto* panel = qobject_cast<CCtrlWndDiary*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);

    // Reached through today's view, a page of another day: the frame still shows 33051.
    ASSERT_TRUE(panel->Commands().Navigate(CCtrlWndDiary::FirstPage));
    // The panel has moved on to the page view by itself, while the frame still has today's view as
    // current. For the frame the command below is a change of view, for the panel it is the view
    // already shown, and the question must not fall between the two.
    ASSERT_EQ(panel->CurrentCommand(), int(CCtrlWndDiary::PageView));
    ASSERT_EQ(frame.GetCurrentPanelID(), PanelCommands::TodayDiary);
    const int first = panel->m_nLogNo;
    panel->Editor()->SetText(QStringLiteral("改了第一篇"));
    panel->Editor()->SetModify(true);
    boxes.answer(IDCANCEL);
    frame.ExecuteCommand(CCtrlWndDiary::PageView);
    EXPECT_EQ(boxes.last().text, QStringLiteral("资料没有保存，是否要保存？"));
    EXPECT_EQ(panel->m_nLogNo, first);
    EXPECT_EQ(panel->Editor()->GetText(), QStringLiteral("改了第一篇"));

    // A new page of another day, not saved yet.
    panel->Editor()->SetModify(false);
    frame.ExecuteCommand(PanelCommands::TodayDiary);
    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& info = static_cast<CSetDiaryInfo&>(d);
        // Three days back makes this a page that today's view would not bring back.
        info.dateField()->SetDate(CDateTime::GetCurrentTime().DatePart().AddDays(-3));
        info.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    ASSERT_TRUE(panel->Commands().NewDiary());
    // The new page has no key yet, so its text exists only in the editor. Showing the page view
    // again without asking would leave nothing to load it from.
    ASSERT_EQ(panel->m_nLogNo, -1);
    panel->Editor()->SetText(QStringLiteral("三天前的补记"));
    panel->Editor()->SetModify(true);
    boxes.answer(IDCANCEL);
    const int asked = boxes.shown().size();
    frame.ExecuteCommand(CCtrlWndDiary::PageView);
    // The text of the question is the same as the one above, so the count shows that it was really
    // asked again.
    EXPECT_EQ(boxes.shown().size(), asked + 1);
    EXPECT_EQ(panel->m_nLogNo, -1);
    EXPECT_EQ(panel->Editor()->GetText(), QStringLiteral("三天前的补记"));
    panel->Editor()->SetModify(false);
    frame.EndUserSession();
}

TEST_F(SampleDiaryTest, ChangingThePropertiesOfAPageKeepsWhatWasTyped)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, PanelCommands::TodayDiary);
    auto* panel = qobject_cast<CCtrlWndDiary*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    // An own page is needed, as the properties of another user's page cannot be changed.
    const int key = ownPageOfUser1();
    ASSERT_GT(key, 0);
    ASSERT_TRUE(panel->ShowDiary(DiaryNavigator::ByKey, key, CDateTime(), 0, true));
    // The day is taken once, before the loop. The second case thus moves to 400 days before the
    // original day.
    const CDateTime day = panel->Editor()->GetDate();

    struct Case
    {
        const char* name;
        int dayShift; // 0: only the weather changes
        const char* text;
    };
    // The cases run one after the other on the same page. The first leaves the day alone and the
    // second moves it; both must store the typed text along with the properties instead of loading
    // the old one over it.
    const Case cases[] = {{"WeatherOnly", 0, "只改天气，正文留着"}, {"ToAFreeDay", -400, "挪到空着的一天"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->Editor()->SetText(QString::fromUtf8(c.text));
        panel->Editor()->SetModify(true);
        DialogScript script;
        script.next([&](COwnDialog& d) {
            auto& info = static_cast<CSetDiaryInfo&>(d);
            // Takes the next weather and starts again after the last: of four entries, index 3
            // gives (3 + 1) % 4 = 0. With nothing selected, -1 gives 0, so there is a selection in
            // that case too.
            info.weatherCombo()->SetCurSel((info.weatherCombo()->GetCurSel() + 1) % info.weatherCombo()->GetCount());
            info.dateField()->SetDate(day.AddDays(c.dayShift));
            info.findChild<CButtonST*>(QStringLiteral("1"))->click();
        });
        frame.ExecuteCommand(CCtrlWndDiary::ChangeProperties);
        EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CSetDiaryInfo")});
        // The page keeps its key and is not stored as a new one, and the cleared flag agrees with
        // the store, which now has the typed text.
        EXPECT_EQ(panel->m_nLogNo, key);
        EXPECT_EQ(storedText(key), QString::fromUtf8(c.text));
        EXPECT_EQ(panel->Editor()->GetText(), QString::fromUtf8(c.text));
        EXPECT_FALSE(panel->Editor()->GetModify());
    }
    frame.EndUserSession();
}

// A page whose category was deleted shows none in 更改属性 and keeps none at an unchanged 确定,
// instead of being filed under the first category.
TEST_F(SampleDiaryTest, APageWhoseCategoryWasDeletedKeepsNoneOnAnUnchangedOk)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, PanelCommands::TodayDiary);
    auto* panel = qobject_cast<CCtrlWndDiary*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    const int key = ownPageOfUser1();
    ASSERT_GE(key, 0);
    // Reads the category straight from the table: -1 means the page is gone and 0 that it has no
    // category.
    const auto classOf = [](int logNo) {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT ClassID FROM Diary WHERE Log_No = %1").arg(logNo));
        return rs.IsEOF() ? -1 : int(rs.GetLong("ClassID"));
    };
    const int category = classOf(key);
    ASSERT_GT(category, 0);
    // Deleted by SQL, past the panel, which refuses to delete a category in use. The page is left
    // with a key that no longer leads to a category.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Log_Class WHERE ClassID = %1").arg(category)));
    ASSERT_TRUE(panel->ShowDiary(DiaryNavigator::ByKey, key, CDateTime(), 0, true));
    DialogScript script;
    script.next([](COwnDialog& d) {
        auto& info = static_cast<CSetDiaryInfo&>(d);
        // The combo must stay without a selection. Falling back to the first entry would file the
        // page there as soon as the dialog is confirmed.
        EXPECT_EQ(info.categoryCombo()->GetCurSel(), -1);
        info.findChild<CButtonST*>(QStringLiteral("1"))->click();
        EXPECT_FALSE(d.isVisible());
    });
    frame.ExecuteCommand(CCtrlWndDiary::ChangeProperties);
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CSetDiaryInfo")});
    // The key of the deleted category is replaced by 0, and the missing choice did not keep the
    // dialog from closing.
    EXPECT_EQ(classOf(key), 0);
    frame.EndUserSession();
}

TEST_F(SampleDiaryTest, ChangingThePropertiesOfAPageDeletedMeanwhileSaysItIsGone)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, PanelCommands::TodayDiary);
    auto* panel = qobject_cast<CCtrlWndDiary*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    // Makes a step that deletes the page while the dialog is open, so the command still found it
    // at the start and notices the loss only when it saves. The weather is changed as well, so
    // that there is something to write.
    const auto deleteAndChangeWeather = [](int key) {
        return [key](COwnDialog& d) {
            ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Diary WHERE Log_No = %1").arg(key)));
            auto& info = static_cast<CSetDiaryInfo&>(d);
            info.weatherCombo()->SetCurSel((info.weatherCombo()->GetCurSel() + 1) % info.weatherCombo()->GetCount());
            info.findChild<CButtonST*>(QStringLiteral("1"))->click();
        };
    };

    // The open page: its text stays and becomes a new page.
    int key = ownPageOfUser1();
    ASSERT_TRUE(panel->ShowDiary(DiaryNavigator::ByKey, key, CDateTime(), 0, true));
    const QString text = panel->Editor()->GetText();
    DialogScript script;
    script.next(deleteAndChangeWeather(key));
    frame.ExecuteCommand(CCtrlWndDiary::ChangeProperties);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("这篇日记已不存在，可能已被其作者删除。页面上的文字还在，保存时将作为一篇新日记。"));
    // Key -1 together with the set flag turns the text into an unsaved new page: leaving it asks,
    // and saving inserts a row instead of updating one that is gone.
    EXPECT_EQ(panel->m_nLogNo, -1);
    EXPECT_EQ(panel->Editor()->GetText(), text);
    EXPECT_TRUE(panel->Editor()->GetModify());
    // Cleared so that the change to the catalogue does not stop at the save question.
    panel->Editor()->SetModify(false);

    // A row of the catalogue: it leaves the list.
    frame.ExecuteCommand(CCtrlWndDiary::CatalogueView);
    CListWnd* list = panel->List();
    ASSERT_NE(list, nullptr);
    const int rows = list->GetItemCount();
    // The first page was deleted above, so the same call now gives the next one of the user.
    key = ownPageOfUser1();
    int row = -1;
    for (int r = 0; r < rows; ++r) {
        if (list->GetItemDataInt(r) == key)
            row = r;
    }
    ASSERT_GE(row, 0);
    script.next(deleteAndChangeWeather(key));
    // In the list there is no typed text to rescue, so the command fails, the message leaves out
    // the part about saving, and just the one row goes.
    EXPECT_FALSE(panel->Commands().ChangeDiaryProperties(row));
    EXPECT_EQ(boxes.last().text, QStringLiteral("这篇日记已不存在，可能已被其作者删除。"));
    EXPECT_EQ(list->GetItemCount(), rows - 1);
    EXPECT_EQ(script.ran().size(), 2);
    frame.EndUserSession();
}

// The change has to be saved before the dialog closes. Saving afterwards would leave the user, on
// a failure, with a closed dialog and his choices to be made again.
TEST_F(SampleDiaryTest, APropertyChangeThatIsRefusedKeepsTheDialogOpenWithTheChoices)
{
    MessageBoxScript boxes;
    PlainMessageRecorder plain;
    CMainFrame frame;
    LogOnAndOpen(frame, PanelCommands::TodayDiary);
    auto* panel = qobject_cast<CCtrlWndDiary*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    const int key = ownPageOfUser1();
    ASSERT_TRUE(panel->ShowDiary(DiaryNavigator::ByKey, key, CDateTime(), 0, true));
    const CDateTime day = panel->Editor()->GetDate().AddDays(-400); // a free day
    panel->Editor()->SetText(QStringLiteral("改天的时候写的"));
    panel->Editor()->SetModify(true);
    // The trigger aborts each update of the table, which makes the save fail as a database error
    // while reading goes on working.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Diary "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    int weather = -1;
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& info = static_cast<CSetDiaryInfo&>(d);
        const int chosen = (info.weatherCombo()->GetCurSel() + 1) % info.weatherCombo()->GetCount();
        info.weatherCombo()->SetCurSel(chosen);
        // The entries of weathers() stand in the order of the combo, so the index chosen there
        // also gives the key.
        weather = info.weathers()[chosen].WeatherID;
        info.dateField()->SetDate(day);
        info.findChild<CButtonST*>(QStringLiteral("1"))->click();
        // Refused while the dialog is still there to keep the day and the weather.
        EXPECT_EQ(plain.texts().size(), 1);
        EXPECT_TRUE(info.isVisible());
        EXPECT_EQ(info.weatherCombo()->GetCurSel(), chosen);
        CDateTime shown;
        EXPECT_TRUE(info.dateField()->GetDate(&shown));
        EXPECT_EQ(shown, day);

        // The cause is removed with the dialog still open. The second click then saves the same
        // choices without their being entered again.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TRIGGER refuse")));
        info.findChild<CButtonST*>(QStringLiteral("1"))->click();
        EXPECT_FALSE(info.isVisible());
    });
    frame.ExecuteCommand(CCtrlWndDiary::ChangeProperties);
    // A single run shows that it was the same dialog that succeeded, not a second one opened after
    // the failure.
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CSetDiaryInfo")});
    EXPECT_EQ(panel->m_nLogNo, key);
    EXPECT_EQ(panel->Editor()->GetDate(), day);
    EXPECT_EQ(panel->m_nWeatherID, weather);
    EXPECT_EQ(storedText(key), QStringLiteral("改天的时候写的"));
    frame.EndUserSession();
}

TEST_F(SampleDiaryTest, AFontSaveThatIsRefusedKeepsTheDialogOpenWithTheChoices)
{
    MessageBoxScript boxes;
    PlainMessageRecorder plain;
    CMainFrame frame;
    LogOnAndOpen(frame, PanelCommands::TodayDiary);
    auto* panel = qobject_cast<CCtrlWndDiary*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    const UserStore store;
    // Six more than the stored height, so that the new value can be told from the old one when the
    // settings are read back.
    const int height = store.LoadFontSetting(1, CCtrlWndDiary::BodyPlace).height + 6;
    // Both kinds of statement are blocked, so the save fails whether the user already has a font
    // row or is getting the first one.
    for (const char* when : {"UPDATE", "INSERT"})
        ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON Font_Setting "
                                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                   .arg(QString::fromLatin1(when))));
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& fonts = static_cast<CFontImage&>(d);
        // The values are put straight into the dialog's members, from which the confirmation takes
        // them.
        fonts.m_nHeight = height;
        fonts.m_nTransparent = 35;
        fonts.findChild<CButtonST*>(QStringLiteral("1"))->click();
        // Refused while the dialog is still there; the background is not kept without its font.
        EXPECT_EQ(plain.texts().size(), 1);
        EXPECT_TRUE(fonts.isVisible());
        EXPECT_NE(store.LoadFontSetting(1, CCtrlWndDiary::BodyPlace).height, height);
        EXPECT_NE(store.LoadBackgroundSetting(1, CCtrlWndDiary::BodyPlace, 0, GetProgramDir()).transparency, 35);

        ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TRIGGER refuse_UPDATE")));
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TRIGGER refuse_INSERT")));
        fonts.findChild<CButtonST*>(QStringLiteral("1"))->click();
        EXPECT_FALSE(fonts.isVisible());
    });
    frame.ExecuteCommand(CCtrlWndDiary::BodyFont);
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CFontImage")});
    // Font and background arrive together once the triggers are gone, just as neither was kept
    // when the font was refused.
    EXPECT_EQ(store.LoadFontSetting(1, CCtrlWndDiary::BodyPlace).height, height);
    EXPECT_EQ(store.LoadBackgroundSetting(1, CCtrlWndDiary::BodyPlace, 0, GetProgramDir()).transparency, 35);
    frame.EndUserSession();
}

// The background belongs to the editor and not to a page, so it has to be set on each way that
// leads to one: the first opening, a step to another page, and the return from a list.
TEST_F(SampleDiaryTest, ThePageBackgroundIsAppliedWheneverAPageIsShown)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    BackgroundSetting picture;
    picture.type = 1;
    picture.picturePath = GetProgramDir() + QStringLiteral("/page.png");
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::yellow);
    ASSERT_TRUE(tile.save(picture.picturePath));
    picture.display = 1;
    picture.transparency = 30;
    // The picture file and the setting are there before the logon, so the very first page shown
    // must already have the background.
    ASSERT_TRUE(UserStore().SaveBackgroundSetting(1, CCtrlWndDiary::BodyPlace, picture));
    LogOnAndOpen(frame, PanelCommands::TodayDiary);
    auto* panel = qobject_cast<CCtrlWndDiary*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Editor()->HasBkPicture());
    // Another page, and the page view opened again from a list.
    ASSERT_TRUE(panel->Commands().Navigate(CCtrlWndDiary::FirstPage));
    EXPECT_TRUE(panel->Editor()->HasBkPicture());
    // The catalogue takes the place of the page in between, so the editor is asked for again and
    // its background checked anew.
    frame.ExecuteCommand(CCtrlWndDiary::CatalogueView);
    frame.ExecuteCommand(CCtrlWndDiary::PageView);
    ASSERT_NE(panel->Editor(), nullptr);
    EXPECT_TRUE(panel->Editor()->HasBkPicture());
    frame.EndUserSession();
}
} // namespace
