#include "controls/fields/WholeCharacters.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
const QString Smile = QString::fromUcs4(U"\U0001F600");
const QString Rare = QString::fromUcs4(U"\U00020000"); // a CJK character beyond the BMP
} // namespace

TEST(WholeCharacters, AnEditCutAtItsLimitKeepsNoHalfCharacter)
{
    QLineEdit edit;
    edit.setMaxLength(3);
    KeepWholeCharacters(&edit);
    edit.insert(QStringLiteral("ab") + Smile); // 4 units: the limit falls inside the emoji
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));
    EXPECT_EQ(edit.cursorPosition(), 2);

    edit.setText(QString());
    edit.insert(QStringLiteral("a") + Rare); // exactly 3 units: whole
    EXPECT_EQ(edit.text(), QStringLiteral("a") + Rare);

    edit.setText(QStringLiteral("x") + Smile + QStringLiteral("y")); // cut after the emoji's first half
    EXPECT_EQ(edit.text(), QStringLiteral("x") + Smile);
}

TEST(WholeCharacters, LoneHalvesAreDroppedAndPairsKept)
{
    const QString high = QString(QChar(0xD83D));
    const QString low = QString(QChar(0xDE00));
    EXPECT_EQ(WithWholeCharacters(QStringLiteral("a") + high), QStringLiteral("a"));
    EXPECT_EQ(WithWholeCharacters(low + QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(WithWholeCharacters(Smile + Rare), Smile + Rare);
}
