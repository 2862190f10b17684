/*
 * Lets the user edit a greeting, a music folder, a picture, a colour scheme and a font size.
 * OnInitDialog copies the public members into the controls and m_model, and Store copies them back
 * on OK; in between, edits live in the controls and the model. Colour edits go through m_model,
 * whose preview callback becomes settingPreviewed, while font clicks emit that signal directly.
 * After a colour edit the swatch, and where needed the dialog's own theme, is refreshed from the
 * new state. m_player plays a sample from the music folder, and Store, reject and the destructor
 * each stop it.
 */
#include "CUserInfo.h"

#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "controls/fields/WholeCharacters.h"
#include "controls/dialogs/CFolderDialog.h"
#include "controls/dialogs/DialogTheme.h"
#include "controls/dialogs/OwnMessageBox.h"
#include "controls/dialogs/SystemDialogs.h"
#include "controls/fields/CComboEx.h"
#include "controls/pictures/CColorStatic.h"
#include "controls/pictures/CPictureCtrl.h"
#include "foundation/settings/ProgramFolder.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
constexpr int MaxTextLength = 255;
constexpr int FindIcon = 162;
constexpr int DialogRegion = 6;
constexpr int ButtonRegion = 7;

QLineEdit* textEdit(QWidget* parent, const char* id)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(id));
    LimitWholeCharacters(edit, MaxTextLength);
    return edit;
}

CButtonST* smallButton(QWidget* parent, const char* id)
{
    auto* button = new CButtonST(parent);
    button->setObjectName(QLatin1String(id));
    button->setFixedSize(22, 22);
    return button;
}
} // namespace

CUserInfo::CUserInfo(QWidget* parent)
    : COwnDialog(parent),
      m_ok(new CButtonST(QStringLiteral("确定(&O)"), this)),
      m_cancel(new CButtonST(QStringLiteral("取消(&C)"), this)),
      m_schemeCombo(new CComboEx(this)),
      m_regionCombo(new CComboEx(this)),
      m_swatch(new CColorStatic(this)),
      m_colorButton(smallButton(this, "1063")),
      m_welcome(textEdit(this, "1010")),
      m_music(textEdit(this, "1013")),
      m_musicBrowse(smallButton(this, "1108")),
      m_play(smallButton(this, "1058")),
      m_picture(textEdit(this, "1014")),
      m_pictureBrowse(smallButton(this, "1059")),
      m_preview(new CPictureCtrl(this))
{
    setObjectName(QStringLiteral("142"));
    setWindowTitle(QStringLiteral("用户界面"));
    m_ok->setObjectName(QStringLiteral("1"));
    m_cancel->setObjectName(QStringLiteral("2"));
    m_ok->setDefault(true);
    m_schemeCombo->setObjectName(QStringLiteral("1006"));
    m_regionCombo->setObjectName(QStringLiteral("1005"));
    m_swatch->setObjectName(QStringLiteral("1075"));
    m_swatch->setFixedSize(60, 22);
    m_preview->setObjectName(QStringLiteral("1061"));
    m_preview->setFixedSize(120, 90);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(18, 14, 18, 12);
    layout->setVerticalSpacing(8);
    // row++ stands on the last item of a line, so the items before it share the row: the music
    // edit and its two buttons all land in row 1. The OK and Cancel bar ends up in row 7.
    int row = 0;
    layout->addWidget(new QLabel(QStringLiteral("欢迎词："), this), row, 0);
    layout->addWidget(m_welcome, row++, 1, 1, 3);

    layout->addWidget(new QLabel(QStringLiteral("音乐目录："), this), row, 0);
    layout->addWidget(m_music, row, 1);
    layout->addWidget(m_musicBrowse, row, 2);
    layout->addWidget(m_play, row++, 3);

    layout->addWidget(new QLabel(QStringLiteral("个人图片："), this), row, 0);
    layout->addWidget(m_picture, row, 1);
    layout->addWidget(m_pictureBrowse, row++, 2);
    layout->addWidget(m_preview, row++, 1, 1, 1, Qt::AlignLeft);

    layout->addWidget(new QLabel(QStringLiteral("方案："), this), row, 0);
    layout->addWidget(m_schemeCombo, row++, 1);
    layout->addWidget(new QLabel(QStringLiteral("项目："), this), row, 0);
    layout->addWidget(m_regionCombo, row, 1);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(m_swatch);
    colourRow->addWidget(m_colorButton);
    layout->addLayout(colourRow, row++, 2, 1, 2);

    layout->addWidget(new QLabel(QStringLiteral("字体大小："), this), row, 0);
    auto* sizes = new QHBoxLayout;
    auto* sizeGroup = new QButtonGroup(this);
    static const char* const sizeNames[3] = {"小", "中", "大"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(sizeNames[i]), this);
        radio->setObjectName(QString::number(1111 + i));
        sizeGroup->addButton(radio, i);
        sizes->addWidget(radio);
        m_fontSizes[size_t(i)] = radio;
        // clicked comes only from user action, so the setChecked in OnInitDialog previews nothing.
        // The value sent is the index: 0 for the first button, 2 for the last.
        connect(radio, &QRadioButton::clicked, this, [this, i] { emit settingPreviewed(FontPreview, quint32(i)); });
    }
    sizes->addStretch();
    layout->addLayout(sizes, row++, 1, 1, 3);
    layout->setColumnMinimumWidth(1, 260);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, row, 0, 1, 4);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Set before OnInitDialog fills the model, so the callback is in place for every colour change
    // made in the dialog. The lambda holds this, and m_model is a member, so neither outlives the
    // other's use.
    m_model.SetPreview([this](int region, COLORREF colour) { emit settingPreviewed(region, quint32(colour)); });
    connect(m_ok, &CButtonST::clicked, this, &CUserInfo::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CUserInfo::reject);
    connect(m_colorButton, &CButtonST::clicked, this, &CUserInfo::chooseColor);
    connect(m_musicBrowse, &CButtonST::clicked, this, &CUserInfo::browseMusic);
    connect(m_play, &CButtonST::clicked, this, &CUserInfo::togglePlay);
    connect(m_pictureBrowse, &CButtonST::clicked, this, &CUserInfo::browsePicture);
    connect(&m_player, &CMusicPlayer::finished, this, &CUserInfo::stopPlaying);
    // The player is stopped and the play icon restored first, so the button is already right while
    // the message box waits.
    connect(&m_player, &CMusicPlayer::failed, this, [this] {
        stopPlaying();
        OwnMessageBoxId(595, 0, MB_ICONINFORMATION, this);
    });
}

CUserInfo::~CUserInfo()
{
    m_player.Stop();
}

// Called at start and again from schemeChosen and chooseColor, because the buttons are handed the
// back colour as a value and need the new one after a theme change.
void CUserInfo::setupSmallButtons()
{
    const COLORREF back = ThemeBackColor();
    InitButtonST(m_musicBrowse, back, FindIcon, 0);
    InitButtonST(m_pictureBrowse, back, FindIcon, 0);
    InitButtonST(m_colorButton, back, FindIcon, 0);
    // The icon follows the player's state, so a scheme change during playback keeps the stop icon.
    InitButtonST(m_play, back, m_player.State() == MusicState::Playing ? StopIcon : PlayIcon, 0);
    for (CButtonST* b : {m_musicBrowse, m_pictureBrowse, m_colorButton})
        b->SetTooltipText(QStringLiteral("查找"));
    m_play->SetTooltipText(QStringLiteral("播放/停止音乐"));
}

void CUserInfo::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);
    setupSmallButtons();
    for (const QString& name : UserInfoModel::RegionNames())
        m_regionCombo->AddString(name);
    m_regionCombo->SetCurSel(0);

    m_welcome->setText(m_strWelcome);
    m_music->setText(m_strMusic);
    // end(false) moves the cursor to the end without selecting, so a path too long for the field
    // shows its last folders.
    m_music->end(false);
    m_picture->setText(m_strPicture);
    m_picture->end(false);
    if (!m_strPicture.isEmpty())
        m_preview->Load(m_strPicture);
    m_play->setEnabled(!m_strMusic.isEmpty());
    // A size outside 0 to 2, such as the initial -1, leaves all three buttons unchecked, and Store
    // then keeps the number unless the user picks one.
    if (m_nFontSize >= 0 && m_nFontSize < 3)
        m_fontSizes[size_t(m_nFontSize)]->setChecked(true);

    // Init comes first, since the names, the selected entry and the right to change colours are
    // read from the model after it. SchemeEntry is the position in the combo; m_nScheme is the
    // scheme number, which Store reads back through Scheme.
    m_model.Init(m_nScheme, m_ownColors, m_schemes);
    for (const QString& name : m_model.SchemeNames())
        m_schemeCombo->AddString(name);
    m_schemeCombo->SetCurSel(m_model.SchemeEntry());
    m_colorButton->setEnabled(m_model.CanChangeColors());
    showSwatch();
    // Connected once filled, so that the setup previews nothing.
    connect(m_schemeCombo, &CComboEx::selectionCommitted, this, &CUserInfo::schemeChosen);
    connect(m_regionCombo, &CComboEx::selectionCommitted, this, [this](int) { showSwatch(); });
}

void CUserInfo::showSwatch()
{
    // A negative index, as with no selection, counts as region 0.
    const int region = std::max(m_regionCombo->GetCurSel(), 0);
    const COLORREF colour = m_model.RegionColor(region);
    m_swatch->SetStyle(QString(), 12, colour, colour);
    m_swatch->update();
}

void CUserInfo::schemeChosen(int entry)
{
    // The model switches first; the colour button, the swatch and the theme calls below all depend
    // on its new state.
    m_model.SelectSchemeEntry(entry);
    m_colorButton->setEnabled(m_model.CanChangeColors());
    showSwatch();
    // The preview has given the dialogs their new colours: take them here too.
    ApplyTheme();
    SetButtonBackColor(m_ok, ThemeButtonColor());
    SetButtonBackColor(m_cancel, ThemeButtonColor());
    setupSmallButtons();
    update();
}

void CUserInfo::chooseColor()
{
    const int region = std::max(m_regionCombo->GetCurSel(), 0);
    const std::optional<COLORREF> colour = ChooseColorDialog(this, m_model.RegionColor(region));
    // A cancelled dialog and a colour the model refuses both end here, with the swatch and the
    // theme left as they were.
    if (!colour || !m_model.SetRegionColor(region, *colour))
        return;
    showSwatch();
    // These two regions colour this dialog too, so its theme is applied again. For regions 0 to 5
    // only the swatch is refreshed.
    if (region == DialogRegion || region == ButtonRegion) {
        ApplyTheme();
        setupSmallButtons();
        update();
    }
}

void CUserInfo::browseMusic()
{
    CFolderDialog dialog(m_music->text(), this);
    dialog.SetTitle(QStringLiteral("请选择有音乐的文件夹"));
    if (dialog.DoModal() != IDOK)
        return;
    m_music->setText(dialog.GetFolderPath());
    m_music->end(false);
    // The button may have been disabled at start because m_strMusic was empty.
    m_play->setEnabled(true);
}

void CUserInfo::togglePlay()
{
    if (m_music->text().isEmpty())
        return;
    // Any state but Closed leads to a stop, so a new file is opened only when the player is
    // closed.
    if (m_player.State() != MusicState::Closed) {
        stopPlaying();
        return;
    }
    const QStringList files = GetSoundFiles(m_music->text());
    if (files.isEmpty()) {
        OwnMessageBoxId(169, 0, MB_ICONINFORMATION, this);
        return;
    }
    // Only the first file of the folder is played. When Open fails, HasOutput tells a file that
    // cannot be played, message 595, from a machine without sound output.
    if (!m_player.Open(files.first())) {
        OwnMessageBoxId(m_player.HasOutput() ? 595 : NoSoundOutputId, 0, MB_ICONINFORMATION, this);
        return;
    }
    m_play->SetIcon(StopIcon);
}

void CUserInfo::stopPlaying()
{
    // Store and reject call this whether or not music is playing, so it must cope with a player
    // that is already closed.
    m_player.Stop();
    m_play->SetIcon(PlayIcon);
}

void CUserInfo::browsePicture()
{
    const QString path = ChooseFileToOpen(this, QString(), m_picture->text(),
                                          QStringLiteral("图片文件(BMP, JPG, GIF)|*.bmp; *.jpg; *.gif|所有文件 (*.*)|*.*||"));
    if (path.isEmpty())
        return;
    // The picture is loaded before its path is taken, so a file that cannot be shown does not
    // replace the path in the field.
    if (!m_preview->Load(path)) {
        OwnMessageBoxId(595, 0, MB_ICONINFORMATION, this);
        return;
    }
    m_picture->setText(path);
    m_picture->end(false);
}

bool CUserInfo::Store()
{
    stopPlaying();
    // The members are filled before m_store runs, because the callback takes no arguments and has
    // to find the values in the dialog. If it returns false they stay filled, and the next OK
    // writes them again.
    m_strWelcome = m_welcome->text();
    m_strMusic = m_music->text();
    m_strPicture = m_picture->text();
    for (int i = 0; i < 3; ++i) {
        if (m_fontSizes[size_t(i)]->isChecked())
            m_nFontSize = i;
    }
    m_nScheme = m_model.Scheme();
    m_ownColors = m_model.OwnColors();
    m_curColors = m_model.CurrentColors();
    if (m_store && !m_store())
        return false;
    return true;
}

void CUserInfo::reject()
{
    stopPlaying();
    COwnDialog::reject();
}
