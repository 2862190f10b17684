// Plain text to and from the clipboard: paragraph indents, quotation marks and full-width spaces.
#include "controls/editor/ClipboardText.h"
#include "controls/editor/EditBuffer.h"

#include <gtest/gtest.h>

TEST(ClipboardText, CopyIndentsEveryParagraph)
{
    // Line ends change from \r\n to \n on the way out, and the curly quotes stay as they are.
    EXPECT_EQ(TextForClipboard(u"今天\r\n“晴”"_qs), u"    今天\n    “晴”"_qs);
}

TEST(ClipboardText, PasteDropsUpToFourColumnsOfIndent)
{
    struct Row { const char16_t* plain; const char16_t* text; };
    // A full-width space counts as two columns. Three plain spaces and a full-width one would make
    // five, so only the three go; two plain and one full-width make exactly four. A tab is not
    // indent and stays.
    const Row rows[] = {
        {u"    abc", u"abc"},
        {u"      abc", u"  abc"},
        {u"　　春", u"春"},
        {u"   　春", u"　春"},    // a full-width space never splits
        {u"  　 “春”", u" “春”"},
        {u"“引号”开头", u"“引号”开头"},
        {u"a\n  b\r\n\t c", u"a\r\nb\r\n\t c"},
        {u"‘’“”「」", u"‘’“”「」"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TextFromClipboard(QString::fromUtf16(row.plain)), QString::fromUtf16(row.text))
            << QString::fromUtf16(row.plain).toStdString();
}

TEST(ClipboardText, CopyThenPasteGivesTheSameText)
{
    // The text's own full-width indent survives because paste removes just the four spaces that
    // copy added.
    const QString text = u"　　他说：“Hello, 世界！”\r\n“好的，”她回答。Café ¥20\r\n\r\n𠀀 end"_qs;
    EXPECT_EQ(TextFromClipboard(TextForClipboard(text)), text);
}

TEST(ClipboardText, MixedChinesePasteIntoTheBuffer)
{
    EditBuffer buffer;
    buffer.setText(u"日记："_qs);
    buffer.moveCaret(3, EditBuffer::Selecting::Collapse);
    ASSERT_TRUE(buffer.paste(u"    “今天天气好”, said Tom.\n    ‘Yes’ — 是的。"_qs));
    EXPECT_EQ(buffer.text(), u"日记：“今天天气好”, said Tom.\r\n‘Yes’ — 是的。"_qs);
    // A single undo takes back the whole paste, both paragraphs together.
    buffer.undo();
    EXPECT_EQ(buffer.text(), u"日记："_qs);
}
