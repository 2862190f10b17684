// The category dialogs: what they refuse and accept.
#include "pim/CClassTable.h"
#include "pim/ui/CClassInput.h"
#include "pim/ui/CNewClass.h"
#include "pim/ui/ClassTableDialogs.h"

#include "controls/buttons/ButtonST.h"
#include "controls/lists/CListWnd.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
class CategoryDialogsTest : public DatabaseTest
{
protected:
    // Runs the dialog, typing each name in turn and pressing OK; returns the dialog's result.
    template <typename Dialog>
    int typeNames(Dialog& dialog, const QStringList& names)
    {
        DialogScript script;
        script.next([&](COwnDialog&) {
            for (const QString& name : names) {
                if (!dialog.isVisible())
                    break;
                dialog.nameField()->setText(name);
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
    dialog.m_nClassID = CClassInput::FindByName(CClassInput::Diaries, QStringLiteral("工作"));
    DialogScript script;
    script.next([&](COwnDialog&) {
        EXPECT_EQ(dialog.nameField()->text(), QStringLiteral("工作"));
        EXPECT_EQ(dialog.nameField()->maxLength(), 20);
        saveScreenshot(&dialog, QStringLiteral("class_input"));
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
    dialog.SetExistingNames({QStringLiteral("Work"), QStringLiteral("生活")});
    EXPECT_EQ(typeNames(dialog, {QStringLiteral("生活"), QStringLiteral("work")}), IDOK);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(dialog.m_strName, QStringLiteral("work"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("备忘录类别"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("1213"))->text(), QStringLiteral("类    别："));
}

TEST_F(CategoryDialogsTest, RenameFlowKeepsAnUnchangedName)
{
    const CClassTable memos(QStringLiteral("NoteBook_Class"));
    DialogScript script;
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
    script.answer(IDCANCEL);
    const ClassEntry added = AddClassWithDialog(memos, QStringLiteral("备忘录类别"), QStringLiteral("请输入新的备忘录类别。"),
                                                QStringLiteral("类    别"));
    EXPECT_EQ(added.Class, QStringLiteral("旅行"));
    EXPECT_EQ(memos.GetName(added.ClassID), QStringLiteral("旅行"));
    EXPECT_EQ(AddClassWithDialog(memos, QString(), QString(), QString()).ClassID, -1);

    CListWnd list;
    list.SetColumnCount(1, false, false);
    FillClassList(memos, &list);
    ASSERT_EQ(list.GetItemCount(), 8);
    EXPECT_EQ(list.GetItemText(7, 0), QStringLiteral("旅行"));
    EXPECT_EQ(list.GetItemDataInt(7), added.ClassID);
}
} // namespace
