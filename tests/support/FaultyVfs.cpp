/*
 * Wraps SQLite's default VFS in one called "faulty" that can make file operations fail on request.
 * SQLite calls the v functions to open files and for system services, and the f functions on the
 * files opened; they hand the work on to the default VFS. The write and sync functions first ask
 * nextCallFails(). A single FaultState serves every file opened this way, so the count runs on
 * across the database and its journal or log. name() has to run first, since it sets g_real.
 */
#include "FaultyVfs.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <cstring>

namespace {
struct FaultState
{
    int failFrom = 0;
    int calls = 0;
    bool failed = false;
    int shmMapError = 0;
};

FaultState& state()
{
    static FaultState s;
    return s;
}

sqlite3_vfs* g_real = nullptr;

// True when this write or sync is to fail.
bool nextCallFails()
{
    FaultState& s = state();
    ++s.calls;
    // With failFrom at 3, calls 1 and 2 pass and the third fails. Because of the >=, later writes
    // fail as well, including those SQLite makes while it tries to recover.
    if (s.failFrom > 0 && s.calls >= s.failFrom) {
        s.failed = true;
        return true;
    }
    return false;
}

// SQLite allocates szOsFile bytes for each open file: this struct, with the default VFS's own file
// object directly behind it. `base` must stay the first member, because SQLite passes a
// sqlite3_file pointer that is cast back to FaultyFile.
struct FaultyFile
{
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f)
{
    return reinterpret_cast<FaultyFile*>(f)->real;
}

int fClose(sqlite3_file* f)
{
    return real(f)->pMethods->xClose(real(f));
}
int fRead(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset)
{
    return real(f)->pMethods->xRead(real(f), buf, amount, offset);
}
int fWrite(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset)
{
    // The failure comes before the real call, so none of this data reaches the file.
    if (nextCallFails())
        return SQLITE_IOERR_WRITE;
    return real(f)->pMethods->xWrite(real(f), buf, amount, offset);
}
// Truncating is not counted, so it does not shift the numbers given to failFrom.
int fTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return real(f)->pMethods->xTruncate(real(f), size);
}
int fSync(sqlite3_file* f, int flags)
{
    if (nextCallFails())
        return SQLITE_IOERR_FSYNC;
    return real(f)->pMethods->xSync(real(f), flags);
}
int fFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}
int fLock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xLock(real(f), level);
}
int fUnlock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xUnlock(real(f), level);
}
int fCheckReservedLock(sqlite3_file* f, int* out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int fFileControl(sqlite3_file* f, int op, void* arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int fSectorSize(sqlite3_file* f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int fDeviceCharacteristics(sqlite3_file* f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}

// The shared memory of the write-ahead log is passed through unchanged, unless a test asks for
// its mapping to fail.
int fShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    if (state().shmMapError != 0)
        return state().shmMapError;
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int fShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fShmBarrier(sqlite3_file* f)
{
    real(f)->pMethods->xShmBarrier(real(f));
}
int fShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}

// Version 2 of the table covers the four shared memory functions that a write-ahead log needs. The
// two null entries belong to version 3, memory-mapped reading, which SQLite does not use on a
// version 2 table.
const sqlite3_io_methods kMethods = {
    2, fClose, fRead, fWrite, fTruncate, fSync, fFileSize, fLock, fUnlock, fCheckReservedLock,
    fFileControl, fSectorSize, fDeviceCharacteristics, fShmMap, fShmLock, fShmBarrier, fShmUnmap, nullptr, nullptr};

int vOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    // One past the wrapper is where name() reserved room for the real file object.
    faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    faulty->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, faulty->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. The wrapper
    // therefore gets its table only when the real file has one to forward to.
    if (faulty->real->pMethods)
        faulty->base.pMethods = &kMethods;
    return rc;
}
int vDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    // The default VFS gets its own pointer, not the wrapper's, because its functions may read
    // their data from it.
    return g_real->xDelete(g_real, name, syncDir);
}
int vAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return g_real->xAccess(g_real, name, flags, out);
}
int vFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return g_real->xFullPathname(g_real, name, size, out);
}
int vRandomness(sqlite3_vfs*, int size, char* out)
{
    return g_real->xRandomness(g_real, size, out);
}
int vSleep(sqlite3_vfs*, int micro)
{
    return g_real->xSleep(g_real, micro);
}
int vCurrentTime(sqlite3_vfs*, double* out)
{
    return g_real->xCurrentTime(g_real, out);
}
int vGetLastError(sqlite3_vfs*, int size, char* out)
{
    return g_real->xGetLastError(g_real, size, out);
}
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return g_real->xCurrentTimeInt64(g_real, out);
}
} // namespace

QByteArray FaultyVfs::name()
{
    // Static because SQLite keeps the pointer after registration. The initializer below runs once,
    // and later calls only return the name.
    static sqlite3_vfs vfs;
    static const bool registered = [] {
        g_real = sqlite3_vfs_find(nullptr);
        std::memset(&vfs, 0, sizeof vfs);
        vfs.iVersion = 2;
        // Has to cover both objects that vOpen places in the block; with less, the real file would
        // write past its end.
        vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + g_real->szOsFile;
        vfs.mxPathname = g_real->mxPathname;
        vfs.zName = "faulty";
        vfs.xOpen = vOpen;
        vfs.xDelete = vDelete;
        vfs.xAccess = vAccess;
        vfs.xFullPathname = vFullPathname;
        vfs.xRandomness = vRandomness;
        vfs.xSleep = vSleep;
        vfs.xCurrentTime = vCurrentTime;
        vfs.xGetLastError = vGetLastError;
        vfs.xCurrentTimeInt64 = vCurrentTimeInt64;
        // The 0 leaves the default VFS as it is, so only connections that ask for "faulty" go
        // through this one.
        return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    }();
    return registered ? QByteArray(vfs.zName) : QByteArray();
}

void FaultyVfs::failFrom(int n)
{
    // Restarts the count and clears the failed flag, but keeps a shared memory error set earlier,
    // so both faults can be active together.
    state() = FaultState{n, 0, false, state().shmMapError};
}

bool FaultyVfs::hasFailed()
{
    return state().failed;
}

int FaultyVfs::callCount()
{
    return state().calls;
}

void FaultyVfs::failShmMap(int code)
{
    state().shmMapError = code;
}
