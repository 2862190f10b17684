// The event dialog's OK through the event panel: a new event is written before the dialog
// closes, so a refused write keeps everything typed; an early year is refused, not stored.
#include "pim/EventStore.h"
#include "pim/ui/CCtrlWndEvent.h"
#include "pim/ui/CEventInput.h"
#include "pim/ui/PimSession.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dates/CDateEditEx.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/editor/CImageEdit.h"
#include "controls/fields/CComboEx.h"
#include "foundation/db/DBPack.h"
#include "foundation/db/Database.h"
#include "foundation/db/PlainMessage.h"
#include "foundation/text/StringTable.h"
#include "support/FaultyVfs.h"
#include "support/TestDatabase.h"
#include "support/Typing.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Joins a real panel to a database whose writes can be made to fail, so that the whole way from
// the OK button to the table is tested.
class EventDialogAtOkTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The base opens the database on the ordinary file system. It is closed and reopened here
        // so that the faulty one takes effect.
        CloseDatabase();
        SetDatabaseVfsForTesting(FaultyVfs::name());
        ASSERT_TRUE(OpenDatabase(0));
        host.resize(900, 500);
        panel = new CCtrlWndEvent;
        panel->Create(0, 0, 200, 500, &host);
        PimSession session;
        session.currentUser = 1;
        session.shareFilter = [](int) { return QStringLiteral("(Person_No=1)"); };
        session.shareFlag = [](int, int) { return 1; };
        panel->SetSessionForTesting(session);
        host.show();
    }
    void TearDown() override
    {
        // The fault is lifted first so that closing down can write. The panel goes before its
        // parent widget host and before the database it works on.
        FaultyVfs::reset();
        delete panel;
        DatabaseTest::TearDown();
    }
    static int events()
    {
        CDBPack rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM Event"));
        return int(rs.GetLong("N"));
    }
    static QString chosen(CComboEx* combo)
    {
        QString text;
        combo->GetCurSelText(text);
        return text;
    }

    // Holds the time at 17 December 2026, which keeps the event of 5 January 2027 in the future on
    // whatever day the test runs.
    FixedClock clock{QDateTime(QDate(2026, 12, 17), QTime(10, 0))};
    QWidget host;
    CCtrlWndEvent* panel = nullptr;
    MessageBoxScript boxes;
};

TEST_F(EventDialogAtOkTest, SaveAndCloseKeepsTheDialogWhenTheWriteIsRefused)
{
    PlainMessageRecorder dataErrors;
    DialogScript script;
    // Only queued here: the function runs once AddEvent below has opened its dialog, and AddEvent
    // returns after the dialog has closed.
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CEventInput&>(d);
        dialog.TextEdit()->setFocus();
        TypeCharacters(dialog.TextEdit(), QStringLiteral("交水费"));
        dialog.SolarDate()->SetDate(CDateTime(2027, 1, 5));
        dialog.LeadList()->SetCurSel(2);
        const QString lead = chosen(dialog.LeadList());
        // From the first write on, everything fails, so the insert cannot get through. The fault
        // is lifted right after the click, because the second OK needs a working file.
        FaultyVfs::failFrom(1);
        dialog.OkButton()->click();
        FaultyVfs::reset();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dataErrors.texts().isEmpty());
        EXPECT_EQ(dialog.TextEdit()->GetText(), QStringLiteral("交水费"));
        EXPECT_EQ(dialog.SolarDate()->GetText(), QStringLiteral("2027-01-05"));
        EXPECT_EQ(chosen(dialog.LeadList()), lead);
        EXPECT_EQ(events(), 0);
        dialog.OkButton()->click(); // the book takes it now
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(panel->AddEvent());
    ASSERT_EQ(events(), 1);
    CDBPack rs;
    rs.Open(QStringLiteral("SELECT YYear, MMonth, DDay FROM Event"));
    // Packs the date into one number: 2027 * 10000 + 1 * 100 + 5 = 20270105.
    EXPECT_EQ(rs.GetShort("YYear") * 10000 + rs.GetShort("MMonth") * 100 + rs.GetShort("DDay"), 20270105);
}

TEST_F(EventDialogAtOkTest, AnEarlyYearIsRefusedAtEveryOkAndNothingIsStored)
{
    DialogScript script;
    script.next([&](COwnDialog& d) {
        auto& dialog = static_cast<CEventInput&>(d);
        dialog.TextEdit()->SetText(QStringLiteral("老照片"));
        CDateEditEx* field = dialog.SolarDate();
        field->SetDate(CDateTime(2027, 5, 1));
        field->Edit()->setFocus();
        // With the cursor at the start, the four digits typed replace the year 2027 and leave
        // month and day as they are.
        field->Edit()->setCursorPosition(0);
        QTest::keyClicks(field->Edit(), QStringLiteral("1899"));
        // Pressed twice because the field shows 1900 after the first refusal. That corrected year
        // must not slip through at the second OK, which has to bring one more message of its own.
        for (int press = 1; press <= 2; ++press) {
            const qsizetype before = boxes.shown().size();
            dialog.OkButton()->click();
            EXPECT_TRUE(dialog.isVisible()) << press;
            ASSERT_EQ(boxes.shown().size(), before + 1) << press;
            EXPECT_EQ(boxes.last().text, LoadStringText(COwnDialog::EarlyYearText));
            EXPECT_EQ(field->Edit()->selectedText(), QStringLiteral("1900"));
        }
    });
    // The dialog is still open when the script ends and is then closed without OK, so no event is
    // reported as added.
    EXPECT_FALSE(panel->AddEvent());
    EXPECT_EQ(events(), 0);
}

} // namespace
