// Settings written by a dialog's OK, with a settings file that cannot be written: the column
// display and the backup reminder say so and keep the dialog (the reminder's cancel says so);
// a settings write tells whether it was written.
#include "shell/CMainFrameBase.h"

#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/DialogScript.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/fields/CComboEx.h"
#include "controls/lists/CListWnd.h"
#include "foundation/calendar/Clock.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/settings/SettingsStore.h"
#include "shell/CCkCtrlWnd.h"
#include "shell/CDisplaySetting.h"
#include "shell/CManualBackupDB.h"
#include "shell/ExitMaintenance.h"
#include "shell/ListLayoutStore.h"
#include "support/TestDatabase.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// While it lives, the settings go to a file whose folder is a plain file: nothing is written.
class UnwritableSettings
{
public:
    // The old path is taken in the initializer list, before the body puts the new one in its
    // place. A path below a plain file cannot be created whatever rights the tests run with, which
    // taking away write permission would not ensure.
    UnwritableSettings() : m_previous(SettingsStore::filePath())
    {
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        // Opening for writing creates the empty file; it closes at the end of the constructor and
        // stays on disk as long as m_dir does.
        file.open(QIODevice::WriteOnly);
        SettingsStore::setFileForTesting(blocker + QStringLiteral("/Cotekeep.ini"));
    }
    // The old path is back before the members go, so the settings never point into the folder that
    // m_dir then removes.
    ~UnwritableSettings() { SettingsStore::setFileForTesting(m_previous); }
    UnwritableSettings(const UnwritableSettings&) = delete;
    UnwritableSettings& operator=(const UnwritableSettings&) = delete;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// A panel holding one three-column list, as much as the display setting dialog needs to work on.
// Command 776 opens that dialog for the list.
class ListPanel : public CCkCtrlWnd
{
public:
    bool OpenView(int command, bool) override
    {
        // Kept because OnCommand later passes CurrentCommand() on to ShowDisplaySetting together
        // with the list.
        SetCurrentCommand(command);
        list = new CListWnd;
        list->SetColumnCount(3, false, false);
        list->SetColumn(0, 90, QStringLiteral("日期"), ListColumn::Left, true, ListColumn::Text, true);
        list->SetColumn(1, 120, QStringLiteral("说明"));
        list->SetColumn(2, 80, QStringLiteral("金额"), ListColumn::Right);
        SetContentWindows(list);
        return true;
    }
    bool OnCommand(int id) override
    {
        if (id != 776)
            return false;
        ShowDisplaySetting(list, CurrentCommand());
        return true;
    }
    // Null until OpenView has run; the tests read the column state through it.
    CListWnd* list = nullptr;
};

TEST(SettingsWrites, AWriteTellsWhetherTheFileTookIt)
{
    const TempSettingsFile settings;
    // The same keys and the same layout are written successfully first, so the refusals below can
    // come from nothing but the file.
    EXPECT_TRUE(WriteSetting(SettingKeys::ManualBackupFreq, 5));
    EXPECT_TRUE(ListLayoutStore(1, 250).SaveHidden({false, true}));
    // Declared after the temporary settings and therefore destroyed before them: the path goes
    // back to the temporary file first, and that is undone last.
    const UnwritableSettings unwritable;
    EXPECT_FALSE(WriteSetting(SettingKeys::ManualBackupFreq, 7));
    EXPECT_FALSE(WriteSettingText(SettingKeys::UpdateServer, QStringLiteral("https://example.org")));
    EXPECT_FALSE(ListLayoutStore(1, 250).SaveHidden({true, true}));
    EXPECT_FALSE(ListLayoutStore(1, 250).SaveWidths({90, 120}, {false, false}));
}

struct DisplayAtOkTest : ProgramTest
{
    CMainFrameBase frame;
    ListPanel* panel = nullptr;
    MessageBoxScript boxes;

    DisplayAtOkTest()
    {
        // The raw pointer is taken before the unique_ptr is handed to the frame. It must not be
        // used once the frame has let the panel go.
        frame.Modules().RegisterPanel(PanelKind::Goods, [this] {
            auto p = std::make_unique<ListPanel>();
            panel = p.get();
            return p;
        });
        frame.resize(900, 600);
        frame.show();
        frame.ResetHistory();
        // Opens the panel, upon which the factory above sets the pointer; the test asserts that
        // before it touches the list.
        frame.ExecuteCommand(33250);
    }
    ~DisplayAtOkTest() override { frame.close(); }
};

TEST_F(DisplayAtOkTest, ARefusedLayoutKeepsTheDialogTheChoiceAndTheListAsTheyWere)
{
    ASSERT_NE(panel, nullptr);
    DialogScript script;
    // The handler is queued here and runs inside ExecuteCommand(776) further down, while the
    // dialog is open.
    script.next([this](COwnDialog& d) {
        auto& dialog = static_cast<CDisplaySetting&>(d);
        dialog.ShownList()->setCurrentRow(1); // 说明
        // Moves the chosen column from the shown list to the hidden one; its count of 1 is checked
        // after the refused OK.
        d.findChild<QPushButton*>(QStringLiteral("788"))->click();
        {
            // The block limits the refusal to the first OK. When it ends the file can be written
            // again, so the second click on the same button succeeds and closes the dialog.
            const UnwritableSettings unwritable;
            d.findChild<QPushButton*>(QStringLiteral("1"))->click();
        }
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(boxes.last().text, QStringLiteral("显示设置没有保存。"));
        EXPECT_EQ(dialog.HiddenList()->count(), 1); // the choice stays in the dialog
        EXPECT_TRUE(panel->list->GetColumnArray()[1].visible); // and the list as it was
        d.findChild<QPushButton*>(QStringLiteral("1"))->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    frame.ExecuteCommand(776);
    EXPECT_EQ(script.ran(), QStringList{"CDisplaySetting"});
    EXPECT_FALSE(panel->list->GetColumnArray()[1].visible);
}

class ReminderAtOkTest : public DatabaseTest
{
protected:
    // Holds the day still, so the day number worked out in the test and the one used by the check
    // cannot fall on two sides of midnight.
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(10, 0))};
    MessageBoxScript boxes;
};

TEST_F(ReminderAtOkTest, ARefusedIntervalIsToldAndBackupKeepsTheReminderOpen)
{
    const qint64 today = ExitMaintenance::DayNumber(Clock::now());
    // No interval is stored and reading it gives 10, so a last backup 20 days ago is overdue and
    // the reminder opens.
    ASSERT_TRUE(WriteSetting(SettingKeys::ManualBackupTime, quint32(today - 20)));
    DialogScript dialogs;
    dialogs.next([this](COwnDialog& dialog) {
        auto& reminder = static_cast<CManualBackupDB&>(dialog);
        // Another interval is chosen, so there is a setting to write when the button is pressed.
        reminder.intervalField()->SetCurSel(5);
        {
            const UnwritableSettings unwritable;
            reminder.backupButton()->click();
            EXPECT_TRUE(reminder.isVisible()); // no copy is asked for before the interval is kept
            EXPECT_EQ(boxes.last().text, QStringLiteral("备份提醒的设置没有保存。"));
            // Counted before the cancel, so that exactly one more message is required and not
            // merely the old one found again.
            const qsizetype told = boxes.shown().size();
            reminder.cancelButton()->click(); // closing is not refused, but it is said
            EXPECT_EQ(boxes.shown().size(), told + 1);
        }
    });
    ExitMaintenance(nullptr).CheckManualBackup();
    EXPECT_EQ(dialogs.ran(), QStringList{QStringLiteral("CManualBackupDB")});
    EXPECT_EQ(ReadSetting(SettingKeys::ManualBackupFreq), 10u); // never written
    // The day of the last backup is untouched too: neither the refused backup nor the cancel
    // counts as one.
    EXPECT_EQ(ReadSetting(SettingKeys::ManualBackupTime), quint32(today - 20));
}

} // namespace
