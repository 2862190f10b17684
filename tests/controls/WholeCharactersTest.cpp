/*
 * Checks the length limit on line edits, which counts whole characters where QLineEdit would count
 * UTF-16 units. Input is typed or pasted into a real QLineEdit after LimitWholeCharacters has been
 * applied. Text set by the program may be longer than the limit, so TakeLimitedText checks again
 * when the value is read. The last test covers the helper that removes unpaired surrogates.
 */
#include "controls/fields/WholeCharacters.h"

#include "controls/dialogs/MessageBoxScript.h"
#include "support/Typing.h"

#include <QApplication>
#include <QClipboard>
#include <QIntValidator>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Both constants are one character but two UTF-16 units, so a limit that counted units would give
// other results.
const QString Smile = QString::fromUcs4(U"\U0001F600");
const QString Rare = QString::fromUcs4(U"\U00020000"); // a CJK character beyond the BMP

// One row of input for a field limited to 5 characters.
struct LimitCase
{
    const char* name;
    QString before; // typed first
    QString typed;  // then typed (or pasted)
    bool paste;
    QString expected;
};

class LimitedEdit : public ::testing::TestWithParam<LimitCase>
{};

} // namespace

TEST_P(LimitedEdit, KeepsWholeCharactersUpToTheLimit)
{
    const LimitCase& c = GetParam();
    // Password mode displays other characters than it stores, so the limit is checked in both
    // modes.
    for (const bool password : {false, true}) {
        QLineEdit edit;
        if (password)
            edit.setEchoMode(QLineEdit::Password);
        LimitWholeCharacters(&edit, 5);
        TypeCharacters(&edit, c.before);
        if (c.paste) {
            QApplication::clipboard()->setText(c.typed);
            edit.paste();
        } else {
            TypeCharacters(&edit, c.typed);
        }
        EXPECT_EQ(edit.text(), c.expected) << (password ? "password" : "plain");
        // The cursor must end up behind the accepted text, also when part of the input was
        // dropped.
        EXPECT_EQ(edit.cursorPosition(), edit.text().size());
    }
}

// Five emoji fit although they are 10 units long. Pasting d, an emoji and ef after abc keeps the
// first two, since abcd and the emoji make 5. An emoji with no room goes as a whole, and a lone
// surrogate is dropped without using up a place.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimitedEdit,
    ::testing::Values(LimitCase{"emojiAsTheLastCharacter", "abcd", Smile, false, "abcd" + Smile},
                      LimitCase{"emojiBeyondTheLimit", "abcde", Smile, false, "abcde"},
                      LimitCase{"fiveEmojiFit", Smile + Smile + Smile + Smile, Rare, false,
                                Smile + Smile + Smile + Smile + Rare},
                      LimitCase{"pasteCutBeforeAnEmoji", "abc", "d" + Smile + "ef", true, "abcd" + Smile},
                      LimitCase{"pasteOfOneUnitTooMany", "abcd", "e" + Smile, true, "abcde"},
                      LimitCase{"loneHalfIsDropped", "ab", QString(QChar(0xD83D)) + "c", true, "abc"}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST(WholeCharacters, TextSetByTheProgramIsShownWholeAndOnlyShortened)
{
    QLineEdit edit;
    LimitWholeCharacters(&edit, 5);
    const QString stored = QStringLiteral("一二三四五六七");
    edit.setText(stored);
    EXPECT_EQ(edit.text(), stored);
    EXPECT_EQ(CharacterLimit(&edit), 5);

    // Moves the cursor to the end without selecting; typing over a selection would shorten the
    // text and be accepted.
    edit.end(false);
    TypeCharacters(&edit, QStringLiteral("八"));
    EXPECT_EQ(edit.text(), stored); // nothing more comes in
    // Six characters are still over the limit of 5, but an edit that shortens the text must go
    // through, or the user could not correct it.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("一二三四五六"));

    // A limit set on an edit keeps its text and selection.
    QLineEdit selected;
    selected.setText(QStringLiteral("0.00"));
    selected.selectAll();
    LimitWholeCharacters(&selected, 50);
    EXPECT_EQ(selected.selectedText(), QStringLiteral("0.00"));
}

TEST(WholeCharacters, AValidatorSetBeforeKeepsItsSay)
{
    QLineEdit edit;
    // The validator is set first because the limit has to work together with the one already on
    // the edit. It refuses x; the emoji and the 3 come when the two places are taken.
    edit.setValidator(new QIntValidator(0, 99, &edit));
    LimitWholeCharacters(&edit, 2);
    TypeCharacters(&edit, QStringLiteral("1x2") + Smile + QStringLiteral("3"));
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
}

TEST(WholeCharacters, TakingAnOverLongTextRefusesItWithTheFieldSelected)
{
    QWidget dialog;
    auto* edit = new QLineEdit(&dialog);
    LimitWholeCharacters(edit, 3);
    edit->setText(QStringLiteral("abcd"));
    // Must exist before the call below, so that the message box is recorded by the script.
    MessageBoxScript boxes;
    QString taken = QStringLiteral("unchanged");
    EXPECT_FALSE(TakeLimitedText(&dialog, edit, &taken));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("最多只能输入3个字"))) << boxes.last().text.toStdString();
    // A refusal leaves the output alone, and the field's text is selected so that typing replaces
    // it.
    EXPECT_EQ(taken, QStringLiteral("unchanged"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("abcd"));

    // Three characters in four units: exactly at the limit, so it is taken and no second box
    // appears.
    edit->setText(QStringLiteral("ab") + Smile);
    EXPECT_TRUE(TakeLimitedText(&dialog, edit, &taken));
    EXPECT_EQ(taken, QStringLiteral("ab") + Smile);
    EXPECT_EQ(boxes.shown().size(), 1);
}

TEST(WholeCharacters, LoneHalvesAreDroppedAndPairsKept)
{
    // The two halves of the emoji above. Each is tried alone, the high one at the end of a text
    // and the low one at the start.
    const QString high = QString(QChar(0xD83D));
    const QString low = QString(QChar(0xDE00));
    EXPECT_EQ(WithWholeCharacters(QStringLiteral("a") + high), QStringLiteral("a"));
    EXPECT_EQ(WithWholeCharacters(low + QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(WithWholeCharacters(Smile + Rare), Smile + Rare);
}
