#pragma once
// A write that must be all or nothing: runs `operation` with each of its writes failing in turn,
// through FaultyVfs on the open database `databaseNo`. Every failed run must report failure and
// leave `snapshot()` as it was; the run without a failure must succeed and change it.
// `afterFailure` runs after each failed run (to clear recorded messages, for example). The
// database is left open on the normal file layer.
#include <QString>

#include <functional>

void ExpectAllOrNothing(const std::function<bool()>& operation, const std::function<QString()>& snapshot,
                        const std::function<void()>& afterFailure = {}, int databaseNo = 0);
