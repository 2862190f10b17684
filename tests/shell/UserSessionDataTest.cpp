/*
 * Checks two pieces of user data without a database: the stored form of a password, made in place
 * from the plain text and afterwards just compared against, and the table of sharing users that is
 * turned into an SQL condition. The hash cost is a program-wide setting, so the test that raises
 * it puts it back.
 */
#include "foundation/db/PasswordForm.h"
#include "shell/UserShareTable.h"

#include <gtest/gtest.h>

TEST(PasswordFormTest, StoredFormVerifiesAndHidesThePassword)
{
    // MakePasswordForm overwrites its argument, so the plain text is written out again for the
    // comparisons.
    QString form = QStringLiteral("家里的密码1");
    EXPECT_TRUE(MakePasswordForm(form));
    EXPECT_FALSE(form.contains(QStringLiteral("家里")));
    EXPECT_TRUE(form.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_TRUE(PasswordMatchesForm(QStringLiteral("家里的密码1"), form));
    EXPECT_FALSE(PasswordMatchesForm(QStringLiteral("家里的密码2"), form));
    EXPECT_FALSE(PasswordMatchesForm(QString(), form));

    QString again = QStringLiteral("家里的密码1");
    MakePasswordForm(again);
    EXPECT_NE(again, form); // salted

    // An empty password stays empty instead of being hashed, and then matches just an empty entry.
    QString empty;
    EXPECT_TRUE(MakePasswordForm(empty));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(PasswordMatchesForm(QString(), empty));
    EXPECT_FALSE(PasswordMatchesForm(QStringLiteral("x"), empty));
    EXPECT_FALSE(PasswordMatchesForm(QStringLiteral("x"), QStringLiteral("not a hash")));
}

TEST(PasswordFormTest, HalfOfACharacterIsNeverHashed)
{
    // The emoji takes two UTF-16 units, so whole has 21 units and cut has 20, ending in a lone
    // surrogate, which has no valid UTF-8 encoding.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    QString whole = QStringLiteral("a").repeated(19) + smile;
    ASSERT_TRUE(MakePasswordForm(whole));
    EXPECT_TRUE(PasswordMatchesForm(QStringLiteral("a").repeated(19) + smile, whole));
    // The first half of the emoji, as a limit in UTF-16 units leaves it.
    QString cut = QStringLiteral("a").repeated(19) + smile.left(1);
    EXPECT_FALSE(MakePasswordForm(cut));
    EXPECT_FALSE(PasswordMatchesForm(QStringLiteral("a").repeated(19) + smile, cut));
    EXPECT_FALSE(PasswordMatchesForm(QStringLiteral("a").repeated(19) + smile.left(1), cut));
}

TEST(PasswordFormTest, TheProgramHashesAtTheInteractiveCostAndTestsCheaply)
{
    QString cheap = QStringLiteral("abc");
    EXPECT_TRUE(MakePasswordForm(cheap)); // the test program's minimum cost
    SetPasswordCost(PasswordCost::Interactive);
    QString real = QStringLiteral("abc");
    EXPECT_TRUE(MakePasswordForm(real));
    // Put back before the checks. The cost is written into the form itself, so both forms verify
    // whatever is set now.
    SetPasswordCost(PasswordCost::MinimumForTests);
    EXPECT_TRUE(real.contains(QStringLiteral("m=65536"))) << real.toStdString(); // 64 MiB
    EXPECT_FALSE(cheap.contains(QStringLiteral("m=65536"))) << cheap.toStdString();
    EXPECT_TRUE(PasswordMatchesForm(QStringLiteral("abc"), real));
    EXPECT_TRUE(PasswordMatchesForm(QStringLiteral("abc"), cheap));
}

TEST(UserShareTableTest, FilterNamesTheUserAndThoseWhoShare)
{
    const UserShareTable table(1, QStringLiteral("爸爸"),
                               {{2, QStringLiteral("妈妈"), 0, 0, 1, 0}, {3, QStringLiteral("小明"), 0, 1, 0, 0x100}});
    // User 3 has the event value 1 and user 2 has 0. User 3's notebook value 0x100 has a low byte
    // of 0 and so shares nothing.
    EXPECT_EQ(table.GetShareFilter(ShareModule::Event), QStringLiteral("(Person_No=1 OR Person_No=3)"));
    EXPECT_EQ(table.GetShareFilter(ShareModule::Diary), QStringLiteral("(Person_No=1 OR Person_No=2)"));
    EXPECT_EQ(table.GetShareFilter(ShareModule::NoteBook), QStringLiteral("(Person_No=1)")); // low 8 bits only
    EXPECT_EQ(table.GetShareFlag(3, ShareModule::Event), 1);
    EXPECT_EQ(table.GetShareFlag(9, ShareModule::Event), 0);
    EXPECT_EQ(table.GetUserName(1), QStringLiteral("爸爸"));
    EXPECT_EQ(table.GetUserName(2), QStringLiteral("妈妈"));
    EXPECT_EQ(table.GetUserName(7), QString());

    const UserShareTable none;
    EXPECT_EQ(none.GetShareFilter(ShareModule::Address), QString());
    EXPECT_EQ(none.GetShareFlag(2, ShareModule::Address), 0);
}
