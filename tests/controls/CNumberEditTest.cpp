/*
 * A number field must hold nothing but a number, whichever way text reaches it, and these tests
 * send text in by key, paste, plain insertion and SetValue. Typed and pasted text passes a filter
 * that drops what does not fit, while other insertions are judged as a whole. In percent mode the
 * field shows a hundred times its value, followed by a sign it looks after itself. Results are
 * read back as text, caret position, value and refused signals.
 */
#include "controls/fields/CNumberEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(CNumberEdit, TypedCharactersAreFiltered)
{
    CNumberEdit edit(true);
    QSignalSpy refused(&edit, &CNumberEdit::refused);
    // The a, the second point and the closing minus are dropped, which makes three refusals. The
    // same minus key works once the caret stands at 0.
    QTest::keyClicks(&edit, "1a2.3.4-");
    EXPECT_EQ(edit.text(), "12.34");
    EXPECT_EQ(refused.count(), 3);
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, "-");
    EXPECT_EQ(edit.text(), "-12.34");
    EXPECT_DOUBLE_EQ(edit.GetValue(), -12.34);
}

TEST(CNumberEdit, PointOverThePointMovesTheCaret)
{
    CNumberEdit edit(false);
    edit.setText("12.5");
    edit.setCursorPosition(2);
    QTest::keyClicks(&edit, ".");
    EXPECT_EQ(edit.text(), "12.5");
    EXPECT_EQ(edit.cursorPosition(), 3);
}

TEST(CNumberEdit, PastedTextIsFilteredByKeyAndByMenu)
{
    CNumberEdit edit(false);
    QSignalSpy refused(&edit, &CNumberEdit::refused);
    QApplication::clipboard()->setText(QStringLiteral("¥1,234.50元"));
    QTest::keySequence(&edit, QKeySequence::Paste);
    EXPECT_EQ(edit.text(), "1234.50");
    // One paste gives one refusal, although three different characters were dropped from it.
    EXPECT_EQ(refused.count(), 1);

    edit.clear();
    QApplication::clipboard()->setText(QStringLiteral("-7"));
    edit.pasteFiltered(); // what the context menu's paste runs
    EXPECT_EQ(edit.text(), "7");

    // Undo takes the paste back as one step.
    QTest::keySequence(&edit, QKeySequence::Undo);
    EXPECT_EQ(edit.text(), "");
}

TEST(CNumberEdit, TextInsertedAnyOtherWayMustStillBeANumber)
{
    CNumberEdit edit(false);
    edit.setText("5");
    edit.setCursorPosition(1);
    edit.insert("x9"); // as a drop would
    // Filtering would have left 59, so an unchanged 5 shows that the whole insertion was turned
    // down.
    EXPECT_EQ(edit.text(), "5");
}

TEST(CNumberEdit, PercentModeKeepsItsSign)
{
    CNumberEdit edit(false);
    edit.SetPercentMode(true);
    edit.SetValue(0.125, 2);
    EXPECT_EQ(edit.text(), "12.50%");
    EXPECT_DOUBLE_EQ(edit.GetValue(), 0.125);
    EXPECT_EQ(edit.cursorPosition(), 5);

    // Position 6 is behind the sign, where a typed digit has no effect.
    edit.setCursorPosition(6);
    QTest::keyClicks(&edit, "7");
    EXPECT_EQ(edit.text(), "12.50%");
    edit.setCursorPosition(5);
    QTest::keyClick(&edit, Qt::Key_Delete); // the sign comes straight back
    EXPECT_EQ(edit.text(), "12.50%");

    edit.SetPercentMode(false);
    EXPECT_EQ(edit.text(), "12.50");
    edit.SetValue(3, 0);
    EXPECT_EQ(edit.text(), "3");
}

TEST(CNumberEdit, AClickIntoAPrefilledValueSelectsItSoTypingReplacesIt)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* edit = new CNumberEdit(false, &window);
    edit->setGeometry(0, 40, 120, 24);
    edit->SetValue(0, 2);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus starts in the other field so that the click itself brings it here; that click selects
    // the old value, and the 5 replaces it.
    other->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(100, 12));
    QTest::keyClicks(edit, "5");
    EXPECT_EQ(edit->text(), QStringLiteral("5"));

    // A second click, in the focused field, places the caret as usual.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, 12));
    QTest::keyClicks(edit, "1");
    EXPECT_EQ(edit->text(), QStringLiteral("15"));
}
