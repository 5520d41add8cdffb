#include "data/chat/LocalDatabase.h"

#include <sqlite3.h>

namespace {

constexpr int kMostSteps = 4;

} // namespace

LocalDatabase::Statement::Statement(LocalDatabase& database, const std::string& sql)
{
    if (database.m_connection != nullptr &&
        sqlite3_prepare_v2(database.m_connection, sql.c_str(), static_cast<int>(sql.size()), &m_statement, nullptr) !=
            SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

LocalDatabase::Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

void LocalDatabase::Statement::bind(int position, int64_t value)
{
    if (m_statement != nullptr)
        sqlite3_bind_int64(m_statement, position, value);
}

void LocalDatabase::Statement::bind(int position, std::string_view text)
{
    if (m_statement != nullptr)
        sqlite3_bind_text(m_statement, position, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

bool LocalDatabase::Statement::step()
{
    if (m_statement == nullptr)
        return false;
    int result = SQLITE_BUSY;
    for (int attempt = 0; attempt < kMostSteps && result == SQLITE_BUSY; ++attempt)
        result = sqlite3_step(m_statement);
    return result == SQLITE_DONE || result == SQLITE_ROW;
}

bool LocalDatabase::Statement::next()
{
    return m_statement != nullptr && sqlite3_step(m_statement) == SQLITE_ROW;
}

void LocalDatabase::Statement::reset()
{
    if (m_statement != nullptr) {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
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
    const int size = sqlite3_column_bytes(m_statement, column);
    return bytes != nullptr ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : std::string();
}

LocalDatabase::~LocalDatabase()
{
    close();
}

bool LocalDatabase::open(const std::string& path)
{
    close();
    if (sqlite3_open(path.c_str(), &m_connection) != SQLITE_OK) {
        sqlite3_close(m_connection);
        m_connection = nullptr;
        return false;
    }
    return true;
}

void LocalDatabase::close()
{
    if (m_connection != nullptr) {
        sqlite3_close_v2(m_connection);
        m_connection = nullptr;
    }
}

bool LocalDatabase::execute(const std::string& sql)
{
    return m_connection != nullptr && sqlite3_exec(m_connection, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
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
    if (!query.next())
        return std::nullopt;
    return query.columnInt(0);
}
