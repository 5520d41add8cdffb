#include "base/SqliteFailure.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

std::string sqliteFailureCause(sqlite3* connection, int result)
{
    const int error = connection != nullptr ? sqlite3_system_errno(connection) : 0;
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
    std::string cause = sqlite3_errstr(result);
    if (error != 0)
        cause += std::string(" (") + std::strerror(error) + ")";
    return cause;
}
