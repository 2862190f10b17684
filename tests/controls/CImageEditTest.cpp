// The editor widget offscreen: keys, input-method text, mouse, clipboard, read-only mode, the context
// menu's states and the background picture.
#include "controls/pictures/BackgroundPicture.h"
#include "controls/editor/CImageEdit.h"
#include "controls/bars/MenuEx.h"
#include "foundation/text/ConstTexts.h"
#include "support/Screenshot.h"
#include "foundation/paint/SystemColors.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {
// An editor that is never shown: events go to it directly and are handled before the call returns,
// so each check can follow at once. The tests read line lengths and heights from the layout,
// because they depend on the font found on the machine.
class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        edit.resize(300, 200);
        edit.SetTextFont(QStringLiteral("宋体"), 14, 0, 0, false, false, false);
    }

    // Acts as an input method: text is the finished part to insert, preedit the part still being
    // composed, which must not reach GetText().
    void commit(const QString& text, const QString& preedit = QString())
    {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(text);
        QApplication::sendEvent(&edit, &event);
    }

    // Returns whether the editor kept the key. A QKeyEvent starts out accepted, so false means the
    // editor ignored it and a parent would get it next.
    bool sendKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString())
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&edit, &event);
        return event.isAccepted();
    }

    // Prepares the menu again on each call, so the enabled states match the editor at that moment.
    // Actions are found by object name, which is the command number; the command must be in the
    // menu, as callers use the result unchecked.
    QAction* menuAction(int command)
    {
        return edit.PrepareContextMenu()->findChild<QAction*>(QString::number(command));
    }

    CImageEdit edit;
};
} // namespace

TEST_F(EditorTest, TypedKeysAndInputMethodTextAreInserted)
{
    QTest::keyClicks(&edit, QStringLiteral("a"));
    sendKey(Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    commit(QStringLiteral("你好"), QString());
    // Composition only: nothing is committed, so the length stays 4 until the next event brings 世界
    // and makes it 6.
    commit(QString(), QStringLiteral("shi"));
    commit(QStringLiteral("世界"));
    EXPECT_EQ(edit.GetText(), QStringLiteral("aé你好世界")) << "a Latin-1 letter is a character of its own";
    EXPECT_EQ(edit.caretPosition(), 6);
    EXPECT_TRUE(edit.GetModify());

    sendKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.GetText(), QStringLiteral("aé你好")) << "a committed word is one undo step";
    sendKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(edit.GetText(), QStringLiteral("aé你好世界"));
}

TEST_F(EditorTest, ControlKeysOutsideTheTableAreTakenWithoutEffect)
{
    edit.SetText(QStringLiteral("日记"));
    // A real Ctrl+B carries the control character as its text; the key is accepted but that
    // character must not be inserted.
    EXPECT_TRUE(sendKey(Qt::Key_B, Qt::ControlModifier, QStringLiteral("\x02")));
    EXPECT_EQ(edit.GetText(), QStringLiteral("日记"));
    EXPECT_FALSE(sendKey(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")))
        << "Escape goes on to the dialog and inserts nothing";
    EXPECT_EQ(edit.GetText(), QStringLiteral("日记"));
}

TEST_F(EditorTest, EnterAndBackspaceMakeAndJoinParagraphs)
{
    edit.SetText(QStringLiteral("春眠"));
    // SetText leaves the caret at 0, so one Right puts it between the two characters. The break
    // then takes offsets 1 and 2, and the caret after Return is at 3; Left, Right and Backspace
    // treat the pair as one.
    sendKey(Qt::Key_Right);
    sendKey(Qt::Key_Return);
    EXPECT_EQ(edit.GetText(), QStringLiteral("春\r\n眠"));
    EXPECT_EQ(edit.layout().lineCount(), 2);
    sendKey(Qt::Key_Left);
    EXPECT_EQ(edit.caretPosition(), 1) << "Left steps over the line break at once";
    sendKey(Qt::Key_Right);
    sendKey(Qt::Key_Backspace);
    EXPECT_EQ(edit.GetText(), QStringLiteral("春眠"));
    EXPECT_EQ(edit.caretPosition(), 1);
}

TEST_F(EditorTest, ReadOnlyMovesAndCopiesButNeverChangesTheText)
{
    edit.SetText(QStringLiteral("春眠不觉晓"));
    edit.SetReadOnly(true);
    // Four ways to change the text, none of which may move the caret either: the two Rights that
    // follow must end at 2.
    QTest::keyClicks(&edit, QStringLiteral("x"));
    commit(QStringLiteral("字"));
    sendKey(Qt::Key_Delete);
    sendKey(Qt::Key_Return);
    sendKey(Qt::Key_Right);
    sendKey(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(edit.caretPosition(), 2);
    EXPECT_EQ(edit.selection().start(), 1);
    sendKey(Qt::Key_C, Qt::ControlModifier);
    // Copying puts four spaces before a paragraph even when the selection starts inside it.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("    眠"));
    sendKey(Qt::Key_X, Qt::ControlModifier);
    sendKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.GetText(), QStringLiteral("春眠不觉晓"));
    EXPECT_FALSE(edit.GetModify());
    // The selection and the clipboard text are both still there, so only read-only mode can
    // disable these two.
    EXPECT_FALSE(menuAction(CImageEdit::CmdPaste)->isEnabled());
    EXPECT_FALSE(menuAction(CImageEdit::CmdCut)->isEnabled());
    EXPECT_TRUE(menuAction(CImageEdit::CmdCopy)->isEnabled());
}

TEST_F(EditorTest, CopyAndPasteMixedTextThroughTheClipboard)
{
    const QString text = QStringLiteral("他说：“Hello, 世界！”\r\n“好的，”她回答。Café ¥20");
    edit.SetText(text);
    sendKey(Qt::Key_A, Qt::ControlModifier);
    sendKey(Qt::Key_C, Qt::ControlModifier);
    // On the way out each paragraph gains four spaces and \r\n becomes \n; pasting undoes both, so
    // the round trip gives back the exact text.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("    他说：“Hello, 世界！”\n    “好的，”她回答。Café ¥20"));
    sendKey(Qt::Key_Delete);
    EXPECT_TRUE(edit.IsEmpty());
    sendKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.GetText(), text);

    // Text from elsewhere: ideographic and plain leading spaces are both stripped. A single undo
    // then takes back both pasted paragraphs.
    QApplication::clipboard()->setText(QStringLiteral("　　“引号”和 'quotes'\n  第二段"));
    edit.SetText(QString());
    sendKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.GetText(), QStringLiteral("“引号”和 'quotes'\r\n第二段"));
    sendKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(edit.IsEmpty());
}

TEST_F(EditorTest, ContextMenuFollowsSelectionAndUndoState)
{
    edit.SetText(QString());
    EXPECT_FALSE(menuAction(CImageEdit::CmdSelectAll)->isEnabled());
    EXPECT_FALSE(menuAction(CImageEdit::CmdUndo)->isEnabled());
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    EXPECT_TRUE(menuAction(CImageEdit::CmdUndo)->isEnabled());
    EXPECT_FALSE(menuAction(CImageEdit::CmdRedo)->isEnabled());
    EXPECT_FALSE(menuAction(CImageEdit::CmdCopy)->isEnabled());
    EXPECT_FALSE(menuAction(CImageEdit::CmdDelete)->isEnabled());
    menuAction(CImageEdit::CmdSelectAll)->trigger();
    EXPECT_TRUE(menuAction(CImageEdit::CmdCut)->isEnabled());
    menuAction(CImageEdit::CmdDelete)->trigger();
    EXPECT_TRUE(edit.IsEmpty());
    menuAction(CImageEdit::CmdUndo)->trigger();
    EXPECT_EQ(edit.GetText(), QStringLiteral("ab"));
    EXPECT_TRUE(menuAction(CImageEdit::CmdRedo)->isEnabled());
    EXPECT_EQ(menuAction(CImageEdit::CmdUndo)->text(), QStringLiteral("撤销(&Z)\t\tCtrl+Z"));
}

TEST_F(EditorTest, LimitRefusesTypingBeyondIt)
{
    edit.SetText(QStringLiteral("春眠不觉晓"));
    // The limit counts a Chinese character as two: five of them fill 10. Backspace brings the
    // count to 8, which leaves room for exactly a and b.
    edit.SetLimitText(10);
    sendKey(Qt::Key_End);
    QTest::keyClicks(&edit, QStringLiteral("a"));
    commit(QStringLiteral("处"));
    EXPECT_EQ(edit.GetText(), QStringLiteral("春眠不觉晓"));
    sendKey(Qt::Key_Backspace);
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    EXPECT_EQ(edit.GetText(), QStringLiteral("春眠不觉ab"));
}

TEST_F(EditorTest, MouseClicksMapToLineEndsAndTheTextEnd)
{
    // Offsets: 春 is 0, a is 1, the break is 2 and 3, 眠 is 4. The first two clicks must give 2 and
    // 4, as 3 lies inside the break.
    edit.SetText(QStringLiteral("春a\r\n眠不觉晓处处闻啼鸟夜来风雨声"));
    ASSERT_GT(edit.GetColumnsPerLine(), 4);
    const TextLayout& layout = edit.layout();
    ASSERT_GE(layout.lineCount(), 2);
    const QRect body = edit.bodyRect();
    const int lineHeight = layout.metrics().lineHeight;

    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(body.right() - 2, body.top() + lineHeight / 2));
    EXPECT_EQ(edit.caretPosition(), 2) << "right of the first line: before its break";
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(body.left() + 1, body.top() + lineHeight + 2));
    EXPECT_EQ(edit.caretPosition(), 4) << "left of the indent: the paragraph's first character";
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(body.left() + 5, body.bottom() - 1));
    EXPECT_EQ(edit.caretPosition(), edit.GetText().size()) << "below the last line: the end";

    // A drag selects.
    QTest::mousePress(&edit, Qt::LeftButton, {}, QPoint(body.left() + 1, body.top() + 2));
    QTest::mouseMove(&edit, QPoint(body.right() - 2, body.top() + lineHeight / 2));
    QTest::mouseRelease(&edit, Qt::LeftButton, {}, QPoint(body.right() - 2, body.top() + lineHeight / 2));
    EXPECT_EQ(edit.selection().start(), 0);
    EXPECT_EQ(edit.selection().end(), 2);
}

TEST_F(EditorTest, UpDownHomeEndFollowTheLines)
{
    edit.SetText(QString(40, QChar(u'春')));
    const int columns = edit.GetColumnsPerLine();
    ASSERT_GT(edit.layout().lineCount(), 2);
    const qsizetype firstLineEnd = edit.layout().lines()[0].end;
    sendKey(Qt::Key_End);
    EXPECT_EQ(edit.caretPosition(), firstLineEnd);
    // The end of a wrapped line has the same offset as the start of the next one. Home going back
    // to 0 shows that the caret still counts as standing on the first line.
    sendKey(Qt::Key_Home);
    EXPECT_EQ(edit.caretPosition(), 0);
    sendKey(Qt::Key_Down);
    EXPECT_EQ(edit.caretPosition(), firstLineEnd + 2) << "the same x on the next line, which has no indent";
    // The anchor stays at firstLineEnd + 2 while the caret goes to the third line, back, and up to
    // the first, where this x is the end of the indent, so offset 0.
    sendKey(Qt::Key_Down, Qt::ShiftModifier);
    sendKey(Qt::Key_Up, Qt::ShiftModifier);
    sendKey(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(edit.caretPosition(), 0);
    EXPECT_EQ(edit.selection().end(), firstLineEnd + 2);
    EXPECT_GT(columns, 0);
}

TEST_F(EditorTest, FontChangeLaysOutAgainAndKeepsTheCaret)
{
    edit.SetText(QString(60, QChar(u'春')));
    const int columns = edit.GetColumnsPerLine();
    const int lines = edit.layout().lineCount();
    for (int i = 0; i < 25; ++i)
        sendKey(Qt::Key_Right);
    edit.SetTextFont(QStringLiteral("宋体"), 24, 0, 700, false, false, false);
    EXPECT_LT(edit.GetColumnsPerLine(), columns);
    EXPECT_GT(edit.layout().lineCount(), lines);
    EXPECT_EQ(edit.caretPosition(), 25);
    edit.SetFirstLineIndent(0);
    edit.GetColumnsPerLine(); // brings the layout up to date
    EXPECT_EQ(edit.layout().lines()[0].indentColumns, 0);
}

TEST_F(EditorTest, CaretStaysInViewWhileTyping)
{
    for (int i = 0; i < 30; ++i)
        sendKey(Qt::Key_Return);
    QTest::keyClicks(&edit, QStringLiteral("end"));
    const int lineHeight = edit.layout().metrics().lineHeight;
    const int caretLine = edit.layout().lineOf(edit.caretPosition());
    EXPECT_GT(edit.scrollPosition(), 0);
    // Top and bottom edge of the caret's line, in content pixels, must both lie inside the part
    // that is scrolled into view.
    EXPECT_GE(caretLine * lineHeight, edit.scrollPosition());
    EXPECT_LE((caretLine + 1) * lineHeight, edit.scrollPosition() + edit.bodyRect().height());
    sendKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.caretPosition(), edit.GetText().size());
}

TEST_F(EditorTest, WidthOfOneCharacterStillEdits)
{
    edit.resize(12, 400);
    edit.SetText(QStringLiteral("春，a。\r\n眠"));
    EXPECT_EQ(edit.GetColumnsPerLine(), 1);
    qsizetype covered = 0;
    for (const LineInfo& line : edit.layout().lines()) {
        // The lines must tile the text: each starts where the one before ended, and the last ends
        // at the text's length. A gap or an overlap would mean characters that belong to no line
        // or to two.
        EXPECT_EQ(line.start, covered);
        covered = line.end;
    }
    EXPECT_EQ(covered, edit.GetText().size());
    sendKey(Qt::Key_End, Qt::ControlModifier);
    commit(QStringLiteral("字"));
    sendKey(Qt::Key_Down);
    sendKey(Qt::Key_End);
    QTest::keyClicks(&edit, QStringLiteral("z"));
    EXPECT_TRUE(edit.GetText().contains(u'z'));
    EXPECT_EQ(edit.grab().width(), 12);
}

TEST(BackgroundPicture, PalesLoadsAndScrollsByPlacement)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("back.png"));
    QImage image(20, 50, QImage::Format_RGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(path));

    BackgroundPicture picture;
    // set() takes the file, a placement number and a transparency in percent; prepare() follows
    // each set() before the picture is asked for anything. Black at 50 percent comes out as about
    // 127, half of 255.
    picture.set(path, 12, 50);
    ASSERT_TRUE(picture.prepare());
    EXPECT_NEAR(qGray(picture.cache().toImage().pixel(3, 3)), 127, 2) << "half transparency: half way to white";
    EXPECT_EQ(picture.mode(), BackgroundPicture::Tiled);
    // 120 mod 50, the height of the image, is 20; with placement 11 below it is 230 mod 200, the
    // body's height, which is 30.
    EXPECT_EQ(picture.yOffset(120, 200), 20) << "repeats at the picture's height";
    picture.set(path, 11, 0);
    picture.prepare();
    EXPECT_EQ(picture.yOffset(230, 200), 30) << "repeats at the body's height";
    picture.set(path, 1, 0);
    picture.prepare();
    EXPECT_EQ(picture.yOffset(230, 200), 0) << "fixed";

    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    // A file that exists but does not decode, as opposed to the empty path at the end: both make
    // prepare() return false.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    picture.set(broken, 12, 0);
    EXPECT_FALSE(picture.prepare());
    EXPECT_FALSE(picture.isOn());
    picture.set(QString(), 0, 0);
    EXPECT_FALSE(picture.prepare());
}

TEST_F(EditorTest, ScreenshotOfTheContextMenu)
{
    edit.SetText(QStringLiteral("选中的文字"));
    sendKey(Qt::Key_A, Qt::ControlModifier);
    QMenu* menu = edit.PrepareContextMenu();
    menu->adjustSize();
    EXPECT_FALSE(saveScreenshot(menu, QStringLiteral("text_editor_menu")).isEmpty());
    EXPECT_EQ(menu->actions().size(), 7 + 3) << "seven entries and three separators";
}

TEST_F(EditorTest, ContextMenuTakesTheSharedMenuColours)
{
    // The colours are set on the class, not on this editor, so they are put back below before the
    // next test runs.
    CWndWithMenu::SetMenuColors(0x123456, 0x654321);
    edit.PrepareContextMenu();
    bool coloured = false;
    for (const CMenuEx* style : edit.findChildren<CMenuEx*>())
        coloured = coloured || (style->colors().back == 0x123456 && style->colors().highlight == 0x654321);
    CWndWithMenu::SetMenuColors(CachedSystemColors().menuBack, CachedSystemColors().menuSecond);
    EXPECT_TRUE(coloured);
}

TEST_F(EditorTest, LongTextScrollsWithTheBaseBar)
{
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("第%1行\r\n").arg(i + 1);
    edit.SetText(text);
    edit.grab();
    ASSERT_TRUE(edit.geometry().hasBar(ScrollBar::Vertical));
    EXPECT_EQ(edit.bodyRect().width(), 300 - ScrollGeometry::BarThickness);
    EXPECT_EQ(edit.totalSize().height(), edit.layout().contentHeight());
    EXPECT_EQ(edit.layout().width(), edit.bodyRect().width()) << "laid out for the body the bar leaves";

    // Page Down scrolls by one body height and leaves the caret at 0, as the last check shows; the
    // click then makes it two body heights.
    sendKey(Qt::Key_PageDown);
    EXPECT_EQ(edit.scrollPosition(), edit.bodyRect().height());
    // A click on the bar's track below the thumb pages on; the caret stays where it was.
    const QRect bar = edit.geometry().barRect(ScrollBar::Vertical);
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(bar.center().x(), bar.bottom() - 20));
    EXPECT_EQ(edit.scrollPosition(), 2 * edit.bodyRect().height());
    EXPECT_EQ(edit.caretPosition(), 0);
}
