// The category boxes of the goods and memo dialogs in the real frame on the sample database:
// the order of the goods categories, and records whose category was deleted.
#include "pim/ui/CCtrlWndGoods.h"
#include "pim/ui/CCtrlWndNoteBook.h"
#include "pim/ui/CGoodsInput.h"
#include "pim/ui/CNoteBookInput.h"
#include "pim/ui/CPimListPanel.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "shell/CMainFrame.h"
#include "support/Screenshot.h"
#include "SamplePimTest.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
// The texts come back in list order, so comparing the result with a QStringList checks the order
// as well as the content.
QStringList entries(CComboEx* combo)
{
    QStringList out;
    for (int i = 0; i < combo->GetCount(); ++i) {
        QString text;
        combo->GetLBText(i, text);
        out << text;
    }
    return out;
}

// Matches the whole text of column 0 and returns the first such row, or -1 when there is none.
// deleteCategory uses both results: a row before the deletion, -1 after it.
int rowOf(CListWnd* list, const QString& text)
{
    for (int r = 0; r < list->GetItemCount(); ++r) {
        if (list->GetItemText(r, 0) == text)
            return r;
    }
    return -1;
}

// The ClassID stored for the record whose column holds that value.
int storedClass(const QString& table, const QString& column, const QString& value)
{
    CDBPack rs;
    // The three-argument arg() fills all the placeholders in one pass, so a percent sign in the
    // value is not expanded again.
    rs.Open(QStringLiteral("SELECT ClassID FROM %1 WHERE %2 = '%3'").arg(table, column, value));
    // -1 stands for no matching record; IsEOF is tested first so that ClassID is read only from an
    // existing row.
    return rs.IsEOF() ? -1 : int(rs.GetLong("ClassID"));
}

// Gives each test its own main frame, built after the base fixture is set up and destroyed before
// that is torn down. Logging on is left to the tests.
class SampleCategoryChoiceTest : public SamplePimTest
{
protected:
    void SetUp() override
    {
        SamplePimTest::SetUp();
        frame = std::make_unique<CMainFrame>();
    }
    void TearDown() override
    {
        // The session is ended while the frame still exists; only then is the frame destroyed, and
        // the base fixture goes last.
        frame->EndUserSession();
        frame.reset();
        SamplePimTest::TearDown();
    }
    // Deletes the category of that name in the panel's category view.
    void deleteCategory(int categoryView, const QString& name)
    {
        // This leaves the frame on the category view, so a caller must switch back and fetch
        // CurrentPanel again before going on with its records.
        frame->ExecuteCommand(categoryView);
        auto* panel = qobject_cast<CPimListPanel*>(frame->CurrentPanel());
        ASSERT_NE(panel, nullptr);
        const int row = rowOf(panel->List(), name);
        ASSERT_GE(row, 0) << name.toStdString();
        panel->List()->SetItemsChecked({row}, true);
        // The answer is queued before the command runs, because the deletion asks for confirmation
        // inside OnCommand.
        boxes.answer(IDYES);
        ASSERT_TRUE(panel->OnCommand(CPimCtrlWnd::DeleteChecked));
        ASSERT_LT(rowOf(panel->List(), name), 0);
    }

    MessageBoxScript boxes;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(SampleCategoryChoiceTest, TheGoodsCategoryBoxListsByPinyin)
{
    LogOnAndOpen(*frame, CCtrlWndGoods::GoodsView);
    auto* panel = qobject_cast<CCtrlWndGoods*>(frame->CurrentPanel());
    ASSERT_NE(panel, nullptr);
    DialogScript script;
    QStringList shown;
    QString chosen;
    // The handler must be registered before the command that opens the dialog. It fills the
    // captured locals, which are compared once OnCommand has returned.
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CGoodsInput&>(d);
        shown = entries(dialog.CategoryField());
        dialog.CategoryField()->GetCurSelText(chosen);
        saveScreenshot(&dialog, QStringLiteral("goods_input_categories"));
        // Rejecting closes the dialog without adding goods.
        dialog.reject();
    });
    panel->OnCommand(CPimCtrlWnd::Add);
    // In pinyin these are jiaju, jiayong dianqi, qita and shuma chanpin: the first two share jia,
    // and ju sorts before yong. Sorting by Unicode value would put 其他 first.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("家具"), QStringLiteral("家用电器"), QStringLiteral("其他"),
                                  QStringLiteral("数码产品")}));
    // A new record starts with the first category of the sorted list selected.
    EXPECT_EQ(chosen, QStringLiteral("家具"));
}

// An unchanged OK on goods or a memo whose category was deleted neither shows nor stores
// another category.
TEST_F(SampleCategoryChoiceTest, ARecordWhoseCategoryWasDeletedKeepsNoneOnAnUnchangedOk)
{
    {
        SCOPED_TRACE("goods");
        LogOnAndOpen(*frame, CCtrlWndGoods::GoodsView);
        auto* panel = qobject_cast<CCtrlWndGoods*>(frame->CurrentPanel());
        ASSERT_NE(panel, nullptr);
        // Read before the deletion, so the final comparison covers both the deletion and the OK:
        // the record must still hold its old ClassID, not zero or another category's.
        const int before = storedClass(QStringLiteral("Goods"), QStringLiteral("Name"), QStringLiteral("布艺沙发"));
        // Makes sure the goods really belong to the category about to be deleted.
        ASSERT_EQ(panel->List()->GetItemText(rowOf(panel->List(), QStringLiteral("布艺沙发")), 1), QStringLiteral("家具"));
        deleteCategory(CCtrlWndGoods::CategoryView, QStringLiteral("家具"));
        frame->ExecuteCommand(CCtrlWndGoods::GoodsView);
        panel = qobject_cast<CCtrlWndGoods*>(frame->CurrentPanel());
        ASSERT_NE(panel, nullptr);
        DialogScript script;
        // A marker that differs from the expected empty text, so the check cannot pass if the
        // handler never ran.
        QString shown = QStringLiteral("(not run)");
        script.next([&](COwnDialog& d) {
            auto& dialog = static_cast<CGoodsInput&>(d);
            shown = dialog.CategoryField()->GetCurText();
            saveScreenshot(&dialog, QStringLiteral("goods_input_deleted_category"));
            dialog.Buttons().ok->click();
        });
        ASSERT_TRUE(panel->EditGoods(rowOf(panel->List(), QStringLiteral("布艺沙发"))));
        EXPECT_EQ(shown, QString());
        EXPECT_EQ(storedClass(QStringLiteral("Goods"), QStringLiteral("Name"), QStringLiteral("布艺沙发")), before);
    }
    {
        SCOPED_TRACE("memo");
        // The frame is still logged on from the goods part, so switching the view is enough here.
        frame->ExecuteCommand(CCtrlWndNoteBook::MemoView);
        auto* panel = qobject_cast<CCtrlWndNoteBook*>(frame->CurrentPanel());
        ASSERT_NE(panel, nullptr);
        const int before = storedClass(QStringLiteral("NoteBook"), QStringLiteral("Caption"), QStringLiteral("项目周报"));
        ASSERT_EQ(panel->List()->GetItemText(rowOf(panel->List(), QStringLiteral("项目周报")), 1), QStringLiteral("工作"));
        deleteCategory(CCtrlWndNoteBook::CategoryView, QStringLiteral("工作"));
        frame->ExecuteCommand(CCtrlWndNoteBook::MemoView);
        panel = qobject_cast<CCtrlWndNoteBook*>(frame->CurrentPanel());
        ASSERT_NE(panel, nullptr);
        DialogScript script;
        QString shown = QStringLiteral("(not run)");
        script.next([&](COwnDialog& d) {
            auto& dialog = static_cast<CNoteBookInput&>(d);
            // The memo dialog's controls are looked up by object name, so these strings must match
            // the names the dialog gives them; findChild returns null otherwise.
            shown = d.findChild<CComboEx*>(QStringLiteral("1182"))->GetCurText();
            dialog.findChild<CButtonST*>(QStringLiteral("1"))->click();
        });
        ASSERT_TRUE(panel->RunMemoDialog(rowOf(panel->List(), QStringLiteral("项目周报"))));
        EXPECT_EQ(shown, QString());
        // An empty box on screen must not be written back as a changed category: the stored
        // ClassID stays as it was.
        EXPECT_EQ(storedClass(QStringLiteral("NoteBook"), QStringLiteral("Caption"), QStringLiteral("项目周报")),
                  before);
    }
}
} // namespace
