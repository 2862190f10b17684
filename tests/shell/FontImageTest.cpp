/*
 * Checks the font and background dialog in three layers. A table test covers the pure rules that
 * decide which controls are enabled, then the conversion between FontSetting and QFont is tested
 * in both directions. The remaining tests work a real CFontImage through its control ids,
 * comparing its public members with what the controls show. Where a button opens a system dialog,
 * a SystemDialogScript must hold the answer before the click, because the dialog opens and returns
 * within it.
 */
#include "controls/editor/CImageEdit.h"
#include "controls/dialogs/MessageBoxTypes.h"
#include "controls/dialogs/SystemDialogScript.h"
#include "foundation/paint/FontMapping.h"
#include "shell/CFontImage.h"
#include "shell/FontImageRules.h"
#include "shell/FontSettingFont.h"
#include "support/Screenshot.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
using Enabling = FontImageRules::Enabling;

// One row of the table: the inputs of FontImageRules::Enable and the flags it has to return.
struct EnablingCase
{
    const char* name;
    // One hex digit per part of the dialog: 0x00001 font, 0x00010 background colour, 0x00100
    // picture, 0x01000 layout, 0x10000 scrolling.
    unsigned options;
    bool picture;
    // 0 is centred, 1 stretched and 2 tiled.
    int display;
    Enabling expected; // font buttons, picture check, picture button, layout, scroll check
};
// Makes GoogleTest print the case's name in a failure. It is found through the argument's type, so
// it has to stay in the same namespace as EnablingCase.
void PrintTo(const EnablingCase& c, std::ostream* os) { *os << c.name; }

class FontImageRulesTable : public testing::TestWithParam<EnablingCase>
{
};
} // namespace

TEST_P(FontImageRulesTable, EnablesTheControls)
{
    const EnablingCase& c = GetParam();
    // The flags are compared one by one, so a failing row shows which control is wrong.
    const Enabling e = FontImageRules::Enable(c.options, c.picture, c.display);
    EXPECT_EQ(e.fontButtons, c.expected.fontButtons);
    EXPECT_EQ(e.pictureCheck, c.expected.pictureCheck);
    EXPECT_EQ(e.pictureButton, c.expected.pictureButton);
    EXPECT_EQ(e.layout, c.expected.layout);
    EXPECT_EQ(e.scrollCheck, c.expected.scrollCheck);
}

// The rows show how the conditions build on each other. The picture button follows the part in
// use: 0x00010 with a picture set leaves it off, since only a colour may be chosen, and 0x00100
// without a picture does the same the other way round. Scrolling needs its own digit, the layout
// digit, a picture and a mode other than centred, so 0x10100 gives neither layout nor scrolling.
// The names become parts of test names and must be unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Options, FontImageRulesTable,
    testing::Values(
        EnablingCase{"AllColour", 0x11111, false, 1, {true, true, true, false, false}},
        EnablingCase{"AllPictureStretched", 0x11111, true, 1, {true, true, true, true, true}},
        EnablingCase{"AllPictureTiled", 0x11111, true, 2, {true, true, true, true, true}},
        EnablingCase{"CentredDoesNotScroll", 0x11111, true, 0, {true, true, true, true, false}},
        EnablingCase{"FontPartOnly", 0x00001, false, 1, {true, false, false, false, false}},
        EnablingCase{"FontPartOnlyPicturePreset", 0x00001, true, 1, {true, false, false, false, false}},
        EnablingCase{"NoFontPart", 0x11110, false, 0, {false, true, true, false, false}},
        EnablingCase{"ColourOnlyWithPicture", 0x00010, true, 1, {false, true, false, false, false}},
        EnablingCase{"PictureOnlyPlainBackground", 0x00100, false, 1, {false, true, false, false, false}},
        EnablingCase{"PictureWithoutLayout", 0x10100, true, 1, {false, true, true, false, false}},
        EnablingCase{"LayoutWithoutScroll", 0x01100, true, 1, {false, true, true, true, false}}),
    [](const testing::TestParamInfo<EnablingCase>& info) { return std::string(info.param.name); });

TEST(FontImageRules, TransparencyAndPlacement)
{
    EXPECT_EQ(FontImageRules::ClampTransparency(-5), 0);
    EXPECT_EQ(FontImageRules::ClampTransparency(70), 70);
    EXPECT_EQ(FontImageRules::ClampTransparency(140), 100);
    EXPECT_EQ(FontImageRules::TransparencyLabel(70), QStringLiteral("透明度：70%"));
    // Mode and scrolling share one number: scrolling adds 10, so stretched and scrolling is 1 + 10
    // = 11, and ModeOf and ScrollsOf take it apart again.
    EXPECT_EQ(FontImageRules::Placement(1, true), 11);
    EXPECT_EQ(FontImageRules::Placement(2, false), 2);
    EXPECT_EQ(FontImageRules::ModeOf(11), 1);
    EXPECT_TRUE(FontImageRules::ScrollsOf(11));
    EXPECT_FALSE(FontImageRules::ScrollsOf(2));
    EXPECT_EQ(FontImageRules::ModeOf(7), 0); // not a mode: centred
}

TEST(FontSettingFont, DialogFontRoundTripKeepsTheProgramsFaceName)
{
    FontSetting setting;
    setting.faceName = QStringLiteral("宋体");
    setting.height = 14;
    setting.bold = true;
    setting.color = 0x0000FF;
    const QFont font = FontForDialog(setting);
    EXPECT_EQ(font.family(), MapFontFace(QStringLiteral("宋体")));
    // The height is in pixels at 96 per inch and a point is 1/72 inch: 14 * 72 / 96 = 10.5.
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 10.5);
    EXPECT_EQ(font.weight(), QFont::Bold);

    FontSetting back = setting;
    // Cleared first, so that the true expected below can only come from the font.
    back.bold = false;
    TakeDialogFont(font, &back);
    // The QFont carries the mapped family, yet the setting must keep the program's own name for
    // the face; otherwise an unchanged font would be stored under its substitute.
    EXPECT_EQ(back.faceName, QStringLiteral("宋体"));
    EXPECT_EQ(back.height, 14);
    EXPECT_TRUE(back.bold);
    // A QFont has no colour, so the one already in the setting has to survive.
    EXPECT_EQ(back.color, 0x0000FFu);

    QFont other(QStringLiteral("Noto Sans CJK SC"));
    other.setPointSize(15);
    other.setWeight(QFont::Medium);
    other.setItalic(true);
    other.setStrikeOut(true);
    TakeDialogFont(other, &back);
    EXPECT_EQ(back.faceName, QStringLiteral("Noto Sans CJK SC"));
    // 15 points * 96 / 72 = 20 pixels.
    EXPECT_EQ(back.height, 20);
    EXPECT_TRUE(back.bold); // heavier than normal counts as bold
    EXPECT_TRUE(back.italic);
    EXPECT_TRUE(back.strikeOut);
    EXPECT_FALSE(back.underline);
}

namespace {
class FontImageDialogTest : public testing::Test
{
protected:
    template <typename T = QWidget>
    T* item(CFontImage& dialog, int id)
    {
        // The cast gives null for a control of another class too, so the test fails with the id in
        // the message in that case as well.
        auto* w = qobject_cast<T*>(dialog.GetDlgItem(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // Goes through the widget's mouse handling, so a disabled control does not react.
    void click(CFontImage& dialog, int id) { QTest::mouseClick(item(dialog, id), Qt::LeftButton); }
};
} // namespace

TEST_F(FontImageDialogTest, ShowsThePresetMembers)
{
    CFontImage dialog;
    dialog.m_bPicture = true;
    dialog.m_bScroll = true;
    dialog.m_nDisplay = 1;
    dialog.m_nTransparent = 130;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("设置字体、背景"));
    // The preset 130 is out of range; the member itself is corrected to 100, not just the slider's
    // position.
    EXPECT_EQ(dialog.m_nTransparent, 100);
    EXPECT_EQ(item<QSlider>(dialog, 1160)->value(), 100);
    EXPECT_EQ(item<QSlider>(dialog, 1160)->pageStep(), 10);
    EXPECT_EQ(item<QLabel>(dialog, 1161)->text(), QStringLiteral("透明度：100%"));
    EXPECT_TRUE(item<QCheckBox>(dialog, 1068)->isChecked());
    EXPECT_TRUE(item<QCheckBox>(dialog, 1070)->isChecked());
    EXPECT_TRUE(item<QRadioButton>(dialog, 1034)->isChecked());
    EXPECT_EQ(dialog.preview()->GetText(), QStringLiteral("Bramblecote"));
    EXPECT_TRUE(dialog.preview()->IsReadOnly());
    EXPECT_EQ(dialog.preview()->QWidget::geometry(), QRect(235, 16, 195, 169));
    for (int id : {1101, 1105, 1103, 1, 2})
        EXPECT_FALSE(item(dialog, id)->property("text").toString().isEmpty()) << id;

    // The slider moves the label and the member.
    QTest::keyClick(item(dialog, 1160), Qt::Key_PageDown);
    // One page step of 10 down from 100.
    EXPECT_EQ(dialog.m_nTransparent, 90);
    EXPECT_EQ(item<QLabel>(dialog, 1161)->text(), QStringLiteral("透明度：90%"));
    dialog.reject();
}

TEST_F(FontImageDialogTest, FontPartOnlyDisablesThePictureChoice)
{
    CFontImage dialog;
    dialog.SetOptions(0x00001);
    dialog.show();
    EXPECT_TRUE(item(dialog, 1101)->isEnabled());
    EXPECT_TRUE(item(dialog, 1105)->isEnabled());
    EXPECT_FALSE(item(dialog, 1068)->isEnabled());
    EXPECT_FALSE(item(dialog, 1103)->isEnabled());
    EXPECT_FALSE(item(dialog, 1160)->isEnabled());
    dialog.reject();

    // The opposite choice: all parts but the font.
    CFontImage background;
    background.SetOptions(0x11110);
    background.show();
    EXPECT_FALSE(item(background, 1101)->isEnabled());
    EXPECT_FALSE(item(background, 1105)->isEnabled());
    EXPECT_TRUE(background.preview()->GetText().isEmpty()); // no sample text without the font part
    background.reject();
}

TEST_F(FontImageDialogTest, PictureCheckAndCentredFollowTheRules)
{
    CFontImage dialog;
    dialog.m_nDisplay = 2;
    dialog.show();
    // Without a picture neither the layout nor scrolling can be chosen, whatever mode was preset.
    EXPECT_FALSE(item(dialog, 1035)->isEnabled());
    EXPECT_FALSE(item(dialog, 1070)->isEnabled());

    click(dialog, 1068);
    EXPECT_TRUE(dialog.m_bPicture);
    EXPECT_TRUE(item(dialog, 1035)->isEnabled());
    EXPECT_TRUE(item(dialog, 1160)->isEnabled());
    EXPECT_TRUE(item(dialog, 1070)->isEnabled());

    // Control 1033 is centred, which cannot scroll; 1034 is stretched and makes the scroll check
    // available again.
    click(dialog, 1033);
    EXPECT_EQ(dialog.m_nDisplay, 0);
    EXPECT_FALSE(item(dialog, 1070)->isEnabled());
    click(dialog, 1034);
    EXPECT_EQ(dialog.m_nDisplay, 1);
    EXPECT_TRUE(item(dialog, 1070)->isEnabled());
    click(dialog, 1070);
    EXPECT_TRUE(dialog.m_bScroll);
    // Stretched with scrolling, 1 + 10; type 1 stands for a picture background.
    EXPECT_EQ(dialog.GetBackgroundSetting().display, 11);
    EXPECT_EQ(dialog.GetBackgroundSetting().type, 1);

    click(dialog, 1068);
    EXPECT_FALSE(dialog.m_bPicture);
    EXPECT_FALSE(item(dialog, 1034)->isEnabled());
    EXPECT_FALSE(item(dialog, 1070)->isEnabled());
    dialog.reject();
}

TEST_F(FontImageDialogTest, FontAndColourButtonsTakeWhatTheDialogsReturn)
{
    SystemDialogScript script;
    CFontImage dialog;
    dialog.m_nHeight = 14;
    dialog.m_clrText = 0x112233;
    dialog.show();

    // A cancelled dialog must leave the members as they were.
    script.cancel();
    click(dialog, 1101);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().kind, SystemDialogKind::Font);
    // The script records what the dialog was opened with, here the preset font: 14 pixels shown as
    // 10.5 points.
    EXPECT_EQ(script.last().font.family(), MapFontFace(QStringLiteral("宋体")));
    EXPECT_DOUBLE_EQ(script.last().font.pointSizeF(), 10.5);
    EXPECT_EQ(dialog.m_nHeight, 14);

    QFont chosen(QStringLiteral("Noto Sans CJK SC"));
    chosen.setPointSize(15);
    chosen.setBold(true);
    chosen.setUnderline(true);
    script.chooseFont(chosen);
    click(dialog, 1101);
    EXPECT_EQ(dialog.m_strFaceName, QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(dialog.m_nHeight, 20);
    EXPECT_TRUE(dialog.m_bBold);
    EXPECT_TRUE(dialog.m_bUnderline);
    EXPECT_FALSE(dialog.m_bItalic);
    // The font dialog leaves the text colour alone.
    EXPECT_EQ(dialog.m_clrText, 0x112233u);

    script.chooseColor(0x0000FF);
    click(dialog, 1105);
    EXPECT_EQ(script.last().kind, SystemDialogKind::Color);
    // This is the colour handed to the dialog, still the old one; the chosen colour arrives in the
    // member.
    EXPECT_EQ(script.last().color, 0x112233u);
    EXPECT_EQ(dialog.m_clrText, 0x0000FFu);
    script.cancel();
    click(dialog, 1105);
    EXPECT_EQ(dialog.m_clrText, 0x0000FFu);

    const FontSetting font = dialog.GetFontSetting();
    EXPECT_EQ(font.faceName, QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(font.color, 0x0000FFu);
    // Each answer put in the script was used, so no expected dialog failed to open.
    EXPECT_EQ(script.unanswered(), 0);
    dialog.reject();
}

TEST_F(FontImageDialogTest, PictureButtonChoosesTheFileOrTheBackgroundColour)
{
    SystemDialogScript script;
    CFontImage dialog;
    dialog.m_clrBack = 0xFFFFFF;
    dialog.show();

    // A plain background: the button chooses its colour.
    script.chooseColor(0xE0F0E0);
    click(dialog, 1103);
    EXPECT_EQ(script.last().kind, SystemDialogKind::Color);
    EXPECT_EQ(script.last().color, 0xFFFFFFu);
    EXPECT_EQ(dialog.m_clrBack, 0xE0F0E0u);

    // With the picture check on, the same button 1103 opens the file dialog instead.
    click(dialog, 1068);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("lake.png"));
    QImage lake(120, 90, QImage::Format_RGB32);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&lake);
        QLinearGradient sky(0, 0, 0, 90);
        sky.setColorAt(0, QColor(0x8c, 0xc4, 0xf0));
        sky.setColorAt(1, QColor(0x3a, 0x8a, 0x5c));
        painter.fillRect(lake.rect(), sky);
    }
    ASSERT_TRUE(lake.save(picture));
    script.chooseFile(picture);
    click(dialog, 1103);
    EXPECT_EQ(script.last().kind, SystemDialogKind::OpenFile);
    // No picture was chosen yet, so the dialog starts without a path; the next time it is given
    // the current picture.
    EXPECT_TRUE(script.last().path.isEmpty());
    EXPECT_EQ(script.last().filter,
              QStringLiteral("图片文件(BMP, JPG, GIF) (*.bmp *.jpg *.gif);;所有文件 (*.*)"));
    EXPECT_EQ(dialog.m_strPicture, picture);

    script.cancel();
    click(dialog, 1103);
    EXPECT_EQ(script.last().path, picture);
    EXPECT_EQ(dialog.m_strPicture, picture);
    // Choosing a picture keeps the background colour, which is also handed back with the settings.
    EXPECT_EQ(dialog.m_clrBack, 0xE0F0E0u);

    saveScreenshot(&dialog, QStringLiteral("font_image_dialog"));
    // Control 1 closes the dialog as accepted; the settings can still be read afterwards.
    click(dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const BackgroundSetting background = dialog.GetBackgroundSetting();
    EXPECT_EQ(background.type, 1);
    EXPECT_EQ(background.picturePath, picture);
    EXPECT_EQ(background.color, 0xE0F0E0u);
}

TEST_F(FontImageDialogTest, SettingsGoInAndComeBackUnchanged)
{
    FontSetting font = DefaultFontSetting(62);
    font.italic = true;
    BackgroundSetting background = DefaultBackgroundSetting(61, QStringLiteral("/prog"), 0xFAF0F0);
    CFontImage dialog;
    // The dialog is never shown here, so the settings must pass through the members alone. The
    // display value is split into mode 1 and the scroll flag, then joined again on the way back.
    dialog.SetSettings(font, background);
    EXPECT_TRUE(dialog.m_bPicture);
    EXPECT_TRUE(dialog.m_bScroll);
    EXPECT_EQ(dialog.m_nDisplay, 1);
    const FontSetting fontBack = dialog.GetFontSetting();
    EXPECT_EQ(fontBack.faceName, font.faceName);
    EXPECT_EQ(fontBack.height, font.height);
    EXPECT_EQ(fontBack.color, font.color);
    EXPECT_TRUE(fontBack.italic);
    const BackgroundSetting backgroundBack = dialog.GetBackgroundSetting();
    EXPECT_EQ(backgroundBack.type, background.type);
    EXPECT_EQ(backgroundBack.picturePath, background.picturePath);
    EXPECT_EQ(backgroundBack.display, background.display);
    EXPECT_EQ(backgroundBack.transparency, background.transparency);
    EXPECT_EQ(backgroundBack.color, background.color);
}
