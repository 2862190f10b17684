/*
 * Lets the user set a text font and a background, either a plain colour or a picture, with a live
 * preview. SetSettings fills the members before the dialog is initialised, and OnInitDialog
 * carries them into the controls. From then on each handler changes members first and then calls
 * UpdatePreview, preceded by UpdateEnabling when the picture switch or the display mode changed.
 * GetFontSetting and GetBackgroundSetting build the result from the same members, so the controls
 * are never read back.
 */
#include "CFontImage.h"

#include "FontSettingFont.h"
#include "controls/buttons/ButtonSetup.h"
#include "controls/buttons/ButtonST.h"
#include "controls/editor/CImageEdit.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/SystemDialogs.h"
#include "foundation/text/ConstTexts.h"
#include "foundation/paint/DialogUnits.h"
#include "foundation/paint/FontMapping.h"
#include "foundation/text/StringTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// The preview's place in the client area, in pixels.
const QRect kPreviewRect(QPoint(235, 16), QPoint(430, 185) - QPoint(1, 1));

// The text is taken as UTF-8 because the captions are Chinese; the id becomes the object name.
CButtonST* button(const char* text, const char* id, QWidget* parent)
{
    auto* b = new CButtonST(QString::fromUtf8(text), parent);
    b->setObjectName(QLatin1String(id));
    return b;
}
} // namespace

CFontImage::CFontImage(QWidget* parent)
    : COwnDialog(parent),
      m_strFaceName(ConstText::FontSong),
      m_slider(new QSlider(Qt::Horizontal, this)),
      m_transparencyLabel(new QLabel(this)),
      m_color(button("颜色(&L)", "1105", this)),
      m_picture(button("图片(&P)", "1103", this)),
      m_cancel(button("取消(&C)", "2", this)),
      m_ok(button("确定(&O)", "1", this)),
      m_font(button("字体(&F)", "1101", this)),
      m_pictureCheck(new QCheckBox(QStringLiteral("背景为图片"), this)),
      m_scrollCheck(new QCheckBox(QStringLiteral("背景随滚动条滚动"), this)),
      m_modes{new QRadioButton(QStringLiteral("居中"), this), new QRadioButton(QStringLiteral("拉伸"), this),
              new QRadioButton(QStringLiteral("平铺"), this)},
      m_preview(new CImageEdit(this))
{
    setObjectName(QStringLiteral("215"));
    setWindowTitle(QStringLiteral("设置字体、背景"));
    const DialogUnits units(DefaultGuiFont());
    // This must come before the layout below, which places the left column and the button row by
    // the resulting width() and height().
    setFixedSize(units.toPixelsX(295), units.toPixelsY(165));

    m_slider->setObjectName(QStringLiteral("1160"));
    // This range keeps what OnTransparency receives within 0 to 100.
    m_slider->setRange(0, 100);
    m_slider->setPageStep(10);
    m_transparencyLabel->setObjectName(QStringLiteral("1161"));
    m_pictureCheck->setObjectName(QStringLiteral("1068"));
    m_scrollCheck->setObjectName(QStringLiteral("1070"));
    auto* modes = new QButtonGroup(this);
    // The index in m_modes, the button group's id and m_nDisplay are one number: 0 centred, 1
    // stretched, 2 tiled. The object names follow it as 1033, 1034 and 1035, so the order in the
    // initialiser list matters.
    for (int mode = 0; mode < 3; ++mode) {
        m_modes[mode]->setObjectName(QString::number(1033 + mode));
        modes->addButton(m_modes[mode], mode);
    }
    m_preview->setObjectName(QStringLiteral("2001"));
    // The second corner of the rectangle is inclusive, hence the one-pixel subtraction: it covers
    // x 235 to 429 and y 16 to 184, which is 195 by 169 pixels.
    m_preview->setGeometry(kPreviewRect);
    m_ok->setDefault(true);

    // The choices fill a column left of the preview; OK and Cancel stand at the bottom right.
    const int margin = 12;
    auto* left = new QWidget(this);
    // The width is 235 - 24 = 211, so the column covers x 12 to 222 and leaves 12 pixels free
    // before the preview.
    left->setGeometry(margin, margin, kPreviewRect.left() - 2 * margin, height() - 2 * margin);
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* fontBox = new QGroupBox(QStringLiteral("字体"), left);
    auto* fontRow = new QHBoxLayout(fontBox);
    fontRow->addWidget(m_font);
    fontRow->addWidget(m_color);
    column->addWidget(fontBox);
    auto* backBox = new QGroupBox(QStringLiteral("背景"), left);
    auto* back = new QVBoxLayout(backBox);
    back->setSpacing(8);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(m_pictureCheck);
    pictureRow->addStretch();
    pictureRow->addWidget(m_picture);
    back->addLayout(pictureRow);
    auto* modeRow = new QHBoxLayout;
    for (QRadioButton* r : m_modes)
        modeRow->addWidget(r);
    back->addLayout(modeRow);
    back->addWidget(m_scrollCheck);
    back->addWidget(m_transparencyLabel);
    back->addWidget(m_slider);
    back->addStretch();
    column->addWidget(backBox, 1);

    auto* bottom = new QWidget(this);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    // Measured only after both buttons are in the row, since the hint comes from them; the row is
    // then placed upwards from the bottom margin.
    const int rowHeight = bottom->sizeHint().height();
    bottom->setGeometry(kPreviewRect.left(), height() - margin - rowHeight, width() - margin - kPreviewRect.left(),
                        rowHeight);

    connect(m_font, &CButtonST::clicked, this, &CFontImage::OnFont);
    connect(m_color, &CButtonST::clicked, this, &CFontImage::OnColor);
    connect(m_picture, &CButtonST::clicked, this, &CFontImage::OnPicture);
    connect(m_ok, &CButtonST::clicked, this, &CFontImage::accept);
    connect(m_cancel, &CButtonST::clicked, this, &CFontImage::reject);
    connect(m_pictureCheck, &QCheckBox::toggled, this, &CFontImage::OnPictureCheck);
    connect(m_scrollCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_bScroll = on;
        UpdatePreview();
    });
    // idClicked answers clicks only, so checking a radio button from code does not reach
    // OnDisplayMode.
    connect(modes, &QButtonGroup::idClicked, this, &CFontImage::OnDisplayMode);
    connect(m_slider, &QSlider::valueChanged, this, &CFontImage::OnTransparency);
}

// Succeeds when no hook is set; otherwise the hook gets the dialog and its false is passed on.
bool CFontImage::Store()
{
    if (store && !store(*this))
        return false;
    return true;
}

// Only members are set here, so a call after OnInitDialog would not show in the controls.
void CFontImage::SetSettings(const FontSetting& font, const BackgroundSetting& background)
{
    takeFont(font);
    // takeFont leaves the colour out, so it is taken separately.
    m_clrText = font.color;
    // Any type other than 1 counts as a plain colour and comes back from GetBackgroundSetting as
    // 0.
    m_bPicture = background.type == 1;
    m_clrBack = background.color;
    m_strPicture = background.picturePath;
    // The stored display value holds both the mode and the scroll choice; they are split here and
    // joined again by Placement.
    m_nDisplay = FontImageRules::ModeOf(background.display);
    m_bScroll = FontImageRules::ScrollsOf(background.display);
    m_nTransparent = background.transparency;
}

FontSetting CFontImage::GetFontSetting() const
{
    return fontMembers();
}

// The colour and the picture path are both returned whichever kind is chosen, so the unused one is
// not lost.
BackgroundSetting CFontImage::GetBackgroundSetting() const
{
    BackgroundSetting background;
    background.type = m_bPicture ? 1 : 0;
    background.color = m_clrBack;
    background.picturePath = m_strPicture;
    background.display = FontImageRules::Placement(m_nDisplay, m_bScroll);
    background.transparency = FontImageRules::ClampTransparency(m_nTransparent);
    return background;
}

FontSetting CFontImage::fontMembers() const
{
    FontSetting font;
    font.faceName = m_strFaceName;
    font.color = m_clrText;
    font.height = m_nHeight;
    font.bold = m_bBold;
    font.italic = m_bItalic;
    font.underline = m_bUnderline;
    font.strikeOut = m_bStrikeOut;
    return font;
}

// The counterpart of fontMembers except for the colour, which is left alone because OnFont must
// not change it.
void CFontImage::takeFont(const FontSetting& font)
{
    m_strFaceName = font.faceName;
    m_nHeight = font.height;
    m_bBold = font.bold;
    m_bItalic = font.italic;
    m_bUnderline = font.underline;
    m_bStrikeOut = font.strikeOut;
}

void CFontImage::OnInitDialog()
{
    COwnDialog::OnInitDialog();
    m_preview->SetBorderStyle(1);
    m_preview->SetReadOnly(true);
    SetupButton(m_font, 237, 0);
    SetupButton(m_color, 238, 0);
    SetupButton(m_picture, 606, 0);
    SetupButton(m_ok, 138, 0);
    SetupButton(m_cancel, 202, 0);

    m_nTransparent = FontImageRules::ClampTransparency(m_nTransparent);
    // The mode is used as an index into m_modes below, so it has to be one of 0 to 2.
    m_nDisplay = FontImageRules::ModeOf(m_nDisplay);
    {
        // Presetting the controls is not a choice of the user's.
        const QSignalBlocker blockSlider(m_slider);
        // Unblocked, the toggled signals would run their handlers and redraw the preview while the
        // other controls are still unset.
        const QSignalBlocker blockPicture(m_pictureCheck);
        const QSignalBlocker blockScroll(m_scrollCheck);
        m_slider->setValue(m_nTransparent);
        m_pictureCheck->setChecked(m_bPicture);
        m_scrollCheck->setChecked(m_bScroll);
        m_modes[m_nDisplay]->setChecked(true);
    }
    // The blocked signals have updated nothing, so the label, the enabled states and the preview
    // are brought up to date by hand from here on.
    m_transparencyLabel->setText(FontImageRules::TransparencyLabel(m_nTransparent));
    if (m_nOptions & FontImageRules::FontPart)
        m_preview->SetText(LoadStringText(128));
    UpdateEnabling();
    UpdatePreview();
}

// Everything follows from the options, the picture switch and the mode, so this must run again
// after a change to one of them.
void CFontImage::UpdateEnabling()
{
    const FontImageRules::Enabling e = FontImageRules::Enable(m_nOptions, m_bPicture, m_nDisplay);
    m_font->setEnabled(e.fontButtons);
    m_color->setEnabled(e.fontButtons);
    m_pictureCheck->setEnabled(e.pictureCheck);
    m_picture->setEnabled(e.pictureButton);
    for (QRadioButton* r : m_modes)
        r->setEnabled(e.layout);
    m_transparencyLabel->setEnabled(e.layout);
    m_slider->setEnabled(e.layout);
    m_scrollCheck->setEnabled(e.scrollCheck);
}

void CFontImage::UpdatePreview()
{
    m_preview->SetBkColor(m_clrBack);
    // The path, placement and transparency matter only to a picture, so they are passed on only
    // when one is chosen.
    if (m_bPicture)
        m_preview->SetBkPicture(m_strPicture, FontImageRules::Placement(m_nDisplay, m_bScroll), m_nTransparent);
    // Bold is passed as the weight 700, anything else as 0.
    m_preview->SetTextFont(m_strFaceName, m_nHeight, m_clrText, m_bBold ? 700 : 0, m_bItalic, m_bUnderline,
                           m_bStrikeOut);
    m_preview->Redraw();
}

void CFontImage::OnFont()
{
    // Starts from the current font, which the dialog then shows; cancelling returns before a
    // member is touched.
    FontSetting font = fontMembers();
    const std::optional<QFont> chosen = ChooseFontDialog(this, FontForDialog(font));
    if (!chosen)
        return;
    TakeDialogFont(*chosen, &font);
    takeFont(font); // the font dialog has no colour: the text colour stays
    UpdatePreview();
}

void CFontImage::OnColor()
{
    if (const std::optional<COLORREF> colour = ChooseColorDialog(this, m_clrText)) {
        m_clrText = *colour;
        UpdatePreview();
    }
}

// One button serves both kinds of background: it asks for a file while the picture box is checked
// and for a colour otherwise. Cancelling either dialog keeps the old value.
void CFontImage::OnPicture()
{
    if (m_bPicture) {
        const QString path = ChooseFileToOpen(this, QStringLiteral("打开"), m_strPicture, ConstText::PictureFilter);
        if (path.isEmpty())
            return;
        m_strPicture = path;
    } else {
        const std::optional<COLORREF> colour = ChooseColorDialog(this, m_clrBack);
        if (!colour)
            return;
        m_clrBack = *colour;
    }
    UpdatePreview();
}

void CFontImage::OnPictureCheck(bool on)
{
    m_bPicture = on;
    // The switch decides which controls apply, so the enabled states are worked out again after
    // m_bPicture has its new value.
    UpdateEnabling();
    UpdatePreview();
}

void CFontImage::OnDisplayMode(int mode)
{
    m_nDisplay = mode;
    // The scroll box depends on the mode too: a centred picture does not scroll.
    UpdateEnabling();
    UpdatePreview();
}

// Runs at each change of the slider's value, so the preview follows a drag. No enabled state
// depends on the transparency, so UpdateEnabling is not needed.
void CFontImage::OnTransparency(int value)
{
    m_nTransparent = value;
    m_transparencyLabel->setText(FontImageRules::TransparencyLabel(value));
    UpdatePreview();
}

