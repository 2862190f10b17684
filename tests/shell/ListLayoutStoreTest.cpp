/*
 * Checks that column widths, sort order and hidden flags survive a round trip through the
 * registry, kept apart by user and by table. The tests plant raw values for ListLayoutStore to
 * read, or save through it and then load them again or look at the raw values. A second store
 * object reads what the first one saved, so the state lies in the registry and not in the object.
 */
#include "shell/ListLayoutStore.h"

#include "foundation/settings/RegistrySettings.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace {
struct ListLayoutStoreTest : ProgramTest
{
    void store(const QString& key, const QString& name, quint32 value)
    {
        RegSetDWord(OpenAppRegKey(key), name, value);
    }
};
} // namespace

TEST_F(ListLayoutStoreTest, StoredWidthsAreKeptWithinTwentyToFiveHundred)
{
    store("User3\\T200", "Col0", 10);
    store("User3\\T200", "Col1", 800);
    store("User3\\T200", "Col2", 0);
    store("User3\\T200", "Col3", 120);
    // User 3 and table 33200 lead to the key User3\T200. 10 is raised to 20, 800 is cut to 500, 0
    // and the absent Col4 take the caller's 80 and 100, and 120 passes unchanged.
    const QList<int> widths = ListLayoutStore(3, 33200).LoadWidths({60, 70, 80, 90, 100});
    EXPECT_EQ(widths, (QList<int>{20, 500, 80, 120, 100}));
}

TEST_F(ListLayoutStoreTest, TableIdsAThousandApartShareOneKey)
{
    // 33001 and 1 leave the same remainder after division by 1000, so both use T001.
    ListLayoutStore(1, 33001).SaveWidths({55, 66}, {false, true});
    EXPECT_EQ(ListLayoutStore(1, 1).LoadWidths({1, 2}), (QList<int>{55, 2})); // a hidden column is stored as 0
    EXPECT_EQ(RegGetDWord(OpenAppRegKey("User1\\T001"), "Col1"), 0u);
    EXPECT_EQ(ListLayoutStore(2, 33001).LoadWidths({1, 2}), (QList<int>{1, 2})); // another user
}

TEST_F(ListLayoutStoreTest, MissingSortReadsAsColumnZeroDescending)
{
    ListLayoutStore store(1, 32900);
    EXPECT_EQ(store.LoadSort().column, 0);
    EXPECT_FALSE(store.LoadSort().ascending);
    store.SaveSort({4, true});
    EXPECT_EQ(store.LoadSort().column, 4);
    EXPECT_TRUE(store.LoadSort().ascending);
}

TEST_F(ListLayoutStoreTest, OnlyTheFirstThirtyTwoColumnsKeepTheirHiddenState)
{
    QList<bool> hidden(40, false);
    hidden[0] = hidden[31] = hidden[35] = true;
    ListLayoutStore store(1, 33150);
    store.SaveHidden(hidden);
    // Column n is bit n: columns 0 and 31 give 1 + 0x80000000, and column 35 leaves no bit.
    EXPECT_EQ(RegGetDWord(OpenAppRegKey("User1\\T150"), "HideColumn"), 0x80000001u);
    QList<bool> shown(40, false);
    shown[36] = true; // beyond 32: left as the list has it
    const QList<bool> loaded = store.LoadHidden(shown);
    EXPECT_TRUE(loaded[0]);
    EXPECT_TRUE(loaded[31]);
    EXPECT_FALSE(loaded[35]);
    EXPECT_TRUE(loaded[36]);
    EXPECT_FALSE(loaded[1]);
}
