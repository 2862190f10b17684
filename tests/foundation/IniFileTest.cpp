/*
 * Checks that IniFile writes files which QSettings reads back exactly, and that its own Read
 * agrees. Each case is one key and value that INI syntax could distort, written to a temporary
 * folder together with an ordinary second entry.
 */
#include "foundation/settings/IniFile.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct IniCase
{
    const char* name;
    const char* key;
    const char* value;
};
void PrintTo(const IniCase& c, std::ostream* os) { *os << c.name; }

class IniFileValues : public ::testing::TestWithParam<IniCase>
{
};

// What the file holds is what QSettings, which reads it, gives back: the key and the text exactly.
TEST_P(IniFileValues, ReadBackByQSettingsAsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Cotekeep.ini"));
    const QString key = QString::fromUtf8(GetParam().key);
    const QString value = QString::fromUtf8(GetParam().value);
    // The second entry shows up text that spills out of the first: a stray line or key would
    // change the count of 2 or this value.
    const QMap<QString, QString> values = {{key, value}, {QStringLiteral("User3/T001/Col2"), QStringLiteral("dword:00000078")}};
    ASSERT_TRUE(IniFile::Write(path, values));
    const QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.allKeys().size(), 2);
    EXPECT_EQ(file.value(key).toString(), value);
    EXPECT_EQ(IniFile::Read(path), values);
}

// Several cases meet special rules of QSettings: a leading @ marks an encoded type, and General is
// the section for keys without a group. The literal "\x01" "ab" is split because a hex escape
// would otherwise swallow the letters after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, IniFileValues,
    ::testing::Values(IniCase{"Plain", "Width", "dword:00000400"}, IniCase{"Chinese", "InitRichItem", "工资收入：dword:7"},
                      IniCase{"Empty", "User1/Welcome", ""}, IniCase{"Commas", "User1/List", "a,b, c"},
                      IniCase{"BlanksAround", "User1/Word", "  欢迎 "}, IniCase{"Quotes", "A", "say \"hi\" 'x'"},
                      IniCase{"Backslashes", "Path", "C:\\音乐\\a.mp3"}, IniCase{"SemicolonAndEquals", "B", "a;b=c #d"},
                      IniCase{"LeadingAt", "C", "@Variant(x)"}, IniCase{"LineBreaks", "D", "one\ntwo\r\n\tthree"},
                      IniCase{"ControlBeforeHexDigit", "E", "\x01" "ab\x1f" "9"},
                      IniCase{"KeyWithBlanksAndChinese", "User2/我的 设置/x%y", "1"},
                      IniCase{"KeyNamedGeneral", "General", "g"}, IniCase{"KeyWithBackslash", "a\\b", "v"}),
    [](const ::testing::TestParamInfo<IniCase>& info) { return std::string(info.param.name); });

TEST(IniFile, AMissingFileHoldsNothing)
{
    QTemporaryDir dir;
    EXPECT_TRUE(IniFile::Read(dir.filePath(QStringLiteral("none.ini"))).isEmpty());
}

} // namespace
