/*
 * Carries out the help menu's commands for the frame and tells the user when one cannot be done.
 * OnCommand handles the ids it knows and returns false for others, and OnUpdateCommand answers for
 * the same ids. Pages and programs are started through DesktopLauncher, and a false result from it
 * becomes a message box owned by the frame. The daily tip can also be asked for at logon, where a
 * user setting or a lack of tips ends it in silence.
 */
#include "HelpCommands.h"

#include "controls/dialogs/OwnMessageBox.h"
#include "foundation/settings/ProgramFolder.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/StringTable.h"
#include "shell/CAboutDlg.h"
#include "shell/CDailyNote.h"
#include "shell/CMainFrameBase.h"
#include "shell/DailyNoteFile.h"
#include "shell/DesktopCalculator.h"
#include "shell/DesktopLauncher.h"
#include "shell/MakerPages.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {
// Ids of texts in the string table. This one is no message: its text is the help file's path below
// the program folder.
constexpr int HelpTopicId = 218;
constexpr int NoTipsId = 209;
constexpr int ErrorCaptionId = 552;
constexpr int NoHelpFileId = 13401;
constexpr int NoCalculatorId = 13402;
constexpr int PageNotOpenedId = 13403;
} // namespace

HelpCommands::HelpCommands(CMainFrameBase& frame) : m_frame(frame) {}

bool HelpCommands::OnCommand(int id)
{
    switch (id) {
    case About: {
        CAboutDlg dialog(&m_frame);
        dialog.DoModal();
        return true;
    }
    case Help:
        ShowHelp();
        return true;
    case HomePage:
    case SupportPage: {
        // Both page commands share this branch, so the address that was tried is also the one
        // named in the message.
        const QUrl page = id == HomePage ? MakerPages::HomePage() : MakerPages::SupportPage();
        if (!DesktopLauncher::OpenUrl(page))
            OwnMessageBox(LoadStringText(PageNotOpenedId).arg(page.toString()), LoadStringText(ErrorCaptionId),
                          MB_ICONERROR, &m_frame);
        return true;
    }
    case Calculator:
        StartCalculator();
        return true;
    case DailyNote:
        ShowDailyNote(false);
        return true;
    default:
        return false;
    }
}

bool HelpCommands::OnUpdateCommand(int id, CommandState& state)
{
    switch (id) {
    case About:
    case Help:
    case HomePage:
    case SupportPage:
    case Calculator:
    case DailyNote:
        // Nothing is checked here: a missing help file or calculator is found only when its
        // command runs.
        state.enabled = true;
        return true;
    default:
        return false;
    }
}

void HelpCommands::ShowDailyNote(bool atLogon)
{
    const int user = m_frame.CurrentUser();
    // The setting counts only at logon. The menu command passes false and shows the tip even to a
    // user who has hidden it.
    if (atLogon && ReadSetting(SettingKeys::HideDailyNote, user) != 0)
        return;
    // A file that is missing, unreadable, without a root or without tips: silence at logon.
    bool damaged = false;
    // Damage is tested before emptiness, because an empty list is passed over in silence at logon
    // and damage is not.
    const QList<DailyTip> tips = DailyNoteFile::Load(DailyNoteFile::DefaultPath(), &damaged);
    // A damaged file is said, also at logon: the program goes on without tips.
    if (damaged) {
        OwnMessageBox(QStringLiteral("每日提示文件“%1”已损坏，不能显示每日提示。")
                          .arg(QDir::toNativeSeparators(DailyNoteFile::DefaultPath())),
                      LoadStringText(ErrorCaptionId), MB_ICONERROR, &m_frame);
        return;
    }
    if (tips.isEmpty()) {
        if (!atLogon)
            OwnMessageBoxId(NoTipsId, ErrorCaptionId, MB_ICONERROR, &m_frame);
        return;
    }
    // The list is not empty from here on, which the draw below needs: with 5 tips it gives a start
    // index from 0 to 4.
    CDailyNote dialog(user, &m_frame);
    // Any tip may come first.
    dialog.SetNotes(tips, int(QRandomGenerator::global()->bounded(int(tips.size()))));
    dialog.DoModal();
}

void HelpCommands::ShowHelp()
{
    // The two parts are simply joined, so one of them has to bring the separator; cleanPath
    // removes a doubled one.
    const QString path = QDir::cleanPath(GetProgramDir() + LoadStringText(HelpTopicId));
    // Checked before the launcher is called, so that a missing file gets its own message with the
    // path.
    if (!QFileInfo(path).isFile()) {
        OwnMessageBox(LoadStringText(NoHelpFileId).arg(QDir::toNativeSeparators(path)), LoadStringText(ErrorCaptionId),
                      MB_ICONERROR, &m_frame);
        return;
    }
    if (!DesktopLauncher::OpenUrl(QUrl::fromLocalFile(path)))
        OwnMessageBox(LoadStringText(PageNotOpenedId).arg(QDir::toNativeSeparators(path)),
                      LoadStringText(ErrorCaptionId), MB_ICONERROR, &m_frame);
}

void HelpCommands::StartCalculator()
{
    const QString program = DesktopCalculator::Find();
    // An empty path never reaches StartProgram, and both failures end in the same message.
    if (program.isEmpty() || !DesktopLauncher::StartProgram(program))
        OwnMessageBoxId(NoCalculatorId, 0, MB_ICONINFORMATION, &m_frame);
}
