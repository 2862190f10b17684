/*
 * Checks the rule that decides which characters a number field takes, with no widget involved. A
 * state of text and selection goes into the rule, which edits it in place and reports what
 * happened: typing returns whether the character was taken, pasting returns how many were refused.
 * The percent form also keeps one sign at the end of the text with the caret before it. Whole-text
 * checks and conversion between text and value are covered separately.
 */
#include "controls/fields/NumberTextRule.h"

#include <gtest/gtest.h>

namespace {
// Equal selection ends mean a plain caret with nothing selected.
NumberEditState at(const QString& text, int caret)
{
    return NumberEditState{text, caret, caret};
}

// One typed character: the rule's two switches, the state before, and the state expected after. A
// refused character must leave text and caret unchanged, so those rows repeat their input.
struct TypeCase
{
    const char* name;
    bool allowNegative;
    bool percent;
    const char* before;
    int caret;
    QChar typed;
    bool accepted;
    const char* after;
    int caretAfter;
};
// GoogleTest finds this by argument type and prints the case name on failure; without it the
// struct would be dumped as raw bytes.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

class NumberTyping : public ::testing::TestWithParam<TypeCase>
{
};
} // namespace

TEST_P(NumberTyping, AcceptsOrRefuses)
{
    const TypeCase& c = GetParam();
    const NumberTextRule rule(c.allowNegative, c.percent);
    // The texts are stored as UTF-8 literals, so they are decoded here before the rule sees them.
    NumberEditState state = at(QString::fromUtf8(c.before), c.caret);
    EXPECT_EQ(rule.type(state, c.typed), c.accepted);
    EXPECT_EQ(state.text, QString::fromUtf8(c.after));
    EXPECT_EQ(state.selStart, c.caretAfter);
    EXPECT_EQ(state.selEnd, c.caretAfter);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. Typing a point at caret 2 of "12.5" just steps over the existing one to caret 3,
// while at caret 4 it would be a second point and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTyping,
    ::testing::Values(
        TypeCase{"DigitAppended", false, false, "12", 2, '3', true, "123", 3},
        TypeCase{"LetterRefused", true, false, "12", 2, 'a', false, "12", 2},
        TypeCase{"ControlCharacterRefused", true, false, "12", 2, QChar(0x16), false, "12", 2},
        TypeCase{"OtherWideCharacterRefused", true, false, "12", 2, QChar(0xFF11), false, "12", 2},
        TypeCase{"MinusAtStart", true, false, "12", 0, '-', true, "-12", 1},
        TypeCase{"MinusInTheMiddle", true, false, "123", 1, '-', false, "123", 1},
        TypeCase{"SecondMinus", true, false, "-12", 0, '-', false, "-12", 0},
        TypeCase{"MinusNotAllowed", false, false, "12", 0, '-', false, "12", 0},
        TypeCase{"FirstPoint", false, false, "12", 2, '.', true, "12.", 3},
        TypeCase{"PointOverThePoint", false, false, "12.5", 2, '.', true, "12.5", 3},
        TypeCase{"SecondPointElsewhere", false, false, "12.5", 4, '.', false, "12.5", 4},
        TypeCase{"FullWidthStopIsAPoint", false, false, "12", 2, QChar(0x3002), true, "12.", 3},
        TypeCase{"PercentDigitBeforeSign", false, true, "12%", 2, '5', true, "125%", 3},
        TypeCase{"PercentDigitAfterSign", false, true, "12%", 3, '5', false, "12%", 3},
        TypeCase{"PercentFirstDigit", false, true, "%", 0, '7', true, "7%", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberTextRule, TypedCharacterReplacesTheSelection)
{
    const NumberTextRule rule(false, false);
    // Positions 1 to 4 select "234"; the 9 takes their place and the caret lands after it, at 1 +
    // 1 = 2.
    NumberEditState state{"12345", 1, 4};
    EXPECT_TRUE(rule.type(state, '9'));
    EXPECT_EQ(state.text, "195");
    EXPECT_EQ(state.selStart, 2);
}

TEST(NumberTextRule, PastedTextIsFilteredLikeTypedText)
{
    const NumberTextRule rule(false, false);
    NumberEditState state = at("", 0);
    EXPECT_EQ(rule.paste(state, "¥1,234.5.6元"), 4); // ¥ , second point and 元 refused
    EXPECT_EQ(state.text, "1234.56");
    // The seven characters kept put the caret at 7, right after the last one inserted.
    EXPECT_EQ(state.selStart, 7);

    NumberEditState negative = at("5", 1);
    // Only the minus is refused; the 3 that follows still goes in, so one bad character does not
    // stop the paste.
    EXPECT_EQ(rule.paste(negative, "-3"), 1); // not allowed, and not at the start anyway
    EXPECT_EQ(negative.text, "53");

    NumberEditState letters = at("8", 1);
    EXPECT_EQ(rule.paste(letters, "abc"), 3);
    EXPECT_EQ(letters.text, "8");
}

TEST(NumberTextRule, PastedPercentKeepsOneSignAtTheEnd)
{
    const NumberTextRule rule(true, true);
    NumberEditState state = at("%", 0);
    // The pasted sign merges with the one already there and does not count as refused. The caret
    // ends at 5, between the last digit and the sign.
    EXPECT_EQ(rule.paste(state, "-12.5%"), 0);
    EXPECT_EQ(state.text, "-12.5%");
    EXPECT_EQ(state.selStart, 5);
}

TEST(NumberTextRule, MissingPercentSignComesBackWithTheCaretBeforeIt)
{
    const NumberTextRule rule(false, true);
    NumberEditState state = at("12", 0);
    EXPECT_TRUE(rule.keepPercentSign(state));
    EXPECT_EQ(state.text, "12%");
    EXPECT_EQ(state.selStart, 2);
    // With the sign back in place there is nothing to repair, so a second call reports no change.
    EXPECT_FALSE(rule.keepPercentSign(state));
    NumberEditState plain = at("12", 0);
    EXPECT_FALSE(NumberTextRule(false, false).keepPercentSign(plain));
    EXPECT_EQ(plain.text, "12");
}

TEST(NumberTextRule, AcceptableWholeTexts)
{
    const NumberTextRule plain(false, false);
    const NumberTextRule signedPercent(true, true);
    // An empty text must pass, or a user could not clear the field before typing a new number.
    EXPECT_TRUE(plain.isAcceptable(""));
    EXPECT_TRUE(plain.isAcceptable("12.50"));
    EXPECT_TRUE(plain.isAcceptable(".5"));
    EXPECT_FALSE(plain.isAcceptable("-1"));
    EXPECT_FALSE(plain.isAcceptable("1%"));
    EXPECT_FALSE(plain.isAcceptable("1.2.3"));
    EXPECT_FALSE(plain.isAcceptable("1e5"));
    EXPECT_TRUE(signedPercent.isAcceptable("-12.5%"));
    EXPECT_FALSE(signedPercent.isAcceptable("12%5"));
    EXPECT_FALSE(signedPercent.isAcceptable("1-2"));
}

TEST(NumberTextRule, ValuesFormatAndParse)
{
    // In percent form the value is a fraction: 0.125 is shown as 12.50%, and parsing divides by
    // 100 again.
    EXPECT_EQ(NumberTextRule::formatValue(0.125, 2, true), "12.50%");
    EXPECT_EQ(NumberTextRule::formatValue(3, 0, false), "3");
    EXPECT_EQ(NumberTextRule::formatValue(-1234.567, 2, false), "-1234.57");
    EXPECT_DOUBLE_EQ(NumberTextRule::parseValue("12.50%", true), 0.125);
    EXPECT_DOUBLE_EQ(NumberTextRule::parseValue("12.5", false), 12.5);
    // Parsing reads the leading number and drops what follows it; text without any digits gives 0
    // instead of an error.
    EXPECT_DOUBLE_EQ(NumberTextRule::parseValue("-.5x", false), -0.5);
    EXPECT_DOUBLE_EQ(NumberTextRule::parseValue("abc", false), 0);
    EXPECT_DOUBLE_EQ(NumberTextRule::parseValue("", true), 0);
    EXPECT_DOUBLE_EQ(NumberTextRule::parseValue("-", false), 0);
}
