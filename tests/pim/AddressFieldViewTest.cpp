// Field management in the panel: the list of fields, the field dialog and its refusals,
// deleting with the fields of the system kept, and moving fields with their table widths.
#include "pim/ui/CAddressColInput.h"
#include "pim/ui/CCtrlWndPerson.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/Database.h"
#include "shell/ListLayoutStore.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
// Works the field list of a real panel the way a user does: checks rows, sends commands, and
// answers the dialogs and message boxes through scripts. SetUp opens the field view on a visible
// host, and the tests then compare the rows on screen with what was stored. Deleting and moving
// also change the column widths kept for the table view, a different view from the one on screen,
// so those tests save known widths first and load them again afterwards. Scripts and answers have
// to be queued before the command, which runs its dialogs to the end before it returns.
class AddressFieldViewTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        host.resize(900, 500);
        panel = new CCtrlWndPerson;
        panel->Create(0, 0, 200, 500, &host);
        PimSession session;
        session.currentUser = 1;
        panel->SetSessionForTesting(session);
        host.show();
        ASSERT_TRUE(panel->OpenView(CCtrlWndPerson::FieldView, false));
        panel->List()->setGeometry(205, 0, 690, 500);
    }
    void TearDown() override
    {
        // The panel goes while the database and the host widget are still there: the base class
        // tears down next, and the members are destroyed after that.
        delete panel;
        DatabaseTest::TearDown();
    }
    QStringList captions() const
    {
        QStringList out;
        for (int r = 0; r < panel->List()->GetItemCount(); ++r)
            out.append(panel->List()->GetItemText(r, 0));
        return out;
    }
    // Types the caption and clicks OK in the field dialog.
    static void enter(COwnDialog& d, const QString& caption)
    {
        d.findChild<QLineEdit*>(QStringLiteral("1071"))->setText(caption);
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    }
    QWidget host;
    CCtrlWndPerson* panel = nullptr;
    MessageBoxScript boxes;
};

TEST_F(AddressFieldViewTest, ListsTheShownFieldsInOrderWithTheirKind)
{
    CListWnd* list = panel->List();
    ASSERT_EQ(list->GetItemCount(), 12);
    EXPECT_EQ(captions().mid(0, 4), (QStringList{QStringLiteral("姓名"), QStringLiteral("类别"), QStringLiteral("生日"),
                                                 QStringLiteral("手机")}));
    EXPECT_EQ(list->GetItemText(1, 1), QStringLiteral("文本"));
    EXPECT_EQ(list->GetItemText(2, 1), QStringLiteral("日期"));
    // The first three rows are reserved for the system, and 手机 in row 3 is the first the user may
    // delete.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(list->GetItemText(r, 2), r < 3 ? QStringLiteral("系统保留") : QStringLiteral("用户定义")) << r;
    saveScreenshot(&host, QStringLiteral("address_field_list"));
}

TEST_F(AddressFieldViewTest, ACaptionInUseIsRefusedAndTheDialogStaysOpen)
{
    DialogScript script;
    bool stayedOpen = false;
    script.next([&](COwnDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("增加项目"));
        d.findChild<CComboEx*>(QStringLiteral("1005"))->SetCurSel(1); // 整数
        saveScreenshot(&d, QStringLiteral("address_col_input"));
        // Both captions are taken, one by the category and one by an ordinary field, and each try
        // must bring its own message.
        enter(d, QStringLiteral("类别"));
        enter(d, QStringLiteral("手机"));
        // Has to be read before the next caption, which is accepted and closes the dialog.
        stayedOpen = d.isVisible();
        enter(d, QStringLiteral("年龄"));
    });
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::Add));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(boxes.shown().size(), 2);
    for (const auto& box : boxes.shown())
        EXPECT_EQ(box.text, QStringLiteral("该项目已经存在，请输入其他项目名称！"));
    EXPECT_EQ(captions().last(), QStringLiteral("年龄"));
    // The list had rows 0 to 11, so the new field is row 12.
    EXPECT_EQ(panel->List()->GetItemText(12, 1), QStringLiteral("整数"));
    EXPECT_EQ(panel->Schema().Fields().last().ColType, AddressField::IntType);
}

TEST_F(AddressFieldViewTest, RenamingKeepsItsOwnCaptionAndNeverTheType)
{
    DialogScript script;
    script.next([&](COwnDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("修改项目"));
        EXPECT_FALSE(d.findChild<CComboEx*>(QStringLiteral("1005"))->isEnabled());
        // The caption is in use, but by the very field being edited, so it does not count as a
        // duplicate.
        enter(d, QStringLiteral("手机")); // unchanged: accepted
    });
    script.next([&](COwnDialog& d) { enter(d, QStringLiteral("移动电话")); });
    // The check on row 3 serves both commands below; it has to outlast the first change.
    panel->List()->SetItemsChecked({3}, true);
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::ChangeChecked));
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::ChangeChecked));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(captions()[3], QStringLiteral("移动电话"));
    // A second schema reads the definitions from the database, so this shows the new caption was
    // stored and not just displayed.
    AddressSchema reloaded;
    ASSERT_TRUE(reloaded.LoadColumnDefinitions());
    EXPECT_GE(reloaded.FindFieldByDisplayName(QStringLiteral("移动电话")), 0);
}

TEST_F(AddressFieldViewTest, DeletingKeepsTheFieldsOfTheSystemAndTakesTheOthers)
{
    const ListLayoutStore store(0, CCtrlWndPerson::TableView);
    // Each width is 50 plus its column's position, so any width found later tells which column it
    // came from.
    store.SaveWidths({50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61}, QList<bool>(12, false));
    // Rows 0 and 2 belong to the system and must stay; rows 4 and 5 may go. One command has to
    // deal with both kinds.
    panel->List()->SetItemsChecked({0, 2, 4, 5}, true); // 姓名, 生日, 电话, 电子邮件
    // Only the question needs an answer; the second box just reports the fields that were kept.
    boxes.answer(IDYES);
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::DeleteChecked));
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("资料删除"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("系统保留的项目，不能删除。"));
    EXPECT_EQ(captions().mid(0, 5), (QStringList{QStringLiteral("姓名"), QStringLiteral("类别"), QStringLiteral("生日"),
                                                 QStringLiteral("手机"), QStringLiteral("QQ")}));
    // 54 and 55 belonged to rows 4 and 5. The later widths close up, so each remaining column
    // keeps its own.
    EXPECT_EQ(store.LoadWidths(QList<int>(10, 1)), (QList<int>{50, 51, 52, 53, 56, 57, 58, 59, 60, 61}));
    const QStringList columns = AddressSchema::AddressColumnNames();
    EXPECT_FALSE(columns.contains(QStringLiteral("Telephone")));
    EXPECT_FALSE(columns.contains(QStringLiteral("Email")));
    EXPECT_TRUE(columns.contains(QStringLiteral("Birthday")));
}

TEST_F(AddressFieldViewTest, MovedFieldsTakeTheirWidthsAndStayChecked)
{
    const ListLayoutStore store(0, CCtrlWndPerson::TableView);
    store.SaveWidths({50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61}, QList<bool>(12, false));
    panel->List()->SetItemsChecked({1, 3}, true); // 类别, 手机
    // 类别 changes places with 生日 and 手机 with 电话, so the widths 50, 51, 52, 53, 54 become 50, 52,
    // 51, 54, 53. The checks move along from rows 1 and 3 to 2 and 4, so the command can be
    // repeated on the same fields.
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::MoveDownChecked));
    EXPECT_EQ(captions().mid(0, 5), (QStringList{QStringLiteral("姓名"), QStringLiteral("生日"), QStringLiteral("类别"),
                                                 QStringLiteral("电话"), QStringLiteral("手机")}));
    EXPECT_EQ(panel->List()->GetCheckedItems(), (QList<int>{2, 4}));
    EXPECT_EQ(store.LoadWidths(QList<int>(12, 1)).mid(0, 5), (QList<int>{50, 52, 51, 54, 53}));

    // The last row goes no further; the checks stay.
    panel->List()->SetAllChecked(false);
    // Row 11 has nowhere to go, and that holds back row 4 as well, although it has room.
    panel->List()->SetItemsChecked({11, 4}, true);
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::MoveDownChecked));
    EXPECT_EQ(captions()[4], QStringLiteral("手机"));
    EXPECT_EQ(panel->List()->GetCheckedItems(), (QList<int>{4, 11}));

    // Nothing checked: message 221.
    panel->List()->SetAllChecked(false);
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::MoveUpChecked));
    // The single box also shows that the blocked move above passed without a message.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("请先从表格中勾选一条或多条记录，再进行操作。"));
}

TEST_F(AddressFieldViewTest, TheCategoryMovedLastIsStillShownAfterAReload)
{
    // Each round moves the category one place, from row 1 in ten steps to row 11. The checks
    // follow a moved field, so they are cleared and set anew for the row it has reached.
    for (int row = 1; row < 11; ++row) {
        panel->List()->SetAllChecked(false);
        panel->List()->SetItemsChecked({row}, true);
        ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::MoveDownChecked));
    }
    EXPECT_EQ(captions().last(), QStringLiteral("类别"));
    AddressSchema reloaded;
    ASSERT_TRUE(reloaded.LoadColumnDefinitions());
    const int category = reloaded.FindFieldByColName(QStringLiteral("Class"));
    ASSERT_GE(category, 0);
    // Orders count from 0, so 11 is the last of twelve.
    EXPECT_EQ(reloaded.Fields()[category].DisplayOrder, 11);
    // "Birthday" above "Name" in the order is what the editor and the table show first.
    EXPECT_EQ(reloaded.Fields()[reloaded.FindFieldByOrder(0)].ColName, QStringLiteral("Name"));
}
} // namespace
