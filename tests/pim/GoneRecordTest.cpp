// A record another member deletes while this one looks at it, in the goods, notebook, event,
// diary and address-book panels of the real frame on the sample database: the editor neither
// opens it as an empty form nor tells of a save that changed nothing, and the list follows.
#include "pim/AddressSchema.h"
#include "pim/DiaryNavigator.h"
#include "pim/DiaryStore.h"
#include "pim/ui/CCtrlWndDiary.h"
#include "pim/ui/CCtrlWndEvent.h"
#include "pim/ui/CCtrlWndGoods.h"
#include "pim/ui/CCtrlWndNoteBook.h"
#include "pim/ui/CCtrlWndPerson.h"
#include "pim/ui/DiaryCommands.h"
#include "pim/ui/PersonCommands.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/OwnDialog.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/editor/CDiaryEdit.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "shell/CMainFrame.h"
#include "SamplePimTest.h"
#include "support/OtherCopy.h"

#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Plays two users working on the same records: the test deletes a record behind the panel's back,
// then edits, saves, renames, moves or deletes it through the panel. Two case tables drive the
// parameterised tests, one for editing and one for deleting ticked rows, while diary pages,
// categories and address fields have tests of their own. The usual course is to log on in a real
// frame, note the row count and the record's key, delete the record by SQL or through a second
// schema object, run the command, and then compare the message, the list and the stored data.
// Scripted message boxes and dialogs stand in for the user, so they must be set up before the
// command that needs them.
struct GoneCase
{
    const char* name;
    int view;
    const char* table;
    const char* key;
    bool owned; // rows of user 1 only (the others' may be read-only)
    const char* message;
    const char* dialog;
    std::function<bool(CCkCtrlWnd*, int row)> edit;
    const char* prepare = ""; // a statement run before the logon
};

std::string caseName(const ::testing::TestParamInfo<GoneCase>& info)
{
    return info.param.name;
}

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case;
// without it the struct would appear as raw bytes.
void PrintTo(const GoneCase& c, std::ostream* os)
{
    *os << c.name;
}

// The helpers build their SQL from the case's table and key names, so a new case needs no new
// queries as long as its key is an integer column. An owned case also needs a Person_No column.
class GoneRecordTest : public SamplePimTest, public ::testing::WithParamInterface<GoneCase>
{
protected:
    // A row of the list whose record is user 1's when the case asks for that.
    int usableRow(CListWnd* list) const
    {
        for (int r = 0; r < list->GetItemCount(); ++r) {
            // The owner is looked up only when the case asks for it, so a table without that
            // condition is never queried for Person_No.
            if (!GetParam().owned || owner(list->GetItemDataInt(r)) == 1)
                return r;
        }
        return -1;
    }
    int owner(int key) const
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT Person_No FROM %1 WHERE %2 = %3")
                    .arg(QString::fromLatin1(GetParam().table), QString::fromLatin1(GetParam().key))
                    .arg(key));
        // A missing record gives -1, which cannot match user 1, so its row is passed over.
        return rs.IsEOF() ? -1 : int(rs.GetLong("Person_No"));
    }
    // ASSERT_TRUE leaves only this helper. After a failed DELETE the calling test goes on, and its
    // later checks fail as well.
    void remove(int key) const
    {
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE %2 = %3")
                                   .arg(QString::fromLatin1(GetParam().table), QString::fromLatin1(GetParam().key))
                                   .arg(key)));
    }
    int count(int key) const
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2 = %3")
                    .arg(QString::fromLatin1(GetParam().table), QString::fromLatin1(GetParam().key))
                    .arg(key));
        // COUNT(*) yields one row even when nothing matches, so no check for an empty result is
        // needed here.
        return int(rs.GetLong("N"));
    }
};

// Two deletions in one session: one before the edit command and one while its dialog is open. The
// first must be noticed when the record is loaded, the second only when it is saved. Each costs
// the list one row, so the count goes from rows to rows - 1 and then to rows - 2.
TEST_P(GoneRecordTest, IsRefusedBeforeTheEditorOpensAndAtItsSave)
{
    const GoneCase& c = GetParam();
    const QString message = QString::fromUtf8(c.message);
    // The preparing statement has to run before the logon, so that the panel loads the changed
    // records.
    if (*c.prepare) {
        ASSERT_TRUE(ExecuteSql(QString::fromUtf8(c.prepare)));
    }
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, c.view);
    CCkCtrlWnd* panel = frame.CurrentPanel();
    ASSERT_NE(panel, nullptr);
    auto* list = qobject_cast<CListWnd*>(panel->MainContent());
    ASSERT_NE(list, nullptr);
    const int rows = list->GetItemCount();

    // Gone before: no dialog, the record's message, its row leaves the list.
    int row = usableRow(list);
    ASSERT_GE(row, 0);
    remove(list->GetItemDataInt(row));
    // No step is queued yet, so ran() stays empty only if the edit is refused without opening a
    // dialog.
    DialogScript script;
    EXPECT_FALSE(c.edit(panel, row));
    EXPECT_TRUE(script.ran().isEmpty());
    EXPECT_EQ(boxes.last().text, message);
    EXPECT_EQ(list->GetItemCount(), rows - 1);

    // Gone while the dialog is open: OK tells no success and writes nothing back.
    row = usableRow(list);
    ASSERT_GE(row, 0);
    const int key = list->GetItemDataInt(row);
    script.next([&](COwnDialog& d) {
        // The dialog has already loaded the record at this point, so the deletion can only show at
        // the save.
        remove(key);
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
        EXPECT_EQ(boxes.last().text, message);
    });
    EXPECT_FALSE(c.edit(panel, row));
    EXPECT_EQ(script.ran(), QStringList{QString::fromLatin1(c.dialog)});
    // The save must not bring the record back: a count of 1 would mean that the deleted data had
    // been inserted again.
    EXPECT_EQ(count(key), 0);
    EXPECT_EQ(list->GetItemCount(), rows - 2);
    frame.EndUserSession();
}

// The casts in the callbacks rely on the view of the same case opening that kind of panel, so view
// and callback must be changed together. The dialog name is compared with the one the script
// records.
INSTANTIATE_TEST_SUITE_P(
    Records, GoneRecordTest,
    ::testing::Values(
        GoneCase{"Goods", CCtrlWndGoods::GoodsView, "Goods", "Goods_No", false,
                 "这件物品的资料已不存在，可能已被其他人删除。", "CGoodsInput",
                 [](CCkCtrlWnd* p, int row) { return static_cast<CCtrlWndGoods*>(p)->EditGoods(row); }},
        GoneCase{"Memo", CCtrlWndNoteBook::MemoView, "NoteBook", "NoteBook_No", true,
                 "这条备忘录已不存在，可能已被其他用户删除。", "CNoteBookInput",
                 [](CCkCtrlWnd* p, int row) { return static_cast<CCtrlWndNoteBook*>(p)->RunMemoDialog(row); },
                 // dated in the past, so that the save asks for no reminder
                 "UPDATE NoteBook SET NB_Date = '2000-01-01'"},
        GoneCase{"Event", CCtrlWndEvent::ListView, "Event", "Event_No", true,
                 "这条事件提醒已不存在，可能已被其他用户删除。", "CEventInput",
                 [](CCkCtrlWnd* p, int row) { return static_cast<CCtrlWndEvent*>(p)->EditEvent(row); }}),
    caseName);

class GoneOnSampleTest : public SamplePimTest
{
};

// Unlike the other records, a diary page keeps what was typed: the save is refused, but the text
// stays in the editor as a new, unsaved page.
TEST_F(GoneOnSampleTest, SavingAPageItsAuthorDeletedKeepsTheTextAsANewPage)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndDiary::TodayView);
    auto* panel = qobject_cast<CCtrlWndDiary*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Commands().Navigate(CCtrlWndDiary::FirstPage));
    // The key is read before the deletion, because the panel forgets it once the save has failed.
    const int key = panel->m_nLogNo;
    ASSERT_GT(key, 0);
    panel->Editor()->SetText(QStringLiteral("写了一半"));
    panel->Editor()->SetModify(true);
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Diary WHERE Log_No = %1").arg(key)));

    EXPECT_FALSE(panel->Commands().SavePage());
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("这篇日记已不存在，可能已被其作者删除。页面上的文字还在，保存时将作为一篇新日记。"));
    // With the key at -1 the page no longer points to the deleted record, so the next save can add
    // it as a new one, as the message promises.
    EXPECT_EQ(panel->m_nLogNo, -1);
    EXPECT_EQ(panel->Editor()->GetText(), QStringLiteral("写了一半"));
    EXPECT_TRUE(panel->Editor()->GetModify());
    // Clears the flag by hand, so that the session does not end with unsaved text on the page.
    panel->Editor()->SetModify(false);
    frame.EndUserSession();
}
// Both category lists go through the same steps, each in a frame of its own. The deletion happens
// inside the rename dialog, after the old name was read and before OK is clicked.
TEST_F(GoneOnSampleTest, RenamingACategoryDeletedMeanwhileSaysSoAndDropsItsRow)
{
    struct Case
    {
        const char* name;
        int view;
        const char* table;
        std::function<bool(CCkCtrlWnd*)> rename;
    };
    const Case cases[] = {
        {"Person", CCtrlWndPerson::CategoryView, "Person_Class",
         [](CCkCtrlWnd* p) { return static_cast<CCtrlWndPerson*>(p)->Commands().RenameCategory(0); }},
        {"Memo", CCtrlWndNoteBook::CategoryView, "NoteBook_Class",
         [](CCkCtrlWnd* p) { return static_cast<CCtrlWndNoteBook*>(p)->RenameCategory(0); }},
    };
    MessageBoxScript boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMainFrame frame;
        LogOnAndOpen(frame, c.view);
        CCkCtrlWnd* panel = frame.CurrentPanel();
        ASSERT_NE(panel, nullptr);
        auto* list = qobject_cast<CListWnd*>(panel->MainContent());
        ASSERT_NE(list, nullptr);
        const int rows = list->GetItemCount();
        // Taken before the dialog opens, since the callback renames row 0 and the statement must
        // delete that same category.
        const int classId = list->GetItemDataInt(0);
        DialogScript script;
        script.next([&](COwnDialog& d) {
            ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM %1 WHERE ClassID = %2")
                                       .arg(QString::fromLatin1(c.table))
                                       .arg(classId)));
            d.findChild<QLineEdit*>()->setText(QStringLiteral("新名字"));
            d.findChild<CButtonST*>(QStringLiteral("1"))->click();
        });
        EXPECT_FALSE(c.rename(panel));
        EXPECT_EQ(script.ran().size(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("这个类别已不存在，可能已被删除。"));
        EXPECT_EQ(list->GetItemCount(), rows - 1);
        // The row count alone would not show a wrong row being renamed, so the new name is looked
        // for in the whole list.
        for (int r = 0; r < list->GetItemCount(); ++r)
            EXPECT_NE(list->GetItemText(r, 0), QStringLiteral("新名字"));
        frame.EndUserSession();
    }
}
// The row of the field list that shows `caption`; -1 when none does.
int rowOfCaption(const CListWnd* list, const QString& caption)
{
    for (int r = 0; r < list->GetItemCount(); ++r) {
        if (list->GetItemText(r, 0) == caption)
            return r;
    }
    return -1;
}

TEST_F(GoneOnSampleTest, RenamingAFieldDeletedMeanwhileSaysSoAndShowsTheFieldsThereAre)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndPerson::FieldView);
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->List();
    const int rows = list->GetItemCount();
    const int row = rowOfCaption(list, QStringLiteral("微信"));
    ASSERT_GE(row, 0);
    DialogScript script;
    script.next([&](COwnDialog& d) {
        // Another member's program deletes the field while this one renames it.
        AddressSchema other;
        ASSERT_TRUE(other.LoadColumnDefinitions());
        ASSERT_TRUE(other.DeleteField(row));
        d.findChild<QLineEdit*>(QStringLiteral("1071"))->setText(QStringLiteral("微信号"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    // The command works on ticked rows, so all ticks are cleared first to leave just this field.
    list->SetAllChecked(false);
    list->SetItemsChecked({row}, true);
    // The command returns true although nothing was renamed, so the refusal shows only in the
    // message and in the list.
    EXPECT_TRUE(panel->OnCommand(CPimCtrlWnd::ChangeChecked));
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CAddressColInput")});
    EXPECT_EQ(boxes.last().text, QStringLiteral("这个项目已不存在，可能已被其他用户删除。"));
    EXPECT_EQ(list->GetItemCount(), rows - 1);
    // Comparing the first two characters catches the old name "微信" as well as the new "微信号".
    for (int r = 0; r < list->GetItemCount(); ++r)
        EXPECT_NE(list->GetItemText(r, 0).left(2), QStringLiteral("微信"));
    // The schema in memory must have dropped the field too, not only the list on the screen.
    EXPECT_EQ(panel->Schema().FindFieldByDisplayName(QStringLiteral("微信号")), -1);
    frame.EndUserSession();
}
TEST_F(GoneOnSampleTest, MovingAFieldDeletedMeanwhileSaysSoAndShowsTheFieldsThereAre)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, CCtrlWndPerson::FieldView);
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);
    CListWnd* list = panel->List();
    const int rows = list->GetItemCount();
    const int row = rowOfCaption(list, QStringLiteral("微信"));
    // Greater than 0 and not just found, because a field in the first row has nothing above it to
    // move past.
    ASSERT_GT(row, 0);
    // Another member's program deletes the field before this one moves it up.
    AddressSchema other;
    ASSERT_TRUE(other.LoadColumnDefinitions());
    // Moving opens no dialog in which the deletion could happen, so it comes before the command,
    // while the panel still shows the old row.
    ASSERT_TRUE(other.DeleteField(row));
    list->SetAllChecked(false);
    list->SetItemsChecked({row}, true);
    EXPECT_TRUE(panel->OnCommand(CCtrlWndPerson::MoveUpChecked));
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.last().text, QStringLiteral("这个项目已不存在，可能已被其他用户删除。"));
    EXPECT_EQ(list->GetItemCount(), rows - 1);
    for (int r = 0; r < list->GetItemCount(); ++r)
        EXPECT_NE(list->GetItemText(r, 0), QStringLiteral("微信"));
    EXPECT_EQ(panel->Schema().FindFieldByDisplayName(QStringLiteral("微信")), -1);
    frame.EndUserSession();
}

// Deleting rows whose records another copy of the program deleted meanwhile: the rows leave the
// list, the record's message is said once, and the other ticked rows are deleted as asked.
struct GoneDeleteCase
{
    const char* name;
    int view;
    const char* table;
    const char* key;
    const char* message;
};

std::string deleteCaseName(const ::testing::TestParamInfo<GoneDeleteCase>& info)
{
    return info.param.name;
}

void PrintTo(const GoneDeleteCase& c, std::ostream* os)
{
    *os << c.name;
}

class GoneDeleteTest : public SamplePimTest, public ::testing::WithParamInterface<GoneDeleteCase>
{
protected:
    // The first arg call fills in table and key column together, the second puts the number into
    // %3.
    QString keyed(const char* statement, int key) const
    {
        return QString::fromUtf8(statement)
            .arg(QString::fromLatin1(GetParam().table), QString::fromLatin1(GetParam().key))
            .arg(key);
    }
    int count(int key) const
    {
        CDBPack rs;
        rs.Open(keyed("SELECT COUNT(*) AS N FROM %1 WHERE %2 = %3", key));
        return int(rs.GetLong("N"));
    }
    int owner(int key) const
    {
        CDBPack rs;
        rs.Open(keyed("SELECT Person_No FROM %1 WHERE %2 = %3", key));
        return rs.IsEOF() ? -1 : int(rs.GetLong("Person_No"));
    }
};

// Three ticked rows of user 1, of which the first and the third are already gone. The command must
// get past a gone record before and after the one it can still delete.
TEST_P(GoneDeleteTest, RowsOfRecordsAnotherCopyDeletedLeaveTheListSaidOnce)
{
    const GoneDeleteCase& c = GetParam();
    MessageBoxScript boxes;
    CMainFrame frame;
    LogOnAndOpen(frame, c.view);
    CCkCtrlWnd* panel = frame.CurrentPanel();
    ASSERT_NE(panel, nullptr);
    auto* list = qobject_cast<CListWnd*>(panel->MainContent());
    ASSERT_NE(list, nullptr);
    QList<int> own;
    // Stops at three rows. Only the user's own records are taken, so a refusal for lack of rights
    // cannot be mixed up with a missing record.
    for (int r = 0; r < list->GetItemCount() && own.size() < 3; ++r) {
        if (owner(list->GetItemDataInt(r)) == 1)
            own.append(r);
    }
    ASSERT_EQ(own.size(), 3);
    const int rows = list->GetItemCount();
    // Keys are noted instead of rows, because row numbers no longer mean the same once rows leave
    // the list.
    const int goneA = list->GetItemDataInt(own[0]);
    const int goneB = list->GetItemDataInt(own[2]);
    const int kept = list->GetItemDataInt(own[1]);
    {
        // The other copy exists only inside this block, so it is gone before the panel's command
        // runs.
        OtherCopy other;
        ASSERT_TRUE(other.exec(keyed("DELETE FROM %1 WHERE %2 = %3", goneA)));
        ASSERT_TRUE(other.exec(keyed("DELETE FROM %1 WHERE %2 = %3", goneB)));
    }

    list->SetAllChecked(false);
    list->SetItemsChecked(own, true);
    // The answer is queued beforehand, as the question comes up while the command is running.
    boxes.answer(IDYES);
    frame.ExecuteCommand(CPimCtrlWnd::DeleteChecked);

    QStringList said;
    for (const ShownMessageBox& box : boxes.shown())
        said.append(box.text);
    // Comparing the whole list proves the order and the number: one question, then one message,
    // although two records were missing.
    EXPECT_EQ(said, (QStringList{QStringLiteral("资料删除后将不可恢复。确实要删除吗？"), QString::fromUtf8(c.message)}));
    // This record still existed, so a count of 0 shows that the panel itself deleted it despite
    // the two gone ones.
    EXPECT_EQ(count(kept), 0);
    EXPECT_EQ(list->GetItemCount(), rows - 3);
    for (int r = 0; r < list->GetItemCount(); ++r)
        EXPECT_FALSE(QList<int>({goneA, goneB, kept}).contains(list->GetItemDataInt(r))) << r;
    frame.EndUserSession();
}

INSTANTIATE_TEST_SUITE_P(
    Records, GoneDeleteTest,
    ::testing::Values(GoneDeleteCase{"Person", CCtrlWndPerson::TableView, "Address", "Address_No",
                                     "该联系人的资料已不存在，可能已被其他用户删除。"},
                      GoneDeleteCase{"Event", CCtrlWndEvent::ListView, "Event", "Event_No",
                                     "这条事件提醒已不存在，可能已被其他用户删除。"},
                      GoneDeleteCase{"Memo", CCtrlWndNoteBook::MemoView, "NoteBook", "NoteBook_No",
                                     "这条备忘录已不存在，可能已被其他用户删除。"}),
    deleteCaseName);

} // namespace
