#pragma once

#include <string>

struct sqlite3;

/// Why SQLite failed on a file, in the words of a line that names the file: a full disk, a lock that another program
/// holds, a file or file system that may only be read and a refused permission in plain words; an I/O error as one,
/// with the step that met it from SQLite's extended code (reading, writing, bringing it to the disk, ...) and the
/// system's cause; anything else in SQLite's own words with the system's cause after it. `connection` is the one that
/// failed, or null where none was made.
std::string sqliteFailureCause(sqlite3* connection, int result);

/// Whether SQLite's answer says that the file is damaged (no database, or one that fails its check), and not that
/// the disk failed to give it: a read that the system refused, or one that SQLite got cut short, is no damage, and a
/// file that met one is left as it is.
bool sqliteSaysDamage(sqlite3* connection, int result);
