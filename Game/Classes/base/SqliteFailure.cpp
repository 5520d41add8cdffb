#include "base/SqliteFailure.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace {

/// The connection's extended code for `result`, where it has one of the same kind.
int extendedOf(sqlite3* connection, int result)
{
    if (connection == nullptr || result != (result & 0xff))
        return result;
    const int extended = sqlite3_extended_errcode(connection);
    return (extended & 0xff) == result ? extended : result;
}

/// Which step of SQLite's met the I/O error.
const char* ioStep(int extended)
{
    switch (extended) {
    case SQLITE_IOERR_READ:
        return " on reading it";
    case SQLITE_IOERR_SHORT_READ:
        return " on reading it, which ended early";
    case SQLITE_IOERR_WRITE:
        return " on writing it";
    case SQLITE_IOERR_FSYNC:
        return " on bringing it to the disk";
    case SQLITE_IOERR_DIR_FSYNC:
        return " on bringing its folder to the disk";
    case SQLITE_IOERR_TRUNCATE:
        return " on cutting it short";
    case SQLITE_IOERR_FSTAT:
        return " on asking its size";
    case SQLITE_IOERR_LOCK:
    case SQLITE_IOERR_RDLOCK:
    case SQLITE_IOERR_UNLOCK:
    case SQLITE_IOERR_CHECKRESERVEDLOCK:
        return " on locking it";
    case SQLITE_IOERR_DELETE:
    case SQLITE_IOERR_DELETE_NOENT:
        return " on removing its journal";
    case SQLITE_IOERR_SHMOPEN:
    case SQLITE_IOERR_SHMSIZE:
    case SQLITE_IOERR_SHMLOCK:
    case SQLITE_IOERR_SHMMAP:
        return " on its shared memory";
    case SQLITE_IOERR_NOMEM:
        return " as memory ran out";
    default:
        return "";
    }
}

} // namespace

std::string sqliteFailureCause(sqlite3* connection, int result)
{
    const int error = connection != nullptr ? sqlite3_system_errno(connection) : 0;
    const int extended = extendedOf(connection, result);
    const int primary = result & 0xff;
    if (primary == SQLITE_FULL || error == ENOSPC || error == EDQUOT)
        return "the disk is full";
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return "another program holds a lock on it";
    if (error == EROFS)
        return "its file system may only be read";
    // A file that opens only for reading cannot have its log made beside it; the error is then the log's.
    if (primary == SQLITE_READONLY || (connection != nullptr && sqlite3_db_readonly(connection, "main") == 1))
        return "it may only be read, or its file system";
    if (primary == SQLITE_PERM || error == EACCES || error == EPERM)
        return "permission is denied to it or its folder";
    // A failing disk is said as one, also where what SQLite read of it made no sense: that is no damage of the file.
    if (primary == SQLITE_IOERR ||
        (!sqliteSaysDamage(connection, result) && (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB))) {
        return std::string("a disk I/O error") + ioStep(extended) + " (" + std::strerror(error != 0 ? error : EIO) +
               ")";
    }
    std::string cause = sqlite3_errstr(result);
    if (error != 0)
        cause += std::string(" (") + std::strerror(error) + ")";
    return cause;
}

bool sqliteSaysDamage(sqlite3* connection, int result)
{
    const int primary = result & 0xff;
    if (primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB)
        return false;
    const int error = connection != nullptr ? sqlite3_system_errno(connection) : 0;
    return error != EIO && extendedOf(connection, result) != SQLITE_IOERR_SHORT_READ;
}
