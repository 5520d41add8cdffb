#include "Sandbox/server/StateStore.h"

#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sandbox {
namespace {

/// Runs one statement with its values bound, and hands each row to `row`.
template <class Bind, class Row>
bool run(sqlite3* connection, const char* sql, Bind bind, Row row)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    bind(statement);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        row(statement);
    sqlite3_finalize(statement);
    return result == SQLITE_DONE;
}

constexpr const char* kLogSuffixes[] = {"-wal", "-shm"};

/// Whether each of the store's log files is there.
std::vector<bool> logsThere(const std::string& path)
{
    std::vector<bool> there;
    for (const char* suffix : kLogSuffixes)
        there.push_back(access((path + suffix).c_str(), F_OK) == 0);
    return there;
}

/// Removes the log files that a failed open made beside the store and left: on a full disk SQLite makes its log and
/// cannot fill in the index beside it, nor remove them as it closes. A log that holds anything stays.
void forgetLogsMadeSince(const std::vector<bool>& before, const std::string& path)
{
    struct stat log = {};
    if (before[0] || stat((path + kLogSuffixes[0]).c_str(), &log) != 0 || log.st_size != 0)
        return;
    for (size_t index = 0; index < before.size(); ++index) {
        if (!before[index])
            unlink((path + kLogSuffixes[index]).c_str());
    }
}

/// The cause of a failure that SQLite reports, in the words of a line that a player reads.
std::string causeOf(sqlite3* connection, int result)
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

} // namespace

StateStore::~StateStore()
{
    close();
}

bool StateStore::open(const std::string& path, const char* vfs)
{
    close();
    m_failure.clear();
    std::string why;
    const std::vector<bool> logsBefore = logsThere(path);
    switch (openSound(path, vfs, why)) {
    case Opened::Sound:
        return true;
    case Opened::Refused:
        close();
        forgetLogsMadeSince(logsBefore, path);
        return false;
    case Opened::Damaged:
        break;
    }
    close();
    // A log left beside a new file would be played back into it.
    const std::string aside = engine::FileSystem::keepAside(path, {"-wal", "-shm", "-journal"});
    if (aside.empty()) {
        m_failure = "cannot keep the players' state in " + path + ": it " + why + ", and it cannot be moved aside (" +
                    std::strerror(errno) + ")";
        return false;
    }
    engine::log("sandbox server: %s %s; moved it to %s and began a new one", path.c_str(), why.c_str(), aside.c_str());
    if (openSound(path, vfs, why) == Opened::Sound)
        return true;
    if (m_failure.empty())
        m_failure = "cannot keep the players' state in " + path + ": the new one " + why;
    close();
    return false;
}

StateStore::Opened StateStore::judge(const std::string& path, int result, std::string& why)
{
    switch (result & 0xff) {
    case SQLITE_NOTADB:
        why = "was no database";
        return Opened::Damaged;
    case SQLITE_CORRUPT:
        why = "was damaged (" + std::string(sqlite3_errstr(result)) + ")";
        return Opened::Damaged;
    default:
        break;
    }
    m_failure = "cannot keep the players' state in " + path + ": " + causeOf(m_connection, result) +
                "; the file is left as it was";
    // What SQLite made for the file while trying, it tidies away as it closes.
    keepLogOnClose(false);
    return Opened::Refused;
}

StateStore::Opened StateStore::openSound(const std::string& path, const char* vfs, std::string& why)
{
    const int opened = sqlite3_open_v2(path.c_str(), &m_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
    if (opened != SQLITE_OK)
        return judge(path, m_connection != nullptr ? sqlite3_extended_errcode(m_connection) : opened, why);
    sqlite3_busy_timeout(m_connection, 1'000);
    // Until the file is known to be sound, closing it leaves its log as it found it, so that a damaged store's log
    // goes aside with it.
    keepLogOnClose(true);
    std::string check;
    const bool checked = run(
        m_connection, "pragma quick_check", [](sqlite3_stmt*) {},
        [&](sqlite3_stmt* row) {
            if (check.empty())
                check = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        });
    if (!checked)
        return judge(path, sqlite3_extended_errcode(m_connection), why);
    if (check != "ok") {
        why = "failed SQLite's check (" + check + ")";
        return Opened::Damaged;
    }
    // A table of that name with other columns would take no row, and nothing would be kept. It is no damage that
    // SQLite finds, and may be another program's: it is left for whoever keeps it to look at.
    std::vector<std::string> columns;
    if (!run(
            m_connection, "select name from pragma_table_info('states')", [](sqlite3_stmt*) {},
            [&](sqlite3_stmt* row) {
                columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
            }))
        return judge(path, sqlite3_extended_errcode(m_connection), why);
    if (!columns.empty() && columns != std::vector<std::string>{"owner", "kind", "body"}) {
        m_failure = "cannot keep the players' state in " + path +
                    ": it holds a states table with other columns; the file is left as it was";
        keepLogOnClose(false);
        return Opened::Refused;
    }
    // The write-ahead log keeps what was committed when the process is killed; a normal sync is enough for that.
    if (!execute("pragma journal_mode = wal") || !execute("pragma synchronous = normal") ||
        !execute("create table if not exists states (owner integer not null, kind text not null, body blob not "
                 "null, primary key (owner, kind))"))
        return judge(path, sqlite3_extended_errcode(m_connection), why);
    keepLogOnClose(false);
    return Opened::Sound;
}

std::optional<std::string> StateStore::load(int64_t owner, std::string_view kind)
{
    std::optional<std::string> body;
    if (!m_connection)
        return body;
    run(
        m_connection, "select body from states where owner = ?1 and kind = ?2",
        [&](sqlite3_stmt* statement) {
            sqlite3_bind_int64(statement, 1, owner);
            sqlite3_bind_text(statement, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_TRANSIENT);
        },
        [&](sqlite3_stmt* row) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 0));
            body.emplace(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        });
    return body;
}

bool StateStore::holdsAnyOf(int64_t owner)
{
    bool found = false;
    if (!m_connection)
        return found;
    run(
        m_connection, "select 1 from states where owner = ?1 limit 1",
        [&](sqlite3_stmt* statement) { sqlite3_bind_int64(statement, 1, owner); },
        [&](sqlite3_stmt*) { found = true; });
    return found;
}

bool StateStore::save(int64_t owner, std::string_view kind, std::string_view body)
{
    return m_connection &&
           run(
               m_connection, "insert or replace into states (owner, kind, body) values (?1, ?2, ?3)",
               [&](sqlite3_stmt* statement) {
                   sqlite3_bind_int64(statement, 1, owner);
                   sqlite3_bind_text(statement, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_TRANSIENT);
                   sqlite3_bind_blob(statement, 3, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT);
               },
               [](sqlite3_stmt*) {});
}

std::map<std::pair<int64_t, std::string>, std::string> StateStore::everything()
{
    std::map<std::pair<int64_t, std::string>, std::string> rows;
    if (!m_connection)
        return rows;
    run(
        m_connection, "select owner, kind, body from states", [](sqlite3_stmt*) {},
        [&](sqlite3_stmt* row) {
            const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
            rows[{sqlite3_column_int64(row, 0), kind ? kind : ""}] =
                std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 2)));
        });
    return rows;
}

void StateStore::begin()
{
    execute("begin");
}

void StateStore::commit()
{
    execute("commit");
}

void StateStore::keepLogOnClose(bool keep)
{
    int flag = keep ? 1 : 0;
    if (m_connection != nullptr)
        sqlite3_file_control(m_connection, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

bool StateStore::execute(const char* sql)
{
    return m_connection && run(
                               m_connection, sql, [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

void StateStore::close()
{
    sqlite3_close(m_connection);
    m_connection = nullptr;
}

} // namespace sandbox
