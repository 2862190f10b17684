// The category dialogs: what they refuse and accept.
#include "pim/CClassTable.h"
#include "pim/ui/CCtrlWndGoods.h"
#include "pim/ui/CCtrlWndNoteBook.h"
#include "pim/ui/CCtrlWndPerson.h"
#include "pim/ui/PersonCommands.h"
#include "pim/ui/CClassInput.h"
#include "pim/ui/CNewClass.h"
#include "pim/ui/ClassTableDialogs.h"

#include "controls/buttons/ButtonST.h"
#include "controls/fields/WholeCharacters.h"
#include "controls/lists/CListWnd.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "shell/CMainFrame.h"
#include "support/Screenshot.h"
#include "SamplePimTest.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Fixture for the dialogs opened directly on a test database. The message box script is a member,
// so it is in place before a dialog opens and keeps the boxes in order for the checks afterwards.
class CategoryDialogsTest : public DatabaseTest
{
protected:
    // Runs the dialog, typing each name in turn and pressing OK; returns the dialog's result.
    template <typename Dialog>
    int typeNames(Dialog& dialog, const QStringList& names)
    {
        // DoModal() blocks, so the typing is queued first and runs while the dialog is open.
        // Capturing by reference is fine because DoModal() returns before the locals go.
        DialogScript script;
        script.next([&](COwnDialog&) {
            for (const QString& name : names) {
                // An accepted name closes the dialog, and the names after it are not typed. A
                // refused name leaves it open for the next one.
                if (!dialog.isVisible())
                    break;
                dialog.nameField()->setText(name);
                // Buttons carry their control number as object name, and "1" is OK. The template
                // keyword is needed because the type of dialog depends on the template parameter.
                dialog.template findChild<CButtonST*>(QStringLiteral("1"))->click();
            }
        });
        return dialog.DoModal();
    }
    MessageBoxScript boxes;
};

TEST_F(CategoryDialogsTest, ClassInputRefusesEmptyAndTakenNamesOfItsKindOnly)
{
    CClassInput dialog(CClassInput::Persons, false);
    dialog.m_nMaxLength = 20;
    // "生活" is a diary category, not a person category.
    EXPECT_EQ(typeNames(dialog, {QString(), QStringLiteral("朋友"), QStringLiteral("生活")}), IDOK);
    // Two refusals for three names: the empty one and 朋友, which is taken. The third closes the
    // dialog without a box. This check is fatal because the lines below index the list.
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("您没有输入任何内容，请输入！"));
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("操作错误"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("您输入的内容已经存在，请重新输入！"));
    EXPECT_EQ(dialog.m_strName, QStringLiteral("生活"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("人员类别"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1142"))->text(), QStringLiteral("人员类别："));
}

TEST_F(CategoryDialogsTest, ClassInputRenameMayKeepItsOwnName)
{
    CClassInput dialog(CClassInput::Diaries, true);
    dialog.m_nMaxLength = 20;
    dialog.m_strName = QStringLiteral("工作");
    // The dialog is given the key of the row being renamed along with its name, which lets it tell
    // the row's own name from one that another row holds.
    dialog.m_nClassID = CClassInput::FindByName(CClassInput::Diaries, QStringLiteral("工作"));
    DialogScript script;
    script.next([&](COwnDialog&) {
        EXPECT_EQ(dialog.nameField()->text(), QStringLiteral("工作"));
        EXPECT_EQ(CharacterLimit(dialog.nameField()), 20);
        saveScreenshot(&dialog, QStringLiteral("class_input"));
        // The first OK meets a name held by another row and is refused, which accounts for the
        // single box. The second puts back the row's own name and is accepted.
        dialog.nameField()->setText(QStringLiteral("心情")); // another diary category's name
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
        dialog.nameField()->setText(QStringLiteral("工作"));
        dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("日记类别"));
}

TEST_F(CategoryDialogsTest, NewClassComparesNamesExactly)
{
    CNewClass dialog(QStringLiteral("备忘录类别"), QStringLiteral("请输入新的备忘录类别。"), QStringLiteral("类    别"),
                     QString());
    // The template's texts until it opens; then the caller's.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("类别输入"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1166"))->text(), QStringLiteral("请输入类别"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1213"))->text(), QStringLiteral("类别名称："));
    // The names to compare with come from the caller here, not from a table. 生活 matches and is
    // refused, while work differs from Work in case alone and passes.
    dialog.SetExistingNames({QStringLiteral("Work"), QStringLiteral("生活")});
    EXPECT_EQ(typeNames(dialog, {QStringLiteral("生活"), QStringLiteral("work")}), IDOK);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(dialog.m_strName, QStringLiteral("work"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("备忘录类别"));
    // The caller passes the label without a colon and the dialog adds it.
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1213"))->text(), QStringLiteral("类    别："));
}

TEST_F(CategoryDialogsTest, RenameFlowKeepsAnUnchangedName)
{
    const CClassTable memos(QStringLiteral("NoteBook_Class"));
    DialogScript script;
    // Only OK is pressed, so the result shows that the field was already filled with the current
    // name and that this name does not count as a duplicate.
    script.next([](COwnDialog& d) { d.findChild<CButtonST*>(QStringLiteral("1"))->click(); });
    EXPECT_EQ(RenameClassWithDialog(memos, QStringLiteral("备忘录类别"), QStringLiteral("请输入新的备忘录类别。"),
                                    QStringLiteral("类    别"), QStringLiteral("理财")),
              QStringLiteral("理财"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(CategoryDialogsTest, AddFlowStoresTheNameAndFillsTheList)
{
    const CClassTable memos(QStringLiteral("NoteBook_Class"));
    DialogScript script;
    script.next([](COwnDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("1157"))->setText(QStringLiteral("旅行"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    // Answers the second AddClassWithDialog() call below. Steps are used up in order, one for each
    // dialog that opens.
    script.answer(IDCANCEL);
    const ClassEntry added = AddClassWithDialog(memos, QStringLiteral("备忘录类别"), QStringLiteral("请输入新的备忘录类别。"),
                                                QStringLiteral("类    别"));
    EXPECT_EQ(added.Class, QStringLiteral("旅行"));
    EXPECT_EQ(memos.GetName(added.ClassID), QStringLiteral("旅行"));
    // A cancelled dialog is reported as key -1, so callers have to check ClassID before using the
    // entry.
    EXPECT_EQ(AddClassWithDialog(memos, QString(), QString(), QString()).ClassID, -1);

    CListWnd list;
    list.SetColumnCount(1, false, false);
    FillClassList(memos, &list);
    // The seven categories of the new database plus the one just added. The list follows key
    // order, so the new row is the last, at index 7.
    ASSERT_EQ(list.GetItemCount(), 8);
    EXPECT_EQ(list.GetItemText(7, 0), QStringLiteral("旅行"));
    // Each row carries its category key as item data; that key, not the row number, identifies the
    // category.
    EXPECT_EQ(list.GetItemDataInt(7), added.ClassID);
}

// A category name whose write is refused, in the real panels on the sample database: the
// dialog stays open with the name, and takes it once the write goes through.
struct NameCase
{
    const char* name;
    int view;
    const char* table;
    const char* write; // the statement the database refuses
    // Starts the command on the open panel and returns its result. It blocks until the dialog
    // closes.
    std::function<bool(CCkCtrlWnd*)> run;
    // Decides the row count expected afterwards: unchanged for a rename, one more for an addition.
    bool rename;
};

// Turns the case's name into the test's suffix. GoogleTest accepts only letters, digits and
// underscores there, so new case names must keep to that.
std::string nameCaseName(const ::testing::TestParamInfo<NameCase>& info)
{
    return info.param.name;
}

// Without this GoogleTest would print the struct as raw bytes in its messages.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes the sample database and log-on from SamplePimTest and adds the parameter, since these
// cases need the real frame and panels.
class RefusedCategoryNameTest : public SamplePimTest, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(RefusedCategoryNameTest, KeepsTheDialogOpenWithTheName)
{
    const NameCase& c = GetParam();
    const QString name = QStringLiteral("新的名字");
    MessageBoxScript boxes;
    PlainMessageRecorder plain;
    CMainFrame frame;
    LogOnAndOpen(frame, c.view);
    CCkCtrlWnd* panel = frame.CurrentPanel();
    ASSERT_NE(panel, nullptr);
    auto* list = qobject_cast<CListWnd*>(panel->MainContent());
    ASSERT_NE(list, nullptr);
    const int rows = list->GetItemCount();
    // The key of row 0, the row that the rename cases pass to their command. It finds the row
    // again even if the list is reordered.
    const int renamed = list->GetItemDataInt(0);
    // The trigger aborts the chosen statement, so the write fails in the database itself, after
    // the dialog has accepted the name. It is created after the panel has loaded, so opening the
    // panel is not affected.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                               .arg(QString::fromLatin1(c.write), QString::fromLatin1(c.table))));
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto* field = d.findChild<QLineEdit*>();
        field->setText(name);
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
        // The refused write is reported exactly once, and the dialog keeps what was typed.
        EXPECT_EQ(plain.texts().size(), 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(field->text(), name);

        // Lifted while the dialog is still open, so the second OK repeats the same write and
        // succeeds. A fatal check in here leaves only the lambda, not the test.
        ASSERT_TRUE(ExecuteSql(QStringLiteral("DROP TRIGGER refuse")));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(c.run(panel));
    // One dialog served both attempts; it was not closed and opened again.
    EXPECT_EQ(script.ran().size(), 1);
    EXPECT_EQ(list->GetItemCount(), c.rename ? rows : rows + 1);
    QStringList names;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        names << list->GetItemText(r, 0);
        if (c.rename && list->GetItemDataInt(r) == renamed) {
            EXPECT_EQ(names.last(), name);
        }
    }
    // Exactly one row has the name, so the refused attempt left nothing behind in the list.
    EXPECT_EQ(names.count(name), 1);
    frame.EndUserSession();
}

// The casts in the commands rely on the view number opening a panel of that class, so both must be
// changed together. The statement must also fit the command: INSERT for adding, UPDATE for
// renaming.
INSTANTIATE_TEST_SUITE_P(
    Panels, RefusedCategoryNameTest,
    ::testing::Values(
        NameCase{"PersonAdded", CCtrlWndPerson::CategoryView, "Person_Class", "INSERT",
                 [](CCkCtrlWnd* p) { return static_cast<CCtrlWndPerson*>(p)->Commands().AddCategory(); }, false},
        NameCase{"PersonRenamed", CCtrlWndPerson::CategoryView, "Person_Class", "UPDATE",
                 [](CCkCtrlWnd* p) { return static_cast<CCtrlWndPerson*>(p)->Commands().RenameCategory(0); }, true},
        NameCase{"GoodsRenamed", CCtrlWndGoods::CategoryView, "Goods_Class", "UPDATE",
                 [](CCkCtrlWnd* p) { return static_cast<CCtrlWndGoods*>(p)->RenameCategory(0); }, true},
        NameCase{"MemoAdded", CCtrlWndNoteBook::CategoryView, "NoteBook_Class", "INSERT",
                 [](CCkCtrlWnd* p) { return static_cast<CCtrlWndNoteBook*>(p)->AddCategory(); }, false},
        NameCase{"MemoRenamed", CCtrlWndNoteBook::CategoryView, "NoteBook_Class", "UPDATE",
                 [](CCkCtrlWnd* p) { return static_cast<CCtrlWndNoteBook*>(p)->RenameCategory(0); }, true}),
    nameCaseName);

} // namespace
