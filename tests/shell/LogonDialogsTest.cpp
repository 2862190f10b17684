/*
 * Drives the logon dialog and the change-password dialog as a user would, with typed keys and
 * mouse clicks, against a user database and a sample database. MessageBoxScript stands in for the
 * message boxes, so a refusal can be read as text and the test never waits for an answer. An
 * outcome is checked in three places: the boxes shown, the dialog's result and person number, and
 * what UserStore accepts afterwards. Buttons are found by object names that are numbers.
 */
#include "controls/fields/CComboEx.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/fields/WholeCharacters.h"
#include "foundation/db/Database.h"
#include "foundation/settings/SettingKeys.h"
#include "shell/CChangePW.h"
#include "shell/CUserLogon.h"
#include "shell/UserStore.h"
#include "support/Screenshot.h"
#include "support/Typing.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Gives every test two databases with different users, so that a list filled from the wrong one
// shows at once. The person added in SetUp goes to the user database and gets the password "mama";
// the sample does not contain her.
class LogonDialogTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(CreateTestDatabase(1)); // the sample: 张明, 李芳 and the frozen 张小宝
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Person (Person_No, Person_Name) VALUES (2, '妈妈')")));
        ASSERT_TRUE(UserStore().StorePassword(2, QStringLiteral("mama")));
    }

    // Reads the entries in list order, which the tests rely on when they select a user by index.
    QStringList names(const CUserLogon& dialog)
    {
        QStringList out;
        for (int i = 0; i < dialog.userField()->GetCount(); ++i) {
            QString text;
            dialog.userField()->GetLBText(i, text);
            out << text;
        }
        return out;
    }

    // Clears the field first, because a refused password stays in it. The Return key sets off the
    // logon, so the dialog may already be finished when this returns.
    void type(CUserLogon& dialog, const QString& password)
    {
        dialog.passwordField()->clear();
        QTest::keyClicks(dialog.passwordField(), password);
        QTest::keyClick(dialog.passwordField(), Qt::Key_Return);
    }
};
} // namespace

TEST_F(LogonDialogTest, ListsTheUsersOfTheDatabaseTheCheckBoxNames)
{
    CUserLogon dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bramblecote"));
    EXPECT_EQ(names(dialog), (QStringList{"管理员", "妈妈"}));
    EXPECT_EQ(dialog.userField()->GetCurSel(), 0);
    saveScreenshot(&dialog, QStringLiteral("logon_dialog"));

    // Each click on the box switches the current database and fills the list again, so the names
    // must change together with the database number.
    dialog.demoBox()->click();
    EXPECT_EQ(GetCurrentDatabase(), 1);
    EXPECT_EQ(names(dialog), (QStringList{"张明", "李芳", "张小宝"}));
    dialog.demoBox()->click();
    EXPECT_EQ(GetCurrentDatabase(), 0);
    EXPECT_EQ(names(dialog), (QStringList{"管理员", "妈妈"}));
    dialog.reject();
    // -1 means that nobody logged on; leaving the dialog must not report the user who happened to
    // be selected.
    EXPECT_EQ(dialog.m_nPersonNo, -1);
}

TEST_F(LogonDialogTest, EnterInThePasswordLogsOnOrRefuses)
{
    MessageBoxScript boxes;
    CUserLogon dialog;
    dialog.show();
    dialog.userField()->SetCurSel(1);

    type(dialog, QStringLiteral("papa"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("密码错误，请重新输入！"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.m_nPersonNo, -1);
    // The refused text stays selected, so the next key typed replaces it.
    EXPECT_EQ(dialog.passwordField()->selectedText(), QStringLiteral("papa"));

    type(dialog, QStringLiteral("mama"));
    // The count is still 1 from the wrong password: a successful logon shows no box.
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(dialog.result(), CUserLogon::LoggedOn);
    EXPECT_EQ(dialog.m_nPersonNo, 2);
    EXPECT_FALSE(dialog.m_bDemo);

    // The user chosen last is offered next time.
    EXPECT_EQ(ReadSetting(SettingKeys::TypeUser), 1u);
    // A new dialog starts from the stored setting. The setting is the position in the list, not
    // the person number: person 2 stands at index 1.
    CUserLogon next;
    next.show();
    EXPECT_EQ(next.userField()->GetCurSel(), 1);
}

TEST_F(LogonDialogTest, SampleDatabaseLogonAndTheHint)
{
    MessageBoxScript boxes;
    CUserLogon dialog;
    // Set before show(), since the dialog takes the check box and the database from it when it
    // appears.
    dialog.m_bDemo = true;
    dialog.show();
    EXPECT_TRUE(dialog.demoBox()->isChecked());
    EXPECT_EQ(GetCurrentDatabase(), 1);
    dialog.findChild<QWidget*>(QStringLiteral("785"))->setFocus();
    QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("785")), Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("所有用户都未设置初始密码。"));
    type(dialog, QString());
    EXPECT_EQ(dialog.result(), CUserLogon::LoggedOn);
    EXPECT_EQ(dialog.m_nPersonNo, 1);
    EXPECT_TRUE(dialog.m_bDemo);
}

TEST_F(LogonDialogTest, FrozenUserAndEmptyUserTableAreRefused)
{
    MessageBoxScript boxes;
    // The freeze is written straight to the open user database. The dialog created afterwards
    // still lists the person, and only the attempt to log on is refused.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("UPDATE Person SET State = 1 WHERE Person_No = 1")));
    CUserLogon dialog;
    dialog.show();
    dialog.userField()->SetCurSel(0);
    type(dialog, QString());
    EXPECT_EQ(boxes.last().text, QStringLiteral("该用户已被冻结，不能登录。"));
    EXPECT_TRUE(dialog.isVisible());

    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Person")));
    // The dialog is already on screen with the old names, so the list has to be filled again
    // before it can notice the empty table.
    dialog.FillUserList();
    EXPECT_EQ(dialog.userField()->GetCount(), 0);
    type(dialog, QString());
    EXPECT_EQ(boxes.last().text, QStringLiteral("请选择要登录的用户。"));
    EXPECT_EQ(dialog.m_nPersonNo, -1);
}

TEST_F(LogonDialogTest, ChangePasswordDialogFlows)
{
    MessageBoxScript boxes;
    CChangePW dialog;
    dialog.m_nPersonNo = 2;
    dialog.show();
    EXPECT_EQ(CharacterLimit(dialog.oldField()), 20);
    // Fills all three fields anew and presses button "1". The same dialog serves all the attempts,
    // so nothing may be left over from the one before.
    auto fill = [&](const char* oldText, const char* newText, const char* confirm) {
        dialog.oldField()->setText(QString::fromUtf8(oldText));
        dialog.newField()->setText(QString::fromUtf8(newText));
        dialog.confirmField()->setText(QString::fromUtf8(confirm));
        QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("1")), Qt::LeftButton);
    };

    fill("papa", "新", "新");
    EXPECT_EQ(boxes.last().text, QStringLiteral("旧密码输入错误，请重新输入！"));
    EXPECT_EQ(boxes.last().iconId != 0, true);
    EXPECT_TRUE(dialog.isVisible());

    fill("mama", "新", "旧");
    EXPECT_EQ(boxes.last().text, QStringLiteral("新密码输入不一致，请重新输入！"));
    EXPECT_TRUE(dialog.isVisible());
    // Two refusals so far, one box each. The accepted attempt below must leave this count at 2.
    EXPECT_EQ(boxes.shown().size(), 2);

    fill("mama", "", "");
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(UserStore().CheckLogon(2, QString()), LogonResult::Accepted);
}

// A new password of 19 letters and an emoji is typed whole into both boxes, and the whole of
// it logs on afterwards.
TEST_F(LogonDialogTest, APasswordEndingInAnEmojiAtTheLimitLogsOnWhole)
{
    MessageBoxScript boxes;
    CChangePW dialog;
    dialog.m_nPersonNo = 2;
    dialog.show();
    // The emoji is one character but two UTF-16 units, so this text has 20 characters and a length
    // of 21. A limit counted in units would cut the emoji in half.
    const QString password = QStringLiteral("a").repeated(19) + QString::fromUcs4(U"\U0001F600");
    TypeCharacters(dialog.oldField(), QStringLiteral("mama"));
    // The added "b" is the 21st character and must not get into the field.
    TypeCharacters(dialog.newField(), password + QStringLiteral("b"));
    TypeCharacters(dialog.confirmField(), password);
    EXPECT_EQ(dialog.newField()->text(), password);
    EXPECT_EQ(dialog.confirmField()->text(), password);
    QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("1")), Qt::LeftButton);
    // The message is evaluated only when the check fails, so last() is not called on an empty
    // list.
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.last().text.toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(UserStore().CheckLogon(2, password), LogonResult::Accepted);
    // The first 20 units are the 19 letters and half of the emoji. If this were accepted, the
    // password would have been cut when stored or compared.
    EXPECT_NE(UserStore().CheckLogon(2, password.left(20)), LogonResult::Accepted);
}

// An empty user list leaves the dialog as it is; the two buttons stay apart in the theme's colours.
TEST_F(LogonDialogTest, KeepsItsShapeWithoutUsersAndInTheThemesColours)
{
    QSize withUsers;
    QRect userBox;
    {
        // The block ends this dialog before the users are deleted; its size and the box's place
        // are the measure for the second one.
        CUserLogon dialog;
        dialog.show();
        withUsers = dialog.size();
        userBox = dialog.userField()->geometry();
    }
    ASSERT_TRUE(ExecuteSql(QStringLiteral("DELETE FROM Person")));
    // The theme colours belong to no single dialog, so the old ones are kept here and put back at
    // the end for the tests that follow.
    const COLORREF back = ThemeBackColor();
    const COLORREF button = ThemeButtonColor();
    SetThemeBackColor(RGB(200, 220, 240));
    SetThemeButtonColor(RGB(90, 120, 200));
    CUserLogon dialog;
    dialog.show();
    EXPECT_EQ(dialog.userField()->GetCount(), 0);
    EXPECT_EQ(dialog.size(), withUsers);
    EXPECT_EQ(dialog.userField()->geometry(), userBox);

    const QWidget* logon = dialog.findChild<QWidget*>(QStringLiteral("1"));
    const QWidget* leave = dialog.findChild<QWidget*>(QStringLiteral("2"));
    ASSERT_TRUE(logon && leave);
    // QRect::right() is the last pixel inside the rectangle, so a difference of 6 means five free
    // pixels between the buttons.
    EXPECT_GE(leave->geometry().left() - logon->geometry().right(), 6) << "a gap of the dialog's face between them";
    saveScreenshot(&dialog, QStringLiteral("logon_dialog_no_users_themed"));
    SetThemeBackColor(back);
    SetThemeButtonColor(button);
}
