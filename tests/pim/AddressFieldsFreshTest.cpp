// The address book's fields as the book holds them now, in the real frame on the sample: fields
// another copy of the program added or deleted, a search reopened after its field went, and the
// category's caption, which no rename may change.
#include "pim/ui/CAddressInput.h"
#include "pim/ui/CCtrlWndPerson.h"
#include "pim/ui/CSelectAddress.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/PlainMessage.h"
#include "shell/PanelCommands.h"
#include "SamplePimTest.h"
#include "support/OtherCopy.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the real main frame on the sample book and checks that the address panel goes by the fields
// stored now, not by those it loaded earlier. A test opens a view, changes the fields through a
// second copy or through the panel's own field list, and then sends a command that has to notice.
// Scripts queued beforehand fill in the dialogs, while two recorders collect message boxes and
// plain messages, so that an unexpected one fails the test. The last test needs no second copy: it
// tries to rename the category, once on the sample and once on a newly created book.
constexpr const char* kWeChat = "Col24031509304512"; // the sample's own field 微信

QStringList captions(const CListWnd* list)
{
    QStringList out;
    for (int r = 0; r < list->GetItemCount(); ++r)
        out.append(list->GetItemText(r, 0));
    return out;
}

// Gives -1 when no row has the caption, which the tests use to show that a field is gone.
int rowOf(const CListWnd* list, const QString& caption)
{
    return int(captions(list).indexOf(caption));
}

int personsNamed(const QString& name)
{
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Address WHERE Name = '%1'").arg(name));
    return int(rs.GetLong("N"));
}

class AddressFieldsFreshTest : public SamplePimTest
{
protected:
    CCtrlWndPerson* open(int view)
    {
        LogOnAndOpen(frame, view, {1000, 640});
        // Null if the frame shows some other kind of panel, so each test checks the result before
        // using it.
        return qobject_cast<CCtrlWndPerson*>(frame.CurrentPanel());
    }
    void TearDown() override
    {
        // The session ends while the database of the base class is still open.
        frame.EndUserSession();
        SamplePimTest::TearDown();
    }

    // The recorders are declared before the frame and so outlive it; a message raised while the
    // frame is destroyed still finds them.
    MessageBoxScript boxes;
    PlainMessageRecorder plain;
    CMainFrame frame;
};

TEST_F(AddressFieldsFreshTest, FieldsAnotherCopyAddsAndDeletesAreTakenAtTheNextViewAndCommand)
{
    CCtrlWndPerson* panel = open(CCtrlWndPerson::TableView);
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->Schema().FindFieldByColName(QString::fromLatin1(kWeChat)), 0);
    {
        OtherCopy other;
        // A field needs both parts: the column in Address and its entry in Address_Col, which
        // gives it a caption, place and type.
        ASSERT_TRUE(other.exec(QStringLiteral("ALTER TABLE Address ADD ColHobby VARCHAR(255);"
                                              "INSERT INTO Address_Col (ColName, DisplayName, DisplayOrder, ColType, "
                                              "ColLen, AttachColName) VALUES ('ColHobby', '爱好', 13, 0, 255, '')")));
    }
    frame.ExecuteCommand(CCtrlWndPerson::FieldView);
    ASSERT_EQ(panel->CurrentCommand(), int(CCtrlWndPerson::FieldView));
    EXPECT_GE(rowOf(panel->List(), QStringLiteral("爱好")), 0);

    // Deleted elsewhere while this copy shows the table: the next new person is stored without it.
    frame.ExecuteCommand(CCtrlWndPerson::TableView);
    {
        OtherCopy other;
        // Only the entry in Address_Col goes; the column stays in Address. The panel must
        // therefore go by the definitions and not by the columns of the table.
        ASSERT_TRUE(other.exec(QStringLiteral("DELETE FROM Address_Col WHERE ColName = '%1'").arg(QString::fromLatin1(kWeChat))));
    }
    DialogScript script;
    script.next([](COwnDialog& d) {
        // The table was already open when the field was deleted, so the command itself has to load
        // the fields again before it builds the dialog.
        EXPECT_EQ(static_cast<CAddressInput&>(d).FindField(QString::fromLatin1(kWeChat)), nullptr);
        d.findChild<QLineEdit*>(QStringLiteral("201"))->setText(QStringLiteral("新朋友"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    frame.ExecuteCommand(CPimCtrlWnd::Add);
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CAddressInput")});
    // A plain message here would mean that some statement still used the old set of fields.
    EXPECT_TRUE(plain.texts().isEmpty()) << plain.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(personsNamed(QStringLiteral("新朋友")), 1);
    EXPECT_FALSE(captions(panel->List()).isEmpty());
    EXPECT_EQ(panel->Schema().FindFieldByColName(QString::fromLatin1(kWeChat)), -1);
}

TEST_F(AddressFieldsFreshTest, GoingBackToASearchWhoseFieldWasDeletedDropsTheConditionAndSaysSo)
{
    CCtrlWndPerson* panel = open(CCtrlWndPerson::TableView);
    ASSERT_NE(panel, nullptr);
    // Kept to compare with the end, when the dropped condition must list everyone again.
    const int everyone = panel->List()->GetItemCount();
    DialogScript script;
    script.next([](COwnDialog& dialog) {
        auto& d = static_cast<CSelectAddress&>(dialog);
        CComboEx* fields = d.fieldCombo();
        // The field is chosen by its caption, because its place in the box depends on the fields
        // the sample holds.
        for (int i = 0; i < fields->GetCount(); ++i) {
            QString text;
            fields->GetLBText(i, text);
            if (text == QStringLiteral("微信"))
                fields->SetCurSel(i);
        }
        d.findChild<QLineEdit*>(QStringLiteral("1158"))->setText(QStringLiteral("wx_"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
    });
    frame.ExecuteCommand(CCtrlWndPerson::FindCommand);
    // Runs the event loop until the search view is there, since it may open only after the command
    // has returned.
    QTRY_COMPARE(panel->CurrentCommand(), int(CCtrlWndPerson::SearchView));
    ASSERT_EQ(panel->List()->GetItemCount(), 4);

    // The field goes through the field list of this copy.
    frame.ExecuteCommand(CCtrlWndPerson::FieldView);
    const int row = rowOf(panel->List(), QStringLiteral("微信"));
    ASSERT_GE(row, 0);
    // Other checks are cleared first, so that the deletion takes this one field.
    panel->List()->SetAllChecked(false);
    panel->List()->SetItemsChecked({row}, true);
    boxes.answer(IDYES);
    frame.ExecuteCommand(CPimCtrlWnd::DeleteChecked);
    ASSERT_EQ(rowOf(panel->List(), QStringLiteral("微信")), -1);

    // Going back opens the search again, and its condition still names the deleted field. It must
    // fall back to the whole list with one clear message, not run a statement on a field that is
    // gone.
    frame.ExecuteCommand(PanelCommands::Back);
    ASSERT_EQ(panel->CurrentCommand(), int(CCtrlWndPerson::SearchView));
    EXPECT_TRUE(plain.texts().isEmpty()) << plain.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boxes.last().text, QStringLiteral("查找条件所用的项目已被删除，这个条件已去掉，现在列出全部人员。"));
    EXPECT_EQ(panel->List()->GetItemCount(), everyone);
    EXPECT_TRUE(panel->SearchDescription().isEmpty());
}

// The category's caption is the program's own: a rename is refused with a message and the
// dialog stays open, on the sample (whose category has a stored place) and on a new book.
class CategoryCaptionTest : public AddressFieldsFreshTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(CategoryCaptionTest, RenamingTheCategoryIsRefusedAndTheCaptionStays)
{
    // The parameter false swaps the sample for a new book. This has to happen before open(),
    // because logging on starts to use whichever database is open.
    if (!GetParam()) {
        ResetDataLayerForTesting();
        ASSERT_TRUE(CreateTestDatabase(0));
        ASSERT_TRUE(OpenDatabase(0));
    }
    CCtrlWndPerson* panel = open(CCtrlWndPerson::FieldView);
    ASSERT_NE(panel, nullptr);
    const int row = rowOf(panel->List(), QStringLiteral("类别"));
    ASSERT_GE(row, 0);
    DialogScript script;
    script.next([&](COwnDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("1071"))->setText(QStringLiteral("分组"));
        d.findChild<CButtonST*>(QStringLiteral("1"))->click();
        // Still visible after OK, so the caption was refused. The dialog then has to be cancelled
        // here, or the command that opened it would not return.
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    panel->List()->SetAllChecked(false);
    panel->List()->SetItemsChecked({row}, true);
    frame.ExecuteCommand(CPimCtrlWnd::ChangeChecked);
    EXPECT_EQ(script.ran(), QStringList{QStringLiteral("CAddressColInput")});
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("“类别”是系统保留的项目，不能更改名称。"));
    EXPECT_EQ(panel->List()->GetItemText(row, 0), QStringLiteral("类别"));
    // Read from the database again, to show that the refused caption did not get stored behind the
    // unchanged list.
    AddressSchema stored;
    ASSERT_TRUE(stored.LoadColumnDefinitions());
    EXPECT_EQ(stored.FindFieldByDisplayName(QStringLiteral("分组")), -1);
    EXPECT_GE(stored.FindFieldByDisplayName(QStringLiteral("类别")), 0);
}

INSTANTIATE_TEST_SUITE_P(Books, CategoryCaptionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Bool() supplies false and true, and these names tell the two runs
                             // apart in the test output.
                             return std::string(info.param ? "Sample" : "NewBook");
                         });

} // namespace
