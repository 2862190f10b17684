/*
 * Checks the colour schemes and the default fonts and backgrounds by place. Scheme 0 is built from
 * the caller's colours, the others are looked up by number.
 */
#include "shell/ThemeColors.h"

#include <gtest/gtest.h>

TEST(ThemeColorsTest, SchemesAndCustomDefaults)
{
    ColorScheme s;
    ASSERT_TRUE(GetColorScheme(0, ThemeColors{}, &s));
    EXPECT_EQ(s.colors.color, ThemeColors::Defaults().color); // all-zero columns take the defaults
    ThemeColors mine{};
    // Only Frame is set, so it must come through unchanged while BK, still zero, takes its
    // default: the filling goes column by column.
    mine.color[ThemeColors::Frame] = 0x123456;
    GetColorScheme(0, mine, &s);
    EXPECT_EQ(s.colors.color[ThemeColors::Frame], 0x123456u);
    EXPECT_EQ(s.colors.color[ThemeColors::BK], 0xF5DCCDu);

    ASSERT_TRUE(GetColorScheme(3, mine, &s));
    EXPECT_EQ(s.name, QStringLiteral("绿色草原"));
    EXPECT_EQ(s.colors.color[ThemeColors::NaviBorder], 0x23A014u);

    ColorScheme untouched;
    // A marker value: an unknown scheme number must return false and leave the output as it was.
    untouched.number = 42;
    EXPECT_FALSE(GetColorScheme(5, mine, &untouched));
    EXPECT_EQ(untouched.number, 42);
}

TEST(ThemeColorsTest, DefaultFontsAndBackgroundsByPlace)
{
    EXPECT_EQ(DefaultFontSetting(62).faceName, QStringLiteral("华文行楷"));
    EXPECT_EQ(DefaultFontSetting(61).height, 14);
    EXPECT_EQ(DefaultFontSetting(5).height, 12);
    const auto home = DefaultBackgroundSetting(1, QStringLiteral("/p"), 0xFFFFFF);
    EXPECT_EQ(home.picturePath, QStringLiteral("/p/Image/Scenery1.jpg"));
    EXPECT_EQ(home.display, 11);
    EXPECT_EQ(home.type, 0);
    const auto other = DefaultBackgroundSetting(9, QStringLiteral("/p"), 0xABCDEF);
    EXPECT_EQ(other.transparency, 50);
    EXPECT_EQ(other.color, 0xABCDEFu);
}
