/*
 * Pins down the order in which ScrambleOrder visits positions, then checks that DecipherBuffer
 * restores what EncipherBuffer wrote, over many lengths. The last tests load statement texts by
 * number and expect readable SQL for a known number and an empty text for an unknown one.
 */
#include "foundation/db/SqlScrambler.h"
#include "foundation/db/SqlTexts.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

TEST(SqlScrambler, FillsTheMiddleOfTheFirstEmptyRunFirst)
{
    EXPECT_EQ(ScrambleOrder(1), (std::vector<std::size_t>{0}));
    // With an even length the middle is the upper one: of 0 and 1, position 1 comes first.
    EXPECT_EQ(ScrambleOrder(2), (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(ScrambleOrder(3), (std::vector<std::size_t>{1, 0, 2}));
    // The middle of 0..6 is 3. The first empty run is then 0..2, which gives 1, 0, 2; after it
    // 4..6 gives 5, 4, 6.
    EXPECT_EQ(ScrambleOrder(7), (std::vector<std::size_t>{3, 1, 0, 2, 5, 4, 6}));
}

TEST(SqlScrambler, OrderVisitsEveryPositionOnce)
{
    for (std::size_t n : {4u, 5u, 64u, 517u}) {
        std::vector<std::size_t> order = ScrambleOrder(n);
        // Sorted, a complete order reads 0, 1, 2 and so on; a repeated or missing position breaks
        // that.
        std::sort(order.begin(), order.end());
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_EQ(order[i], i) << n;
    }
}

TEST(SqlScrambler, DecipherUndoesEncipherForAnyBytes)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (std::size_t n : {1u, 2u, 3u, 16u, 255u, 516u, 4000u}) {
        std::vector<unsigned char> plain(n), cipher(n), back(n);
        for (auto& b : plain)
            b = static_cast<unsigned char>(random.bounded(256));
        ASSERT_TRUE(EncipherBuffer(plain.data(), n, cipher.data()));
        ASSERT_TRUE(DecipherBuffer(cipher.data(), n, back.data()));
        EXPECT_EQ(back, plain) << n;
        // A very short buffer could encipher to itself by chance.
        if (n >= 16) {
            EXPECT_NE(cipher, plain) << n;
        }
    }
}

TEST(SqlScrambler, RefusesNullPointersAndEmptyBuffers)
{
    // The nines are markers: a refused call must leave the output as it was.
    unsigned char a[4] = {1, 2, 3, 4}, b[4] = {9, 9, 9, 9};
    EXPECT_FALSE(DecipherBuffer(nullptr, 4, b));
    EXPECT_FALSE(DecipherBuffer(a, 4, nullptr));
    EXPECT_FALSE(DecipherBuffer(a, 0, b));
    EXPECT_EQ(b[0], 9);
}

TEST(SqlTexts, AreKeptEncipheredAndLoadDeciphered)
{
    const QString text = LoadSqlText(357);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.startsWith(QLatin1String("SELECT "))); // the notes of the file are not packed
    EXPECT_FALSE(text.contains(QLatin1String("--")));
    EXPECT_EQ(SqlTextArguments(357), QLatin1String("-"));
}

TEST(SqlTexts, UnknownNumberGivesAnEmptyText)
{
    EXPECT_TRUE(LoadSqlText(0).isEmpty());
    EXPECT_TRUE(LoadSqlText(-3).isEmpty());
    EXPECT_TRUE(LoadSqlText(99999).isEmpty());
    EXPECT_TRUE(LoadSqlResource(99999).isEmpty());
}
