#pragma once

#include <string>

struct sqlite3;

/// Why SQLite failed on a file, in the words of a line that names the file: a full disk, a lock that another program
/// holds, a file or file system that may only be read and a refused permission in plain words, anything else in
/// SQLite's own with the system's cause after it. `connection` is the one that failed, or null where none was made.
std::string sqliteFailureCause(sqlite3* connection, int result);
