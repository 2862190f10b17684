/*
 * Tests message boxes from their geometry up to the call that returns the pressed button. The
 * layout is computed from a text size and the MB_ type bits alone, so its rules are checked
 * without a window. Real boxes are then shown and driven with clicks, keys and close, and their
 * results read afterwards. While a script object exists, the box functions take their answers from
 * it and record what would have been shown; without one, they run a modal loop. The last test
 * saves a picture of a box with each icon.
 */
#include "controls/buttons/ButtonST.h"
#include "controls/dialogs/MessageBoxLayout.h"
#include "controls/dialogs/MessageBoxScript.h"
#include "controls/dialogs/OperatePrompt.h"
#include "controls/dialogs/OwnMessageBox.h"

#include "foundation/paint/FontMapping.h"
#include "foundation/paint/IconTable.h"

#include "support/Screenshot.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// One row of the layout table: the measured text size and type bits go in, the box size and the
// left edge of each button come out. An empty list of edges expects a box without buttons.
struct LayoutCase
{
    const char* name;
    QSize text;
    unsigned type;
    QSize box;
    QList<int> buttonLefts;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class MessageBoxLayoutRules : public ::testing::TestWithParam<LayoutCase>
{
};
} // namespace

TEST_P(MessageBoxLayoutRules, SizesTheBoxAndPlacesTheButtons)
{
    const LayoutCase& c = GetParam();
    const MessageBoxLayout layout(c.text, c.type);
    EXPECT_EQ(layout.boxSize(), c.box);
    // The text starts at (50, 20) with 5 spare pixels of width. A text of 400 x 17 thus ends at x
    // 455 and y 37, and gives a box of 465 x 99.
    EXPECT_EQ(layout.textRect(), QRect(50, 20, c.text.width() + 5, c.text.height()));
    // The loop indexes both lists, so differing counts have to stop the test here.
    ASSERT_EQ(layout.buttons().size(), c.buttonLefts.size());
    for (qsizetype i = 0; i < c.buttonLefts.size(); ++i) {
        const QRect r = layout.buttons()[i].rect;
        // Buttons are 60 wide with gaps of 30, centred as a group and rounded down. Two take 150
        // of 240, leaving 45 on the left; one in 465 starts at 405 / 2 = 202. A text 136 wide asks
        // for only 201, so the minimum of 240 for two buttons applies.
        EXPECT_EQ(r.left(), c.buttonLefts[i]) << "button " << i;
        EXPECT_EQ(r.size(), QSize(60, 25));
        // 37 pixels above the box's bottom.
        EXPECT_EQ(r.top(), c.box.height() - 37);
    }
}

// Width: at least the text right + 10, 2 x 60 x buttons and 200; height: text bottom + 62.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxLayoutRules,
    ::testing::Values(
        LayoutCase{"EmptyTextOneButton", {0, 0}, MB_OK, {200, 82}, {70}},
        LayoutCase{"EmptyTextTwoButtons", {0, 0}, MB_YESNO, {240, 82}, {45, 135}},
        LayoutCase{"EmptyTextThreeButtons", {0, 0}, MB_YESNOCANCEL, {360, 82}, {60, 150, 240}},
        LayoutCase{"NoButtons", {0, 0}, 0x06, {200, 82}, {}},
        LayoutCase{"ShortText", {100, 17}, MB_OKCANCEL, {240, 99}, {45, 135}},
        LayoutCase{"WideTextWidensTheBox", {400, 17}, MB_OK, {465, 99}, {202}},
        LayoutCase{"ThreeLines", {300, 51}, MB_ABORTRETRYIGNORE, {365, 133}, {62, 152, 242}},
        LayoutCase{"OddWidthCentresTruncating", {136, 17}, MB_RETRYCANCEL, {240, 99}, {45, 135}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageBoxLayout, ButtonsLabelsResultsAndIcons)
{
    struct Case
    {
        unsigned type;
        QStringList labels;
        QList<int> results;
    };
    // The buttons are listed from left to right. MB_ICONQUESTION in one case shows that icon bits
    // do not disturb the choice of buttons, and 0x0F matches no button set and gives none.
    for (const Case& c : {
             Case{MB_OK, {"确定(&O)"}, {IDOK}},
             Case{MB_OKCANCEL, {"确定(&O)", "取消(&C)"}, {IDOK, IDCANCEL}},
             Case{MB_ABORTRETRYIGNORE, {"放弃(&A)", "重试(&R)", "忽略(&I)"}, {IDABORT, IDRETRY, IDIGNORE}},
             Case{MB_YESNOCANCEL, {"是(&Y)", "否(&N)", "取消(&C)"}, {IDYES, IDNO, IDCANCEL}},
             Case{MB_YESNO | MB_ICONQUESTION, {"是(&Y)", "否(&N)"}, {IDYES, IDNO}},
             Case{MB_RETRYCANCEL, {"重试(&R)", "取消(&C)"}, {IDRETRY, IDCANCEL}},
             Case{0x0F, {}, {}},
         }) {
        const MessageBoxLayout layout(QSize(10, 10), c.type);
        QStringList labels;
        QList<int> results;
        for (const MessageBoxButton& b : layout.buttons()) {
            labels.append(b.label);
            results.append(b.resultId);
        }
        EXPECT_EQ(labels, c.labels) << c.type;
        EXPECT_EQ(results, c.results) << c.type;
    }
    EXPECT_EQ(MessageBoxLayout::IconIdOf(0x10), IconHand);
    // 0x24 is the question icon 0x20 with the yes/no bits 0x04, which must be ignored.
    EXPECT_EQ(MessageBoxLayout::IconIdOf(0x24), IconQuestion);
    EXPECT_EQ(MessageBoxLayout::IconIdOf(0x30), IconExclamation);
    EXPECT_EQ(MessageBoxLayout::IconIdOf(0x40), IconAsterisk);
    EXPECT_EQ(MessageBoxLayout::IconIdOf(0x00), 0);
    // The icon bits are one value and not separate flags: 0x50 contains both 0x40 and 0x10 but
    // gives neither icon.
    EXPECT_EQ(MessageBoxLayout::IconIdOf(0x50), 0);
}

TEST(MessageBoxLayout, TextBreaksOnlyAtLineBreaks)
{
    const QFont font = DefaultGuiFont();
    // An empty text has no height, not even one line, which is why the empty cases in the table
    // are just 82 high.
    EXPECT_EQ(MessageBoxLayout::MeasureText(QString(), font), QSize(0, 0));
    const QSize one = MessageBoxLayout::MeasureText(QStringLiteral("删除这条记录吗？"), font);
    // The measured height of one line is the unit for the checks below; it may exceed the font's
    // height by a pixel.
    const int lineHeight = one.height();
    EXPECT_GE(lineHeight, QFontMetrics(font).height());
    EXPECT_LE(lineHeight, QFontMetrics(font).height() + 1);
    // "\n\n" adds two line heights.
    const QSize three = MessageBoxLayout::MeasureText(QStringLiteral("删除这条记录吗？\n\n删除后不能恢复。"), font);
    // The empty line between the two sentences counts in full, so the text has three lines.
    EXPECT_EQ(three.height(), 3 * lineHeight);
    // A long line widens instead of wrapping.
    const QString longLine = QString(60, QChar(0x8D26));
    const QSize wide = MessageBoxLayout::MeasureText(longLine, font);
    EXPECT_EQ(wide.height(), lineHeight);
    // 60 characters pass 500 pixels once each is wider than about 8.3, so this depends on the
    // default font's size.
    EXPECT_GT(wide.width(), 500);
    // The mnemonic marker takes no room.
    EXPECT_EQ(MessageBoxLayout::MeasureText(QStringLiteral("&Yes"), font).width(),
              MessageBoxLayout::MeasureText(QStringLiteral("Yes"), font).width());
}

TEST(MessageBoxLayout, CentresOnTheAreaWithRoomForTheCaption)
{
    // Across, 400 less the truncated half width 100 is 300. Down, 300 less 49 is 251, and the box
    // sits 15 higher still.
    EXPECT_EQ(MessageBoxLayout::WindowPosition(QRect(0, 0, 800, 600), QSize(201, 99)), QPoint(300, 236));
    // An area with an offset: its centre is (300, 200), so the box goes to 300 - 100 = 200 and 200
    // - 41 - 15 = 144.
    EXPECT_EQ(MessageBoxLayout::WindowPosition(QRect(100, 50, 400, 300), QSize(200, 82)), QPoint(200, 144));
}

TEST(OwnMessageBox, ButtonsEndTheBoxWithTheirResults)
{
    struct Case
    {
        unsigned type;
        QList<int> results;
    };
    for (const Case& c : {Case{MB_OK, {IDOK}}, Case{MB_OKCANCEL, {IDOK, IDCANCEL}},
                          Case{MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
                          Case{MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}}, Case{MB_YESNO, {IDYES, IDNO}},
                          Case{MB_RETRYCANCEL, {IDRETRY, IDCANCEL}}}) {
        for (qsizetype i = 0; i < c.results.size(); ++i) {
            // A click ends the box, so each button gets a new one. It is opened with show, which
            // returns at once and lets the test do the clicking.
            COperatePrompt box(QStringLiteral("继续吗？"), QString(), c.type);
            box.show();
            const QList<CButtonST*> buttons = box.visibleButtons();
            ASSERT_EQ(buttons.size(), c.results.size());
            QTest::mouseClick(buttons[i], Qt::LeftButton);
            EXPECT_FALSE(box.isVisible());
            // The result stays readable after the box has been hidden.
            EXPECT_EQ(box.result(), c.results[i]) << c.type << " button " << i;
        }
    }
}

TEST(OwnMessageBox, EscapeAndCloseGiveCancelWhateverTheButtons)
{
    // None of these types has a cancel button, and 0x06 has no button at all, yet Escape must
    // still end the box with IDCANCEL.
    for (unsigned type : {MB_OK, MB_YESNO, 0x06u}) {
        COperatePrompt box(QStringLiteral("删除吗？"), QString(), type | MB_ICONQUESTION);
        box.show();
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_EQ(box.result(), IDCANCEL) << type;
    }
    COperatePrompt box(QStringLiteral("删除吗？"), QString(), MB_YESNO);
    box.show();
    // Closing the window takes the place of the title bar's close button and must give the same
    // result.
    box.close();
    EXPECT_EQ(box.result(), IDCANCEL);
}

TEST(OwnMessageBox, OpensWithTheFocusOnTheFirstButtonAndEnterPressesIt)
{
    COperatePrompt box(QStringLiteral("保存修改吗？"), QStringLiteral("保存"), MB_YESNOCANCEL);
    box.show();
    // Qt gives keyboard focus only within the active window, so the focus checks must wait for the
    // activation.
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    const QList<CButtonST*> buttons = box.visibleButtons();
    EXPECT_TRUE(buttons[0]->hasFocus());
    // Tab moves to the next button; Enter presses the one with the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Keys go to whichever widget has the focus at that moment. After one Tab that is the second
    // of yes, no and cancel, hence IDNO below.
    EXPECT_TRUE(buttons[1]->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(box.result(), IDNO);
}

TEST(OwnMessageBox, HidesTheButtonsBeyondTheCountAndSetsTheCaption)
{
    COperatePrompt two(QStringLiteral("删除吗？"), QStringLiteral("资料删除"), MB_YESNO);
    EXPECT_EQ(two.windowTitle(), QStringLiteral("资料删除"));
    // The box is not shown here, so isVisible would be false for all its buttons; isVisibleTo
    // tells which would appear with it. The names 1097, 1098 and 1099 are the first, second and
    // third button.
    EXPECT_FALSE(two.findChild<CButtonST*>(QStringLiteral("1099"))->isVisibleTo(&two));
    EXPECT_TRUE(two.findChild<CButtonST*>(QStringLiteral("1098"))->isVisibleTo(&two));
    EXPECT_EQ(two.findChild<CButtonST*>(QStringLiteral("1097"))->text(), QStringLiteral("是(&Y)"));
    COperatePrompt none(QString(), QString(), 0x07);
    // An empty caption is replaced by the default one.
    EXPECT_EQ(none.windowTitle(), QStringLiteral("提示"));
    EXPECT_TRUE(none.visibleButtons().isEmpty());
    // With neither text nor buttons the box keeps its minimum width of 200 and the height of 20 +
    // 62.
    EXPECT_EQ(none.size(), QSize(200, 82));
}

TEST(OwnMessageBox, CentresOnItsParentWindow)
{
    QWidget parent;
    parent.setGeometry(100, 100, 800, 600);
    parent.show();
    COperatePrompt box(QStringLiteral("已经保存。"), QString(), MB_OK | MB_ICONASTERISK, &parent);
    box.show();
    // The box centres on the parent's frame, title bar included, and not on its client area.
    const QRect frame = parent.frameGeometry();
    EXPECT_EQ(box.pos(), MessageBoxLayout::WindowPosition(frame, box.layout().boxSize()));
    box.close();
}

TEST(MessageBoxScript, AnswersFromTheScriptAndRecordsTheBox)
{
    MessageBoxScript script;
    // The answer must be queued before the call, which returns without waiting for a user.
    script.answer(IDNO);
    EXPECT_EQ(OwnMessageBox(QStringLiteral("删除这条记录吗？"), QStringLiteral("资料删除"), 0x24), IDNO);
    const ShownMessageBox box = script.last();
    EXPECT_EQ(box.text, QStringLiteral("删除这条记录吗？"));
    EXPECT_EQ(box.caption, QStringLiteral("资料删除"));
    EXPECT_EQ(box.iconId, IconQuestion);
    EXPECT_EQ(box.buttons, QStringList({QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")}));
    EXPECT_EQ(box.resultIds, QList<int>({IDYES, IDNO}));
    EXPECT_EQ(box.answer, IDNO);
    // Two buttons need at least 2 x 60 x 2 = 240 pixels, however short the text is.
    EXPECT_GE(box.size.width(), 240);
}

TEST(MessageBoxScript, UnansweredAndImpossibleAnswersGiveCancel)
{
    MessageBoxScript script;
    // With nothing queued the call gives IDCANCEL and counts the box as unanswered, so a forgotten
    // answer shows up without blocking the run.
    EXPECT_EQ(OwnMessageBox(QStringLiteral("完成。")), IDCANCEL);
    EXPECT_EQ(script.unanswered(), 1);
    script.answer(IDYES);
    // An OK box has no yes button, so the queued answer is replaced by IDCANCEL and counted as a
    // mismatch.
    EXPECT_EQ(OwnMessageBox(QStringLiteral("完成。"), QString(), MB_OK), IDCANCEL);
    EXPECT_EQ(script.mismatched(), 1);
    script.answer(IDCANCEL);
    EXPECT_EQ(OwnMessageBox(QStringLiteral("完成。"), QString(), MB_OK), IDCANCEL);
    // IDCANCEL is accepted for a box without a cancel button, as Escape could give it, so the
    // count stays at 1.
    EXPECT_EQ(script.mismatched(), 1);
    // Boxes are recorded whether or not their answer was usable.
    EXPECT_EQ(script.shown().size(), 3);
}

TEST(MessageBoxScript, TheTestAnswerSwitchAnswersOnlyWhenSet)
{
    // Clears a value inherited from the surrounding environment, which would make the first check
    // fail.
    qunsetenv("BRAMBLECOTE_TEST_ANSWER");
    EXPECT_EQ(MessageBoxScript::FromEnvironment(), nullptr);
    qputenv("BRAMBLECOTE_TEST_ANSWER", "maybe");
    EXPECT_EQ(MessageBoxScript::FromEnvironment(), nullptr);
    qputenv("BRAMBLECOTE_TEST_ANSWER", "YES");
    const auto script = MessageBoxScript::FromEnvironment();
    // Cleared before the assertion, which can leave the test early, so the setting does not reach
    // later tests. The script has already read its value.
    qunsetenv("BRAMBLECOTE_TEST_ANSWER");
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(OwnMessageBox(QStringLiteral("继续吗？"), QString(), MB_YESNO), IDYES);
    // The answer from the environment stands for box after box, unlike one queued with answer,
    // which serves a single box.
    EXPECT_EQ(OwnMessageBox(QStringLiteral("再继续吗？"), QString(), MB_YESNO), IDYES);
    // A box without that button gets its only one.
    EXPECT_EQ(OwnMessageBox(QStringLiteral("完成。"), QString(), MB_OK), IDOK);
    EXPECT_EQ(script->unanswered(), 0);
}

TEST(MessageBoxScript, ByIdLoadsTheTextsAndDefaultsTheCaption)
{
    MessageBoxScript script;
    // Each box uses up one answer, so two are queued for the two calls below.
    script.answer(IDOK);
    script.answer(IDOK);
    // A caption id of 0 selects the default caption. MB_ICONHAND carries no button bits, which
    // means a single OK button, so IDOK is a possible answer.
    EXPECT_EQ(OwnMessageBoxId(552, 0, MB_ICONHAND), IDOK);
    EXPECT_EQ(script.last().text, QStringLiteral("操作错误"));
    EXPECT_EQ(script.last().caption, QStringLiteral("提示"));
    EXPECT_EQ(OwnMessageBoxId(552, 618, MB_OK), IDOK);
    EXPECT_EQ(script.last().caption, QStringLiteral("资料删除"));
}

TEST(OwnMessageBox, RunsModallyWithoutAScript)
{
    int result = 0;
    // The call below blocks until the box closes, so the click is queued first and runs inside the
    // box's own event loop.
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        // 1098 is the second button, cancel in this type.
        QTest::mouseClick(modal->findChild<CButtonST*>(QStringLiteral("1098")), Qt::LeftButton);
    });
    result = OwnMessageBox(QStringLiteral("继续吗？"), QString(), MB_OKCANCEL);
    EXPECT_EQ(result, IDCANCEL);
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        QTest::mouseClick(modal->findChild<CButtonST*>(QStringLiteral("1097")), Qt::LeftButton);
    });
    // The first button must give IDOK, which shows that the earlier IDCANCEL came from the click
    // and is not a fixed result.
    EXPECT_EQ(OwnMessageBox(QStringLiteral("继续吗？"), QString(), MB_OKCANCEL), IDOK);
}

TEST(OwnMessageBox, ScreenshotsOfEachIcon)
{
    struct Shot
    {
        const char* name;
        unsigned type;
        const char* text;
    };
    // Each icon is paired with a different set of buttons, so the pictures also cover rows of one,
    // two and three.
    for (const Shot& s : {Shot{"messagebox_error", MB_OK | MB_ICONHAND, "保存失败，文件正被另一个程序使用。"},
                          Shot{"messagebox_question", MB_YESNO | MB_ICONQUESTION, "确实要删除选中的记录吗？\n\n删除后不能恢复。"},
                          Shot{"messagebox_warning", MB_OKCANCEL | MB_ICONEXCLAMATION, "金额超过了本月预算。"},
                          Shot{"messagebox_information", MB_ICONASTERISK | MB_ABORTRETRYIGNORE, "数据已经备份。"}}) {
        // The texts are plain char literals holding Chinese, so they are decoded as UTF-8; the
        // picture names are ASCII.
        COperatePrompt box(QString::fromUtf8(s.text), QString(), s.type);
        box.show();
        EXPECT_FALSE(saveScreenshot(&box, QString::fromLatin1(s.name)).isEmpty());
        box.close();
    }
}
