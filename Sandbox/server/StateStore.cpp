#include "Sandbox/server/StateStore.h"

#include "Engine/core/Log.h"

#include <cstdio>
#include <sqlite3.h>
#include <string>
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

} // namespace

StateStore::~StateStore()
{
    close();
}

bool StateStore::open(const std::string& path)
{
    close();
    const char* const why = openSound(path);
    if (why == nullptr)
        return true;
    close();
    const std::string aside = path + ".damaged";
    for (const char* suffix : {"", "-wal", "-shm"})
        std::rename((path + suffix).c_str(), (aside + suffix).c_str());
    engine::log("sandbox server: %s %s; moved it to %s and began a new one", path.c_str(), why, aside.c_str());
    if (openSound(path) == nullptr)
        return true;
    close();
    return false;
}

const char* StateStore::openSound(const std::string& path)
{
    constexpr const char* kNoDatabase = "was no sound database";
    if (sqlite3_open_v2(path.c_str(), &m_connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return kNoDatabase;
    sqlite3_busy_timeout(m_connection, 1'000);
    std::string check;
    const bool checked = run(
        m_connection, "pragma quick_check", [](sqlite3_stmt*) {},
        [&](sqlite3_stmt* row) {
            if (check.empty())
                check = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        });
    // The write-ahead log keeps what was committed when the process is killed; a normal sync is enough for that.
    if (!checked || check != "ok" || !execute("pragma journal_mode = wal") || !execute("pragma synchronous = normal") ||
        !execute("create table if not exists states (owner integer not null, kind text not null, body blob not "
                 "null, primary key (owner, kind))"))
        return kNoDatabase;
    // A table of that name with other columns would take no row, and nothing would be kept.
    std::vector<std::string> columns;
    run(
        m_connection, "select name from pragma_table_info('states')", [](sqlite3_stmt*) {},
        [&](sqlite3_stmt* row) { columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))); });
    if (columns != std::vector<std::string>{"owner", "kind", "body"})
        return "holds a states table with other columns";
    return nullptr;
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
