/*
 * Keeps one SQLite file open for its callers and decides what becomes of a file that cannot be
 * read. Opening runs SQLite's quick check and sorts the result into whole, busy, damaged or
 * refused; only a damaged file is moved aside and replaced. Statements borrow the connection, so
 * they fail from the start when none is open. Failures of statements and of execute() end in
 * noteResult, which separates a file that refuses writes from an ordinary failed query. Tables are
 * ensured after the open, and their list lets a replacement file get the same ones.
 */
#include "data/chat/LocalDatabase.h"

#include "Engine/core/Log.h"
#include "Engine/io/FileSystem.h"
#include "base/SqliteFailure.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Counts the first try too, and the tries follow each other without a pause.
constexpr int kMostSteps = 4;

/// The names that a column list such as "(id integer primary key ,name text)" declares, in order.
std::vector<std::string> declaredNames(std::string_view columns)
{
    // Splits at every comma and keeps each part's first word, so a column's type must hold no
    // comma of its own. "(id integer primary key ,name text)" gives "id" and "name"; text without
    // a pair of brackets gives an empty list.
    std::vector<std::string> names;
    const size_t open = columns.find('(');
    const size_t close = columns.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return names;
    std::string_view rest = columns.substr(open + 1, close - open - 1);
    while (!rest.empty()) {
        const size_t comma = std::min(rest.find(','), rest.size());
        std::string_view column = rest.substr(0, comma);
        // The last column has no comma after it, and remove_prefix must not go past the end of the
        // view.
        rest.remove_prefix(std::min(comma + 1, rest.size()));
        const size_t start = column.find_first_not_of(' ');
        if (start == std::string_view::npos)
            continue;
        column.remove_prefix(start);
        names.emplace_back(column.substr(0, std::min(column.find(' '), column.size())));
    }
    return names;
}

bool exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

} // namespace

LocalDatabase::Statement::Statement(LocalDatabase& database, const std::string& sql) : m_database(database)
{
    // Without a connection the failure is set here and not passed to noteResult, so takeRefusal()
    // does not report it.
    if (database.m_connection == nullptr) {
        m_failed = true;
        m_failure = SQLITE_CANTOPEN;
        return;
    }
    const int prepared =
        sqlite3_prepare_v2(database.m_connection, sql.c_str(), static_cast<int>(sql.size()), &m_statement, nullptr);
    if (prepared != SQLITE_OK) {
        m_failed = true;
        // Read before the finalize below, since a later call on the connection may replace the
        // code.
        m_failure = sqlite3_extended_errcode(database.m_connection);
        // A prepare reads the schema, and so meets a failing disk first.
        database.noteResult(m_failure);
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

LocalDatabase::Statement::~Statement()
{
    // Finalizing null does nothing, so a statement that was never prepared needs no check.
    sqlite3_finalize(m_statement);
}

void LocalDatabase::Statement::bind(int position, int64_t value)
{
    if (m_statement != nullptr)
        sqlite3_bind_int64(m_statement, position, value);
}

// SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer may go away before
// the step.
void LocalDatabase::Statement::bind(int position, std::string_view text)
{
    if (m_statement != nullptr)
        sqlite3_bind_text(m_statement, position, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

int LocalDatabase::Statement::stepOnce()
{
    // A null statement without a failure comes from SQL that holds no statement, such as an empty
    // text, which SQLite prepares without an error.
    if (m_statement == nullptr)
        return m_failure != 0 ? m_failure : SQLITE_MISUSE;
    // Starts as busy only to enter the loop. The low byte is the primary code, so extended forms
    // count as busy too: 517 & 0xff is 5, SQLITE_BUSY.
    int result = SQLITE_BUSY;
    for (int attempt = 0; attempt < kMostSteps && (result & 0xff) == SQLITE_BUSY; ++attempt)
        result = sqlite3_step(m_statement);
    if (result != SQLITE_DONE && result != SQLITE_ROW) {
        result = sqlite3_extended_errcode(m_database.m_connection);
        m_failed = true;
        m_failure = result;
        m_database.noteResult(result);
    }
    return result;
}

bool LocalDatabase::Statement::step()
{
    const int result = stepOnce();
    return result == SQLITE_DONE || result == SQLITE_ROW;
}

bool LocalDatabase::Statement::next()
{
    // A failed statement is not stepped again, because SQLite could start the query over and
    // return rows that were already read.
    return !m_failed && stepOnce() == SQLITE_ROW;
}

void LocalDatabase::Statement::reset()
{
    // A statement that could not be prepared keeps its failure, as there is nothing to run again.
    if (m_statement != nullptr) {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        m_failed = false;
        m_failure = 0;
    }
}

int64_t LocalDatabase::Statement::columnInt(int column) const
{
    return m_statement != nullptr ? sqlite3_column_int64(m_statement, column) : 0;
}

std::string LocalDatabase::Statement::columnText(int column) const
{
    if (m_statement == nullptr)
        return {};
    // Blob access keeps zero bytes inside a text.
    const void* const bytes = sqlite3_column_blob(m_statement, column);
    // The size is asked for after the blob, the order in which SQLite guarantees that both
    // describe the same value. An empty value comes as a null pointer and gives an empty string.
    const int size = sqlite3_column_bytes(m_statement, column);
    return bytes != nullptr ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : std::string();
}

LocalDatabase::~LocalDatabase()
{
    close();
}

bool LocalDatabase::open(const std::string& path, const char* vfs)
{
    close();
    // Opening the same path again keeps the table list, so a replacement made during this open
    // still creates those tables. Another path starts with an empty list.
    if (path != m_path)
        m_tables.clear();
    m_path = path;
    m_vfs = vfs != nullptr ? vfs : "";
    std::string cause;
    switch (openReadable(cause)) {
    case Opened::Whole:
        return true;
    case Opened::Busy:
        // Another connection holds the file; it is not damaged for that.
        return isOpen();
    case Opened::Refused:
        // The player's mail and chat stay in the file for a later run that can open it.
        engine::FileSystem::reportUnsaved(
            m_path,
            ("cannot open it, " + cause + "; it is left as it was, and the game goes on without saving to it").c_str());
        return false;
    case Opened::Damaged:
        break;
    }
    return replaceDamaged("SQLite cannot read it");
}

LocalDatabase::Opened LocalDatabase::openReadable(std::string& cause)
{
    const int opened = sqlite3_open_v2(m_path.c_str(), &m_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                       m_vfs.empty() ? nullptr : m_vfs.c_str());
    if (opened != SQLITE_OK)
        return judge(m_connection != nullptr ? sqlite3_extended_errcode(m_connection) : opened, cause);
    // The check answers with a single row "ok" for a sound file and with descriptions of the
    // problems otherwise. No row at all leaves this false, which counts as damage.
    bool whole = false;
    const int result = sqlite3_exec(
        m_connection, "pragma quick_check",
        [](void* answer, int columns, char** values, char**) {
            *static_cast<bool*>(answer) = columns == 1 && values[0] != nullptr && std::string_view(values[0]) == "ok";
            return 0;
        },
        &whole, nullptr);
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
        return Opened::Busy;
    if (result == SQLITE_OK && whole)
        return Opened::Whole;
    // The check ran but found problems, so there is no error code for judge() to look at.
    if (result == SQLITE_OK) {
        close();
        return Opened::Damaged;
    }
    return judge(sqlite3_extended_errcode(m_connection), cause);
}

LocalDatabase::Opened LocalDatabase::judge(int result, std::string& cause)
{
    // The system error and the cause both come from the connection, so they are taken before
    // close() drops it.
    const int error = m_connection != nullptr ? sqlite3_system_errno(m_connection) : 0;
    const std::string why = sqliteFailureCause(m_connection, result);
    // What is there is no database: SQLite's own word for it, or a folder in the file's place.
    if (sqliteSaysDamage(m_connection, result) || error == EISDIR) {
        close();
        return Opened::Damaged;
    }
    close();
    cause = why;
    return Opened::Refused;
}

bool LocalDatabase::replaceDamaged(const char* why)
{
    close();
    // A journal left beside a new file would be played back into it.
    std::string unmoved;
    // The path stays empty when there was no file to move, and the replacement is then given up
    // below without trying to open one.
    const std::string aside =
        exists(m_path) ? engine::FileSystem::keepAside(m_path, {"-journal", "-wal", "-shm"}, &unmoved) : "";
    if (!unmoved.empty()) {
        engine::log("store %s: %s, and it cannot be replaced: %s cannot be moved aside (%s)", m_path.c_str(), why,
                    unmoved.c_str(), std::strerror(errno));
        return false;
    }
    std::string cause;
    if (aside.empty() || openReadable(cause) != Opened::Whole) {
        engine::log("store %s: %s, and it cannot be replaced", m_path.c_str(), why);
        close();
        return false;
    }
    engine::log("store %s: %s; kept as %s, and a new one made", m_path.c_str(), why, aside.c_str());
    // The new file is empty. A table that ensureTable is working on at this moment is not in the
    // list yet; ensureTable creates it itself afterwards.
    for (const auto& [name, columns] : m_tables)
        createTable(name, columns);
    return true;
}

bool LocalDatabase::ensureTable(const std::string& name, const std::string& columns)
{
    if (m_connection == nullptr)
        return false;
    // Only names and their order are compared, not types: a table with id and title does not match
    // a declaration of id and name. An empty list means that there is no such table, or that the
    // query failed, and does not cause a replacement.
    const std::vector<std::string> found = columnNames(name);
    if (!found.empty() && found != declaredNames(columns) && !replaceDamaged("its tables are not the store's"))
        return false;
    if (m_connection == nullptr || (!hasTable(name) && !createTable(name, columns)))
        return false;
    m_tables.emplace_back(name, columns);
    return true;
}

bool LocalDatabase::createTable(const std::string& name, const std::string& columns)
{
    return execute("create table " + name + " " + columns);
}

std::vector<std::string> LocalDatabase::columnNames(const std::string& table)
{
    std::vector<std::string> names;
    Statement query(*this, "select name from pragma_table_info(?)");
    query.bind(1, table);
    while (query.next())
        names.push_back(query.columnText(0));
    return names;
}

void LocalDatabase::close()
{
    if (m_connection != nullptr) {
        // The v2 form accepts statements that are still alive: SQLite frees the connection once
        // the last of them is finalized. Clearing the pointer makes a second close() harmless.
        sqlite3_close_v2(m_connection);
        m_connection = nullptr;
    }
}

bool LocalDatabase::execute(const std::string& sql)
{
    if (m_connection == nullptr)
        return false;
    const int result = sqlite3_exec(m_connection, sql.c_str(), nullptr, nullptr, nullptr);
    if (result == SQLITE_OK)
        return true;
    noteResult(sqlite3_extended_errcode(m_connection));
    return false;
}

std::string LocalDatabase::causeOf(int result) const
{
    return sqliteFailureCause(m_connection, result);
}

void LocalDatabase::noteResult(int result)
{
    m_lastFailure = result;
    // Only what says that the file cannot take writes: a missing table or a busy file is not that.
    switch (result & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        m_refusal = result;
        engine::FileSystem::reportUnsaved(m_path, sqliteFailureCause(m_connection, result).c_str());
        break;
    default:
        break;
    }
}

bool LocalDatabase::hasTable(const std::string& name)
{
    Statement query(*this, "select count(type) from sqlite_master where type='table' and name = ?");
    query.bind(1, name);
    return query.next() && query.columnInt(0) > 0;
}

std::optional<int64_t> LocalDatabase::queryInteger(const std::string& sql)
{
    Statement query(*this, sql);
    // No row and no failure is a real answer and gives 0; a failed query gives none, so callers
    // can tell an empty table from an unreadable one.
    if (!query.next())
        return query.failed() ? std::nullopt : std::optional<int64_t>(0);
    return query.columnInt(0);
}
