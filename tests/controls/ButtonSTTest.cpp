/*
 * Checks an owner-coloured push button on two levels. ButtonFace turns a look (hover, focused,
 * pressed, check box) into colours, border and icon placement, and is tested as plain calculation
 * without a widget. CButtonST keeps that state as a live widget, so its tests send it mouse and
 * focus events and read back pixels, signals and tooltips. Those that depend on focus or hover use
 * ButtonWindow, whose line edit gives the focus somewhere else to be.
 */
#include "controls/buttons/ButtonFace.h"
#include "controls/buttons/ButtonST.h"
#include "controls/buttons/ButtonSetup.h"

#include "foundation/paint/IconTable.h"

#include "support/Screenshot.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Six different values, so a colour taken from the wrong index shows. By the cases below, entries
// 0 and 1 are background and text for hover and pressed, 2 and 3 for rest, and 4 is the focused
// background; focused text still comes from entry 3.
const ButtonColors Colors = {0x0000A0, 0x000001, 0x00B000, 0x000003, 0xC00000, 0x000005};

// Delivers the enter event directly, so the result doesn't depend on where the real mouse pointer
// is.
void hoverOnto(QWidget* w)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &enter);
}

// A window holding a line edit and buttons, shown and active.
struct ButtonWindow
{
    // Has to be declared before the pointers, because members are initialised in this order and
    // each child takes the window as its parent. The window also deletes them.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    CButtonST* first = new CButtonST(QStringLiteral("确定(&O)"), &window);
    CButtonST* second = new CButtonST(QStringLiteral("取消(&C)"), &window);

    ButtonWindow()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QApplication::setActiveWindow(&window);
        // A widget reports keyboard focus only while its window is active, so the focus tests
        // can't start before this.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};
} // namespace

TEST(ButtonFace, ColoursAndBorderByState)
{
    struct Case
    {
        const char* name;
        ButtonLook look;
        COLORREF back;
        COLORREF text;
        ButtonBorder border;
        bool shifted;
    };
    // Hover wins over focus, and pressed shares hover's colours. A check box held down to show its
    // check looks sunken, but its content isn't shifted as it is on a pressed push button.
    for (const Case& c : {
             Case{"rest", {}, 0x00B000, 0x000003, ButtonBorder::None, false},
             Case{"focused", {.focused = true}, 0xC00000, 0x000003, ButtonBorder::None, false},
             Case{"hover", {.hover = true, .focused = true}, 0x0000A0, 0x000001, ButtonBorder::Raised, false},
             Case{"pressed", {.pressed = true}, 0x0000A0, 0x000001, ButtonBorder::Sunken, true},
             Case{"checked", {.pressed = true, .checkBox = true}, 0x0000A0, 0x000001, ButtonBorder::Sunken, false},
         }) {
        EXPECT_EQ(ButtonFace::backColor(Colors, c.look), c.back) << c.name;
        EXPECT_EQ(ButtonFace::textColor(Colors, c.look), c.text) << c.name;
        EXPECT_EQ(ButtonFace::border(c.look), c.border) << c.name;
        EXPECT_EQ(ButtonFace::contentShifted(c.look), c.shifted) << c.name;
    }
}

TEST(ButtonFace, IconPlacement)
{
    // The numbers below follow from this size: the icon's top is (25 - 16) / 2 = 4 rounded down,
    // the caption starts at 3 + 16 = 19 and has 80 - 19 = 61 left, and a lone icon sits at (80 -
    // 16) / 2 = 32.
    const QRect item(0, 0, 80, 25);
    // With a caption: 3 pixels from the left, the caption in the rest of the width.
    ButtonFace::Layout l = ButtonFace::layout(item, QSize(16, 16), true, {});
    EXPECT_EQ(l.iconRect, QRect(3, 4, 16, 16));
    EXPECT_EQ(l.textRect, QRect(19, 0, 61, 25));
    // Without: centred both ways.
    l = ButtonFace::layout(item, QSize(16, 16), false, {});
    EXPECT_EQ(l.iconRect, QRect(32, 4, 16, 16));
    // Pressed: both shift by one pixel; a checked check box does not.
    l = ButtonFace::layout(item, QSize(16, 16), true, {.pressed = true});
    EXPECT_EQ(l.iconRect, QRect(4, 5, 16, 16));
    EXPECT_EQ(l.textRect, QRect(20, 1, 61, 25));
    l = ButtonFace::layout(item, QSize(16, 16), true, {.pressed = true, .checkBox = true});
    EXPECT_EQ(l.iconRect, QRect(3, 4, 16, 16));
    // No icon: the caption takes the whole button.
    EXPECT_EQ(ButtonFace::layout(item, QSize(), true, {}).textRect, item);
}

TEST(ButtonST, ColoursAreStoredByIndex)
{
    CButtonST button;
    // Valid indexes are 0 to 5. An index outside them is answered with 3, a stored colour with 0.
    EXPECT_EQ(button.SetColor(6, 0x123456), 3);
    EXPECT_EQ(button.SetColor(5, 0x123456), 0);
    EXPECT_EQ(button.GetColor(5), 0x123456u);
    // One call sets all three backgrounds, so the button keeps its colour when hovered or focused.
    SetButtonBackColor(&button, 0x00FF00);
    EXPECT_EQ(button.GetColor(BtnColorBackHover), 0x00FF00u);
    EXPECT_EQ(button.GetColor(BtnColorBackRest), 0x00FF00u);
    EXPECT_EQ(button.GetColor(BtnColorBackFocus), 0x00FF00u);
    button.SetDefaultColors(false);
    EXPECT_NE(button.GetColor(BtnColorBackRest), 0x00FF00u);
}

TEST(ButtonST, PaintsItsStates)
{
    ButtonWindow w;
    SetButtonBackColor(w.second, RGB(200, 220, 240));
    // Keeps the focus away from the button under test, so its first picture is the rest state.
    w.edit->setFocus();
    // Repaints the button on each call and reads the top left pixel, which shows the border if
    // there is one and the background otherwise.
    const auto corner = [&] { return w.second->grab().toImage().pixel(0, 0); };
    EXPECT_EQ(corner(), qRgb(200, 220, 240));
    hoverOnto(w.second);
    EXPECT_TRUE(w.second->IsHovered());
    EXPECT_EQ(corner(), qRgb(255, 255, 255)); // raised
    w.second->setDown(true);
    EXPECT_EQ(corner(), qRgb(0x80, 0x80, 0x80)); // sunken
    w.second->setDown(false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.second, &leave);
    EXPECT_FALSE(w.second->IsHovered());
    EXPECT_EQ(corner(), qRgb(200, 220, 240));
}

TEST(ButtonST, ADragThatEntersDoesNotLightIt)
{
    ButtonWindow w;
    // The left button stays held from here until the release below, as when a selection is dragged
    // out of the field and across the button.
    QTest::mousePress(w.edit, Qt::LeftButton, {}, QPoint(3, 3));
    hoverOnto(w.first);
    EXPECT_FALSE(w.first->IsHovered());
    QTest::mouseRelease(w.edit, Qt::LeftButton, {}, QPoint(3, 3));
    hoverOnto(w.first);
    EXPECT_TRUE(w.first->IsHovered());
}

TEST(ButtonST, CheckBoxModeTogglesOnClick)
{
    ButtonWindow w;
    w.first->SetCheck(1);
    EXPECT_EQ(w.first->GetCheck(), 0); // a plain push button has no check
    w.first->SetCheckBoxMode(true);
    QSignalSpy clicks(w.first, &QPushButton::clicked);
    QTest::mouseClick(w.first, Qt::LeftButton);
    EXPECT_EQ(w.first->GetCheck(), 1);
    // A checked box is drawn through the pressed look, although no mouse button is down.
    EXPECT_TRUE(w.first->currentLook().pressed);
    QTest::mouseClick(w.first, Qt::LeftButton);
    EXPECT_EQ(w.first->GetCheck(), 0);
    EXPECT_EQ(clicks.size(), 2);
    // Values other than 0 count as checked and read back as 1. Setting the check from code emits
    // no click, so the count stays at 2.
    w.first->SetCheck(2);
    EXPECT_EQ(w.first->GetCheck(), 1);
    EXPECT_EQ(clicks.size(), 2);
}

TEST(ButtonST, DoubleClickCountsAsTwoClicks)
{
    ButtonWindow w;
    QSignalSpy clicks(w.first, &QPushButton::clicked);
    // What the window system delivers for a double click.
    const QPointF at(5, 5);
    // held is the set of buttons still down after the event, which is why a release passes none.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, at, w.first->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w.first, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    // The second press of a double click arrives as this event and not as a press. The button has
    // to treat it as one, or fast clicking would lose every other click.
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(clicks.size(), 2);
}

TEST(ButtonST, DisablingDoesNotTakeTheFocusFromAFieldBeingTypedIn)
{
    ButtonWindow w;
    w.edit->setFocus();
    QTest::keyClicks(w.edit, QStringLiteral("12"));
    w.first->setEnabled(false);
    EXPECT_TRUE(w.edit->hasFocus());
    // The digit is appended, which shows that the caret and text were left alone along with the
    // focus.
    QTest::keyClicks(w.edit, QStringLiteral("3"));
    EXPECT_EQ(w.edit->text(), QStringLiteral("123"));
}

TEST(ButtonST, DisablingTheFocusedButtonMovesTheFocusOnAndUnlightsIt)
{
    ButtonWindow w;
    w.first->setFocus();
    hoverOnto(w.first);
    QSignalSpy lost(w.first, &CButtonST::focusLost);
    w.first->setEnabled(false);
    EXPECT_FALSE(w.first->hasFocus());
    EXPECT_TRUE(w.second->hasFocus());
    EXPECT_FALSE(w.first->IsHovered());
    ASSERT_EQ(lost.size(), 1);
    // The signal's argument is the widget that received the focus.
    EXPECT_EQ(lost[0][0].value<QWidget*>(), w.second);
}

TEST(ButtonST, IconsAndTooltips)
{
    CButtonST button(QStringLiteral("帮助"));
    button.resize(80, 25);
    button.SetIcon(IconQuestion);
    // Painting is what resolves the icon id, so the checks on iconId() need a grab first.
    button.grab();
    EXPECT_EQ(button.iconId(), static_cast<int>(IconQuestion));
    // An icon that cannot be found is dropped at the next paint.
    button.SetIcon(999999);
    button.grab();
    EXPECT_EQ(button.iconId(), 0);

    button.SetTooltipText(QStringLiteral("打开帮助"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("打开帮助"));
    // Neither an empty text nor an id without a string replaces the tooltip: the earlier text is
    // still there after both calls.
    button.SetTooltipText(QString());
    button.SetTooltipTextId(999999);
    EXPECT_EQ(button.tooltipText(), QStringLiteral("打开帮助"));
    button.SetTooltipTextId(552);
    EXPECT_EQ(button.tooltipText(), QStringLiteral("操作错误"));
    // The false argument switches the tooltip off, so the widget's own toolTip() is empty and
    // nothing pops up.
    button.SetTooltipText(QStringLiteral("暂不显示"), false);
    EXPECT_FALSE(button.isTooltipActive());
    EXPECT_TRUE(button.toolTip().isEmpty());
}

TEST(ButtonST, ScreenshotOfTheStates)
{
    QWidget window;
    window.setStyleSheet(QString());
    auto* layout = new QHBoxLayout(&window);
    const COLORREF face = RGB(214, 228, 246);
    // Returns the new button so that its state can be set afterwards; the window owns it.
    auto add = [&](const QString& text, int icon) {
        auto* b = new CButtonST(text, &window);
        b->setFixedSize(90, 28);
        InitButtonST(b, face, icon, 0);
        layout->addWidget(b);
        return b;
    };
    add(QStringLiteral("静止"), IconAsterisk)->setIconDrawSize(QSize(16, 16));
    CButtonST* hover = add(QStringLiteral("悬停"), IconQuestion);
    hover->setIconDrawSize(QSize(16, 16));
    CButtonST* pressed = add(QStringLiteral("按下"), 0);
    CButtonST* disabled = add(QStringLiteral("禁用"), IconHand);
    disabled->setIconDrawSize(QSize(16, 16));
    CButtonST* check = add(QStringLiteral("复选"), 0);
    window.show();
    hoverOnto(hover);
    pressed->setDown(true);
    disabled->setEnabled(false);
    check->SetCheckBoxMode(true);
    check->SetCheck(1);
    // Checks only that saving returned something; the picture itself is for a person to look at.
    EXPECT_FALSE(saveScreenshot(&window, QStringLiteral("buttons_states")).isEmpty());
}
