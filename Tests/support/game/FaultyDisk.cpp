/*
 * Puts a SQLite file layer over the system's default one, and a matching table of disk calls under
 * the engine's file system, and makes both refuse work while fault bits are set. A call that can
 * fail tests the shared bits with failing(), then either counts a refusal and returns an error or
 * goes on to the call below. Bits, count and last error are atomics, so a test may change them
 * while other threads use files. install() must run before a store opens by the layer's name;
 * AsDefault runs it itself.
 */
#include "Tests/support/game/FaultyDisk.h"

#include "Engine/io/FileSystem.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unistd.h>

namespace {

// Read at the moment of a call and not kept per file, so a file opened while all was well starts
// to fail as soon as a bit is set.
std::atomic<unsigned> inForce{0};
// heal() leaves this standing: the refusals of one stretch of a test are the difference between
// two readings.
std::atomic<int> refused{0};
/// What the system would have said of the last call that the layer refused; 0 once healed.
std::atomic<int> lastError{0};

// Null until install() has run, and the layer's functions use it without a check.
sqlite3_vfs* below = nullptr;
sqlite3_vfs layer{};

/// A file of the layer: the file of the layer below follows it in the same block.
struct File {
    // Must stay the first member: SQLite hands out a pointer to it, which realOf() casts back to
    // the whole File.
    sqlite3_file base;
    sqlite3_file* real;
};

/// Room enough that the file below, placed after ours, is aligned as SQLite aligns its own.
constexpr int kFileRoom = static_cast<int>((sizeof(File) + 7) / 8 * 8);

// True when at least one bit of the mask is in force. With kFullDisk and kSyncError set (1 | 4 =
// 5), a mask of kReadOnlyFolder | kReadOnlyFiles (16 | 32 = 48) gives 0, so false.
bool failing(unsigned fault)
{
    return (inForce.load() & fault) != 0;
}

// Hands `result` back so that a caller can refuse in one return; `error` waits for SQLite to ask
// through lastErrorOf().
int refuse(int result, int error)
{
    ++refused;
    lastError = error;
    return result;
}

sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->real;
}

int close(sqlite3_file* file)
{
    sqlite3_file* const real = realOf(file);
    // A file whose opening failed below has no methods, and so nothing to close there.
    return real->pMethods != nullptr ? real->pMethods->xClose(real) : SQLITE_OK;
}

int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    if (failing(FaultyDisk::kReadError))
        return refuse(SQLITE_IOERR_READ, EIO);
    sqlite3_file* const real = realOf(file);
    return real->pMethods->xRead(real, buffer, amount, offset);
}

/// Whether the file would grow past its length to reach `end`.
bool grows(sqlite3_file* real, sqlite3_int64 end)
{
    // A size that cannot be read counts as growth. For a file of 4096 bytes, an end of 4096 does
    // not grow it, while 4097 does.
    sqlite3_int64 size = 0;
    return real->pMethods->xFileSize(real, &size) != SQLITE_OK || end > size;
}

int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    sqlite3_file* const real = realOf(file);
    // Tested before the full disk, so with both faults in force SQLite hears SQLITE_IOERR_WRITE.
    if (failing(FaultyDisk::kWriteError))
        return refuse(SQLITE_IOERR_WRITE, EIO);
    if (failing(FaultyDisk::kFullDisk) && grows(real, offset + amount))
        return refuse(SQLITE_FULL, ENOSPC);
    return real->pMethods->xWrite(real, buffer, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size)
{
    sqlite3_file* const real = realOf(file);
    if (failing(FaultyDisk::kWriteError))
        return refuse(SQLITE_IOERR_TRUNCATE, EIO);
    // Cutting a file shorter still works on a full disk; only a size past the present one is
    // refused.
    if (failing(FaultyDisk::kFullDisk) && grows(real, size))
        return refuse(SQLITE_FULL, ENOSPC);
    return real->pMethods->xTruncate(real, size);
}

int sync(sqlite3_file* file, int flags)
{
    if (failing(FaultyDisk::kSyncError))
        return refuse(SQLITE_IOERR_FSYNC, EIO);
    sqlite3_file* const real = realOf(file);
    return real->pMethods->xSync(real, flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    sqlite3_file* const real = realOf(file);
    return real->pMethods->xFileSize(real, size);
}

int lock(sqlite3_file* file, int level)
{
    if (failing(FaultyDisk::kLockedElsewhere))
        return refuse(SQLITE_BUSY, EAGAIN);
    sqlite3_file* const real = realOf(file);
    return real->pMethods->xLock(real, level);
}

// Carries no fault, so a lock taken before kLockedElsewhere was set can still be given back.
int unlock(sqlite3_file* file, int level)
{
    sqlite3_file* const real = realOf(file);
    return real->pMethods->xUnlock(real, level);
}

int checkReservedLock(sqlite3_file* file, int* held)
{
    // The question itself succeeds and its answer is that somebody holds the lock, so this does
    // not count as a refusal.
    if (failing(FaultyDisk::kLockedElsewhere)) {
        *held = 1;
        return SQLITE_OK;
    }
    sqlite3_file* const real = realOf(file);
    return real->pMethods->xCheckReservedLock(real, held);
}

int fileControl(sqlite3_file* file, int operation, void* argument)
{
    sqlite3_file* const real = realOf(file);
    return real->pMethods->xFileControl(real, operation, argument);
}

int sectorSize(sqlite3_file* file)
{
    sqlite3_file* const real = realOf(file);
    return real->pMethods->xSectorSize(real);
}

int deviceCharacteristics(sqlite3_file* file)
{
    sqlite3_file* const real = realOf(file);
    return real->pMethods->xDeviceCharacteristics(real);
}

int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory)
{
    sqlite3_file* const real = realOf(file);
    return real->pMethods->xShmMap(real, region, size, extend, memory);
}

int shmLock(sqlite3_file* file, int offset, int count, int flags)
{
    // The same call takes and releases locks, told apart by the flags. Only taking is refused; a
    // refused release would leave the lock held after heal().
    if ((flags & SQLITE_SHM_LOCK) != 0 && failing(FaultyDisk::kLockedElsewhere))
        return refuse(SQLITE_BUSY, EAGAIN);
    sqlite3_file* const real = realOf(file);
    return real->pMethods->xShmLock(real, offset, count, flags);
}

void shmBarrier(sqlite3_file* file)
{
    sqlite3_file* const real = realOf(file);
    real->pMethods->xShmBarrier(real);
}

int shmUnmap(sqlite3_file* file, int deleteToo)
{
    sqlite3_file* const real = realOf(file);
    return real->pMethods->xShmUnmap(real, deleteToo);
}

// Version 2: shared memory for the write-ahead log, but no memory-mapped reads, which would pass the layer by.
const sqlite3_io_methods kMethods = {
    2,
    close,
    read,
    write,
    truncate,
    sync,
    fileSize,
    lock,
    unlock,
    checkReservedLock,
    fileControl,
    sectorSize,
    deviceCharacteristics,
    shmMap,
    shmLock,
    shmBarrier,
    shmUnmap,
    nullptr,
    nullptr,
};

// A check that itself fails counts as absent, and open() then treats the file as one to be made.
bool exists(const char* name)
{
    int found = 0;
    return below->xAccess(below, name, SQLITE_ACCESS_EXISTS, &found) == SQLITE_OK && found != 0;
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* const own = reinterpret_cast<File*>(file);
    // SQLite looks at pMethods even after a failed open and calls xClose when it is set. Null has
    // to stand here before the first refusal returns.
    own->base.pMethods = nullptr;
    // The room for this second file is part of the szOsFile that install() announces, so SQLite
    // has already allocated it.
    own->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kFileRoom);
    own->real->pMethods = nullptr;
    // A file without a name is SQLite's own passing one, made elsewhere.
    if (name != nullptr) {
        // Comes before the look at whether the file exists, as this fault also stops files that
        // are already there.
        if (failing(FaultyDisk::kNoPermission))
            return refuse(SQLITE_CANTOPEN, EACCES);
        const bool made = !exists(name);
        if (made && failing(FaultyDisk::kFullDisk))
            return refuse(SQLITE_CANTOPEN, ENOSPC);
        if (made && failing(FaultyDisk::kReadOnlyFolder | FaultyDisk::kReadOnlyFiles))
            return refuse(SQLITE_CANTOPEN, EACCES);
        // The open is downgraded, not refused, hence the bare count without an error kept in
        // lastError. CREATE has to go along with READWRITE, since SQLite's flags allow it only
        // with that one. SQLite then learns from outFlags that the file is read-only.
        if (failing(FaultyDisk::kReadOnlyFiles) && (flags & SQLITE_OPEN_READWRITE) != 0) {
            ++refused;
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
    }
    const int result = below->xOpen(below, name, own->real, flags, outFlags);
    // The layer below may want closing even after a failure, and is then closed through this one.
    if (own->real->pMethods != nullptr)
        own->base.pMethods = &kMethods;
    return result;
}

int remove(sqlite3_vfs*, const char* name, int syncFolder)
{
    if (failing(FaultyDisk::kNoPermission | FaultyDisk::kReadOnlyFolder))
        return refuse(SQLITE_IOERR_DELETE, EACCES);
    return below->xDelete(below, name, syncFolder);
}

// Passes `below` on in place of the layer it was called with, as the other forwards do: the
// system's layer finds its own data through the object it is handed.
int access(sqlite3_vfs*, const char* name, int flags, int* result)
{
    return below->xAccess(below, name, flags, result);
}

int fullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return below->xFullPathname(below, name, size, out);
}

void* dlOpen(sqlite3_vfs*, const char* name)
{
    return below->xDlOpen(below, name);
}

void dlError(sqlite3_vfs*, int size, char* message)
{
    below->xDlError(below, size, message);
}

void (*dlSym(sqlite3_vfs*, void* library, const char* symbol))(void)
{
    return below->xDlSym(below, library, symbol);
}

void dlClose(sqlite3_vfs*, void* library)
{
    below->xDlClose(below, library);
}

int randomness(sqlite3_vfs*, int size, char* out)
{
    return below->xRandomness(below, size, out);
}

/// Says that it waited as long as asked, at once.
int sleep(sqlite3_vfs*, int microseconds)
{
    return microseconds;
}

int currentTime(sqlite3_vfs*, double* now)
{
    return below->xCurrentTime(below, now);
}

int currentTimeInt64(sqlite3_vfs*, sqlite3_int64* now)
{
    // The field exists only from version 2 of the structure on; for an older layer the time comes
    // from the day count, in milliseconds: 1.5 days give 129,600,000.
    if (below->iVersion >= 2 && below->xCurrentTimeInt64 != nullptr)
        return below->xCurrentTimeInt64(below, now);
    double days = 0;
    const int result = below->xCurrentTime(below, &days);
    *now = static_cast<sqlite3_int64>(days * 86'400'000.0);
    return result;
}

int lastErrorOf(sqlite3_vfs*, int size, char* message)
{
    // The error of a refusal stays the answer until heal(), even when later calls have gone
    // through.
    if (const int error = lastError.load(); error != 0)
        return error;
    return below->xGetLastError(below, size, message);
}

/// The same faults for the game's own files, which the file system writes and reads itself.
int refuseCall(int error)
{
    ++refused;
    errno = error;
    return -1;
}

int ownOpen(const char* path, int flags, mode_t mode)
{
    // The mask drops the other flags: O_WRONLY | O_CREAT counts as writing, O_RDONLY | O_CLOEXEC
    // does not.
    const bool writes = (flags & O_ACCMODE) != O_RDONLY;
    if (failing(FaultyDisk::kNoPermission))
        return refuseCall(EACCES);
    // Only an open for writing can make a file. Reading one that is absent goes on to the system,
    // whose own error is not counted as a refusal.
    if (writes && ::access(path, F_OK) != 0) {
        if (failing(FaultyDisk::kFullDisk))
            return refuseCall(ENOSPC);
        if (failing(FaultyDisk::kReadOnlyFolder | FaultyDisk::kReadOnlyFiles))
            return refuseCall(EACCES);
    }
    if (writes && failing(FaultyDisk::kReadOnlyFiles))
        return refuseCall(EACCES);
    return ::open(path, flags, mode);
}

ssize_t ownWrite(int descriptor, const void* bytes, size_t size)
{
    if (failing(FaultyDisk::kWriteError))
        return refuseCall(EIO);
    // Every write of a draft makes it longer.
    if (failing(FaultyDisk::kFullDisk))
        return refuseCall(ENOSPC);
    return ::write(descriptor, bytes, size);
}

ssize_t ownRead(int descriptor, void* bytes, size_t size)
{
    if (failing(FaultyDisk::kReadError))
        return refuseCall(EIO);
    return ::read(descriptor, bytes, size);
}

int ownSync(int descriptor)
{
    if (failing(FaultyDisk::kSyncError))
        return refuseCall(EIO);
    return ::fsync(descriptor);
}

int ownRename(const char* from, const char* to)
{
    // Renaming changes the folder and not the file's contents, so kReadOnlyFiles does not stop it.
    if (failing(FaultyDisk::kNoPermission | FaultyDisk::kReadOnlyFolder))
        return refuseCall(EACCES);
    return std::rename(from, to);
}

constexpr engine::FileSystem::DiskCalls kOwnFiles = {ownOpen, ownWrite, ownRead, ownSync, ownRename};

} // namespace

void FaultyDisk::install()
{
    static std::once_flag once;
    // A second run while the layer is SQLite's default would find the layer itself as `below`, and
    // its calls would then forward to themselves without end.
    std::call_once(once, [] {
        below = sqlite3_vfs_find(nullptr);
        layer.iVersion = 2;
        // With 8-byte pointers File takes 16 bytes, kFileRoom is 23 / 8 * 8 = 16, and the file
        // below starts right after it.
        layer.szOsFile = kFileRoom + below->szOsFile;
        layer.mxPathname = below->mxPathname;
        layer.zName = kName;
        layer.xOpen = open;
        layer.xDelete = remove;
        layer.xAccess = access;
        layer.xFullPathname = fullPathname;
        layer.xDlOpen = dlOpen;
        layer.xDlError = dlError;
        layer.xDlSym = dlSym;
        layer.xDlClose = dlClose;
        layer.xRandomness = randomness;
        layer.xSleep = sleep;
        layer.xCurrentTime = currentTime;
        layer.xGetLastError = lastErrorOf;
        layer.xCurrentTimeInt64 = currentTimeInt64;
        // The 0 registers the layer by name without making it the default; AsDefault does that
        // with a 1.
        sqlite3_vfs_register(&layer, 0);
    });
    heal();
}

void FaultyDisk::fail(unsigned added)
{
    inForce |= added;
}

void FaultyDisk::heal()
{
    inForce = 0;
    lastError = 0;
}

unsigned FaultyDisk::faults()
{
    return inForce.load();
}

int FaultyDisk::refusals()
{
    return refused.load();
}

FaultyDisk::AsDefault::AsDefault()
{
    // Also heals, so faults set before an AsDefault is made are lost: call fail() after it.
    install();
    sqlite3_vfs_register(&layer, 1);
    engine::FileSystem::setDiskCalls(&kOwnFiles);
}

FaultyDisk::AsDefault::~AsDefault()
{
    engine::FileSystem::setDiskCalls(nullptr);
    // Changes the default for later opens alone. A store still open keeps going through the layer,
    // which stays registered under its name.
    sqlite3_vfs_register(below, 1);
}

// Reads through a standard stream, past the layer and kOwnFiles, so the faults in force do not
// touch it.
std::string FaultyDisk::bytesOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
