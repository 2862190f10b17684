#pragma once
// Lets the user choose the font and the background (a colour or a picture) of a view's text.
// The caller presets the members and hands in `store`, which saves the choices at OK.
// SetOptions chooses which parts may be changed (FontImageRules::Option bits).
#include "FontImageRules.h"
#include "ThemeColors.h"
#include "controls/dialogs/OwnDialog.h"

#include <functional>

class CButtonST;
class CImageEdit;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;

class CFontImage : public COwnDialog
{
    Q_OBJECT

public:
    explicit CFontImage(QWidget* parent = nullptr);

    void SetOptions(unsigned options) { m_nOptions = options; }
    unsigned options() const { return m_nOptions; }

    // The members from and to the stored settings of a place.
    void SetSettings(const FontSetting& font, const BackgroundSetting& background);
    FontSetting GetFontSetting() const;
    BackgroundSetting GetBackgroundSetting() const;

    bool m_bPicture = false; // the background is a picture
    bool m_bScroll = false;  // the picture scrolls with the scroll bar
    int m_nDisplay = FontImageRules::Centred;
    int m_nTransparent = 0;
    QString m_strFaceName;
    COLORREF m_clrText = 0;
    int m_nHeight = 12;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    bool m_bStrikeOut = false;
    QString m_strPicture;
    COLORREF m_clrBack = 0xFFFFFF;

    CImageEdit* preview() const { return m_preview; }

    // Saves the choices at OK, before the dialog closes: false keeps it open with them (the
    // data layer has said why).
    std::function<bool(const CFontImage&)> store;

protected:
    void OnInitDialog() override;
    bool Store() override;

private:
    void OnFont();
    void OnColor();
    void OnPicture();
    void OnPictureCheck(bool on);
    void OnDisplayMode(int mode);
    void OnTransparency(int value);
    // Enables the controls for the options and the present choices.
    void UpdateEnabling();
    void UpdatePreview();
    FontSetting fontMembers() const;
    // Face, height and styles; the colour is chosen apart.
    void takeFont(const FontSetting& font);

    unsigned m_nOptions = FontImageRules::AllOptions;
    QSlider* m_slider;
    QLabel* m_transparencyLabel;
    CButtonST* m_color;
    CButtonST* m_picture;
    CButtonST* m_cancel;
    CButtonST* m_ok;
    CButtonST* m_font;
    QCheckBox* m_pictureCheck;
    QCheckBox* m_scrollCheck;
    QRadioButton* m_modes[3];
    CImageEdit* m_preview;
};
