#pragma once

#include <string>

/// A file layer for SQLite over the system's own, which fails on demand as a full, broken, locked or read-only disk
/// would, and heals again on demand. A store opens through it by its name, kName, or by default while a
/// FaultyDisk::AsDefault lives, which also puts it under the game's own files that the engine's file system writes
/// and reads (the player's settings and the game's other files). Its faults hold for every file that it opens, from
/// whichever thread, until heal(). Waits that SQLite makes through it, such as a busy timeout's, return at once, so
/// that no test sleeps.
class FaultyDisk {
public:
    static constexpr const char* kName = "faulty-disk";

    enum Fault : unsigned {
        /// No new file can be made (SQLITE_CANTOPEN, as ENOSPC), and a write or a truncation that would make a
        /// file longer fails with SQLITE_FULL. Writes within a file's length go through, as on a real full disk.
        kFullDisk = 1u << 0,
        /// Every write fails with SQLITE_IOERR_WRITE (EIO).
        kWriteError = 1u << 1,
        /// Every sync fails with SQLITE_IOERR_FSYNC (EIO).
        kSyncError = 1u << 2,
        /// Every lock, of the file or of its shared memory, is refused with SQLITE_BUSY, as while another program
        /// holds one.
        kLockedElsewhere = 1u << 3,
        /// The folder takes no new file (SQLITE_CANTOPEN, as EACCES); files already there open as they are.
        kReadOnlyFolder = 1u << 4,
        /// Every file opens for reading only, and SQLite refuses to write to it (SQLITE_READONLY).
        kReadOnlyFiles = 1u << 5,
        /// No file opens at all (SQLITE_CANTOPEN, as EACCES).
        kNoPermission = 1u << 6,
        /// Every read fails with SQLITE_IOERR_READ (EIO).
        kReadError = 1u << 7,
    };

    /// Registers the layer under kName, once, over the default layer of the moment. Later calls heal it.
    static void install();

    /// Adds faults to those in force.
    static void fail(unsigned faults);
    /// All calls go through again.
    static void heal();
    /// The faults in force, for a layer of another process that is to fail as this one does.
    static unsigned faults();
    /// How many calls the layer has refused since it was installed.
    static int refusals();

    /// Makes the layer SQLite's default while it lives, so that stores that name none open through it too.
    class AsDefault {
    public:
        AsDefault();
        ~AsDefault();
        AsDefault(const AsDefault&) = delete;
        AsDefault& operator=(const AsDefault&) = delete;
    };

    /// The bytes of a file, for comparing a store with what it was; empty when there is none.
    static std::string bytesOf(const std::string& path);
};
