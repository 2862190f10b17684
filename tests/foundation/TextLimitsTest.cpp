/*
 * Tests the length limits on texts, counted in whole characters, and the detection of split
 * surrogate pairs. A refusal shows both in the return value and as a message, which the recorder
 * collects.
 */
#include "foundation/db/PlainMessage.h"
#include "foundation/db/TextLimits.h"
#include "foundation/text/WholeText.h"

#include <gtest/gtest.h>

namespace {
const QString Smile = QString::fromUcs4(U"\U0001F600");
} // namespace

TEST(TextLimits, CountCharactersNotUnitsAndReferTheFirstTooLongInWords)
{
    PlainMessageRecorder messages;
    // Five characters, ten UTF-16 units: they fit a field of five.
    EXPECT_TRUE(TextsFit({{Smile.repeated(5), 5, QStringLiteral("名称")}, {QString(), 0, QStringLiteral("备注")}}));
    EXPECT_TRUE(messages.texts().isEmpty());
    // The second and third texts are both too long, yet only the second is reported, with its
    // limit of 5 and its length of 6.
    EXPECT_FALSE(TextsFit({{QStringLiteral("甲"), 5, QStringLiteral("名称")},
                           {Smile.repeated(6), 5, QStringLiteral("地址")},
                           {QStringLiteral("乙").repeated(9), 5, QStringLiteral("电话")}}));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("“地址”最多只能有5个字，现在有6个字，没有保存。请改短后再试。")});
}

TEST(TextLimits, HalfACharacterIsTold)
{
    EXPECT_EQ(CharacterCount(QStringLiteral("ab") + Smile), 3);
    // A lone half counts as one character, so half a smile and b make 2.
    EXPECT_EQ(CharacterCount(Smile.left(1) + QStringLiteral("b")), 2);
    EXPECT_TRUE(HasOnlyWholeCharacters(QStringLiteral("ab") + Smile));
    EXPECT_FALSE(HasOnlyWholeCharacters(QStringLiteral("ab") + Smile.left(1)));
    EXPECT_FALSE(HasOnlyWholeCharacters(Smile.right(1) + QStringLiteral("b")));
}
