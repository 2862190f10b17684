/*
 * Repeats an operation with the failure point moved one write later each round, until a round ends
 * without reaching it. The database is reopened between rounds, through FaultyVfs for the
 * operation.
 */
#include "AllOrNothing.h"

#include "FaultyVfs.h"
#include "foundation/db/Database.h"

#include <gtest/gtest.h>

namespace {
bool Reopen(const QByteArray& vfs, int databaseNo)
{
    CloseDatabase();
    SetDatabaseVfsForTesting(vfs);
    return OpenDatabase(databaseNo);
}
} // namespace

void ExpectAllOrNothing(const std::function<bool()>& operation, const std::function<QString()>& snapshot,
                        const std::function<void()>& afterFailure, int databaseNo)
{
    const QString before = snapshot();
    ASSERT_TRUE(Reopen(FaultyVfs::name(), databaseNo));
    // An operation with three writes fails in rounds 1 to 3 and succeeds in round 4.
    for (int n = 1;; ++n) {
        FaultyVfs::failFrom(n);
        const bool ok = operation();
        // Read before reset(), which clears the flag.
        const bool failed = FaultyVfs::hasFailed();
        FaultyVfs::reset();
        if (!failed) {
            EXPECT_TRUE(ok);
            break;
        }
        EXPECT_FALSE(ok) << "write " << n;
        // After reopening, the snapshot shows what the file holds, not what the failed connection
        // remembered.
        ASSERT_TRUE(Reopen({}, databaseNo));
        EXPECT_EQ(snapshot(), before) << "write " << n;
        if (afterFailure)
            afterFailure();
        ASSERT_TRUE(Reopen(FaultyVfs::name(), databaseNo));
    }
    ASSERT_TRUE(Reopen({}, databaseNo));
    EXPECT_NE(snapshot(), before);
}
