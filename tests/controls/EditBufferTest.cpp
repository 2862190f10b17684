// Edits, the length limit and undo/redo across typing, paste and delete.
#include "controls/editor/EditBuffer.h"

#include <gtest/gtest.h>

namespace {
// The text is loaded before the caret is placed, so the caret position refers to the new text.
// Loading isn't an undoable step.
EditBuffer bufferWith(const QString& text, qsizetype caret)
{
    EditBuffer buffer;
    buffer.setText(text);
    buffer.moveCaret(caret, EditBuffer::Selecting::Collapse);
    return buffer;
}
} // namespace

TEST(EditBuffer, UndoAndRedoAcrossTypingPasteAndDelete)
{
    EditBuffer buffer = bufferWith(u"今天"_qs, 2);
    // Each typeText call is an undo step of its own; the two characters aren't merged, so four
    // undos are needed below.
    buffer.typeText(u"天"_qs);
    buffer.typeText(u"气"_qs);
    buffer.paste(u"“很好”, fine"_qs);
    buffer.moveCaret(0, EditBuffer::Selecting::Collapse);
    buffer.moveCaret(2, EditBuffer::Selecting::Extend);
    buffer.deleteForward();
    ASSERT_EQ(buffer.text(), u"天气“很好”, fine"_qs);

    const QString states[] = {u"今天天气“很好”, fine"_qs, u"今天天气"_qs, u"今天天"_qs, u"今天"_qs};
    // Undo puts the caret where the edit took place: 0 in front of the restored selection, then 4,
    // 3 and 2 as the insertions are taken back.
    const qsizetype carets[] = {0, 4, 3, 2};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(buffer.undo());
        EXPECT_EQ(buffer.text(), states[i]);
        EXPECT_EQ(buffer.caret(), carets[i]);
    }
    EXPECT_FALSE(buffer.canUndo()) << "nothing before the loaded text";
    EXPECT_FALSE(buffer.undo());

    ASSERT_TRUE(buffer.redo());
    ASSERT_TRUE(buffer.redo());
    ASSERT_TRUE(buffer.redo());
    EXPECT_EQ(buffer.text(), u"今天天气“很好”, fine"_qs);
    EXPECT_EQ(buffer.caret(), 4 + 10) << "redo puts the caret behind the pasted text";
    ASSERT_TRUE(buffer.redo());
    EXPECT_EQ(buffer.text(), u"天气“很好”, fine"_qs);
    EXPECT_FALSE(buffer.canRedo());
}

TEST(EditBuffer, NewEditAfterUndoDropsTheRedoSteps)
{
    EditBuffer buffer = bufferWith(u""_qs, 0);
    buffer.typeText(u"a"_qs);
    buffer.typeText(u"b"_qs);
    buffer.moveCaret(0, EditBuffer::Selecting::Collapse);
    buffer.moveCaret(2, EditBuffer::Selecting::Extend);
    // The deletion and the insertion are undone together, so a single undo brings back "ab".
    buffer.typeText(u"X"_qs); // replaces "ab": one deletion and one insertion
    ASSERT_TRUE(buffer.undo());
    ASSERT_EQ(buffer.text(), u"ab"_qs);
    buffer.moveCaret(2, EditBuffer::Selecting::Collapse);
    // Typing here must discard both halves of the undone replacement. If one stayed behind, the
    // undos below would meet it instead of "c" and then "b".
    buffer.typeText(u"c"_qs);
    EXPECT_EQ(buffer.text(), u"abc"_qs);
    EXPECT_FALSE(buffer.canRedo());
    ASSERT_TRUE(buffer.undo());
    EXPECT_EQ(buffer.text(), u"ab"_qs) << "the undone replacement must not come back";
    ASSERT_TRUE(buffer.undo());
    EXPECT_EQ(buffer.text(), u"a"_qs);
}

TEST(EditBuffer, EditsThatChangeNothingMakeNoUndoStep)
{
    EditBuffer buffer = bufferWith(u"ab"_qs, 0);
    buffer.typeText(u"x"_qs);
    ASSERT_TRUE(buffer.undo());
    // An edit without effect must neither add a step nor drop the redo step: canUndo() stays false
    // and redo still gives "xab".
    buffer.backspace(); // at the start: nothing to delete
    buffer.moveCaret(0, EditBuffer::Selecting::Collapse);
    buffer.backspace();
    EXPECT_EQ(buffer.text(), u"ab"_qs);
    EXPECT_FALSE(buffer.canUndo());
    ASSERT_TRUE(buffer.redo());
    EXPECT_EQ(buffer.text(), u"xab"_qs) << "the undone step is redone once, not undone twice";
}

TEST(EditBuffer, RingKeepsTheLastStepsAndRedoesTheOldest)
{
    EditBuffer buffer = bufferWith(u""_qs, 0);
    for (int i = 0; i < 1005; ++i)
        buffer.typeText(u"a"_qs);
    int undone = 0;
    while (buffer.undo())
        ++undone;
    // One step fewer than the ring's size can be undone. Letters whose steps have been overwritten
    // stay in the text, which is what the size check below counts.
    EXPECT_EQ(undone, TextUndoRing::DefaultSteps - 1);
    EXPECT_EQ(buffer.text().size(), 1005 - undone);
    int redone = 0;
    while (buffer.redo())
        ++redone;
    // Redo must reach from the oldest kept step to the newest, so both loops run equally often.
    EXPECT_EQ(redone, undone);
    EXPECT_EQ(buffer.text().size(), 1005);
}

TEST(EditBuffer, BackspaceAndDeleteTakeWholeCharactersAndLineBreaks)
{
    const QString text = u"春\r\n𠀀b"_qs;
    // Positions count UTF-16 units: the break takes 1 and 2, the character after it 3 and 4. One
    // backspace therefore moves the caret from 3 to 1, and one delete removes two units.
    EditBuffer buffer = bufferWith(text, 3); // after the break
    buffer.backspace();
    EXPECT_EQ(buffer.text(), u"春𠀀b"_qs) << "the paragraphs join";
    EXPECT_EQ(buffer.caret(), 1);
    buffer.deleteForward();
    EXPECT_EQ(buffer.text(), u"春b"_qs) << "the surrogate pair goes whole";
    buffer.backspace();
    EXPECT_EQ(buffer.text(), u"b"_qs);
    buffer.undo();
    buffer.undo();
    buffer.undo();
    EXPECT_EQ(buffer.text(), text);
}

TEST(EditBuffer, LimitCountsWideCharactersTwice)
{
    EditBuffer buffer = bufferWith(u"春眠不觉晓"_qs, 10); // 10 as the program counts it
    buffer.setLimit(10);
    // The five characters already count as 10, so one more letter would make 11. A refused
    // insertion returns false.
    EXPECT_FALSE(buffer.typeText(u"a"_qs));
    EXPECT_EQ(buffer.text(), u"春眠不觉晓"_qs);

    buffer.setText(u"春眠不a"_qs); // 7
    buffer.moveCaret(7, EditBuffer::Selecting::Collapse);
    buffer.moveCaret(4, EditBuffer::Selecting::Collapse);
    buffer.moveCaret(3, EditBuffer::Selecting::Extend); // "a" selected: 6 remain
    // The selection goes first, leaving 6; the pasted text counts 2 + 2 + 1 = 5, and 11 is over
    // the limit. The deletion isn't rolled back.
    EXPECT_FALSE(buffer.paste(u"处处a"_qs)) << "6 + 5 exceeds the limit";
    EXPECT_EQ(buffer.text(), u"春眠不"_qs) << "the replaced selection is deleted all the same";
    // 6 + 4 is exactly 10: the limit itself is still allowed. It also outlasts the setText above.
    EXPECT_TRUE(buffer.paste(u"处处"_qs));
    EXPECT_EQ(buffer.text(), u"春眠不处处"_qs);
}

TEST(EditBuffer, LineBreaksBecomeCrLfAndStayWhole)
{
    EditBuffer buffer = bufferWith(u"a\nb\rc\r\nd"_qs, 0);
    EXPECT_EQ(buffer.text(), u"a\r\nb\r\nc\r\nd"_qs);
    buffer.moveCaret(2, EditBuffer::Selecting::Collapse); // between CR and LF
    // A position inside a CR LF pair moves back in front of it, so the break inserted next can't
    // split the pair.
    EXPECT_EQ(buffer.caret(), 1);
    buffer.insertBreak();
    EXPECT_EQ(buffer.text(), u"a\r\n\r\nb\r\nc\r\nd"_qs);
    // The caret moves from 1 past both characters of the new break.
    EXPECT_EQ(buffer.caret(), 3);
}

TEST(EditBuffer, LoadKeepsEveryCharacter)
{
    // The line break is already CR LF, so loading has nothing to convert and the text can be
    // compared unchanged.
    const QString text = u"é ÿ ü ¥ 「引号」“双引号” ‘单’ 　全角空格 𠀀 € \t tab\r\n第二段"_qs;
    EditBuffer buffer;
    buffer.setText(text);
    EXPECT_EQ(buffer.text(), text);
    buffer.selectAll();
    EXPECT_EQ(buffer.selectedText(), text);
    buffer.typeText(u"ü"_qs); // a Latin-1 character is one character, never half of a pair
    EXPECT_EQ(buffer.text(), u"ü"_qs);
}
