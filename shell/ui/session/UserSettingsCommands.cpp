/*
 * Opens the two settings dialogs with values from the frame's current settings row and stores what
 * the user confirms. Each command copies that row first, lets the dialog's m_store write through
 * UserStore while the dialog is still open, and gives the frame a complete new row only after
 * IDOK. Fields a dialog does not edit therefore keep their old values.
 */
#include "UserSettingsCommands.h"

#include "controls/dialogs/OwnMessageBox.h"
#include "shell/CMainFrame.h"
#include "shell/CUserInfo.h"
#include "shell/CUserShare.h"
#include "shell/MusicCommands.h"
#include "shell/UserStore.h"

void UserSettingsCommands::TellNotSaved(QWidget* parent)
{
    OwnMessageBox(QStringLiteral("设置没有保存。"), QString(), MB_ICONERROR, parent);
}

// True says that the id belongs here, even if the user cancelled the dialog.
bool UserSettingsCommands::OnCommand(int id)
{
    switch (id) {
    case InterfaceCommand:
        EditInterface();
        return true;
    case ShareCommand:
        EditSharing();
        return true;
    default:
        return false;
    }
}

bool UserSettingsCommands::EditInterface()
{
    // A copy, because previews change the frame while the dialog is open and Cancel needs the
    // earlier values.
    const UserSettingsRow before = m_frame.UserSettings();
    CUserInfo dialog(&m_frame);
    dialog.m_nScheme = before.colorType;
    ColorScheme own;
    ::GetColorScheme(0, before.customColors, &own); // unset colours show their defaults
    dialog.m_ownColors = UserInfoModel::ToRegions(own.colors);
    dialog.m_strWelcome = before.welcomeWord;
    dialog.m_strMusic = before.workMusic;
    dialog.m_strPicture = before.welcomePicture;
    dialog.m_nFontSize = before.fontType;
    dialog.m_schemes = [this](int number, ColorScheme* out) { return m_frame.GetColorScheme(number, out); };
    QObject::connect(&dialog, &CUserInfo::settingPreviewed, &m_frame,
                     [this](int which, quint32 value) { m_frame.PreviewSetting(which, value); });
    // Declared outside the store step because the row that was written is also the one applied
    // after DoModal.
    UserSettingsRow after = before;
    // Stored before the dialog closes, so a refused write keeps everything typed.
    dialog.m_store = [&] {
        after.welcomeWord = dialog.m_strWelcome;
        after.workMusic = dialog.m_strMusic;
        after.welcomePicture = dialog.m_strPicture;
        after.colorType = dialog.m_nScheme;
        after.customColors = UserInfoModel::FromRegions(dialog.m_ownColors);
        // A negative size means no choice and keeps the old one: -1 with an earlier 2 stores 2,
        // while 0 is stored as 0.
        after.fontType = dialog.m_nFontSize >= 0 ? dialog.m_nFontSize : before.fontType;
        if (UserStore().SaveInterfaceSettings(after))
            return true;
        TellNotSaved(&dialog);
        return false;
    };
    if (dialog.DoModal() != IDOK) {
        // Takes back whatever was previewed.
        m_frame.ApplyUserSettings(before);
        return false;
    }
    m_frame.ApplyUserSettings(after);
    m_frame.Music().SetFolder(after.workMusic);
    return true;
}

bool UserSettingsCommands::EditSharing()
{
    const UserSettingsRow before = m_frame.UserSettings();
    CUserShare dialog(&m_frame);
    dialog.m_nAddress = before.addressShare;
    dialog.m_nEvent = before.eventShare;
    dialog.m_nLog = before.logShare;
    dialog.m_nNoteBook = before.noteBookShare;
    dialog.m_store = [&] {
        // The notebook comes second here, before events and diary, unlike the assignments above.
        // All four are plain ints, so the compiler would not notice a swap.
        if (UserStore().SaveShareFlags(before.personNo, dialog.m_nAddress, dialog.m_nNoteBook, dialog.m_nEvent,
                                       dialog.m_nLog))
            return true;
        TellNotSaved(&dialog);
        return false;
    };
    if (dialog.DoModal() != IDOK)
        return false;
    // Built only after IDOK, so a refused write never reaches the session.
    UserSettingsRow after = before;
    after.addressShare = dialog.m_nAddress;
    after.eventShare = dialog.m_nEvent;
    after.logShare = dialog.m_nLog;
    after.noteBookShare = dialog.m_nNoteBook;
    m_frame.ApplyUserSettings(after);
    return true;
}
