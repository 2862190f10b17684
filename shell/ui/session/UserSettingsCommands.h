#pragma once
// The user menu's settings commands of the frame: 32751 the interface settings (CUserInfo),
// previewed live and undone by Cancel, and 32752 the sharing settings (CUserShare). Both
// store the logged-on user's values and the session takes them at once.
class CMainFrame;
class CUserInfo;
class CUserShare;
class QWidget;

class UserSettingsCommands
{
public:
    static constexpr int InterfaceCommand = 32751;
    static constexpr int ShareCommand = 32752;

    explicit UserSettingsCommands(CMainFrame& frame) : m_frame(frame) {}

    bool OnCommand(int id);
    // True when the user confirmed and the values were stored.
    bool EditInterface();
    bool EditSharing();
    // What a settings dialog says when its values could not be stored.
    static void TellNotSaved(QWidget* parent);

private:
    CMainFrame& m_frame;
};
