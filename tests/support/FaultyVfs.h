#pragma once
// A SQLite VFS that makes the Nth write or sync fail, for testing that an operation ends in
// success or a clean error with the database unchanged. It passes everything else to the
// default VFS. Open the database through it with SetDatabaseVfsForTesting(FaultyVfs::name()).
//
//   for (int n = 1;; ++n) {
//       FaultyVfs::failFrom(n);
//       const bool ok = operation();
//       FaultyVfs::reset();
//       ...check: ok, or the data unchanged and PRAGMA integrity_check is "ok"...
//       if (!FaultyVfs::hasFailed()) break;   // the operation needed fewer than n writes
//   }
#include <QByteArray>

class FaultyVfs
{
public:
    // Registers the VFS on first use.
    static QByteArray name();
    // From now on, the nth xWrite/xSync (1 = the next) and every later one fail with an
    // I/O error, like a full disk; 0 lets them all pass.
    static void failFrom(int n);
    static void reset()
    {
        failFrom(0);
        failShmMap(0);
    }
    // Every mapping of the log's shared memory fails with `code` (SQLITE_IOERR_SHMSIZE as on a
    // full disk, SQLITE_IOERR_SHMOPEN for a "-shm" that cannot be written); 0 lets them pass.
    static void failShmMap(int code);
    // Whether a call failed since the last failFrom.
    static bool hasFailed();
    // xWrite and xSync calls since the last failFrom.
    static int callCount();
};
