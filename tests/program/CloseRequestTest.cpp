// The updater's close request, sent over the program's single-instance socket as the updater sends
// it, reaching the whole program on the sample while a dialog of a panel or the data layer's error
// box of a write is open: it is refused, and nothing typed, no panel and no open book is lost.
#include "app/ProgramModules.h"
#include "bookkeeping/ui/CChargeUp.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/PlainMessageBox.h"
#include "controls/fields/CComboEx.h"
#include "controls/fields/CNumberEdit.h"
#include "controls/lists/CListWnd.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/settings/InstanceChannel.h"
#include "pim/ui/CCtrlWndPerson.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/CCotekeepApp.h"
#include "shell/CMainFrame.h"
#include "shell/CUserLogon.h"
#include "shell/PanelCommands.h"
#include "support/CloseRequest.h"
#include "support/TestDatabase.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The number goes to whichever panel is current: 701 opens the ledger entry's dialog in view 32900
// and the person's dialog in view 33150.
constexpr int NewCommand = 701;
constexpr int DeleteCheckedCommand = 703;

// Handling one event can post another, so several short rounds are run. Deferred deletes are sent
// by hand at the end, since processEvents called outside an event loop leaves them waiting; after
// that a QPointer to a deleted panel reads null.
void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The texts come in the order findChildren gives, so two readings of an unchanged dialog compare
// field by field. Editors nested inside other controls are included.
QStringList fieldTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        texts << edit->text();
    return texts;
}

// Starts the whole application on a socket in a folder of the test's own and logs on to the sample
// through the real logon dialog. TearDown leaves by the Exit command before the application object
// is destroyed.
class CloseRequestTest : public ProgramTest
{
protected:
    // Declared before `app`, so the folder with the socket is removed after the application is
    // gone.
    QTemporaryDir runtime;
    std::unique_ptr<CCotekeepApp> app;

    // Must use the same name and folder as the application made in SetUp, or the request would go
    // to a socket nobody listens on.
    QString socket() const { return InstanceChannel::SocketPath(QStringLiteral("close-test"), runtime.path()); }
    CMainFrame& frame() const { return *app->MainFrame(); }

    void SetUp() override
    {
        ResetDataLayerForTesting();
        ASSERT_TRUE(CreateTestDatabase(0));
        ASSERT_TRUE(CreateTestDatabase(1));
        app = std::make_unique<CCotekeepApp>(QStringLiteral("close-test"), runtime.path());
        app->SetModuleSetup(&RegisterProgramModules);
        // These three last until SetUp returns; a test that opens dialogs or boxes sets up its
        // own.
        PlainMessageRecorder dataErrors;
        MessageBoxScript boxes;
        DialogScript dialogs;
        // Lined up before InitInstance, which does not return until the logon dialog is done. The
        // cast to a reference throws if another dialog comes first.
        dialogs.next([](COwnDialog& dialog) {
            auto& logon = dynamic_cast<CUserLogon&>(dialog);
            logon.demoBox()->click();
            logon.Logon();
        });
        ASSERT_TRUE(app->InitInstance());
        frame().resize(1100, 720);
        settle();
    }
    void TearDown() override
    {
        // There is no application if creating a database failed in SetUp.
        if (app) {
            MessageBoxScript boxes;
            // Whatever leaving the program asks is answered with No, so no question can hold up
            // the end of the test.
            boxes.answerAlways(IDNO);
            DialogScript dialogs;
            frame().ExecuteCommand(PanelCommands::Exit);
            settle();
            app->ExitInstance(0);
            app.reset();
        }
        ResetDataLayerForTesting();
    }
};

// One way of typing into a new entry: the view to open first, and what to type once the dialog is
// up.
struct TypedEntry
{
    const char* name;
    int view;
    std::function<void(COwnDialog& dialog)> type;
};

// GoogleTest finds this by the type of its argument and names the case in failure messages instead
// of printing its bytes.
void PrintTo(const TypedEntry& entry, std::ostream* out)
{
    *out << entry.name;
}

class CloseUnderDialogTest : public CloseRequestTest, public ::testing::WithParamInterface<TypedEntry>
{
};

// The command does not return while the dialog is open, so the request is sent from within the
// dialog's callback. The same state is checked twice: under the dialog, and again after it has
// closed and the queue has run, where a close that was merely put off would show.
TEST_P(CloseUnderDialogTest, IsRefusedAndKeepsWhatWasTyped)
{
    frame().ExecuteCommand(GetParam().view);
    settle();
    ASSERT_EQ(frame().GetCurrentPanelID(), GetParam().view);
    // Turns null if the panel is destroyed, which a plain pointer could not tell.
    const QPointer<CCkCtrlWnd> panel = frame().CurrentPanel();

    MessageBoxScript boxes;
    boxes.answerAlways(IDNO); // whether to keep what was typed: the test leaves it
    DialogScript dialogs;
    QByteArray answer;
    QStringList typed;
    // Without it a dialog that never opened would skip the checks inside the callback and the test
    // could pass.
    bool shown = false;
    dialogs.next([&](COwnDialog& dialog) {
        shown = true;
        GetParam().type(dialog);
        // Read after the typing and before the request, so any difference afterwards comes from
        // the request.
        typed = fieldTexts(dialog);
        answer = SendCloseRequest(socket());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(fieldTexts(dialog), typed);
        EXPECT_TRUE(frame().isVisible());
        EXPECT_EQ(frame().CurrentPanel(), panel.data());
        EXPECT_TRUE(IsDatabaseOpen());
    });
    frame().ExecuteCommand(NewCommand);
    ASSERT_TRUE(shown);
    // The answer says that the request arrived, not that the program closes; the refusal shows in
    // the state checked around it.
    EXPECT_EQ(answer, "ok");
    ASSERT_FALSE(panel.isNull());
    settle();
    // Refused, not put off: the program goes on as it was.
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(frame().CurrentPanel(), panel.data());
    EXPECT_EQ(frame().GetCurrentPanelID(), GetParam().view);
    EXPECT_TRUE(IsDatabaseOpen());
}

INSTANTIATE_TEST_SUITE_P(
    PanelDialogs, CloseUnderDialogTest,
    ::testing::Values(TypedEntry{"LedgerEntry", 32900,
                                 [](COwnDialog& dialog) {
                                     // A failed ASSERT here leaves the lambda only; the request is
                                     // still sent and the test goes on.
                                     auto* entry = dynamic_cast<CChargeUp*>(&dialog);
                                     ASSERT_NE(entry, nullptr);
                                     TypeCharacters(entry->ContentField(), QStringLiteral("晚饭"));
                                     // Selected so that the keys replace the amount already there
                                     // rather than add to it; the field must then read exactly
                                     // 123.45.
                                     entry->Amount1Field()->selectAll();
                                     QTest::keyClicks(entry->Amount1Field(), QStringLiteral("123.45"));
                                     EXPECT_EQ(entry->Amount1Field()->text(), QStringLiteral("123.45"));
                                 }},
                      TypedEntry{"AddressPerson", 33150,
                                 [](COwnDialog& dialog) {
                                     // The first line edit found in the dialog is taken as the
                                     // name.
                                     QLineEdit* name = dialog.findChild<QLineEdit*>();
                                     ASSERT_NE(name, nullptr);
                                     TypeCharacters(name, QStringLiteral("王小明"));
                                 }}),
    [](const ::testing::TestParamInfo<TypedEntry>& info) { return std::string(info.param.name); });

// A delete that the book refuses: the data layer's box is shown in the middle of the write. The
// request that arrives meanwhile must not back the book up, close it or end the session.
TEST_F(CloseRequestTest, UnderTheErrorBoxOfAWriteIsRefused)
{
    frame().ExecuteCommand(CCtrlWndPerson::TableView);
    settle();
    auto* panel = qobject_cast<CCtrlWndPerson*>(frame().CurrentPanel());
    ASSERT_NE(panel, nullptr);
    const QPointer<CCtrlWndPerson> alive = panel;
    CListWnd* list = panel->List();
    ASSERT_GT(list->GetItemCount(), 0);
    const int persons = list->GetItemCount();
    // The trigger makes a delete from Address fail with the text 'kept'. Being TEMP it belongs to
    // this connection and is not stored in the book.
    ASSERT_TRUE(ExecuteSql(QStringLiteral("CREATE TEMP TRIGGER keep_persons BEFORE DELETE ON Address "
                                          "BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    list->SetCurSel(0);
    // The delete command works on checked rows, so the row is checked as well as made current.
    list->SetItemsChecked({0}, true);

    // The data layer's message must be a real modal box here, not a recorded text, since the
    // request has to arrive while it is open.
    InstallPlainMessageBox();
    MessageBoxScript boxes;
    boxes.answer(IDYES); // delete?
    bool boxSeen = false;
    QByteArray answer;
    bool visibleInside = false;
    bool openInside = false;
    // The box holds up ExecuteCommand in an event loop of its own, where the timer still fires. It
    // looks every 20 ms until the box is up.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || boxSeen)
            return;
        // Set before the request is sent, so a further tick during the wait for the answer does
        // not send a second one.
        boxSeen = true;
        answer = SendCloseRequest(socket());
        // Only noted here and checked later, so that the box is closed whatever the values are.
        visibleInside = frame().isVisible();
        openInside = IsDatabaseOpen();
        // Ends the box's loop and lets the delete command return.
        box->accept();
    });
    look.start(20);
    frame().ExecuteCommand(DeleteCheckedCommand);
    look.stop();
    SetPlainMessageSink({});

    ASSERT_TRUE(boxSeen) << "the write did not fail";
    EXPECT_EQ(answer, "ok");
    EXPECT_TRUE(visibleInside);
    EXPECT_TRUE(openInside);
    // The list belongs to the panel, so the panel must be alive before the rows are counted again.
    ASSERT_FALSE(alive.isNull());
    settle();
    EXPECT_TRUE(frame().isVisible());
    EXPECT_TRUE(IsDatabaseOpen());
    EXPECT_EQ(list->GetItemCount(), persons);
}
} // namespace
