#include "Sandbox/server/StateStore.h"

#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "Sandbox/server/KeptTypeNames.h"
#include "base/SqliteFailure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace sandbox {
namespace {

constexpr const char* kCreateStates = "create table states (owner integer not null, kind text not null, version "
                                      "integer not null, body blob not null, primary key (owner, kind))";

const std::vector<std::string> kColumns = {"owner", "kind", "version", "body"};
/// Each state under its C++ type's name, before states had names and versions of their own.
const std::vector<std::string> kTypeNamesColumns = {"owner", "kind", "body"};

/// Bodies that no state of this build can read, with why and when they were set aside.
constexpr const char* kCreateSetAside =
    "create table if not exists set_aside (owner integer not null, kind text not null, version integer not null, "
    "body blob not null, why text not null, at integer not null)";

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

/// The same with a statement that is kept prepared, left reset and unbound for the next.
template <class Bind, class Row>
bool runKept(sqlite3_stmt* statement, Bind bind, Row row)
{
    if (!statement)
        return false;
    bind(statement);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        row(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result == SQLITE_DONE;
}

/// Which of the file, its folder and its file system may only be read, by what the system says of them; empty when
/// none may only be read, as for a user that may write anything.
std::string readOnlyPart(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    struct statvfs system = {};
    if (statvfs(folder.c_str(), &system) == 0 && (system.f_flag & ST_RDONLY) != 0)
        return "its file system may only be read";
    // A file or folder marked immutable answers EPERM.
    const auto refused = [](const std::string& name, int mode) {
        return access(name.c_str(), mode) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS);
    };
    if (refused(path, W_OK))
        return "the file may only be read";
    if (refused(folder, W_OK | X_OK))
        return "its folder may only be read, so that no log can be made beside the file";
    return {};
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

} // namespace

StateStore::~StateStore()
{
    close();
}

bool StateStore::open(const std::string& path, const char* vfs)
{
    close();
    m_failure.clear();
    m_path = path;
    m_versionStep.clear();
    m_copiedForVersions = false;
    std::string why;
    const std::vector<bool> logsBefore = logsThere(path);
    switch (openSound(path, vfs, why)) {
    case Opened::Sound:
        if (upgradeLayout(path))
            return true;
        close();
        return false;
    case Opened::Refused:
        close();
        forgetLogsMadeSince(logsBefore, path);
        return false;
    case Opened::Damaged:
        break;
    }
    close();
    // A log left beside a new file would be played back into it.
    std::string unmoved;
    const std::string aside = engine::FileSystem::keepAside(path, {"-wal", "-shm", "-journal"}, &unmoved);
    if (aside.empty()) {
        const std::string what = unmoved.empty() || unmoved == path ? "it" : "its log " + unmoved;
        m_failure = "cannot keep the players' state in " + path + ": it " + why + ", and " + what +
                    " cannot be moved aside (" + std::strerror(errno) + ")";
        return false;
    }
    engine::log("sandbox server: %s %s; it is kept as %s, and a new one is begun", path.c_str(), why.c_str(),
                aside.c_str());
    if (openSound(path, vfs, why) == Opened::Sound && upgradeLayout(path))
        return true;
    if (m_failure.empty())
        m_failure = "cannot keep the players' state in " + path + ": the new one " + why;
    close();
    return false;
}

StateStore::Opened StateStore::judge(const std::string& path, int result, std::string& why)
{
    // Only damage moves the file aside: what SQLite made no sense of because the disk failed to give it is left as
    // it is, and said as the I/O error it was.
    switch (sqliteSaysDamage(m_connection, result) ? result & 0xff : SQLITE_OK) {
    case SQLITE_NOTADB:
        why = "was no database";
        return Opened::Damaged;
    case SQLITE_CORRUPT:
        why = "was damaged (" + std::string(sqlite3_errstr(result)) + ")";
        return Opened::Damaged;
    default:
        break;
    }
    // Where the file, its folder or its file system may only be read, that is the cause, whichever step met it.
    const int primary = result & 0xff;
    const int error = m_connection != nullptr ? sqlite3_system_errno(m_connection) : 0;
    std::string cause;
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || error == EACCES ||
        error == EROFS || error == EPERM)
        cause = readOnlyPart(path);
    if (cause.empty())
        cause = sqliteFailureCause(m_connection, result);
    // SQLite's words for a file it could not open say nothing of which: it is this one, and the system says why.
    if (const std::string_view words = sqlite3_errstr(SQLITE_CANTOPEN);
        primary == SQLITE_CANTOPEN && cause.starts_with(words))
        cause = "the system cannot open it" + cause.substr(words.size());
    m_failure = "cannot keep the players' state in " + path + ": " + cause + "; the file is left as it was";
    // What SQLite made for the file while trying, it tidies away as it closes.
    keepLogOnClose(false);
    return Opened::Refused;
}

StateStore::Opened StateStore::openSound(const std::string& path, const char* vfs, std::string& why)
{
    const int opened = sqlite3_open_v2(path.c_str(), &m_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
    if (opened != SQLITE_OK)
        return judge(path, m_connection != nullptr ? sqlite3_extended_errcode(m_connection) : opened, why);
    // SQLite opens a file that it may not write for reading alone, without an error: the server would then play and
    // keep nothing. It stops here, before the file's logs are made beside it.
    if (sqlite3_db_readonly(m_connection, "main") == 1)
        return judge(path, SQLITE_READONLY, why);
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
    keepLogOnClose(false);
    return Opened::Sound;
}

bool StateStore::upgradeLayout(const std::string& path)
{
    const std::string refused = "cannot keep the players' state in " + path + ": ";
    const auto refuse = [&](int result) {
        std::string why;
        if (judge(path, result, why) == Opened::Damaged)
            m_failure = refused + "it " + why + "; the file is left as it was";
        return false;
    };
    int layout = 0;
    std::vector<std::string> columns;
    if (!run(
            m_connection, "pragma user_version", [](sqlite3_stmt*) {},
            [&](sqlite3_stmt* row) { layout = sqlite3_column_int(row, 0); }) ||
        !run(
            m_connection, "select name from pragma_table_info('states')", [](sqlite3_stmt*) {},
            [&](sqlite3_stmt* row) {
                columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
            }))
        return refuse(sqlite3_extended_errcode(m_connection));
    if (layout > kLayout) {
        m_failure = refused + "it was written by a newer server (its layout is " + std::to_string(layout) +
                    ", this one reads up to " + std::to_string(kLayout) + "); the file is left as it was";
        return false;
    }
    // A table of that name with other columns would take no row, and nothing would be kept. It is no damage that
    // SQLite finds, and may be another program's: it is left for whoever keeps it to look at.
    const bool known = columns.empty() || columns == kTypeNamesColumns || columns == kColumns;
    if (!known || (layout == kLayout && columns != kColumns) || (layout == 0 && columns == kColumns)) {
        m_failure = refused + "it holds a states table with other columns; the file is left as it was";
        return false;
    }
    // Each commit is synced to the disk before it counts: a sync that fails then fails the commit, which is kept and
    // tried again like any failed save, where a normal sync would leave it to a checkpoint that no one hears fail,
    // and a failing disk, a power cut or a crash of the system would lose everything since.
    if (!execute("pragma journal_mode = wal") || !execute("pragma synchronous = full"))
        return refuse(sqlite3_extended_errcode(m_connection));
    if (columns.empty()) {
        if (begin() && execute(kCreateStates) && execute(kCreateSetAside) &&
            execute(("pragma user_version = " + std::to_string(kLayout)).c_str()) && commit())
            return true;
        const int result = sqlite3_extended_errcode(m_connection);
        rollback();
        return refuse(result);
    }
    if (columns == kTypeNamesColumns)
        return keepCopy(path, layout) && stepFromTypeNames(path);
    return true;
}

std::string StateStore::copyBeside(const std::string& path, std::string& why)
{
    const std::time_t seconds = static_cast<std::time_t>(engine::Clock::calendarSeconds());
    std::tm utc = {};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &utc);
    // The copy's name is one of its own, by the rule of every file kept aside: never over an earlier copy, even of
    // the same second, nor beside a journal that another left, which SQLite would play back into it.
    const std::string copy =
        engine::FileSystem::makeAsideFile(path, std::string(".before-upgrade-") + stamp, {"-journal", "-wal", "-shm"});
    if (copy.empty()) {
        why = "no name beside it could be made for a copy (" + std::string(std::strerror(errno)) + ")";
        return {};
    }

    sqlite3* target = nullptr;
    bool copied = sqlite3_open_v2(copy.c_str(), &target, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (copied) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", m_connection, "main");
        copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        sqlite3_backup_finish(backup);
        copied = copied && sqlite3_errcode(target) == SQLITE_OK;
    }
    why = target ? sqlite3_errmsg(target) : "out of memory";
    copied = sqlite3_close(target) == SQLITE_OK && copied;
    if (!copied) {
        std::error_code ignored;
        for (const char* companion : {"-journal", "-wal", "-shm"})
            std::filesystem::remove(copy + companion, ignored);
        std::filesystem::remove(copy, ignored);
        why = "cannot be copied to " + copy + " (" + why + ")";
        return {};
    }
    return copy;
}

bool StateStore::keepCopy(const std::string& path, int layout)
{
    std::string why;
    const std::string copy = copyBeside(path, why);
    if (copy.empty()) {
        m_failure = "cannot keep the players' state in " + path + ": it is of an older layout (" +
                    std::to_string(layout) + "), and " + why + " before it is upgraded; the file is left as it was";
        return false;
    }
    m_copyBeforeStep = copy;
    return true;
}

void StateStore::noteOlderVersion(std::string_view kind, int version, int today)
{
    if (m_versionStep.empty() && !m_copiedForVersions)
        m_versionStep =
            std::string(kind) + " of version " + std::to_string(version) + " (now " + std::to_string(today) + ")";
}

bool StateStore::copyBeforeVersionStep()
{
    if (m_versionStep.empty())
        return true;
    std::string why;
    const std::string copy = copyBeside(m_path, why);
    if (copy.empty()) {
        m_failure = "the store " + why + " before states of older versions are written at their new ones";
        return false;
    }
    engine::log("sandbox server: states of older versions, such as the %s, are written at their new versions from "
                "now on; the store as it was is kept in %s",
                m_versionStep.c_str(), copy.c_str());
    m_copyBeforeStep = copy;
    m_versionStep.clear();
    m_copiedForVersions = true;
    return true;
}

bool StateStore::stepFromTypeNames(const std::string& path)
{
    struct Old {
        int64_t owner;
        std::string kind;
        std::string body;
    };
    std::vector<Old> old;
    bool done =
        begin() &&
        (run(
             m_connection, "select owner, kind, body from states", [](sqlite3_stmt*) {},
             [&](sqlite3_stmt* row) {
                 const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
                 const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
                 old.push_back({sqlite3_column_int64(row, 0), kind ? kind : "",
                                std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 2)))});
             }) ||
         failed());
    done = done && execute("alter table states rename to states_by_type") && execute(kCreateStates) &&
           execute(kCreateSetAside);
    int unknown = 0;
    for (const Old& row : old) {
        if (!done)
            break;
        // Each body is as version 1 of its state reads it: the versions begin with this layout.
        const std::string_view name = keptNameOfType(row.kind);
        if (!name.empty()) {
            done = save(row.owner, name, 1, row.body);
        } else {
            ++unknown;
            done = setAside(row.owner, row.kind, {1, row.body}, "kept under a type name that no state declares");
        }
    }
    done = done && execute("drop table states_by_type") &&
           execute(("pragma user_version = " + std::to_string(kLayout)).c_str()) && commit();
    if (!done) {
        const int result = sqlite3_extended_errcode(m_connection);
        rollback();
        m_failure = "cannot keep the players' state in " + path + ": it cannot be upgraded (" +
                    sqliteFailureCause(m_connection, result) +
                    "); the file is left as it was, and a copy of it is in " + m_copyBeforeStep;
        return false;
    }
    engine::log("sandbox server: upgraded %s from states kept under their type names to their own names and versions, "
                "with %d rows of no state of this server set aside; the store as it was is kept in %s",
                path.c_str(), unknown, m_copyBeforeStep.c_str());
    return true;
}

StateStore::Lookup StateStore::load(int64_t owner, std::string_view kind, Row& row)
{
    bool found = false;
    if (!m_connection) {
        m_failure = "the store is not open";
        return Lookup::Failed;
    }
    const bool read = runKept(
        kept("select version, body from states where owner = ?1 and kind = ?2"),
        [&](sqlite3_stmt* statement) {
            sqlite3_bind_int64(statement, 1, owner);
            sqlite3_bind_text(statement, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_TRANSIENT);
        },
        [&](sqlite3_stmt* statement) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 1));
            row = Row{sqlite3_column_int(statement, 0),
                      std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, 1)))};
            found = true;
        });
    if (!read)
        return failed(), Lookup::Failed;
    return found ? Lookup::Found : Lookup::Missing;
}

std::optional<bool> StateStore::holdsAnyOf(int64_t owner)
{
    bool found = false;
    if (!m_connection) {
        m_failure = "the store is not open";
        return std::nullopt;
    }
    if (!runKept(
            kept("select 1 from states where owner = ?1 limit 1"),
            [&](sqlite3_stmt* statement) { sqlite3_bind_int64(statement, 1, owner); },
            [&](sqlite3_stmt*) { found = true; }))
        return failed(), std::nullopt;
    return found;
}

bool StateStore::save(int64_t owner, std::string_view kind, int version, std::string_view body)
{
    return m_connection &&
           (runKept(
                kept("insert or replace into states (owner, kind, version, body) values (?1, ?2, ?3, ?4)"),
                [&](sqlite3_stmt* statement) {
                    sqlite3_bind_int64(statement, 1, owner);
                    sqlite3_bind_text(statement, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_TRANSIENT);
                    sqlite3_bind_int(statement, 3, version);
                    sqlite3_bind_blob(statement, 4, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT);
                },
                [](sqlite3_stmt*) {}) ||
            failed());
}

bool StateStore::setAside(int64_t owner, std::string_view kind, const Row& row, std::string_view why)
{
    return m_connection &&
           (run(
                m_connection,
                "insert into set_aside (owner, kind, version, body, why, at) values (?1, ?2, ?3, ?4, ?5, ?6)",
                [&](sqlite3_stmt* statement) {
                    sqlite3_bind_int64(statement, 1, owner);
                    sqlite3_bind_text(statement, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_TRANSIENT);
                    sqlite3_bind_int(statement, 3, row.version);
                    sqlite3_bind_blob(statement, 4, row.body.data(), static_cast<int>(row.body.size()),
                                      SQLITE_TRANSIENT);
                    sqlite3_bind_text(statement, 5, why.data(), static_cast<int>(why.size()), SQLITE_TRANSIENT);
                    sqlite3_bind_int64(statement, 6, engine::Clock::calendarSeconds());
                },
                [](sqlite3_stmt*) {}) ||
            failed());
}

std::optional<std::map<std::pair<int64_t, std::string>, StateStore::Row>> StateStore::rows()
{
    std::map<std::pair<int64_t, std::string>, Row> rows;
    if (!m_connection) {
        m_failure = "the store is not open";
        return std::nullopt;
    }
    if (!run(
            m_connection, "select owner, kind, version, body from states", [](sqlite3_stmt*) {},
            [&](sqlite3_stmt* row) {
                const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 3));
                rows[{sqlite3_column_int64(row, 0), kind ? kind : ""}] =
                    Row{sqlite3_column_int(row, 2),
                        std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(row, 3)))};
            }))
        return failed(), std::nullopt;
    return rows;
}

std::optional<std::map<std::pair<int64_t, std::string>, std::string>> StateStore::everything()
{
    auto read = rows();
    if (!read)
        return std::nullopt;
    std::map<std::pair<int64_t, std::string>, std::string> bodies;
    for (auto& [key, row] : *read)
        bodies.emplace(key, std::move(row.body));
    return bodies;
}

std::optional<int> StateStore::setAsideCount()
{
    int count = 0;
    if (!m_connection) {
        m_failure = "the store is not open";
        return std::nullopt;
    }
    if (!run(
            m_connection, "select count(*) from set_aside", [](sqlite3_stmt*) {},
            [&](sqlite3_stmt* row) { count = sqlite3_column_int(row, 0); }))
        return failed(), std::nullopt;
    return count;
}

bool StateStore::begin()
{
    return execute("begin immediate");
}

bool StateStore::commit()
{
    return execute("commit");
}

void StateStore::rollback()
{
    // A failed write may have ended the transaction already.
    if (m_connection && !sqlite3_get_autocommit(m_connection))
        run(
            m_connection, "rollback", [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

void StateStore::keepLogOnClose(bool keep)
{
    int flag = keep ? 1 : 0;
    if (m_connection != nullptr)
        sqlite3_file_control(m_connection, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

bool StateStore::execute(const char* sql)
{
    if (!m_connection) {
        m_failure = "the store is not open";
        return false;
    }
    return run(
               m_connection, sql, [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {}) ||
           failed();
}

bool StateStore::failed()
{
    m_failure = sqliteFailureCause(m_connection, sqlite3_extended_errcode(m_connection));
    return false;
}

sqlite3_stmt* StateStore::kept(const char* sql)
{
    sqlite3_stmt*& statement = m_kept[sql];
    if (!statement &&
        sqlite3_prepare_v3(m_connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    return statement;
}

void StateStore::close()
{
    for (const auto& [sql, statement] : m_kept)
        sqlite3_finalize(statement);
    m_kept.clear();
    sqlite3_close(m_connection);
    m_connection = nullptr;
}

} // namespace sandbox
