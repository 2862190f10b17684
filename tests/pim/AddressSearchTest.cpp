// The search dialog (its value editors, match types and refusals) and its results in the real
// frame, reopened by the history back and forward.
#include "pim/ui/CCtrlWndPerson.h"
#include "pim/ui/CSelectAddress.h"
#include "pim/ui/PimModule.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/Database.h"
#include "shell/CMainFrame.h"
#include "shell/PanelCommands.h"
#include "support/Screenshot.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Selects the entry whose visible text equals the given one. When nothing matches, the selection
// stays as it was and no error is raised, so a misspelt caption shows up only in the checks that
// follow. The loop runs on after a hit, so of two equal entries the last would stay selected.
void choose(CComboEx* combo, const QString& text)
{
    for (int i = 0; i < combo->GetCount(); ++i) {
        QString item;
        combo->GetLBText(i, item);
        if (item == text)
            combo->SetCurSel(i);
    }
}

// Gives the dialog tests a schema with one added integer field, a session of user 1 and two
// persons with different owners. The share filter ignores its argument and admits only rows of
// Person_No 1, so the second person exists in the table but must never count as a search result.
class SelectAddressTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(schema.LoadColumnDefinitions());
        ASSERT_TRUE(schema.AddUserColumn(QStringLiteral("年龄"), AddressField::IntType));
        ASSERT_TRUE(ExecuteSql(QStringLiteral("INSERT INTO Address (Person_No, ClassID, Name, Mobile) VALUES "
                                              "(1, 1, '张三', '1381'), (2, 3, '李四', '1392')")));
        session.currentUser = 1;
        session.shareFilter = [](int) { return QStringLiteral("(Person_No=1)"); };
    }
    // Finds a label by its object name. The id has to exist in the dialog, because the callers use
    // the result without a null check.
    static QLabel* label(COwnDialog& d, const char* id) { return d.findChild<QLabel*>(QString::fromLatin1(id)); }
    AddressSchema schema;
    PimSession session;
    MessageBoxScript boxes;
};

TEST_F(SelectAddressTest, ValueEditorsFollowTheFieldAndTheMatch)
{
    DialogScript script;
    // The handler has to be queued before DoModal, which runs it while the dialog is open. It
    // presses no button, and the test expects IDCANCEL at the end.
    script.next([&](COwnDialog& dialog) {
        auto& d = static_cast<CSelectAddress&>(dialog);
        EXPECT_EQ(d.GetSelectedField()->ColName, QStringLiteral("Name"));
        EXPECT_EQ(d.matchCombo()->GetCount(), 2);
        EXPECT_EQ(label(d, "1142")->text(), QStringLiteral("包    含："));
        EXPECT_EQ(d.height(), CSelectAddress::NormalHeight - 30);
        saveScreenshot(&d, QStringLiteral("address_search_dialog"));

        choose(d.fieldCombo(), QStringLiteral("生日"));
        d.matchCombo()->SetCurSel(3); // 介于
        EXPECT_NE(qobject_cast<CDateEditEx*>(d.valueEditor(1)), nullptr);
        EXPECT_TRUE(d.valueEditor(2)->isVisibleTo(&d));
        EXPECT_EQ(label(d, "1142")->text(), QStringLiteral("大    于："));
        EXPECT_EQ(label(d, "1144")->text(), QStringLiteral("小    于："));
        EXPECT_EQ(d.height(), CSelectAddress::BetweenHeight - 30);
        // QRect built from two points includes both corners, so the button is 119 - 36 + 1 = 84
        // wide and 189 - 160 + 1 = 30 high.
        EXPECT_EQ(d.findChild<CButtonST*>(QStringLiteral("1"))->geometry(), QRect(QPoint(36, 160), QPoint(119, 189)));
        saveScreenshot(&d, QStringLiteral("address_search_between"));

        // A text field has no "介于": the first match type, one value, the plain edit.
        choose(d.fieldCombo(), QStringLiteral("手机"));
        // The match index was 3 for the date field, but a text field offers only two entries, so
        // the old index cannot be kept and the selection returns to 0.
        EXPECT_EQ(d.matchCombo()->GetCurSel(), 0);
        EXPECT_EQ(d.matchCombo()->GetCount(), 2);
        EXPECT_EQ(d.valueEditor(1)->objectName(), QStringLiteral("1158"));
        EXPECT_FALSE(d.valueEditor(2)->isVisibleTo(&d));
        EXPECT_EQ(d.height(), CSelectAddress::NormalHeight - 30);
    });
    CSelectAddress dialog(schema.Fields(), session);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(SelectAddressTest, RefusesMissingValuesAndSearchesWithoutResult)
{
    DialogScript script;
    // Set after the second refusal and before the click that is accepted, because the dialog is
    // closed by the time DoModal returns.
    bool stayedOpen = false;
    script.next([&](COwnDialog& dialog) {
        auto& d = static_cast<CSelectAddress&>(dialog);
        auto* ok = d.findChild<CButtonST*>(QStringLiteral("1"));
        choose(d.fieldCombo(), QStringLiteral("年龄"));
        d.matchCombo()->SetCurSel(3); // 介于
        // Only the first of the two values is filled in, so this OK tests the check on the second.
        d.findChild<QLineEdit*>(QStringLiteral("1158"))->setText(QStringLiteral("1"));
        ok->click(); // value 2 empty: 702
        choose(d.fieldCombo(), QStringLiteral("姓名"));
        d.findChild<QLineEdit*>(QStringLiteral("1158"))->setText(QStringLiteral("李")); // not shared with user 1
        ok->click(); // 687
        stayedOpen = d.isVisible();
        d.findChild<QLineEdit*>(QStringLiteral("1158"))->setText(QStringLiteral("张"));
        ok->click();
    });
    CSelectAddress dialog(schema.Fields(), session);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stayedOpen);
    // Three clicks on OK give two boxes: the third search finds a shared person and closes the
    // dialog without a message.
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("您没有输入匹配值，请输入。"));
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("没有查找到满足条件的记录。"));
    EXPECT_EQ(dialog.m_strDesc, QStringLiteral("姓名包含“张”"));
    // The typed text travels as a bound value with the wildcards added around it, so it is not
    // part of the SQL text itself.
    EXPECT_EQ(dialog.m_strSQL.bindings(), QList<QVariant>{QStringLiteral("%张%")});
}

class AddressSearchHistoryTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ResetDataLayerForTesting();
        ASSERT_TRUE(CreateTestDatabase(1));
        ASSERT_TRUE(OpenDatabase(1));
    }
    void TearDown() override { ResetDataLayerForTesting(); }
};

// Collects column 0 of every row. It needs a list on screen: in the card view List() is null.
QStringList names(CCtrlWndPerson* panel)
{
    QStringList out;
    for (int r = 0; r < panel->List()->GetItemCount(); ++r)
        out.append(panel->List()->GetItemText(r, 0));
    // Sorting makes the comparison independent of the list's own order. The expected lists must
    // therefore be written in code unit order, such as 吴 (U+5434), 郑 (U+90D1), 陈 (U+9648).
    out.sort();
    return out;
}

TEST_F(AddressSearchHistoryTest, SearchResultsComeBackByBackAndForward)
{
    MessageBoxScript boxes;
    CMainFrame frame;
    RegisterPimModule(frame.Modules());
    frame.resize(1000, 640);
    frame.show();
    frame.SetDemoDatabase(true);
    frame.SetRequestedUser(1);
    frame.StartUserSession();
    frame.ExecuteCommand(CCtrlWndPerson::TableView);
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    ASSERT_NE(panel, nullptr);

    // Searches typed in the dialog, the later ones while a result is shown; a "%" is matched
    // as itself, finds nobody and leaves the dialog open until it is cancelled.
    DialogScript script;
    // One handler is queued for each of the three FindCommand calls below, in that order. The loop
    // variable is captured by value, because the handlers run after the loop has ended.
    for (const char* typed : {"远帆", "%", "蓝湾"}) {
        script.next([typed](COwnDialog& dialog) {
            auto& d = static_cast<CSelectAddress&>(dialog);
            choose(d.fieldCombo(), QStringLiteral("工作单位"));
            d.findChild<QLineEdit*>(QStringLiteral("1158"))->setText(QString::fromUtf8(typed));
            d.findChild<CButtonST*>(QStringLiteral("1"))->click();
        });
    }
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::FindCommand));
    QTRY_COMPARE(panel->CurrentCommand(), int(CCtrlWndPerson::SearchView));
    const QStringList first = names(panel);
    EXPECT_EQ(first, (QStringList{QStringLiteral("吴磊"), QStringLiteral("郑丽华"), QStringLiteral("陈志强")}));
    saveScreenshot(&frame, QStringLiteral("address_search_result_frame"));

    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::FindCommand));
    // The count of one covers both searches so far: the first found people and showed no box. If
    // "%" acted as a wildcard, it would match people and there would be no box here either.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("没有查找到满足条件的记录。"));
    ASSERT_TRUE(panel->OnCommand(CCtrlWndPerson::FindCommand));
    // CurrentCommand is already SearchView from the first search, so only the description can tell
    // that the second result has arrived.
    QTRY_COMPARE(panel->SearchDescription(), QStringLiteral("工作单位包含“蓝湾”"));
    const QStringList second = names(panel);
    EXPECT_EQ(second, (QStringList{QStringLiteral("冯刚"), QStringLiteral("王晓丽")}));

    frame.ExecuteCommand(CCtrlWndPerson::CardView);
    EXPECT_EQ(panel->CurrentCommand(), int(CCtrlWndPerson::CardView));
    EXPECT_GT(panel->CardRecord(), 0);
    saveScreenshot(&frame, QStringLiteral("address_card_frame"));

    struct Step
    {
        int command;
        int view;
        const char* description;
        QStringList rows;
    };
    // The history holds table, first search, second search and card, and the walk starts at the
    // card. Three steps back reach the table and three forward return to the card. The "%" search
    // left no entry, so Back goes straight from the second result to the first.
    const Step steps[] = {{PanelCommands::Back, CCtrlWndPerson::SearchView, "工作单位包含“蓝湾”", second},
                          {PanelCommands::Back, CCtrlWndPerson::SearchView, "工作单位包含“远帆”", first},
                          {PanelCommands::Back, CCtrlWndPerson::TableView, "", {}},
                          {PanelCommands::Forward, CCtrlWndPerson::SearchView, "工作单位包含“远帆”", first},
                          {PanelCommands::Forward, CCtrlWndPerson::SearchView, "工作单位包含“蓝湾”", second},
                          {PanelCommands::Forward, CCtrlWndPerson::CardView, "", {}}};
    for (const Step& step : steps) {
        frame.ExecuteCommand(step.command);
        // Stops the test on a wrong view, since names() below would otherwise read a list that may
        // not exist.
        ASSERT_EQ(panel->CurrentCommand(), step.view);
        if (step.view != CCtrlWndPerson::SearchView)
            continue;
        EXPECT_EQ(panel->SearchDescription(), QString::fromUtf8(step.description));
        EXPECT_EQ(names(panel), step.rows);
    }
    // The last step ended in the card view, which has no list.
    EXPECT_EQ(panel->List(), nullptr);
    frame.EndUserSession();
}
} // namespace
