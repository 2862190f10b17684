#pragma once
// "用户界面": the logged-on user's welcome words, music folder, personal picture, colour
// scheme with its colours and interface font size. Colour and font changes are previewed at
// once through settingPreviewed; the caller stores the values after OK and undoes the preview
// after Cancel.
#include "controls/dialogs/OwnDialog.h"
#include "shell/CMusicPlayer.h"
#include "shell/UserInfoModel.h"

#include <array>
#include <functional>

class CButtonST;
class CColorStatic;
class CComboEx;
class CPictureCtrl;
class QLineEdit;
class QRadioButton;

class CUserInfo : public COwnDialog
{
    Q_OBJECT

public:
    static constexpr int PlayIcon = 166;
    static constexpr int StopIcon = 167;
    static constexpr int FontPreview = 10;

    explicit CUserInfo(QWidget* parent = nullptr);
    ~CUserInfo() override;

    // Set before DoModal, read after OK.
    int m_nScheme = -1;
    UserInfoModel::Colors m_ownColors{}; // in region order
    QString m_strWelcome;
    QString m_strMusic;
    QString m_strPicture;
    int m_nFontSize = -1;
    UserInfoModel::Colors m_curColors{}; // the colours shown, in region order
    // Where the built-in schemes come from (the frame's GetColorScheme).
    UserInfoModel::SchemeSource m_schemes;
    // Stores the values OK took; false keeps the dialog open with everything typed (the step
    // has told why).
    std::function<bool()> m_store;

    CMusicPlayer& Player() { return m_player; }
    const UserInfoModel& Model() const { return m_model; }
    CComboEx* schemeCombo() const { return m_schemeCombo; }
    CComboEx* regionCombo() const { return m_regionCombo; }
    CButtonST* colorButton() const { return m_colorButton; }
    CButtonST* playButton() const { return m_play; }
    CColorStatic* swatch() const { return m_swatch; }
    CPictureCtrl* preview() const { return m_preview; }

signals:
    // A setting to show at once: 0 to 7 a region's colour (COLORREF), 10 the font size index.
    void settingPreviewed(int which, quint32 value);

protected:
    void OnInitDialog() override;
    bool Store() override;
    void reject() override;

private:
    void setupSmallButtons();
    void showSwatch();
    void schemeChosen(int entry);
    void chooseColor();
    void browseMusic();
    void togglePlay();
    void stopPlaying();
    void browsePicture();

    UserInfoModel m_model;
    CMusicPlayer m_player;
    CButtonST* m_ok;
    CButtonST* m_cancel;
    CComboEx* m_schemeCombo;
    CComboEx* m_regionCombo;
    CColorStatic* m_swatch;
    CButtonST* m_colorButton;
    QLineEdit* m_welcome;
    QLineEdit* m_music;
    CButtonST* m_musicBrowse;
    CButtonST* m_play;
    QLineEdit* m_picture;
    CButtonST* m_pictureBrowse;
    CPictureCtrl* m_preview;
    std::array<QRadioButton*, 3> m_fontSizes{};
};
